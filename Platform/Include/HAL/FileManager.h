#pragma once

#include "Containers/UnrealString.h"

class IFileManager
{
public:
	static IFileManager& Get();

	bool FileExists(const TCHAR* Filename);
	bool DirectoryExists(const TCHAR* Directory);
	bool MakeDirectory(const TCHAR* Path, bool bTree = false);
	bool Delete(const TCHAR* Filename, bool bRequireExists = false, bool bEvenReadOnly = false, bool bQuiet = false);
	bool Move(const TCHAR* To, const TCHAR* From, bool bReplace = true);
	int64 FileSize(const TCHAR* Filename);
	// Appends text (UTF-8) to a file, creating it and its folder when missing.
	bool AppendText(const TCHAR* Filename, const FString& Text);
	void FindFiles(TArray<FString>& FoundFiles, const TCHAR* Directory, const TCHAR* Extension);
};
