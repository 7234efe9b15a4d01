#pragma once

#include "CoreMinimal.h"

enum class EBase64Mode : uint8
{
	// RFC 4648 alphabet (A-Z a-z 0-9 + /) with = padding to a multiple of four characters.
	Standard,
};

namespace Base64Private
{
	// The 6-bit value of each ASCII character of the alphabet, -1 for the others.
	struct FSextets
	{
		int8 Values[128] = {};

		constexpr FSextets()
		{
			for (int32 Character = 0; Character < 128; ++Character)
			{
				Values[Character] = -1;
			}
			for (int32 Letter = 0; Letter < 26; ++Letter)
			{
				Values['A' + Letter] = static_cast<int8>(Letter);
				Values['a' + Letter] = static_cast<int8>(26 + Letter);
			}
			for (int32 Digit = 0; Digit < 10; ++Digit)
			{
				Values['0' + Digit] = static_cast<int8>(52 + Digit);
			}
			Values['+'] = 62;
			Values['/'] = 63;
		}
	};
	inline constexpr FSextets Sextets;
}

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
		// Every group but the last is four characters of the alphabet: one test that the four are
		// ASCII, one that they are of the alphabet.
		const uint32 Whole = Length == 0 ? 0 : Length - 4;
		for (uint32 Start = 0; Start < Whole; Start += 4)
		{
			const uint32 C1 = static_cast<uint32>(Source[Start]);
			const uint32 C2 = static_cast<uint32>(Source[Start + 1]);
			const uint32 C3 = static_cast<uint32>(Source[Start + 2]);
			const uint32 C4 = static_cast<uint32>(Source[Start + 3]);
			if ((C1 | C2 | C3 | C4) >= 128)
			{
				return false;
			}
			const int32 First = Base64Private::Sextets.Values[C1];
			const int32 Second = Base64Private::Sextets.Values[C2];
			const int32 Third = Base64Private::Sextets.Values[C3];
			const int32 Fourth = Base64Private::Sextets.Values[C4];
			if ((First | Second | Third | Fourth) < 0)
			{
				return false; // outside the alphabet, or '=' before the end
			}
			const uint32 Bits = (static_cast<uint32>(First) << 18) | (static_cast<uint32>(Second) << 12) | (static_cast<uint32>(Third) << 6) | static_cast<uint32>(Fourth);
			*Dest++ = static_cast<uint8>(Bits >> 16);
			*Dest++ = static_cast<uint8>((Bits >> 8) & 0xFF);
			*Dest++ = static_cast<uint8>(Bits & 0xFF);
		}
		// The last group, with its padding.
		for (uint32 Start = Whole; Start < Length; Start += 4)
		{
			const uint32 Characters = 4 - Padding;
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
		return Character < 128 ? Base64Private::Sextets.Values[Character] : -1;
	}
};
