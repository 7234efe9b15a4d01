/*
 * Each editor effect only writes one "Effect:" line to the host log, and the file dialog is
 * answered from the configured file.
 */
#include "HostEffects.h"

#include "HostLog.h"

void FHostEffects::PlaySound(const FString& SoundAssetName)
{
	Log.Line(TEXT("Effect: sound ") + SoundAssetName);
}

void FHostEffects::FlashWindow(const FString& WindowTitle)
{
	Log.Line(TEXT("Effect: flash ") + WindowTitle);
}

void FHostEffects::LaunchURL(const FString& Url)
{
	Log.Line(TEXT("Effect: url ") + Url);
}

void FHostEffects::ExploreFolder(const FString& Folder)
{
	Log.Line(TEXT("Effect: folder ") + Folder);
}

bool FHostEffects::OpenFileDialog(const FStandInFileDialogRequest& Request, TArray<FString>& OutFiles)
{
	// With no file configured, the dialog reports cancelled and leaves OutFiles unchanged.
	// Otherwise it adds exactly that one file.
	if (DialogFile.IsEmpty())
	{
		Log.Line(TEXT("Effect: dialog ") + Request.Title + TEXT(" -> cancelled"));
		return false;
	}
	Log.Line(TEXT("Effect: dialog ") + Request.Title + TEXT(" -> ") + DialogFile);
	OutFiles.Add(DialogFile);
	return true;
}
