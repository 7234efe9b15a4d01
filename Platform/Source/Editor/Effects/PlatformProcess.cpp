/*
 * Sends URL launches and folder requests to the host's effects, and does nothing when there is
 * none.
 */
#include "HAL/PlatformProcess.h"

#include "StandIn/HostEffects.h"

void FStandInPlatformProcess::LaunchURL(const TCHAR* URL, const TCHAR* Parms, FString* Error)
{
	FString Address = URL ? URL : TEXT("");
	// Parameters follow after one space: "a" with "b" gives "a b", while null or empty parameters
	// add nothing.
	if (Parms != nullptr && *Parms != 0)
	{
		Address += TEXT(" ");
		Address += Parms;
	}
	if (Error)
	{
		Error->Empty();
	}
	if (IStandInHostEffects* Effects = FStandInHostEffects::Get())
	{
		Effects->LaunchURL(Address);
	}
}

void FStandInPlatformProcess::ExploreFolder(const TCHAR* FilePath)
{
	if (IStandInHostEffects* Effects = FStandInHostEffects::Get())
	{
		Effects->ExploreFolder(FilePath ? FilePath : TEXT(""));
	}
}
