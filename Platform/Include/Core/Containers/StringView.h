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
	TStringView(const CharType* InData) : Data(InData), Size(InData ? static_cast<int32>(std::char_traits<CharType>::length(InData)) : 0) {}
	template <typename StringType = FString, typename = std::enable_if_t<std::is_same_v<CharType, TCHAR> && std::is_same_v<StringType, FString>>>
	TStringView(const StringType& String) : Data(*String), Size(String.Len()) {}

	const CharType* GetData() const { return Data; }
	int32 Len() const { return Size; }
	bool IsEmpty() const { return Size == 0; }
	const CharType& operator[](int32 Index) const { return Data[Index]; }

	const CharType* begin() const { return Data; }
	const CharType* end() const { return Data + Size; }

private:
	const CharType* Data = nullptr;
	int32 Size = 0;
};

using FStringView = TStringView<TCHAR>;
using FWideStringView = TStringView<WIDECHAR>;
using FAnsiStringView = TStringView<ANSICHAR>;
using FUtf8StringView = TStringView<UTF8CHAR>;
