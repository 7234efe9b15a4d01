#pragma once

#include "Containers/Array.h"
#include "CoreTypes.h"
#include "String/FormatStringSan.h"
#include "Templates/TypeHash.h"
#include <string>
#include <type_traits>

template <typename CharType>
class TStringView;

// The engine's string: a sequence of TCHAR. Equality, ordering and hashing ignore letter
// case (ASCII), as the engine's do; Equals and the search functions take an explicit mode.
// What returns a new value without changing the string is [[nodiscard]], as in the engine:
// a dropped result is a call that was meant to change the string in place.
class FString
{
public:
	FString() = default;
	FString(const TCHAR* Text) : Data(Text ? Text : L"") {}
	FString(const ANSICHAR* Text);
	explicit FString(const std::wstring& Text) : Data(Text) {}
	explicit FString(std::wstring&& Text) : Data(std::move(Text)) {}
	// A copy of the characters a view shows; never implicit, as a copy is never free.
	explicit FString(TStringView<TCHAR> Text);

	const TCHAR* operator*() const { return Data.c_str(); }
	[[nodiscard]] int32 Len() const { return static_cast<int32>(Data.size()); }
	[[nodiscard]] bool IsEmpty() const { return Data.empty(); }
	TCHAR& operator[](int32 Index) { return Data[static_cast<std::size_t>(Index)]; }
	const TCHAR& operator[](int32 Index) const { return Data[static_cast<std::size_t>(Index)]; }

	FString& operator+=(const FString& Other)
	{
		Data += Other.Data;
		return *this;
	}
	FString& operator+=(const TCHAR* Other)
	{
		Data += Other;
		return *this;
	}
	FString& operator+=(TCHAR Character)
	{
		Data += Character;
		return *this;
	}
	FString& Append(const FString& Other)
	{
		Data += Other.Data;
		return *this;
	}
	FString& AppendChar(TCHAR Character)
	{
		Data += Character;
		return *this;
	}
	FString& operator/=(const FString& Other);
	void RemoveAt(int32 Index, int32 Count = 1) { Data.erase(static_cast<std::size_t>(Index), static_cast<std::size_t>(Count)); }
	void Empty() { Data.clear(); }
	void Reset() { Data.clear(); }
	void Reserve(int32 Count) { Data.reserve(static_cast<std::size_t>(Count)); }

	[[nodiscard]] bool Equals(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const;
	[[nodiscard]] int32 Compare(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const;
	[[nodiscard]] int32 Find(const FString& SubString, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
		ESearchDir::Type SearchDir = ESearchDir::FromStart, int32 StartPosition = INDEX_NONE) const;
	[[nodiscard]] bool Contains(const FString& SubString, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
		ESearchDir::Type SearchDir = ESearchDir::FromStart) const
	{
		return Find(SubString, SearchCase, SearchDir) != INDEX_NONE;
	}
	bool FindChar(TCHAR Character, int32& OutIndex) const;
	bool FindLastChar(TCHAR Character, int32& OutIndex) const;
	[[nodiscard]] bool StartsWith(const FString& Prefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	[[nodiscard]] bool EndsWith(const FString& Suffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;

	[[nodiscard]] FString Left(int32 Count) const;
	[[nodiscard]] FString LeftChop(int32 Count) const;
	[[nodiscard]] FString Right(int32 Count) const;
	[[nodiscard]] FString RightChop(int32 Count) const;
	[[nodiscard]] FString Mid(int32 Start, int32 Count = 0x7fffffff) const;

	[[nodiscard]] FString TrimStart() const;
	[[nodiscard]] FString TrimEnd() const;
	[[nodiscard]] FString TrimStartAndEnd() const;

	[[nodiscard]] FString Replace(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	int32 ReplaceInline(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);
	int32 ParseIntoArray(TArray<FString>& OutArray, const TCHAR* Delimiter, bool bCullEmpty = true) const;
	[[nodiscard]] bool IsNumeric() const;

	[[nodiscard]] static FString Chr(TCHAR Character) { return FString(std::wstring(1, Character)); }
	[[nodiscard]] static FString ChrN(int32 Count, TCHAR Character) { return FString(std::wstring(static_cast<std::size_t>(Count), Character)); }
	// The characters of a buffer, zeros included.
	[[nodiscard]] static FString ConstructFromPtrSize(const TCHAR* Text, int32 Size) { return FString(std::wstring(Text, static_cast<std::size_t>(Size))); }
	// Fixed notation without trailing zeros, keeping at least the given number of fractional digits.
	[[nodiscard]] static FString SanitizeFloat(double Number, int32 MinFractionalDigits = 1);

	// printf formatting where %s and %c take TCHAR strings and characters. As in the engine, the
	// format is checked against the arguments where it is written (a literal, or a checked format
	// handed on unchanged), never a text chosen at run time: a format that depends on something
	// (a language) is one literal per case.
	template <typename... ArgTypes>
	[[nodiscard]] static FString Printf(UE::Core::TCheckedFormatString<TCHAR, ArgTypes...> Format, ArgTypes... Args)
	{
		return PrintfImpl(Format.FormatString, Args...);
	}

	const std::wstring& GetStdString() const { return Data; }

	auto begin() { return Data.begin(); }
	auto end() { return Data.end(); }
	auto begin() const { return Data.begin(); }
	auto end() const { return Data.end(); }

	// Lengths first, inline: most keys compared in a small map's search differ in length.
	friend bool operator==(const FString& A, const FString& B) { return A.Data.size() == B.Data.size() && A.Equals(B, ESearchCase::IgnoreCase); }
	friend bool operator<(const FString& A, const FString& B) { return A.Compare(B, ESearchCase::IgnoreCase) < 0; }
	friend bool operator==(const FString& A, const TCHAR* B) { return A == FString(B); }
	friend bool operator!=(const FString& A, const TCHAR* B) { return !(A == FString(B)); }

	friend FString operator+(const FString& A, const FString& B) { return FString(A.Data + B.Data); }
	friend FString operator+(const FString& A, const TCHAR* B) { return FString(A.Data + B); }
	friend FString operator+(const TCHAR* A, const FString& B) { return FString(A + B.Data); }
	// Joins two path parts with exactly one slash between them.
	friend FString operator/(const FString& A, const FString& B)
	{
		FString Result = A;
		Result /= B;
		return Result;
	}
	friend FString operator/(const FString& A, const TCHAR* B) { return A / FString(B); }

private:
	static FString PrintfImpl(const TCHAR* Format, ...);

	std::wstring Data;
};

uint32 GetTypeHash(const FString& Text);

// Character helpers used by the engine's string code.
struct FChar
{
	static bool IsDigit(TCHAR Character);
	static bool IsAlpha(TCHAR Character);
	static bool IsWhitespace(TCHAR Character);
	static TCHAR ToUpper(TCHAR Character) { return (Character >= L'a' && Character <= L'z') ? static_cast<TCHAR>(Character - 32) : Character; }
	static TCHAR ToLower(TCHAR Character) { return (Character >= L'A' && Character <= L'Z') ? static_cast<TCHAR>(Character + 32) : Character; }
};

struct FCString
{
	static int32 Strlen(const TCHAR* Text);
	static int32 Atoi(const TCHAR* Text);
	static double Atod(const TCHAR* Text);
	static int32 Stricmp(const TCHAR* A, const TCHAR* B);
	static int32 Strcmp(const TCHAR* A, const TCHAR* B);
};
