#pragma once

// Basic scalar types and the character type of the stand-in.
// TCHAR is a wide character; on Linux that is 32 bits, so every code point is one TCHAR.

#include <cstddef>
#include <cstdint>

typedef wchar_t TCHAR;
typedef char ANSICHAR;
typedef char UTF8CHAR;
typedef wchar_t WIDECHAR;

typedef std::int8_t int8;
typedef std::int16_t int16;
typedef std::int32_t int32;
typedef std::int64_t int64;
typedef std::uint8_t uint8;
typedef std::uint16_t uint16;
typedef std::uint32_t uint32;
typedef std::uint64_t uint64;
typedef std::size_t SIZE_T;

#define TEXT_PASTE(x) L##x
#define TEXT(x) TEXT_PASTE(x)

enum
{
	INDEX_NONE = -1
};

#define FORCEINLINE inline
#define UE_ARRAY_COUNT(Array) (sizeof(Array) / sizeof((Array)[0]))
#define LINE_TERMINATOR TEXT("\n")

namespace ESearchCase
{
	enum Type
	{
		CaseSensitive,
		IgnoreCase,
	};
}

namespace ESearchDir
{
	enum Type
	{
		FromStart,
		FromEnd,
	};
}

// Marks an object made with its default constructor, as the engine's ENoInit does for some types.
enum ENoInit
{
	NoInit
};

enum EForceInit
{
	ForceInit,
	ForceInitToZero
};
