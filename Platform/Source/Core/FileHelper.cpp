/*
 * Implements the engine's file helpers on POSIX calls and std::filesystem: reading whole files as
 * bytes or decoded text, writing text in a chosen encoding or raw bytes, and the file manager's
 * existence, folder, delete, move, size, stat and listing calls. Every path first goes through
 * ToFileSystemPath. Failures come back as false, -1 or an empty result rather than exceptions,
 * which is why the std::filesystem calls take an error_code.
 */
#include "Misc/FileHelper.h"
#include "Containers/StringConv.h"
#include "FilePaths.h"
#include "HAL/FileManager.h"
#include "StandIn/FileSystemPath.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <limits>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace
{
	// Only a regular file is read. The open does not wait (a pipe with no writer would hold the
	// editor), and what was opened is checked, not what the path named a moment before: a folder,
	// a pipe or a device (which could be read without end) fails as a missing file does.
	bool ReadAll(const TCHAR* Filename, std::string& OutBytes)
	{
		const int Descriptor = ::open(ToFileSystemPath(Filename).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
		if (Descriptor < 0)
		{
			return false;
		}
		struct stat Info;
		bool bRead = ::fstat(Descriptor, &Info) == 0 && S_ISREG(Info.st_mode);
		if (bRead)
		{
			OutBytes.clear();
			// The size is only a hint for reserving memory. Reading continues to end of file, so a
			// file that grows meanwhile is read whole, and a negative size reserves nothing.
			OutBytes.reserve(static_cast<std::size_t>(std::max<off_t>(Info.st_size, 0)));
			char Buffer[1 << 16];
			for (;;)
			{
				// A read interrupted by a signal is retried; any other error fails the whole read.
				const ssize_t Count = ::read(Descriptor, Buffer, sizeof(Buffer));
				if (Count > 0)
				{
					OutBytes.append(Buffer, static_cast<std::size_t>(Count));
				}
				else if (Count == 0)
				{
					break;
				}
				else if (errno != EINTR)
				{
					bRead = false;
					break;
				}
			}
		}
		::close(Descriptor);
		// Text and byte arrays count in int32, as the engine's do.
		return bRead && OutBytes.size() <= static_cast<std::size_t>(std::numeric_limits<int32>::max());
	}

	// In 100-ns ticks, as fine as the file system keeps it.
	FDateTime FromFileTime(const struct timespec& Time)
	{
		// Nanoseconds are cut down to whole ticks: 1500 ns and 1550 ns both add 15 ticks.
		return FDateTime(FDateTime::FromUnixTimestamp(Time.tv_sec).GetTicks() + Time.tv_nsec / 100);
	}

	bool WriteAll(const TCHAR* Filename, const char* Bytes, std::size_t Count, bool bAppend = false)
	{
		const std::filesystem::path Path = ToFileSystemPath(Filename);
		std::error_code Error;
		// Missing parent folders are created first. A failure there is ignored here and shows up
		// as the open failing.
		if (Path.has_parent_path())
		{
			std::filesystem::create_directories(Path.parent_path(), Error);
		}
		// Without append the file is truncated, so a save replaces all earlier content.
		std::ofstream File(Path, std::ios::binary | (bAppend ? std::ios::app : std::ios::trunc));
		if (!File)
		{
			return false;
		}
		File.write(Bytes, static_cast<std::streamsize>(Count));
		return static_cast<bool>(File);
	}
}

void FFileHelper::BufferToString(FString& Result, const uint8* Bytes, int32 Count)
{
	// A byte-order mark of FF FE means UTF-16 little-endian and FE FF means big-endian. Without
	// either mark the bytes are read as UTF-8, skipping a UTF-8 mark if present.
	if (Count >= 2 && ((Bytes[0] == 0xFF && Bytes[1] == 0xFE) || (Bytes[0] == 0xFE && Bytes[1] == 0xFF)))
	{
		const bool bLittleEndian = Bytes[0] == 0xFF;
		std::wstring Text;
		for (int32 Index = 2; Index + 1 < Count; Index += 2)
		{
			uint32 Unit = bLittleEndian ? (Bytes[Index] | (Bytes[Index + 1] << 8)) : ((Bytes[Index] << 8) | Bytes[Index + 1]);
			// A high surrogate followed by a low one becomes one code point: D83D then DE00 gives
			// 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A high surrogate with no low one after it
			// is kept as is.
			if (Unit >= 0xD800 && Unit <= 0xDBFF && Index + 3 < Count)
			{
				const uint32 Low = bLittleEndian ? (Bytes[Index + 2] | (Bytes[Index + 3] << 8)) : ((Bytes[Index + 2] << 8) | Bytes[Index + 3]);
				if (Low >= 0xDC00 && Low <= 0xDFFF)
				{
					Unit = 0x10000 + ((Unit - 0xD800) << 10) + (Low - 0xDC00);
					Index += 2;
				}
			}
			Text += static_cast<wchar_t>(Unit);
		}
		Result = FString(std::move(Text));
		return;
	}
	int32 Start = 0;
	if (Count >= 3 && Bytes[0] == 0xEF && Bytes[1] == 0xBB && Bytes[2] == 0xBF)
	{
		Start = 3;
	}
	Result = FString(FUTF8ToTCHAR(reinterpret_cast<const char*>(Bytes + Start), Count - Start).Get());
}

bool FFileHelper::LoadFileToString(FString& Result, const TCHAR* Filename)
{
	std::string Bytes;
	if (!ReadAll(Filename, Bytes))
	{
		return false;
	}
	BufferToString(Result, reinterpret_cast<const uint8*>(Bytes.data()), static_cast<int32>(Bytes.size()));
	return true;
}

bool FFileHelper::LoadFileToArray(TArray<uint8>& Result, const TCHAR* Filename)
{
	std::string Bytes;
	if (!ReadAll(Filename, Bytes))
	{
		return false;
	}
	Result = TArray<uint8>(reinterpret_cast<const uint8*>(Bytes.data()), static_cast<int32>(Bytes.size()));
	return true;
}

bool FFileHelper::SaveStringToFile(FStringView Text, const TCHAR* Filename, EEncodingOptions Encoding, IFileManager* FileManager, uint32 WriteFlags)
{
	// This is scanned before the switch. Under AutoDetect, text with any character above 0xFF is
	// written as UTF-16 instead of one byte per character.
	bool bAllSingleBytes = true;
	for (TCHAR Character : Text)
	{
		bAllSingleBytes = bAllSingleBytes && static_cast<uint32>(Character) <= 0xFF;
	}
	std::string Bytes;
	switch (Encoding)
	{
	case EEncodingOptions::ForceUTF8:
		// ForceUTF8 writes the three-byte UTF-8 mark, then falls through to the body it shares
		// with ForceUTF8WithoutBOM.
		Bytes = "\xEF\xBB\xBF";
		[[fallthrough]];
	case EEncodingOptions::ForceUTF8WithoutBOM:
		Bytes += FTCHARToUTF8(Text.GetData(), Text.Len()).Get();
		break;
	case EEncodingOptions::ForceAnsi:
		// Forcing ANSI treats every character as fitting, so the branch below always takes the
		// one-byte path.
		bAllSingleBytes = true;
		[[fallthrough]];
	case EEncodingOptions::AutoDetect:
	case EEncodingOptions::ForceUnicode:
		if (bAllSingleBytes && Encoding != EEncodingOptions::ForceUnicode)
		{
			// One byte per character; characters beyond one byte (forced ANSI) become '?'.
			for (TCHAR Character : Text)
			{
				Bytes += static_cast<uint32>(Character) <= 0xFF ? static_cast<char>(Character) : '?';
			}
		}
		else
		{
			// UTF-16 little-endian with its mark is written for ForceUnicode always, and for
			// AutoDetect when some character is above 0xFF.
			Bytes = "\xFF\xFE";
			for (TCHAR Character : Text)
			{
				uint32 CodePoint = static_cast<uint32>(Character);
				auto PutUnit = [&Bytes](uint32 Unit) {
					Bytes += static_cast<char>(Unit & 0xFF);
					Bytes += static_cast<char>((Unit >> 8) & 0xFF);
				};
				// Code points beyond 16 bits become a surrogate pair: 0x1F600 minus 0x10000 is
				// 0xF600, which gives 0xD800 + 0x3D and 0xDC00 + 0x200.
				if (CodePoint >= 0x10000)
				{
					CodePoint -= 0x10000;
					PutUnit(0xD800 + (CodePoint >> 10));
					PutUnit(0xDC00 + (CodePoint & 0x3FF));
				}
				else
				{
					PutUnit(CodePoint);
				}
			}
		}
		break;
	}
	// FILEWRITE_Append makes the write add to the end of an existing file instead of replacing it.
	return WriteAll(Filename, Bytes.data(), Bytes.size(), (WriteFlags & FILEWRITE_Append) != 0);
}

bool FFileHelper::SaveArrayToFile(const TArray<uint8>& Bytes, const TCHAR* Filename)
{
	return WriteAll(Filename, reinterpret_cast<const char*>(Bytes.GetData()), static_cast<std::size_t>(Bytes.Num()));
}

IFileManager& IFileManager::Get()
{
	static IFileManager Manager;
	return Manager;
}

bool IFileManager::FileExists(const TCHAR* Filename)
{
	std::error_code Error;
	return std::filesystem::is_regular_file(ToFileSystemPath(Filename), Error);
}

bool IFileManager::DirectoryExists(const TCHAR* Directory)
{
	std::error_code Error;
	return std::filesystem::is_directory(ToFileSystemPath(Directory), Error);
}

bool IFileManager::MakeDirectory(const TCHAR* Path, bool bTree)
{
	std::error_code Error;
	const std::filesystem::path Directory = ToFileSystemPath(Path);
	if (std::filesystem::is_directory(Directory, Error))
	{
		return true;
	}
	return bTree ? std::filesystem::create_directories(Directory, Error) : std::filesystem::create_directory(Directory, Error);
}

bool IFileManager::Delete(const TCHAR* Filename, bool bRequireExists, bool bEvenReadOnly, bool bQuiet)
{
	std::error_code Error;
	const bool bRemoved = std::filesystem::remove(ToFileSystemPath(Filename), Error);
	// remove reports false without an error for a missing path, so a missing file counts as
	// deleted unless bRequireExists is set.
	return bRemoved || (!bRequireExists && !Error);
}

bool IFileManager::Move(const TCHAR* To, const TCHAR* From, bool bReplace)
{
	std::error_code Error;
	// Without bReplace, any existing destination makes the move fail before rename is tried.
	if (!bReplace && std::filesystem::exists(ToFileSystemPath(To), Error))
	{
		return false;
	}
	std::filesystem::rename(ToFileSystemPath(From), ToFileSystemPath(To), Error);
	return !Error;
}

int64 IFileManager::FileSize(const TCHAR* Filename)
{
	struct stat Info;
	if (::stat(ToFileSystemPath(Filename).c_str(), &Info) != 0 || S_ISDIR(Info.st_mode))
	{
		return -1;
	}
	return static_cast<int64>(Info.st_size);
}

FFileStatData IFileManager::GetStatData(const TCHAR* FilenameOrDirectory)
{
	struct stat Info;
	if (::stat(ToFileSystemPath(FilenameOrDirectory).c_str(), &Info) != 0)
	{
		return FFileStatData();
	}
	const bool bDirectory = S_ISDIR(Info.st_mode);
	// Folders get size -1, and the entry counts as read-only when its owner-write bit is clear.
	return FFileStatData(
		FromFileTime(Info.st_ctim),
		FromFileTime(Info.st_atim),
		FromFileTime(Info.st_mtim),
		bDirectory ? int64(-1) : static_cast<int64>(Info.st_size),
		bDirectory,
		(Info.st_mode & S_IWUSR) == 0);
}

bool IFileManager::AppendText(const TCHAR* Filename, const FString& Text)
{
	const std::filesystem::path Path = ToFileSystemPath(Filename);
	std::error_code Error;
	if (Path.has_parent_path())
	{
		std::filesystem::create_directories(Path.parent_path(), Error);
	}
	std::ofstream File(Path, std::ios::binary | std::ios::app);
	if (!File)
	{
		return false;
	}
	// Text is appended as UTF-8 with no byte-order mark, whatever the file already holds.
	const FTCHARToUTF8 Utf8(*Text, Text.Len());
	File.write(Utf8.Get(), Utf8.Length());
	return static_cast<bool>(File);
}

void IFileManager::FindFiles(TArray<FString>& FoundFiles, const TCHAR* Directory, const TCHAR* Extension)
{
	FoundFiles.Reset();
	std::error_code Error;
	const FString Wanted = Extension ? FString(Extension) : FString();
	// Stepped by hand: the iterator's ++ throws when a folder vanishes or turns unreadable.
	std::filesystem::directory_iterator Entries(ToFileSystemPath(Directory), Error);
	// An error while opening the folder or stepping through it ends the listing, keeping the names
	// found so far.
	for (; !Error && Entries != std::filesystem::directory_iterator(); Entries.increment(Error))
	{
		const std::filesystem::directory_entry& Entry = *Entries;
		std::error_code KindError;
		if (!Entry.is_regular_file(KindError))
		{
			continue;
		}
		const FString FileName = FStandInFileSystem::ToText(Entry.path().filename());
		// The extension matches with or without its leading dot, so "txt" and ".txt" both find
		// a.txt. Only file names are collected, not full paths.
		if (Wanted.IsEmpty() || FileName.EndsWith(Wanted.StartsWith(TEXT(".")) ? Wanted : TEXT(".") + Wanted))
		{
			FoundFiles.Add(FileName);
		}
	}
}
