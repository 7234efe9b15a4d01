#pragma once

#include "CoreMinimal.h"

namespace EFileDialogFlags
{
	enum Type
	{
		None = 0x00,
		Multiple = 0x01,
	};
}

// The desktop's dialogs. The stand-in's dialog is answered by the host (or a test) at once.
class IDesktopPlatform
{
public:
	virtual ~IDesktopPlatform() = default;
	// True when the user chose at least one file; the chosen files in OutFilenames.
	virtual bool OpenFileDialog(const void* ParentWindowHandle, const FString& DialogTitle, const FString& DefaultPath,
		const FString& DefaultFile, const FString& FileTypes, uint32 Flags, TArray<FString>& OutFilenames)
		= 0;
};
