#pragma once

#include "CoreMinimal.h"

// The desktop's services for a process: open a web address in the browser, a folder in the
// file explorer. The stand-in hands both to the host's outside effects.
struct FStandInPlatformProcess
{
	static void LaunchURL(const TCHAR* URL, const TCHAR* Parms, FString* Error);
	static void ExploreFolder(const TCHAR* FilePath);
};

typedef FStandInPlatformProcess FPlatformProcess;
// The editor this stands in for runs on Windows, where these are the Windows platform's.
typedef FStandInPlatformProcess FWindowsPlatformProcess;
