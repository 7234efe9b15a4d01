/*
 * Implements standard Base64 over byte arrays and over text limited to 7-bit characters. Encoding
 * packs each group of three bytes into 24 bits and emits four alphabet characters, padding a short
 * final group with '='. Decoding goes through DecodeBytes, which checks the length and then defers
 * to the pointer-based FBase64::Decode.
 */
#include "Misc/Base64.h"

namespace
{
	const char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

	bool DecodeBytes(const FString& Source, TArray<uint8>& OutBytes)
	{
		OutBytes.Reset();
		const uint32 Length = static_cast<uint32>(Source.Len());
		// Only whole groups of four characters are accepted; any other length fails before any
		// output is sized.
		if (Length % 4 != 0)
		{
			return false;
		}
		OutBytes.SetNumUninitialized(static_cast<int32>(FBase64::GetDecodedDataSize(*Source, Length)));
		return FBase64::Decode(*Source, Length, OutBytes.GetData());
	}
}

FString FBase64::Encode(const TArray<uint8>& Source, EBase64Mode Mode)
{
	return Encode(Source.GetData(), static_cast<uint32>(Source.Num()), Mode);
}

FString FBase64::Encode(const uint8* Source, uint32 Length, EBase64Mode Mode)
{
	std::wstring Text;
	// One group of four characters is reserved per started group of three bytes: 5 bytes reserve
	// (5 + 2) / 3 * 4 = 8.
	Text.reserve((static_cast<std::size_t>(Length) + 2) / 3 * 4);
	for (uint32 Start = 0; Start < Length; Start += 3)
	{
		const uint32 Count = Length - Start < 3 ? Length - Start : 3;
		uint32 Bits = static_cast<uint32>(Source[Start]) << 16;
		if (Count > 1)
		{
			Bits |= static_cast<uint32>(Source[Start + 1]) << 8;
		}
		if (Count > 2)
		{
			Bits |= static_cast<uint32>(Source[Start + 2]);
		}
		Text += static_cast<wchar_t>(Alphabet[(Bits >> 18) & 0x3F]);
		Text += static_cast<wchar_t>(Alphabet[(Bits >> 12) & 0x3F]);
		// A final group of 2 bytes leaves one '=' and a group of 1 leaves two, so the output
		// length is always a multiple of four.
		Text += Count > 1 ? static_cast<wchar_t>(Alphabet[(Bits >> 6) & 0x3F]) : L'=';
		Text += Count > 2 ? static_cast<wchar_t>(Alphabet[Bits & 0x3F]) : L'=';
	}
	return FString(std::move(Text));
}

FString FBase64::Encode(const FString& Source, EBase64Mode Mode)
{
	TArray<uint8> Bytes;
	Bytes.Reserve(Source.Len());
	for (const TCHAR Character : Source)
	{
		// Characters at or above 0x80 are replaced by '?' rather than converted to UTF-8.
		Bytes.Add(static_cast<uint32>(Character) < 0x80 ? static_cast<uint8>(Character) : static_cast<uint8>('?'));
	}
	return Encode(Bytes, Mode);
}

bool FBase64::Decode(const FString& Source, TArray<uint8>& OutDest, EBase64Mode Mode)
{
	if (!DecodeBytes(Source, OutDest))
	{
		OutDest.Reset();
		return false;
	}
	return true;
}

bool FBase64::Decode(const FString& Source, FString& OutDest, EBase64Mode Mode)
{
	TArray<uint8> Bytes;
	if (!DecodeBytes(Source, Bytes))
	{
		OutDest.Empty();
		return false;
	}
	std::wstring Text;
	for (const uint8 Byte : Bytes)
	{
		// Decoded text ends at the first zero byte, and bytes at or above 0x80 become '?'.
		if (Byte == 0)
		{
			break;
		}
		Text += Byte < 0x80 ? static_cast<wchar_t>(Byte) : L'?';
	}
	OutDest = FString(std::move(Text));
	return true;
}
