#pragma once

#include "CoreTypes.h"
#include <cstddef>
#include <type_traits>

// A printf format checked against its arguments' types where it is written: the constructor is
// consteval, so the format must be a constant (a literal, or a checked format handed on as it
// is), and a conversion whose argument does not fit, a missing argument or an extra one stops
// the compilation. %s takes a TCHAR string (*String), %c a character, %d/%i/%u/%x/%X an
// integer, %f/%g/%e a floating-point number, %p a pointer, and * a width or precision as int;
// the length modifiers are h, l and z. Anything else (%o, %F, %G, %E, j, t) is refused.
namespace UE::Core::Private::FormatStringSan
{
	enum class EArgKind
	{
		Integer,
		Floating,
		WideString,
		NarrowString,
		Pointer,
		Other,
	};

	template <typename ArgType>
	consteval EArgKind KindOf()
	{
		using FType = std::remove_cv_t<std::remove_reference_t<ArgType>>;
		if constexpr (std::is_integral_v<FType>)
		{
			return EArgKind::Integer;
		}
		else if constexpr (std::is_floating_point_v<FType>)
		{
			return EArgKind::Floating;
		}
		else if constexpr (std::is_pointer_v<FType> && std::is_same_v<std::remove_cv_t<std::remove_pointer_t<FType>>, TCHAR>)
		{
			return EArgKind::WideString;
		}
		else if constexpr (std::is_pointer_v<FType> && std::is_same_v<std::remove_cv_t<std::remove_pointer_t<FType>>, char>)
		{
			return EArgKind::NarrowString;
		}
		else if constexpr (std::is_pointer_v<FType> || std::is_null_pointer_v<FType>)
		{
			return EArgKind::Pointer;
		}
		else
		{
			return EArgKind::Other;
		}
	}

	// Not constexpr: reaching one in the checking constructor is the compile error, and its name
	// says what is wrong.
	void SNeedsTCharPointerArgUseDereferencedFString();
	void CNeedsCharArg();
	void DNeedsIntegerArg();
	void FNeedsFloatOrDoubleArg();
	void PNeedsPointerArg();
	void StarNeedsIntArg();
	void InvalidFormatSpec();
	void NotEnoughArguments();
	void NotEnoughSpecifiers();

	template <typename CharType>
	consteval void Check(const CharType* Format, const EArgKind* Kinds, std::size_t KindCount)
	{
		std::size_t Next = 0;
		const auto TakeArgument = [&]() -> EArgKind {
			if (Next >= KindCount)
			{
				NotEnoughArguments();
			}
			return Kinds[Next++];
		};
		for (const CharType* Cursor = Format; *Cursor; ++Cursor)
		{
			if (*Cursor != '%')
			{
				continue;
			}
			++Cursor;
			if (*Cursor == '%')
			{
				continue;
			}
			while (*Cursor == '-' || *Cursor == '+' || *Cursor == ' ' || *Cursor == '#' || *Cursor == '0')
			{
				++Cursor;
			}
			for (int Part = 0; Part < 2; ++Part)
			{
				if (*Cursor == '*')
				{
					if (TakeArgument() != EArgKind::Integer)
					{
						StarNeedsIntArg();
					}
					++Cursor;
				}
				while (*Cursor >= '0' && *Cursor <= '9')
				{
					++Cursor;
				}
				if (Part == 0 && *Cursor == '.')
				{
					++Cursor;
					continue;
				}
				break;
			}
			while (*Cursor == 'l' || *Cursor == 'h' || *Cursor == 'z')
			{
				++Cursor;
			}
			switch (*Cursor)
			{
			case 's':
				if (TakeArgument() != EArgKind::WideString)
				{
					SNeedsTCharPointerArgUseDereferencedFString();
				}
				break;
			case 'c':
				if (TakeArgument() != EArgKind::Integer)
				{
					CNeedsCharArg();
				}
				break;
			case 'd':
			case 'i':
			case 'u':
			case 'x':
			case 'X':
				if (TakeArgument() != EArgKind::Integer)
				{
					DNeedsIntegerArg();
				}
				break;
			case 'f':
			case 'g':
			case 'e':
				if (TakeArgument() != EArgKind::Floating)
				{
					FNeedsFloatOrDoubleArg();
				}
				break;
			case 'p':
			{
				const EArgKind Kind = TakeArgument();
				if (Kind != EArgKind::Pointer && Kind != EArgKind::WideString && Kind != EArgKind::NarrowString)
				{
					PNeedsPointerArg();
				}
				break;
			}
			default:
				InvalidFormatSpec();
				return;
			}
		}
		if (Next != KindCount)
		{
			NotEnoughSpecifiers();
		}
	}
}

template <typename CharType, typename... ArgTypes>
struct TCheckedFormatStringPrivate
{
	template <std::size_t Length>
	consteval TCheckedFormatStringPrivate(const CharType (&Fmt)[Length])
		: FormatString(Fmt)
	{
		using namespace UE::Core::Private::FormatStringSan;
		constexpr EArgKind Kinds[sizeof...(ArgTypes) + 1] = {KindOf<ArgTypes>()..., EArgKind::Other};
		Check(Fmt, Kinds, sizeof...(ArgTypes));
	}

	const CharType* FormatString;
};

namespace UE::Core
{
	// The arguments' types are not deduced from the format: they come from the arguments given
	// beside it, and the format is checked against them.
	template <typename CharType, typename... ArgTypes>
	using TCheckedFormatString = TCheckedFormatStringPrivate<CharType, std::type_identity_t<ArgTypes>...>;
}
