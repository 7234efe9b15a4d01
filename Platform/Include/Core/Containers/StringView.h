/*
 * Pairs a character pointer with an int32 count and never owns or copies what it points at, so the
 * owner must outlive the view. Comparison and hashing can ignore letter case, lowering ASCII
 * letters through FChar, so views agree with the case-insensitive strings they look at.
 */
#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include <cstddef>
#include <string_view>

// A view of characters that someone else owns: no copy, no terminating zero needed.
template <typename CharType>
class TStringView
{
public:
	constexpr TStringView() = default;
	constexpr TStringView(const CharType* InData, int32 InSize) : Data(InData), Size(InSize) {}
	// A null pointer gives an empty view; otherwise the length is counted up to the first zero.
	TStringView(const CharType* InData) : Data(InData), Size(InData ? static_cast<int32>(std::char_traits<CharType>::length(InData)) : 0) {}
	// Any string that owns its characters contiguously (FString, a shared string) is seen as one.
	template <typename StringType, typename = std::enable_if_t<!std::is_pointer_v<std::decay_t<StringType>> && !std::is_same_v<std::decay_t<StringType>, TStringView> && std::is_same_v<decltype(*std::declval<const StringType&>()), const CharType*> && std::is_same_v<decltype(std::declval<const StringType&>().Len()), int32>>>
	TStringView(const StringType& String) : Data(*String), Size(String.Len())
	{
	}

	const CharType* GetData() const { return Data; }
	int32 Len() const { return Size; }
	bool IsEmpty() const { return Size == 0; }
	const CharType& operator[](int32 Index) const { return Data[Index]; }

	bool Equals(TStringView Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const
	{
		// Sizes are checked first, so views of different lengths never reach the character loop.
		return Size == Other.Size && Compare(Other, SearchCase) == 0;
	}
	// Compares character by character over the shorter length, then ranks the shorter view first:
	// ignoring case, ab against ABC matches on two characters and returns -1.
	int32 Compare(TStringView Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const
	{
		const int32 Shared = Size < Other.Size ? Size : Other.Size;
		for (int32 Index = 0; Index < Shared; ++Index)
		{
			const TCHAR A = SearchCase == ESearchCase::IgnoreCase ? FChar::ToLower(static_cast<TCHAR>(Data[Index])) : static_cast<TCHAR>(Data[Index]);
			const TCHAR B = SearchCase == ESearchCase::IgnoreCase ? FChar::ToLower(static_cast<TCHAR>(Other.Data[Index])) : static_cast<TCHAR>(Other.Data[Index]);
			if (A != B)
			{
				return A < B ? -1 : 1;
			}
		}
		return Size == Other.Size ? 0 : (Size < Other.Size ? -1 : 1);
	}

	const CharType* begin() const { return Data; }
	const CharType* end() const { return Data + Size; }

private:
	const CharType* Data = nullptr;
	int32 Size = 0;
};

// Ignores letter case, as FString's hash does, so that a view finds the string it shows.
template <typename CharType>
uint32 GetTypeHash(TStringView<CharType> Text)
{
	// Each character is lowered before it is mixed in with an exclusive or and a multiply, so Key
	// and KEY hash alike.
	uint32 Hash = 2166136261u;
	for (CharType Character : Text)
	{
		Hash = (Hash ^ static_cast<uint32>(FChar::ToLower(static_cast<TCHAR>(Character)))) * 16777619u;
	}
	return Hash;
}

using FStringView = TStringView<TCHAR>;
using FWideStringView = TStringView<WIDECHAR>;
using FAnsiStringView = TStringView<ANSICHAR>;
using FUtf8StringView = TStringView<UTF8CHAR>;
