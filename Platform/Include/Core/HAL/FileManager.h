#pragma once

#include "Containers/UnrealString.h"
#include "GenericPlatform/GenericPlatformFile.h"

// Flags of a file write, as the engine's file writers take them.
enum EFileWrite
{
	FILEWRITE_None = 0x00,
	FILEWRITE_NoFail = 0x01,
	FILEWRITE_NoReplaceExisting = 0x02,
	FILEWRITE_EvenIfReadOnly = 0x04,
	FILEWRITE_Append = 0x08,
	FILEWRITE_AllowRead = 0x10,
	FILEWRITE_Silent = 0x20,
};

class IFileManager
{
public:
	static IFileManager& Get();

	bool FileExists(const TCHAR* Filename);
	bool DirectoryExists(const TCHAR* Directory);
	bool MakeDirectory(const TCHAR* Path, bool bTree = false);
	bool Delete(const TCHAR* Filename, bool bRequireExists = false, bool bEvenReadOnly = false, bool bQuiet = false);
	bool Move(const TCHAR* To, const TCHAR* From, bool bReplace = true);
	// Bytes of the file, as its stat gives them (0 for a pipe or a device); -1 for a folder or nothing.
	int64 FileSize(const TCHAR* Filename);
	// Size, times and kind of what is at the path, following symbolic links; bIsValid false when nothing is.
	FFileStatData GetStatData(const TCHAR* FilenameOrDirectory);
	// Appends text (UTF-8) to a file, creating it and its folder when missing.
	bool AppendText(const TCHAR* Filename, const FString& Text);
	void FindFiles(TArray<FString>& FoundFiles, const TCHAR* Directory, const TCHAR* Extension);
};
