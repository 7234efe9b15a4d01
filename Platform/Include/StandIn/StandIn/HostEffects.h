#pragma once

#include "CoreMinimal.h"

// What the editor does outside itself: sounds, a flash of a window in the task bar, a web page
// or a folder opened by the desktop, a file chosen in a dialog. All of it goes through one
// object that the host implements (it logs each effect) and tests replace with a recorder.

struct FStandInFileDialogRequest
{
	FString Title;
	FString DefaultPath;
	FString DefaultFile;
	FString FileTypes;
	uint32 Flags = 0;
};

class IStandInHostEffects
{
public:
	virtual ~IStandInHostEffects() = default;
	virtual void PlaySound(const FString& SoundAssetName) = 0;
	virtual void FlashWindow(const FString& WindowTitle) = 0;
	virtual void LaunchURL(const FString& Url) = 0;
	virtual void ExploreFolder(const FString& Folder) = 0;
	// A modal file dialog: true with the chosen files, false when it was cancelled.
	virtual bool OpenFileDialog(const FStandInFileDialogRequest& Request, TArray<FString>& OutFiles) = 0;
};

namespace FStandInHostEffects
{
	// One slot for the whole process, whichever library asks (inline, so it is shared).
	inline IStandInHostEffects*& Slot()
	{
		static IStandInHostEffects* Current = nullptr;
		return Current;
	}
	// Null drops every effect and cancels every dialog.
	inline void Set(IStandInHostEffects* Effects) { Slot() = Effects; }
	inline IStandInHostEffects* Get() { return Slot(); }
}

enum class EStandInEffect : uint8
{
	Sound,
	WindowFlash,
	Url,
	Folder,
	FileDialog,
};

// Records every effect in order while it lives (it installs itself and puts the previous
// effects back when it goes), and answers file dialogs with the files a test chose.
class FStandInEffectRecorder : public IStandInHostEffects
{
public:
	struct FEffect
	{
		EStandInEffect Kind;
		// The sound, window title, address or folder; a dialog's title.
		FString Detail;
	};

	FStandInEffectRecorder() : Previous(FStandInHostEffects::Get()) { FStandInHostEffects::Set(this); }
	~FStandInEffectRecorder() override { FStandInHostEffects::Set(Previous); }
	FStandInEffectRecorder(const FStandInEffectRecorder&) = delete;
	FStandInEffectRecorder& operator=(const FStandInEffectRecorder&) = delete;

	void PlaySound(const FString& SoundAssetName) override { Effects.Add({EStandInEffect::Sound, SoundAssetName}); }
	void FlashWindow(const FString& WindowTitle) override { Effects.Add({EStandInEffect::WindowFlash, WindowTitle}); }
	void LaunchURL(const FString& Url) override { Effects.Add({EStandInEffect::Url, Url}); }
	void ExploreFolder(const FString& Folder) override { Effects.Add({EStandInEffect::Folder, Folder}); }
	bool OpenFileDialog(const FStandInFileDialogRequest& Request, TArray<FString>& OutFiles) override
	{
		Effects.Add({EStandInEffect::FileDialog, Request.Title});
		DialogRequests.Add(Request);
		if (!bDialogChooses)
		{
			return false;
		}
		OutFiles = DialogFiles;
		return true;
	}

	// The next dialogs return these files (true); CancelDialogs makes them return false.
	void ChooseInDialogs(const TArray<FString>& Files)
	{
		DialogFiles = Files;
		bDialogChooses = true;
	}
	void CancelDialogs()
	{
		DialogFiles.Reset();
		bDialogChooses = false;
	}

	// The details of the effects of one kind, in order.
	TArray<FString> Of(EStandInEffect Kind) const
	{
		TArray<FString> Details;
		for (const FEffect& Effect : Effects)
		{
			if (Effect.Kind == Kind)
			{
				Details.Add(Effect.Detail);
			}
		}
		return Details;
	}

	TArray<FEffect> Effects;
	TArray<FStandInFileDialogRequest> DialogRequests;

private:
	IStandInHostEffects* Previous = nullptr;
	TArray<FString> DialogFiles;
	bool bDialogChooses = false;
};
