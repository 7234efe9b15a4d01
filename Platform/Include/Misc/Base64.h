#pragma once

#include "CoreMinimal.h"

enum class EBase64Mode : uint8
{
	// RFC 4648 alphabet (A-Z a-z 0-9 + /) with = padding to a multiple of four characters.
	Standard,
};

// Base64 text of bytes and back. Decoding is strict: any character outside the alphabet, a
// length that is not a multiple of four, or padding anywhere but at the end fails; the empty
// text decodes to no bytes.
struct FBase64
{
	static FString Encode(const TArray<uint8>& Source, EBase64Mode Mode = EBase64Mode::Standard);
	static FString Encode(const uint8* Source, uint32 Length, EBase64Mode Mode = EBase64Mode::Standard);
	// One byte per character: ASCII characters as they are, any other character as '?'.
	// Text that may hold other characters goes through FTCHARToUTF8 and the byte overloads.
	static FString Encode(const FString& Source, EBase64Mode Mode = EBase64Mode::Standard);

	// On failure the output is emptied (in both overloads).
	static bool Decode(const FString& Source, TArray<uint8>& OutDest, EBase64Mode Mode = EBase64Mode::Standard);
	// The decoded bytes as a text that ends at the first zero byte, each byte above 127 as '?'.
	static bool Decode(const FString& Source, FString& OutDest, EBase64Mode Mode = EBase64Mode::Standard);
};
