/*
 * Keeps the process's project directory and builds its Saved and Content folders from it. It also
 * splits and normalizes '/'-separated path strings, and turns FString text to and from
 * std::filesystem paths. The project directory lives in one function-local string: SetProjectDir
 * fills it and GetProjectDir reads it, falling back to the current directory on the first read.
 * Conversion to a path encodes the text as UTF-8 bytes, and conversion back decodes those bytes.
 * Each byte that is not valid UTF-8 is carried as a lone surrogate, so such names survive the
 * round trip unchanged.
 */
#include "Misc/Paths.h"
#include "Containers/StringConv.h"
#include "FilePaths.h"
#include "StandIn/FileSystemPath.h"
#include "StandIn/Project.h"

#include <filesystem>
#include <system_error>

namespace
{
	// Function-local, so the string exists before its first use whatever the static initialization
	// order; empty means no directory has been set yet.
	FString& ProjectDirectory()
	{
		static FString Directory;
		return Directory;
	}

	std::filesystem::path ToPath(const FString& Path)
	{
		return ToFileSystemPath(Path);
	}
}

void FStandInProject::SetProjectDir(const FString& Directory)
{
	// Stored absolute with exactly one trailing '/', so ProjectSavedDir and ProjectContentDir can
	// append names directly; "." becomes the current directory plus '/'.
	FString Full = FPaths::ConvertRelativePathToFull(Directory);
	if (!Full.EndsWith(TEXT("/")))
	{
		Full += TEXT("/");
	}
	ProjectDirectory() = Full;
}

FString FStandInProject::GetProjectDir()
{
	if (ProjectDirectory().IsEmpty())
	{
		SetProjectDir(TEXT("."));
	}
	return ProjectDirectory();
}

FString FPaths::ProjectDir()
{
	return FStandInProject::GetProjectDir();
}

FString FPaths::ProjectSavedDir()
{
	return ProjectDir() + TEXT("Saved/");
}

FString FPaths::ProjectContentDir()
{
	return ProjectDir() + TEXT("Content/");
}

FString FPaths::ConvertRelativePathToFull(const FString& Path)
{
	std::error_code Error;
	// An error from absolute is caught in Error rather than thrown, and lexically_normal only
	// folds "." and ".." textually without touching the file system.
	std::filesystem::path Full = std::filesystem::absolute(ToPath(Path), Error).lexically_normal();
	FString Result = FStandInFileSystem::ToText(Full.generic_string());
	// Keep a trailing slash only when the caller gave one (lexically_normal adds one for ".").
	if (Result.Len() > 1 && Result.EndsWith(TEXT("/")) && !Path.EndsWith(TEXT("/")))
	{
		// For "." in /home/u the normal form is "/home/u/" and the caller gave no slash, so one
		// character is chopped to give "/home/u"; a result of just "/" is kept.
		Result = Result.LeftChop(1);
	}
	return Result;
}

FString FPaths::GetPath(const FString& Path)
{
	// Only '/' is a separator here, so backslash paths must pass through NormalizeFilename first;
	// "a/b/c.txt" gives "a/b" and "c.txt" gives an empty string.
	int32 Slash = INDEX_NONE;
	Path.FindLastChar(L'/', Slash);
	return Slash == INDEX_NONE ? FString() : Path.Left(Slash);
}

FString FPaths::GetCleanFilename(const FString& Path)
{
	int32 Slash = INDEX_NONE;
	Path.FindLastChar(L'/', Slash);
	return Slash == INDEX_NONE ? Path : Path.Mid(Slash + 1);
}

FString FPaths::GetBaseFilename(const FString& Path)
{
	// The dot is searched only in the last component, so "dir.v2/file" gives "file" and "a.tar.gz"
	// gives "a.tar".
	const FString Name = GetCleanFilename(Path);
	int32 Dot = INDEX_NONE;
	Name.FindLastChar(L'.', Dot);
	return Dot == INDEX_NONE ? Name : Name.Left(Dot);
}

FString FPaths::GetExtension(const FString& Path, bool bIncludeDot)
{
	const FString Name = GetCleanFilename(Path);
	int32 Dot = INDEX_NONE;
	Name.FindLastChar(L'.', Dot);
	// "a.tar.gz" gives "gz", or ".gz" with bIncludeDot; a name without a dot gives an empty
	// string.
	if (Dot == INDEX_NONE)
	{
		return FString();
	}
	return Name.Mid(bIncludeDot ? Dot : Dot + 1);
}

bool FPaths::FileExists(const FString& Path)
{
	// The error_code overload keeps a missing or unreadable path from throwing; it then reports
	// false.
	std::error_code Error;
	return std::filesystem::is_regular_file(ToPath(Path), Error);
}

bool FPaths::DirectoryExists(const FString& Path)
{
	std::error_code Error;
	return std::filesystem::is_directory(ToPath(Path), Error);
}

void FPaths::NormalizeFilename(FString& Path)
{
	Path.ReplaceInline(TEXT("\\"), TEXT("/"));
}

std::filesystem::path ToFileSystemPath(const FString& Path)
{
	return FStandInFileSystem::ToPath(Path);
}

namespace
{
	// The lone surrogates that stand for the bytes of a name that are not UTF-8.
	constexpr uint32 OctetEchappe = 0xDC00;
}

FString FStandInFileSystem::ToText(const std::filesystem::path& Path)
{
	const std::string& Bytes = Path.native();
	const unsigned char* Data = reinterpret_cast<const unsigned char*>(Bytes.data());
	std::wstring Text;
	Text.reserve(Bytes.size());
	for (std::size_t Index = 0; Index < Bytes.size();)
	{
		uint32 CodePoint = 0;
		const int32 Taken = StringConvPrivate::DecodeUtf8(Data, Bytes.size(), Index, CodePoint);
		if (Taken > 0)
		{
			Text.push_back(static_cast<wchar_t>(CodePoint));
			Index += static_cast<std::size_t>(Taken);
		}
		else
		{
			// Failing bytes are always 0x80 or above, since DecodeUtf8 accepts every byte below
			// 0x80, so the escapes fall in 0xDC80 to 0xDCFF; a stray byte 0xE9 becomes U+DCE9.
			Text.push_back(static_cast<wchar_t>(OctetEchappe + Data[Index]));
			++Index;
		}
	}
	return FString(Text.c_str());
}

std::filesystem::path FStandInFileSystem::ToPath(const FString& Text)
{
	std::string Bytes;
	const std::wstring& Characters = Text.GetStdString();
	for (const wchar_t Character : Characters)
	{
		const uint32 CodePoint = static_cast<uint32>(Character);
		// Only that escape range turns back into a raw byte; every other character, including
		// other lone surrogates, goes through ToUtf8, which writes such surrogates as '?'.
		if (CodePoint >= OctetEchappe + 0x80 && CodePoint <= OctetEchappe + 0xFF)
		{
			Bytes.push_back(static_cast<char>(CodePoint - OctetEchappe));
		}
		else
		{
			Bytes += StringConvPrivate::ToUtf8(&Character, 1);
		}
	}
	return std::filesystem::path(Bytes);
}
