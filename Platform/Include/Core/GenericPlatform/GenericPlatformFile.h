#pragma once

#include "CoreTypes.h"
#include "Misc/DateTime.h"

// What a stat of a file or folder gives, as the engine's file managers return it.
struct FFileStatData
{
	FFileStatData()
		: FileSize(-1), bIsDirectory(false), bIsReadOnly(false), bIsValid(false)
	{
	}

	FFileStatData(FDateTime InCreationTime, FDateTime InAccessTime, FDateTime InModificationTime, const int64 InFileSize, const bool InIsDirectory, const bool InIsReadOnly)
		: CreationTime(InCreationTime), AccessTime(InAccessTime), ModificationTime(InModificationTime),
		  FileSize(InFileSize), bIsDirectory(InIsDirectory), bIsReadOnly(InIsReadOnly), bIsValid(true)
	{
	}

	FDateTime CreationTime;
	FDateTime AccessTime;
	FDateTime ModificationTime;
	// -1 for a folder.
	int64 FileSize;
	bool bIsDirectory : 1;
	bool bIsReadOnly : 1;
	// False when nothing exists at the path.
	bool bIsValid : 1;
};
