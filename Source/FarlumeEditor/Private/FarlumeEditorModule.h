#pragma once

#include "Containers/Ticker.h"
#include "CoreMinimal.h"
#include "Modules/ModuleInterface.h"

class FSpawnTabArgs;
class SDockTab;

// The editor module: the window's tab, its menu entry and console command, and the
// notification poll.
class FFarlumeEditorModule : public IModuleInterface
{
public:
	virtual void StartupModule() override;
	virtual void ShutdownModule() override;

private:
	// Shows the back end's pending notifications as editor toasts; keeps ticking.
	bool VerifierNotifications(float DeltaTime);

	void EnregistrerMenu();

	static TSharedRef<SDockTab> CreerOngletFenetre(const FSpawnTabArgs& Arguments);

	FTSTicker::FDelegateHandle PoigneeNotifications;
};

// Opens the window's tab, or brings the open one forward.
void AfficherFenetre();
