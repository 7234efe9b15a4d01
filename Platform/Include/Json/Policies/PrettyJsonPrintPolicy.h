#pragma once

#include "Policies/JsonPrintPolicy.h"

// Readable JSON: CRLF line ends (as on the editor's home platform), one tab per level.
template <class CharType>
struct TPrettyJsonPrintPolicy : public TJsonPrintPolicy<CharType>
{
	static void WriteLineTerminator(FString* Stream) { Stream->Append(TEXT("\r\n")); }
	static void WriteTabs(FString* Stream, int32 Count)
	{
		for (int32 Index = 0; Index < Count; ++Index)
		{
			Stream->AppendChar(TEXT('\t'));
		}
	}
	static void WriteSpace(FString* Stream) { Stream->AppendChar(TEXT(' ')); }
};
