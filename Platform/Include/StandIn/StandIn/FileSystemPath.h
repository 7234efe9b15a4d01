#pragma once

#include "Containers/UnrealString.h"
#include <filesystem>

// Paths between the file system's bytes and engine text, without loss: Linux names are bytes,
// not always UTF-8. A byte that starts no well-formed UTF-8 sequence stands in the text as the
// lone surrogate U+DC80 + its value (as Python's surrogateescape does) and turns back into that
// byte, so a path read from the command line or a folder reaches the file system unchanged.
namespace FStandInFileSystem
{
	FString ToText(const std::filesystem::path& Path);
	std::filesystem::path ToPath(const FString& Text);
}
