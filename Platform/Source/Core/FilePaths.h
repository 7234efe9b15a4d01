#pragma once

#include "Containers/UnrealString.h"
#include <filesystem>

// Engine paths are TCHAR text; the file system takes bytes (StandIn/FileSystemPath.h says how).
std::filesystem::path ToFileSystemPath(const FString& Path);
