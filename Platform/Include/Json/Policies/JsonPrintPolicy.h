#pragma once

#include "CoreMinimal.h"

// What every JSON print policy writes the same way: characters and text, into a string.
template <class CharType>
struct TJsonPrintPolicy
{
	static_assert(std::is_same_v<CharType, TCHAR>, "JSON is written into FString text only");

	static void WriteChar(FString* Stream, CharType Char) { Stream->AppendChar(Char); }
	static void WriteString(FString* Stream, const FString& String) { Stream->Append(String); }
};
