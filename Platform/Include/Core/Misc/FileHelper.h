#pragma once

#include "Containers/StringView.h"
#include "Containers/UnrealString.h"
#include "HAL/FileManager.h"

struct FFileHelper
{
	enum class EEncodingOptions
	{
		AutoDetect,
		ForceAnsi,
		ForceUnicode,
		ForceUTF8,
		ForceUTF8WithoutBOM,
	};

	enum class EHashOptions
	{
		None,
	};

	// Reads a text file: UTF-8 (with or without BOM) or UTF-16 with its BOM. False, never a throw,
	// when it cannot be read: missing, vanished, a folder, a pipe or a device, or not permitted.
	static bool LoadFileToString(FString& Result, const TCHAR* Filename);
	static bool LoadFileToArray(TArray<uint8>& Result, const TCHAR* Filename);
	// AutoDetect writes single bytes when every character fits in one byte, else UTF-16 LE with a BOM.
	// FILEWRITE_Append adds the encoded text to the end of the file instead of replacing it.
	static bool SaveStringToFile(FStringView Text, const TCHAR* Filename, EEncodingOptions Encoding = EEncodingOptions::AutoDetect,
		IFileManager* FileManager = &IFileManager::Get(), uint32 WriteFlags = 0);
	static bool SaveArrayToFile(const TArray<uint8>& Bytes, const TCHAR* Filename);
	// Decodes file bytes as LoadFileToString does.
	static void BufferToString(FString& Result, const uint8* Buffer, int32 Size);
};
