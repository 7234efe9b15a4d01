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

	// The number of bytes the text decodes to (for a text of a valid length).
	static uint32 GetDecodedDataSize(const FString& Source) { return GetDecodedDataSize(*Source, static_cast<uint32>(Source.Len())); }
	template <typename CharType>
	static uint32 GetDecodedDataSize(const CharType* Source, uint32 Length)
	{
		if (Length == 0 || Length % 4 != 0)
		{
			return 0;
		}
		uint32 Padding = 0;
		while (Padding < 2 && Source[Length - 1 - Padding] == CharType('='))
		{
			++Padding;
		}
		return Length / 4 * 3 - Padding;
	}

	// Decodes into a buffer of GetDecodedDataSize bytes; its content is undefined on failure.
	template <typename CharType>
	static bool Decode(const CharType* Source, uint32 Length, uint8* Dest, EBase64Mode Mode = EBase64Mode::Standard)
	{
		if (Length % 4 != 0)
		{
			return false;
		}
		const uint32 Size = GetDecodedDataSize(Source, Length);
		const uint32 Padding = Length / 4 * 3 - Size;
		for (uint32 Start = 0; Start < Length; Start += 4)
		{
			const uint32 Characters = Start + 4 == Length ? 4 - Padding : 4;
			uint32 Bits = 0;
			for (uint32 Offset = 0; Offset < 4; ++Offset)
			{
				int32 Sextet = 0;
				if (Offset < Characters)
				{
					Sextet = SextetOf(static_cast<uint32>(Source[Start + Offset]));
					if (Sextet < 0)
					{
						return false; // outside the alphabet, or '=' before the end
					}
				}
				Bits = (Bits << 6) | static_cast<uint32>(Sextet);
			}
			*Dest++ = static_cast<uint8>(Bits >> 16);
			if (Characters > 2)
			{
				*Dest++ = static_cast<uint8>((Bits >> 8) & 0xFF);
			}
			if (Characters > 3)
			{
				*Dest++ = static_cast<uint8>(Bits & 0xFF);
			}
		}
		return true;
	}

	// On failure the output is emptied (in both overloads).
	static bool Decode(const FString& Source, TArray<uint8>& OutDest, EBase64Mode Mode = EBase64Mode::Standard);
	// The decoded bytes as a text that ends at the first zero byte, each byte above 127 as '?'.
	static bool Decode(const FString& Source, FString& OutDest, EBase64Mode Mode = EBase64Mode::Standard);

private:
	// The 6-bit value of a character of the alphabet, or -1.
	static int32 SextetOf(uint32 Character)
	{
		if (Character >= 'A' && Character <= 'Z')
		{
			return static_cast<int32>(Character - 'A');
		}
		if (Character >= 'a' && Character <= 'z')
		{
			return static_cast<int32>(Character - 'a') + 26;
		}
		if (Character >= '0' && Character <= '9')
		{
			return static_cast<int32>(Character - '0') + 52;
		}
		if (Character == '+')
		{
			return 62;
		}
		if (Character == '/')
		{
			return 63;
		}
		return -1;
	}
};
