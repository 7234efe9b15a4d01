/*
 * Builds JSON text by appending one token at a time to a string the caller owns. The free
 * functions turn numbers and text into JSON tokens. FTokenWriter keeps a stack of the open
 * containers and the kind of the last token written, and from these it decides where commas, line
 * breaks and indentation go; the actual whitespace is written by Layout. Callers open objects and
 * arrays and close them in reverse order. Inside an object every value needs an identifier, while
 * inside an array, or as the one top-level value, values are written bare.
 */
#include "Serialization/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <string>

namespace JsonWriterPrivate
{
	namespace
	{
		// Each char is widened to a wchar_t by its value, which works here because to_chars writes
		// only ASCII.
		FString AsciiText(const char* Begin, const char* End)
		{
			std::wstring Text(Begin, End);
			return FString(std::move(Text));
		}

		template <typename NumberType>
		FString CharsText(NumberType Number)
		{
			// 64 bytes is enough for the shortest round-trip form of any double and for any 64-bit
			// integer with its sign.
			char Buffer[64];
			const std::to_chars_result Result = std::to_chars(Buffer, Buffer + sizeof(Buffer), Number);
			return AsciiText(Buffer, Result.ptr);
		}
	}

	FString NumberText(double Number)
	{
		// JSON has no NaN or infinity; null keeps the text readable.
		if (!std::isfinite(Number))
		{
			return FString(TEXT("null"));
		}
		// Integral values up to 2^53 in size go through the integer path, so 1e15 prints as
		// 1000000000000000 where the shortest double form would be 1e+15; at this size the cast to
		// long long cannot overflow.
		constexpr double LargestExactInteger = 9007199254740992.0; // 2^53
		if (std::trunc(Number) == Number && std::fabs(Number) <= LargestExactInteger)
		{
			return CharsText(static_cast<long long>(Number)); // also turns -0 into 0
		}
		return CharsText(Number);
	}

	FString IntegerText(int64 Number)
	{
		return CharsText(Number);
	}

	FString IntegerText(uint64 Number)
	{
		return CharsText(Number);
	}

	FString QuotedText(FStringView Text)
	{
		static const wchar_t Hex[] = L"0123456789abcdef";
		std::wstring Quoted;
		// Leaves room for the two quotes; escapes can still make the string grow past this.
		Quoted.reserve(static_cast<std::size_t>(Text.Len()) + 2);
		Quoted += L'"';
		for (const TCHAR Character : Text)
		{
			switch (Character)
			{
			case L'"': Quoted += L"\\\""; break;
			case L'\\': Quoted += L"\\\\"; break;
			case L'\b': Quoted += L"\\b"; break;
			case L'\f': Quoted += L"\\f"; break;
			case L'\n': Quoted += L"\\n"; break;
			case L'\r': Quoted += L"\\r"; break;
			case L'\t': Quoted += L"\\t"; break;
			default:
				if (static_cast<uint32>(Character) < 0x20)
				{
					Quoted += L"\\u00";
					Quoted += Hex[(Character >> 4) & 0xF];
					Quoted += Hex[Character & 0xF];
				}
				else
				{
					Quoted += Character;
				}
			}
		}
		Quoted += L'"';
		return FString(std::move(Quoted));
	}

	// Stream is only pointed to, so the string must outlive the writer.
	FTokenWriter::FTokenWriter(FString* InStream, int32 InitialIndentLevel, const FLayout& InLayout)
		: Stream(InStream), IndentLevel(InitialIndentLevel), Layout(InLayout)
	{
		check(Stream != nullptr);
	}

	bool FTokenWriter::CanWriteValueWithoutIdentifier() const
	{
		// At top level a bare value is allowed only as the very first token; once a container is
		// open, only an array takes values without identifiers.
		return Stack.IsEmpty() ? Previous == EToken::None : Stack.Last() == EJson::Array;
	}

	void FTokenWriter::WriteCommaIfNeeded()
	{
		// A comma comes before every element except the first in its container. It follows a value
		// or a closing bracket, but never an opening bracket or the start of the output.
		if (Previous != EToken::None && Previous != EToken::CurlyOpen && Previous != EToken::SquareOpen)
		{
			Stream->AppendChar(TEXT(','));
		}
	}

	void FTokenWriter::WriteIdentifier(FStringView Identifier)
	{
		check(!Stack.IsEmpty() && Stack.Last() == EJson::Object);
		WriteCommaIfNeeded();
		Layout.WriteLineTerminator(Stream);
		Layout.WriteTabs(Stream, IndentLevel);
		Stream->Append(QuotedText(Identifier));
		Stream->AppendChar(TEXT(':'));
	}

	void FTokenWriter::BeginValueWithoutIdentifier()
	{
		check(CanWriteValueWithoutIdentifier());
		// A top-level value gets no line break or indentation before it, so the output begins with
		// the value itself.
		if (!Stack.IsEmpty())
		{
			WriteCommaIfNeeded();
			Layout.WriteLineTerminator(Stream);
			Layout.WriteTabs(Stream, IndentLevel);
		}
	}

	void FTokenWriter::WriteObjectStart()
	{
		BeginValueWithoutIdentifier();
		Stream->AppendChar(TEXT('{'));
		// Indentation deepens for the container's contents, and the stack records the container's
		// kind so the closing call and identifier checks can match it.
		++IndentLevel;
		Stack.Add(EJson::Object);
		Previous = EToken::CurlyOpen;
	}

	void FTokenWriter::WriteObjectStart(FStringView Identifier)
	{
		// An object that is a field's value opens on a line of its own.
		WriteIdentifier(Identifier);
		Layout.WriteLineTerminator(Stream);
		Layout.WriteTabs(Stream, IndentLevel);
		Stream->AppendChar(TEXT('{'));
		++IndentLevel;
		Stack.Add(EJson::Object);
		Previous = EToken::CurlyOpen;
	}

	void FTokenWriter::WriteObjectEnd()
	{
		check(!Stack.IsEmpty() && Stack.Last() == EJson::Object);
		Stack.Pop();
		// The indent drops before the closer is written, so the bracket lines up with the line
		// that opened it.
		--IndentLevel;
		// Even an empty object closes on a line of its own.
		Layout.WriteLineTerminator(Stream);
		Layout.WriteTabs(Stream, IndentLevel);
		Stream->AppendChar(TEXT('}'));
		Previous = EToken::CurlyClose;
	}

	void FTokenWriter::WriteArrayStart()
	{
		BeginValueWithoutIdentifier();
		Stream->AppendChar(TEXT('['));
		++IndentLevel;
		Stack.Add(EJson::Array);
		Previous = EToken::SquareOpen;
	}

	void FTokenWriter::WriteArrayStart(FStringView Identifier)
	{
		WriteIdentifier(Identifier);
		// Unlike an object, an array that is a field's value opens on the identifier's own line,
		// after a space.
		Layout.WriteSpace(Stream);
		Stream->AppendChar(TEXT('['));
		++IndentLevel;
		Stack.Add(EJson::Array);
		Previous = EToken::SquareOpen;
	}

	void FTokenWriter::WriteArrayEnd()
	{
		check(!Stack.IsEmpty() && Stack.Last() == EJson::Array);
		Stack.Pop();
		--IndentLevel;
		// An empty array stays on one line: [].
		if (Previous != EToken::SquareOpen)
		{
			Layout.WriteLineTerminator(Stream);
			Layout.WriteTabs(Stream, IndentLevel);
		}
		Stream->AppendChar(TEXT(']'));
		Previous = EToken::SquareClose;
	}

	// A null Identifier selects the bare-value path. Token is appended verbatim, so it must
	// already be JSON text, such as what NumberText or QuotedText return.
	void FTokenWriter::WriteToken(const FStringView* Identifier, const FString& Token)
	{
		if (Identifier)
		{
			WriteIdentifier(*Identifier);
			Layout.WriteSpace(Stream);
		}
		else
		{
			BeginValueWithoutIdentifier();
		}
		Stream->Append(Token);
		Previous = EToken::Value;
	}

	bool FTokenWriter::Close()
	{
		// Writes nothing. It reports true only when every container has been closed and at least
		// one token has been written.
		return Stack.IsEmpty() && Previous != EToken::None;
	}
}
