#include "Misc/Base64.h"

namespace
{
	const char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

	// The 6-bit value of a character of the alphabet, or -1.
	int32 SextetOf(TCHAR Character)
	{
		if (Character >= L'A' && Character <= L'Z')
		{
			return Character - L'A';
		}
		if (Character >= L'a' && Character <= L'z')
		{
			return Character - L'a' + 26;
		}
		if (Character >= L'0' && Character <= L'9')
		{
			return Character - L'0' + 52;
		}
		if (Character == L'+')
		{
			return 62;
		}
		if (Character == L'/')
		{
			return 63;
		}
		return -1;
	}

	bool DecodeBytes(const FString& Source, TArray<uint8>& OutBytes)
	{
		OutBytes.Reset();
		const int32 Length = Source.Len();
		if (Length % 4 != 0)
		{
			return false;
		}
		int32 Padding = 0;
		while (Padding < 2 && Padding < Length && Source[Length - 1 - Padding] == L'=')
		{
			++Padding;
		}
		OutBytes.Reserve(Length / 4 * 3);
		for (int32 Start = 0; Start < Length; Start += 4)
		{
			const bool bLastGroup = Start + 4 == Length;
			const int32 Characters = bLastGroup ? 4 - Padding : 4;
			uint32 Bits = 0;
			for (int32 Offset = 0; Offset < 4; ++Offset)
			{
				int32 Sextet = 0;
				if (Offset < Characters)
				{
					Sextet = SextetOf(Source[Start + Offset]);
					if (Sextet < 0)
					{
						return false; // outside the alphabet, or '=' before the end
					}
				}
				Bits = (Bits << 6) | static_cast<uint32>(Sextet);
			}
			OutBytes.Add(static_cast<uint8>(Bits >> 16));
			if (Characters > 2)
			{
				OutBytes.Add(static_cast<uint8>((Bits >> 8) & 0xFF));
			}
			if (Characters > 3)
			{
				OutBytes.Add(static_cast<uint8>(Bits & 0xFF));
			}
		}
		return true;
	}
}

FString FBase64::Encode(const TArray<uint8>& Source, EBase64Mode Mode)
{
	return Encode(Source.GetData(), static_cast<uint32>(Source.Num()), Mode);
}

FString FBase64::Encode(const uint8* Source, uint32 Length, EBase64Mode Mode)
{
	std::wstring Text;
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
		if (Byte == 0)
		{
			break;
		}
		Text += Byte < 0x80 ? static_cast<wchar_t>(Byte) : L'?';
	}
	OutDest = FString(std::move(Text));
	return true;
}
