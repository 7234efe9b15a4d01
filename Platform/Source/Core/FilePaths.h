#pragma once

#include "Containers/UnrealString.h"
#include <filesystem>

// Engine paths are TCHAR text; the file system takes UTF-8 bytes.
std::filesystem::path ToFileSystemPath(const FString& Path);
