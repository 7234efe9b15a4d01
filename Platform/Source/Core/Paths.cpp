#include "Misc/Paths.h"
#include "Containers/StringConv.h"
#include "FilePaths.h"
#include "StandIn/Project.h"

#include <filesystem>
#include <system_error>

namespace
{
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
	std::filesystem::path Full = std::filesystem::absolute(ToPath(Path), Error).lexically_normal();
	const std::string Generic = Full.generic_string();
	FString Result(FUTF8ToTCHAR(Generic.c_str(), static_cast<int32>(Generic.size())).Get());
	// Keep a trailing slash only when the caller gave one (lexically_normal adds one for ".").
	if (Result.Len() > 1 && Result.EndsWith(TEXT("/")) && !Path.EndsWith(TEXT("/")))
	{
		Result = Result.LeftChop(1);
	}
	return Result;
}

FString FPaths::GetPath(const FString& Path)
{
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
	if (Dot == INDEX_NONE)
	{
		return FString();
	}
	return Name.Mid(bIncludeDot ? Dot : Dot + 1);
}

bool FPaths::FileExists(const FString& Path)
{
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
	const FTCHARToUTF8 Utf8(*Path);
	return std::filesystem::path(std::string(Utf8.Get(), static_cast<std::size_t>(Utf8.Length())));
}
