#pragma once

#include "StandIn/HostEffects.h"

class FHostLog;

// The host's outside effects: nothing leaves the process; each effect is one log line
// ("Effect: <kind> <detail>"), and the file dialog answers with the file given on the
// command line, or is cancelled.
class FHostEffects : public IStandInHostEffects
{
public:
	FHostEffects(FHostLog& InLog, const FString& InDialogFile) : Log(InLog), DialogFile(InDialogFile) {}

	void PlaySound(const FString& SoundAssetName) override;
	void FlashWindow(const FString& WindowTitle) override;
	void LaunchURL(const FString& Url) override;
	void ExploreFolder(const FString& Folder) override;
	bool OpenFileDialog(const FStandInFileDialogRequest& Request, TArray<FString>& OutFiles) override;

private:
	FHostLog& Log;
	FString DialogFile;
};
