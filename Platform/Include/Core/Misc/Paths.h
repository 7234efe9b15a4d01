/*
 * Path helpers as static functions. Only Combine has its body here.
 */
#pragma once

#include "Containers/UnrealString.h"

class FPaths
{
public:
	static FString ProjectDir();
	static FString ProjectSavedDir();
	static FString ProjectContentDir();
	static FString ConvertRelativePathToFull(const FString& Path);
	static FString GetPath(const FString& Path);
	static FString GetCleanFilename(const FString& Path);
	static FString GetBaseFilename(const FString& Path);
	static FString GetExtension(const FString& Path, bool bIncludeDot = false);
	static bool FileExists(const FString& Path);
	static bool DirectoryExists(const FString& Path);
	static void NormalizeFilename(FString& Path);
	/* Converts each further part to FString and appends it with FString's /= operator, left to
	   right: Combine(A, B, C) builds (A /= B) /= C, starting from a copy of First. */
	template <typename... PathTypes>
	static FString Combine(const FString& First, const PathTypes&... Rest)
	{
		FString Result = First;
		((Result /= FString(Rest)), ...);
		return Result;
	}
};
