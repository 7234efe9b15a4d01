/*
 * Implements FString over a std::wstring: search, slicing, trimming, replacement, splitting,
 * numeric checks and printf-style formatting, plus the FChar and FCString helpers.
 * Case-insensitive comparison folds each character through FChar::ToLower, and the whitespace and
 * letter tests use the fixed Unicode locale rather than the global one. Printf takes one of two
 * paths. Formats with only plain conversions are written directly into a per-thread buffer. Other
 * formats are rewritten into the C library's wide dialect and run through vswprintf, using a
 * per-thread buffer that grows until the output fits. The slicing methods clamp their counts to
 * the string's bounds instead of failing.
 */
#include "Containers/UnrealString.h"
#include "Containers/StringView.h"
#include "UnicodeLocale.h"

#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <cwchar>
#include <cwctype>
#include <vector>

namespace
{
	TCHAR FoldCase(TCHAR Character, ESearchCase::Type SearchCase)
	{
		return SearchCase == ESearchCase::IgnoreCase ? FChar::ToLower(Character) : Character;
	}

	// Compares Part against Text at Position; false when Part would run past the end, and true for
	// an empty Part.
	bool SameAt(const std::wstring& Text, std::size_t Position, const std::wstring& Part, ESearchCase::Type SearchCase)
	{
		if (Position + Part.size() > Text.size())
		{
			return false;
		}
		for (std::size_t Index = 0; Index < Part.size(); ++Index)
		{
			if (FoldCase(Text[Position + Index], SearchCase) != FoldCase(Part[Index], SearchCase))
			{
				return false;
			}
		}
		return true;
	}

	// Turns the engine's printf dialect into the C library's wide one: %s and %c take wide
	// strings and characters there only when written %ls and %lc.
	void ToWidePrintfFormat(const TCHAR* Format, std::wstring& Result)
	{
		Result.clear();
		for (const TCHAR* Cursor = Format; *Cursor; ++Cursor)
		{
			Result += *Cursor;
			if (*Cursor != L'%')
			{
				continue;
			}
			++Cursor;
			if (*Cursor == L'%')
			{
				Result += *Cursor;
				continue;
			}
			// Flags, width and precision are copied through unchanged: "%5s" becomes "%5ls", while
			// "%hs" keeps its length letter and gets no l.
			while (*Cursor && std::wcschr(L"-+ #0123456789.*", *Cursor))
			{
				Result += *Cursor++;
			}
			bool bHasLength = false;
			while (*Cursor && std::wcschr(L"hlLqjzt", *Cursor))
			{
				bHasLength = true;
				Result += *Cursor++;
			}
			// A format ending inside a conversion stops here, with the partial conversion already
			// copied.
			if (!*Cursor)
			{
				break;
			}
			if ((*Cursor == L's' || *Cursor == L'c') && !bHasLength)
			{
				Result += L'l';
			}
			Result += *Cursor;
		}
	}
}

FString::FString(const ANSICHAR* Text)
{
	if (Text)
	{
		for (const ANSICHAR* Cursor = Text; *Cursor; ++Cursor)
		{
			// Each byte widens by its unsigned value with no UTF-8 decoding, so the bytes C3 A9
			// become two characters, U+00C3 and U+00A9.
			Data += static_cast<TCHAR>(static_cast<unsigned char>(*Cursor));
		}
	}
}

FString& FString::operator/=(const FString& Other)
{
	if (Other.IsEmpty())
	{
		return *this;
	}
	// Backslash counts as a separator on either side. "a/" and "/b" give "a/b", and so do "a" and
	// "b"; an empty left side takes the right side as is.
	const bool bEndsWithSlash = !Data.empty() && (Data.back() == L'/' || Data.back() == L'\\');
	const bool bStartsWithSlash = Other.Data.front() == L'/' || Other.Data.front() == L'\\';
	if (bEndsWithSlash && bStartsWithSlash)
	{
		Data += Other.Data.substr(1);
	}
	else if (bEndsWithSlash || bStartsWithSlash || Data.empty())
	{
		Data += Other.Data;
	}
	else
	{
		Data += L'/';
		Data += Other.Data;
	}
	return *this;
}

FString::FString(TStringView<TCHAR> Text) : Data(Text.GetData(), static_cast<std::size_t>(Text.Len()))
{
}

bool FString::Equals(const FString& Other, ESearchCase::Type SearchCase) const
{
	// The size test first makes SameAt compare the whole string rather than a prefix.
	return Data.size() == Other.Data.size() && SameAt(Data, 0, Other.Data, SearchCase);
}

int32 FString::Compare(const FString& Other, ESearchCase::Type SearchCase) const
{
	return FStringView(*this).Compare(FStringView(Other), SearchCase);
}

int32 FString::Find(const FString& SubString, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir, int32 StartPosition) const
{
	if (SubString.Data.size() > Data.size())
	{
		return INDEX_NONE;
	}
	// Non-negative because of the size check above.
	const int32 LastStart = static_cast<int32>(Data.size() - SubString.Data.size());
	if (SearchDir == ESearchDir::FromStart)
	{
		// A negative StartPosition starts the search at 0.
		for (int32 Position = StartPosition == INDEX_NONE ? 0 : std::max(StartPosition, 0); Position <= LastStart; ++Position)
		{
			if (SameAt(Data, static_cast<std::size_t>(Position), SubString.Data, SearchCase))
			{
				return Position;
			}
		}
		return INDEX_NONE;
	}
	// From the end, the engine's start position is where the match must end before.
	int32 Position = StartPosition == INDEX_NONE ? LastStart : std::min(StartPosition - SubString.Len(), LastStart);
	// Example: in "abcabc", searching "bc" from the end with StartPosition 5 starts at min(3, 4) =
	// 3 and finds 1, since a match at 4 would end at 6.
	for (; Position >= 0; --Position)
	{
		if (SameAt(Data, static_cast<std::size_t>(Position), SubString.Data, SearchCase))
		{
			return Position;
		}
	}
	return INDEX_NONE;
}

bool FString::FindChar(TCHAR Character, int32& OutIndex) const
{
	const std::size_t Position = Data.find(Character);
	OutIndex = Position == std::wstring::npos ? INDEX_NONE : static_cast<int32>(Position);
	return OutIndex != INDEX_NONE;
}

bool FString::FindLastChar(TCHAR Character, int32& OutIndex) const
{
	const std::size_t Position = Data.rfind(Character);
	OutIndex = Position == std::wstring::npos ? INDEX_NONE : static_cast<int32>(Position);
	return OutIndex != INDEX_NONE;
}

bool FString::StartsWith(const FString& Prefix, ESearchCase::Type SearchCase) const
{
	return SameAt(Data, 0, Prefix.Data, SearchCase);
}

bool FString::EndsWith(const FString& Suffix, ESearchCase::Type SearchCase) const
{
	// The size test comes first so the unsigned subtraction cannot wrap.
	return Suffix.Data.size() <= Data.size() && SameAt(Data, Data.size() - Suffix.Data.size(), Suffix.Data, SearchCase);
}

FString FString::Left(int32 Count) const
{
	// Counts outside 0..Len are clamped: Left(-1) is empty and Left(99) is the whole string.
	return FString(Data.substr(0, static_cast<std::size_t>(std::clamp(Count, 0, Len()))));
}

FString FString::LeftChop(int32 Count) const
{
	// "abc".LeftChop(10) keeps Left(0), an empty string.
	return Left(Len() - std::clamp(Count, 0, Len()));
}

FString FString::Right(int32 Count) const
{
	const int32 Kept = std::clamp(Count, 0, Len());
	return FString(Data.substr(static_cast<std::size_t>(Len() - Kept)));
}

FString FString::RightChop(int32 Count) const
{
	return Right(Len() - std::clamp(Count, 0, Len()));
}

FString FString::Mid(int32 Start, int32 Count) const
{
	const int32 First = std::clamp(Start, 0, Len());
	// Summed in 64 bits so Start plus a count near the int32 maximum cannot overflow;
	// "hello".Mid(1, 3) gives First 1 and End 4, so "ell".
	const int64 WantedEnd = static_cast<int64>(Start) + std::max(Count, 0);
	const int32 End = static_cast<int32>(std::clamp<int64>(WantedEnd, First, Len()));
	return FString(Data.substr(static_cast<std::size_t>(First), static_cast<std::size_t>(End - First)));
}

FString FString::TrimStart() const
{
	std::size_t First = 0;
	// Whitespace is judged by FChar::IsWhitespace under the Unicode locale, not only ASCII spaces.
	while (First < Data.size() && FChar::IsWhitespace(Data[First]))
	{
		++First;
	}
	return FString(Data.substr(First));
}

FString FString::TrimEnd() const
{
	std::size_t End = Data.size();
	while (End > 0 && FChar::IsWhitespace(Data[End - 1]))
	{
		--End;
	}
	return FString(Data.substr(0, End));
}

FString FString::TrimStartAndEnd() const
{
	return TrimStart().TrimEnd();
}

FString FString::Replace(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase) const
{
	FString Copy = *this;
	Copy.ReplaceInline(From, To, SearchCase);
	return Copy;
}

int32 FString::ReplaceInline(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase)
{
	const std::wstring Search = From ? From : L"";
	const std::wstring Replacement = To ? To : L"";
	if (Search.empty())
	{
		return 0;
	}
	std::wstring Result;
	int32 Count = 0;
	std::size_t Position = 0;
	// Scans left to right, copying non-matching characters one at a time. Matches never overlap
	// and inserted text is not rescanned, so replacing "aa" with "b" in "aaa" gives "ba" and
	// returns 1. An empty or null From changes nothing, and a null To deletes the matches.
	while (Position < Data.size())
	{
		if (SameAt(Data, Position, Search, SearchCase))
		{
			Result += Replacement;
			Position += Search.size();
			++Count;
		}
		else
		{
			Result += Data[Position++];
		}
	}
	Data = std::move(Result);
	return Count;
}

int32 FString::ParseIntoArray(TArray<FString>& OutArray, const TCHAR* Delimiter, bool bCullEmpty) const
{
	OutArray.Reset();
	const std::wstring Separator = Delimiter ? Delimiter : L"";
	if (Separator.empty())
	{
		// Without a delimiter the whole string is the only piece, dropped only when it is empty
		// and culling is on.
		if (!bCullEmpty || !Data.empty())
		{
			OutArray.Add(*this);
		}
		return OutArray.Num();
	}
	std::size_t Start = 0;
	while (true)
	{
		const std::size_t Found = Data.find(Separator, Start);
		// "a,,b" split on "," gives a, an empty piece and b, or just a and b with bCullEmpty; a
		// trailing delimiter adds a final empty piece unless culled.
		const std::wstring Piece = Data.substr(Start, Found == std::wstring::npos ? std::wstring::npos : Found - Start);
		if (!bCullEmpty || !Piece.empty())
		{
			OutArray.Add(FString(Piece));
		}
		if (Found == std::wstring::npos)
		{
			break;
		}
		Start = Found + Separator.size();
	}
	return OutArray.Num();
}

bool FString::IsNumeric() const
{
	if (Data.empty())
	{
		return false;
	}
	// Accepts an optional sign, digits and at most one dot, with at least one digit: "1.", ".5"
	// and "-3" pass, while ".", "-" and "1e5" do not.
	std::size_t Position = (Data[0] == L'-' || Data[0] == L'+') ? 1 : 0;
	bool bSeenDot = false;
	bool bSeenDigit = false;
	for (; Position < Data.size(); ++Position)
	{
		if (Data[Position] == L'.')
		{
			if (bSeenDot)
			{
				return false;
			}
			bSeenDot = true;
		}
		else if (Data[Position] >= L'0' && Data[Position] <= L'9')
		{
			bSeenDigit = true;
		}
		else
		{
			return false;
		}
	}
	return bSeenDigit;
}

FString FString::SanitizeFloat(double Number, int32 MinFractionalDigits)
{
	if (Number == 0.0)
	{
		// -0.0 compares equal to 0.0, so this assignment replaces it with positive zero and the
		// output carries no minus sign.
		Number = 0.0; // no negative zero
	}
	// %f always gives six fractional digits; this format is not plain, so it goes through
	// vswprintf.
	FString Text = Printf(TEXT("%f"), Number);
	if (!Text.IsNumeric())
	{
		return Text; // inf, nan
	}
	int32 Dot = INDEX_NONE;
	Text.FindChar(L'.', Dot);
	if (Dot == INDEX_NONE)
	{
		return Text;
	}
	int32 End = Text.Len();
	// 1.5 with MinFractionalDigits 1 trims "1.500000" to "1.5"; 2.0 with 0 trims to "2." and then
	// loses the point.
	while (End > Dot + 1 + MinFractionalDigits && Text[End - 1] == L'0')
	{
		--End;
	}
	if (End == Dot + 1)
	{
		--End; // no fractional digits wanted and none left: drop the point too
	}
	return Text.Left(End);
}

namespace
{
	// Formats made only of plain conversions (%s, %c, %d, %i, %u, with l or ll before a number,
	// no flags, width or precision) are written here directly; the C library's wide printf is
	// slow, and pages format hundreds of such texts.
	bool IsPlainFormat(const TCHAR* Format)
	{
		for (const TCHAR* Cursor = Format; *Cursor; ++Cursor)
		{
			if (*Cursor != L'%')
			{
				continue;
			}
			++Cursor;
			if (*Cursor == L'%')
			{
				continue;
			}
			const bool bLength = *Cursor == L'l';
			if (bLength)
			{
				// At most two l letters are skipped; a third leaves an l at Cursor, which is no
				// accepted conversion, so AppendPlain only ever sees zero, one or two.
				Cursor += Cursor[1] == L'l' ? 2 : 1;
			}
			const bool bNumber = *Cursor == L'd' || *Cursor == L'i' || *Cursor == L'u';
			// A trailing '%' leaves Cursor on the terminator, which matches nothing and rejects
			// the format; %ls and %lc also go to the general path.
			if (!(bNumber || (!bLength && (*Cursor == L's' || *Cursor == L'c'))))
			{
				return false;
			}
		}
		return true;
	}

	template <typename IntegerType>
	void AppendInteger(std::wstring& Out, IntegerType Value)
	{
		// 24 characters hold any 64-bit integer with its sign.
		char Digits[24];
		const std::to_chars_result End = std::to_chars(Digits, Digits + sizeof(Digits), Value);
		Out.append(Digits, End.ptr);
	}

	void AppendPlain(std::wstring& Out, const TCHAR* Format, va_list Args)
	{
		for (const TCHAR* Cursor = Format; *Cursor; ++Cursor)
		{
			if (*Cursor != L'%')
			{
				Out += *Cursor;
				continue;
			}
			++Cursor;
			int Longs = 0;
			while (*Cursor == L'l')
			{
				++Longs;
				++Cursor;
			}
			switch (*Cursor)
			{
			case L'%':
				Out += L'%';
				break;
			case L's':
			{
				const TCHAR* Text = va_arg(Args, const TCHAR*);
				Out += Text ? Text : L"(null)";
				break;
			}
			case L'c':
				// wchar_t arguments arrive promoted to wint_t through the variadic call.
				Out += static_cast<TCHAR>(va_arg(Args, wint_t));
				break;
			case L'u':
				if (Longs == 2)
				{
					AppendInteger(Out, va_arg(Args, unsigned long long));
				}
				else if (Longs == 1)
				{
					AppendInteger(Out, va_arg(Args, unsigned long));
				}
				else
				{
					AppendInteger(Out, va_arg(Args, unsigned int));
				}
				break;
			// Reached for d and i, the only other conversions IsPlainFormat lets through.
			default:
				if (Longs == 2)
				{
					AppendInteger(Out, va_arg(Args, long long));
				}
				else if (Longs == 1)
				{
					AppendInteger(Out, va_arg(Args, long));
				}
				else
				{
					AppendInteger(Out, va_arg(Args, int));
				}
				break;
			}
		}
	}
}

FString FString::PrintfImpl(const TCHAR* Format, ...)
{
	// Room kept between calls beyond this is given back: a rare huge text does not keep it
	// for the rest of the run.
	constexpr std::size_t KeptBufferSize = 4096;
	// A null Format skips the plain path and is formatted as an empty string below.
	if (Format && IsPlainFormat(Format))
	{
		// Written where the room is kept, then copied once at its final size.
		thread_local std::wstring Plain;
		Plain.clear();
		va_list Args;
		va_start(Args, Format);
		AppendPlain(Plain, Format, Args);
		va_end(Args);
		// Copied out before the buffer may be released below.
		FString Result(std::wstring(Plain.data(), Plain.size()));
		if (Plain.capacity() > KeptBufferSize)
		{
			Plain = std::wstring();
		}
		return Result;
	}

	// Kept from one call to the next: every page formats hundreds of texts, and a format's
	// conversion or its output rarely needs more room than the last one had.
	thread_local std::wstring WideFormat;
	thread_local std::vector<wchar_t> Buffer(256);
	ToWidePrintfFormat(Format ? Format : L"", WideFormat);
	FString Result;
	while (true)
	{
		va_list Args;
		// va_start is redone on every attempt because vswprintf consumes the list.
		va_start(Args, Format);
		const int Written = std::vswprintf(Buffer.data(), Buffer.size(), WideFormat.c_str(), Args);
		va_end(Args);
		// vswprintf returns a negative value when the output does not fit; the buffer then grows
		// fourfold, from 256 to 1024, 4096 and so on.
		if (Written >= 0 && static_cast<std::size_t>(Written) < Buffer.size())
		{
			Result = FString(std::wstring(Buffer.data(), static_cast<std::size_t>(Written)));
			break;
		}
		// Past 2^26 characters it gives up, and Result stays an empty string.
		if (Buffer.size() > (std::size_t(1) << 26))
		{
			break;
		}
		Buffer.resize(Buffer.size() * 4);
	}
	if (Buffer.size() > KeptBufferSize)
	{
		// Reset to its starting size of 256 so later calls begin from the small buffer again.
		Buffer.assign(256, 0);
		Buffer.shrink_to_fit();
	}
	return Result;
}

uint32 GetTypeHash(const FString& Text)
{
	// Hashing through the view gives an FString the same hash as an FStringView of the same text.
	return GetTypeHash(FStringView(Text));
}

bool FChar::IsDigit(TCHAR Character)
{
	// Unlike IsAlpha and IsWhitespace, this test uses the global locale.
	return std::iswdigit(static_cast<wint_t>(Character)) != 0;
}

bool FChar::IsAlpha(TCHAR Character)
{
	return iswalpha_l(static_cast<wint_t>(Character), UnicodeLocale()) != 0;
}

bool FChar::IsWhitespace(TCHAR Character)
{
	return iswspace_l(static_cast<wint_t>(Character), UnicodeLocale()) != 0;
}

int32 FCString::Strlen(const TCHAR* Text)
{
	return Text ? static_cast<int32>(std::wcslen(Text)) : 0;
}

int32 FCString::Atoi(const TCHAR* Text)
{
	// wcstol reads leading digits and stops at the first other character; text without digits
	// gives 0, and the long result is narrowed to int32.
	return Text ? static_cast<int32>(std::wcstol(Text, nullptr, 10)) : 0;
}

double FCString::Atod(const TCHAR* Text)
{
	return Text ? std::wcstod(Text, nullptr) : 0.0;
}

int32 FCString::Stricmp(const TCHAR* A, const TCHAR* B)
{
	// Both sides are copied into FStrings before comparing.
	return FString(A).Compare(FString(B), ESearchCase::IgnoreCase);
}

int32 FCString::Strcmp(const TCHAR* A, const TCHAR* B)
{
	return FString(A).Compare(FString(B), ESearchCase::CaseSensitive);
}
