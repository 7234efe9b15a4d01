/*
 * Converts between wide strings and UTF-8. ToUtf8 encodes each wide character as one code point,
 * writing '?' for values that are not Unicode scalar values. FromUtf8 decodes bytes the other way,
 * writing '?' for each byte that starts no well-formed sequence. DecodeUtf8 reads a single
 * sequence and is shared by FromUtf8 and the path conversion, which treat its zero result
 * differently.
 */
#include "Containers/StringConv.h"

#include <cstring>
#include <cwchar>

namespace StringConvPrivate
{
	std::string ToUtf8(const TCHAR* Text, int32 Length)
	{
		std::string Result;
		if (!Text)
		{
			return Result;
		}
		// A negative Length means the text is null-terminated and is measured with wcslen.
		const std::size_t Count = Length < 0 ? std::wcslen(Text) : static_cast<std::size_t>(Length);
		// Written through a small buffer: sizing the result for the worst case (four bytes per
		// character) would clear four times the text's length first, for large replies mostly
		// fresh pages.
		Result.reserve(Count);
		char Buffer[1024];
		std::size_t Used = 0;
		for (std::size_t Index = 0; Index < Count; ++Index)
		{
			// Flushed once fewer than four bytes of room remain, so the longest sequence always
			// fits: the buffer empties when Used passes 1020.
			if (Used > sizeof(Buffer) - 4)
			{
				Result.append(Buffer, Used);
				Used = 0;
			}
			uint32 CodePoint = static_cast<uint32>(Text[Index]);
			// Each wchar_t is taken as one code point; surrogate halves and values above 0x10FFFF
			// are not scalar values and become '?'.
			if (CodePoint > 0x10FFFF || (CodePoint >= 0xD800 && CodePoint <= 0xDFFF))
			{
				CodePoint = '?';
			}
			if (CodePoint < 0x80)
			{
				Buffer[Used++] = static_cast<char>(CodePoint);
			}
			else if (CodePoint < 0x800)
			{
				// Example: U+00E9 gives 0xC0 | 0x03 = 0xC3, then 0x80 | 0x29 = 0xA9.
				Buffer[Used++] = static_cast<char>(0xC0 | (CodePoint >> 6));
				Buffer[Used++] = static_cast<char>(0x80 | (CodePoint & 0x3F));
			}
			else if (CodePoint < 0x10000)
			{
				Buffer[Used++] = static_cast<char>(0xE0 | (CodePoint >> 12));
				Buffer[Used++] = static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F));
				Buffer[Used++] = static_cast<char>(0x80 | (CodePoint & 0x3F));
			}
			else
			{
				Buffer[Used++] = static_cast<char>(0xF0 | (CodePoint >> 18));
				Buffer[Used++] = static_cast<char>(0x80 | ((CodePoint >> 12) & 0x3F));
				Buffer[Used++] = static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F));
				Buffer[Used++] = static_cast<char>(0x80 | (CodePoint & 0x3F));
			}
		}
		Result.append(Buffer, Used);
		return Result;
	}

	// Returns the byte count of one well-formed sequence starting at Index, or 0 when it is
	// malformed, truncated, overlong, a surrogate or above 0x10FFFF; Index must be below Count,
	// and OutCodePoint is written only on success.
	int32 DecodeUtf8(const unsigned char* Data, std::size_t Count, std::size_t Index, uint32& OutCodePoint)
	{
		const unsigned char Lead = Data[Index];
		int32 Extra = 0;
		uint32 CodePoint = 0;
		uint32 Minimum = 0;
		if (Lead < 0x80)
		{
			OutCodePoint = Lead;
			return 1;
		}
		else if ((Lead & 0xE0) == 0xC0)
		{
			Extra = 1;
			CodePoint = Lead & 0x1F;
			Minimum = 0x80;
		}
		else if ((Lead & 0xF0) == 0xE0)
		{
			Extra = 2;
			CodePoint = Lead & 0x0F;
			Minimum = 0x800;
		}
		else if ((Lead & 0xF8) == 0xF0)
		{
			Extra = 3;
			CodePoint = Lead & 0x07;
			Minimum = 0x10000;
		}
		else
		{
			return 0;
		}
		// The last continuation byte sits at Index + Extra, which must lie inside the data.
		if (Index + static_cast<std::size_t>(Extra) >= Count)
		{
			return 0;
		}
		for (int32 Continuation = 1; Continuation <= Extra; ++Continuation)
		{
			const unsigned char Next = Data[Index + static_cast<std::size_t>(Continuation)];
			if ((Next & 0xC0) != 0x80)
			{
				return 0;
			}
			CodePoint = (CodePoint << 6) | (Next & 0x3F);
		}
		// Minimum rejects overlong forms such as C0 80, which decodes to 0; leads F5 to F7 pass
		// the mask but decode above 0x10FFFF and are rejected here.
		if (CodePoint < Minimum || CodePoint > 0x10FFFF || (CodePoint >= 0xD800 && CodePoint <= 0xDFFF))
		{
			return 0;
		}
		OutCodePoint = CodePoint;
		return Extra + 1;
	}

	std::wstring FromUtf8(const char* Bytes, int32 Length)
	{
		std::wstring Result;
		if (!Bytes)
		{
			return Result;
		}
		const std::size_t Count = Length < 0 ? std::strlen(Bytes) : static_cast<std::size_t>(Length);
		const unsigned char* Data = reinterpret_cast<const unsigned char*>(Bytes);
		// Never more characters than bytes: written in place, then trimmed.
		Result.resize(Count);
		wchar_t* Out = Result.data();
		std::size_t Index = 0;
		while (Index < Count)
		{
			if (Data[Index] < 0x80)
			{
				*Out++ = static_cast<wchar_t>(Data[Index]);
				++Index;
				continue;
			}
			uint32 CodePoint = 0;
			const int32 Taken = DecodeUtf8(Data, Count, Index, CodePoint);
			// A byte that starts no well-formed sequence stands for itself as '?'.
			*Out++ = Taken > 0 ? static_cast<wchar_t>(CodePoint) : L'?';
			Index += Taken > 0 ? static_cast<std::size_t>(Taken) : 1;
		}
		Result.resize(static_cast<std::size_t>(Out - Result.data()));
		return Result;
	}
}
