#pragma once

#include <cstddef>

#include "CoreTypes.h"
#include <string>

namespace StringConvPrivate
{
	std::string ToUtf8(const TCHAR* Text, int32 Length);
	// Invalid sequences become '?', as the engine's conversion does.
	std::wstring FromUtf8(const char* Bytes, int32 Length);
	// The length in bytes of the well-formed UTF-8 sequence of one code point at Data[Index] (of
	// Count bytes in all), with the code point; 0 when the bytes there are not one.
	int32 DecodeUtf8(const unsigned char* Data, std::size_t Count, std::size_t Index, uint32& OutCodePoint);
}

// TCHAR text to UTF-8 bytes (no terminating zero counted in Length).
class FTCHARToUTF8
{
public:
	explicit FTCHARToUTF8(const TCHAR* Text) : Converted(StringConvPrivate::ToUtf8(Text, Text ? -1 : 0)) {}
	FTCHARToUTF8(const TCHAR* Text, int32 Length) : Converted(StringConvPrivate::ToUtf8(Text, Length)) {}
	const ANSICHAR* Get() const { return Converted.c_str(); }
	int32 Length() const { return static_cast<int32>(Converted.size()); }

private:
	std::string Converted;
};

// UTF-8 bytes to TCHAR text.
class FUTF8ToTCHAR
{
public:
	explicit FUTF8ToTCHAR(const ANSICHAR* Bytes) : Converted(StringConvPrivate::FromUtf8(Bytes, Bytes ? -1 : 0)) {}
	FUTF8ToTCHAR(const ANSICHAR* Bytes, int32 Length) : Converted(StringConvPrivate::FromUtf8(Bytes, Length)) {}
	const TCHAR* Get() const { return Converted.c_str(); }
	int32 Length() const { return static_cast<int32>(Converted.size()); }

private:
	std::wstring Converted;
};

#define TCHAR_TO_UTF8(Text) (FTCHARToUTF8((const TCHAR*)(Text)).Get())
#define UTF8_TO_TCHAR(Text) (FUTF8ToTCHAR((const ANSICHAR*)(Text)).Get())
