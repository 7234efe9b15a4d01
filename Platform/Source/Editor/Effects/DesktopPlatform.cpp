/*
 * Routes the desktop file dialog to the host's effects. The module owns one platform object,
 * created in its constructor and deleted in its destructor, whose dialog forwards the request and
 * trims the answer.
 */
#include "DesktopPlatformModule.h"

#include "StandIn/HostEffects.h"

namespace
{
	class FStandInDesktopPlatform : public IDesktopPlatform
	{
	public:
		bool OpenFileDialog(const void* ParentWindowHandle, const FString& DialogTitle, const FString& DefaultPath,
			const FString& DefaultFile, const FString& FileTypes, uint32 Flags, TArray<FString>& OutFilenames) override
		{
			IStandInHostEffects* Effects = FStandInHostEffects::Get();
			// Without host effects no dialog runs; the call reports a cancel and leaves
			// OutFilenames untouched.
			if (Effects == nullptr)
			{
				return false;
			}
			FStandInFileDialogRequest Request{DialogTitle, DefaultPath, DefaultFile, FileTypes, Flags};
			TArray<FString> Chosen;
			if (!Effects->OpenFileDialog(Request, Chosen) || Chosen.IsEmpty())
			{
				return false;
			}
			// A single-file dialog gives one file however many the answer holds.
			if ((Flags & EFileDialogFlags::Multiple) == 0)
			{
				Chosen.SetNum(1);
			}
			// This appends, so names already in OutFilenames stay.
			OutFilenames.Append(Chosen);
			return true;
		}
	};
}

FDesktopPlatformModule::FDesktopPlatformModule()
	: DesktopPlatform(new FStandInDesktopPlatform())
{
}

FDesktopPlatformModule::~FDesktopPlatformModule()
{
	delete DesktopPlatform;
}

IMPLEMENT_MODULE(FDesktopPlatformModule, DesktopPlatform)
