#pragma once

#include "CoreMinimal.h"
#include "IDesktopPlatform.h"
#include "Modules/ModuleInterface.h"
#include "Modules/ModuleManager.h"

// The engine module "DesktopPlatform".
class FDesktopPlatformModule : public IModuleInterface
{
public:
	FDesktopPlatformModule();
	~FDesktopPlatformModule() override;

	// Loads the module when needed.
	static IDesktopPlatform* Get()
	{
		return FModuleManager::LoadModuleChecked<FDesktopPlatformModule>(TEXT("DesktopPlatform")).DesktopPlatform;
	}
	// Only when the module is already loaded.
	static IDesktopPlatform* TryGet()
	{
		FDesktopPlatformModule* Module = FModuleManager::GetModulePtr<FDesktopPlatformModule>(TEXT("DesktopPlatform"));
		return Module ? Module->DesktopPlatform : nullptr;
	}

	// The desktop is reached only through Get and TryGet, as in the engine.
protected:
	IDesktopPlatform* DesktopPlatform = nullptr;
};
