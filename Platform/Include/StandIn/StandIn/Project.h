#pragma once

#include "Containers/UnrealString.h"

// The project folder of the stand-in editor (the host's --project, or a test's own folder).
namespace FStandInProject
{
	void SetProjectDir(const FString& Directory);
	// Ends with a slash, as FPaths::ProjectDir does.
	FString GetProjectDir();
}
