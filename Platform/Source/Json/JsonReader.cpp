#include "Serialization/JsonSerializer.h"

#include "JsonNodePool.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <locale.h>
#include <stdlib.h>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <vector>

namespace JsonSerializerPrivate
{
	namespace
	{
		// Bytes that stand for themselves inside a string: printable ASCII but the quote and the
		// backslash (0x7F included, as JSON allows it).
		struct FPlainBytes
		{
			bool bPlain[256] = {};

			constexpr FPlainBytes()
			{
				for (int Byte = 0x20; Byte < 0x80; ++Byte)
				{
					bPlain[Byte] = Byte != '"' && Byte != '\\';
				}
			}
		};
		constexpr FPlainBytes PlainBytes;

		bool IsDigit(unsigned char Byte)
		{
			return Byte >= '0' && Byte <= '9';
		}

		int32 HexValue(unsigned char Byte)
		{
			if (IsDigit(Byte))
			{
				return Byte - '0';
			}
			if (Byte >= 'a' && Byte <= 'f')
			{
				return Byte - 'a' + 10;
			}
			if (Byte >= 'A' && Byte <= 'F')
			{
				return Byte - 'A' + 10;
			}
			return -1;
		}

		// A number that is not a whole number of at most 19 digits, as strtod reads it in the
		// "C" locale: correctly rounded, underflow to zero or a subnormal, overflow to infinity.
		double ConvertNumber(const char* First, const char* Last)
		{
			double Number = 0.0;
			const std::from_chars_result Converted = std::from_chars(First, Last, Number);
			if (Converted.ec == std::errc() && Converted.ptr == Last)
			{
				return Number;
			}
			// Beyond the ordinary range from_chars gives no value; strtod says which limit.
			static const locale_t ClassicLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
			const std::string Text(First, Last);
			return strtod_l(Text.c_str(), nullptr, ClassicLocale);
		}

		// Strict JSON (RFC 8259) read from UTF-8 bytes straight into the engine's values, each key
		// and string converted once. As with the reader the stand-in first had: a UTF-8 byte order
		// mark may open the text; a zero byte where a token would start ends the text; a whole
		// number of up to 19 digits is read exactly before it becomes a double (so "-0" reads as
		// 0); a number beyond the range of a double fails; \u0000 is a character like any other.
		// Recursion is bounded by MaxDepth, which also keeps the tree shallow enough to destroy.
		class FReader
		{
		public:
			FReader(const char* Bytes, std::size_t Count)
				: Begin(reinterpret_cast<const unsigned char*>(Bytes)), Cursor(Begin), End(Begin + Count)
			{
			}

			bool ReadText(TSharedPtr<FJsonValue>& OutValue)
			{
				if (Peek() == 0xEF)
				{
					if (End - Cursor < 3 || Cursor[1] != 0xBB || Cursor[2] != 0xBF)
					{
						return Fail(TEXT("invalid byte order mark"));
					}
					Cursor += 3;
				}
				SkipWhitespace();
				if (!ReadValue(OutValue))
				{
					return false;
				}
				SkipWhitespace();
				if (Peek() != 0)
				{
					return Fail(TEXT("unexpected text after the value"));
				}
				return true;
			}

			FString Error;

		private:
			// The byte at the cursor; 0 at the end of the text.
			unsigned char Peek() const
			{
				return Cursor < End ? *Cursor : 0;
			}

			void SkipWhitespace()
			{
				while (Cursor < End && (*Cursor == ' ' || *Cursor == '\n' || *Cursor == '\r' || *Cursor == '\t'))
				{
					++Cursor;
				}
			}

			bool Fail(const TCHAR* What)
			{
				Error = FString::Printf(TEXT("JSON syntax error at byte %lld: %s"), static_cast<long long>(Cursor - Begin), What);
				return false;
			}

			// Passes one or more digits; fails with this message when there is none.
			bool SkipDigits(const TCHAR* WhatIfNone)
			{
				if (!IsDigit(Peek()))
				{
					return Fail(WhatIfNone);
				}
				while (IsDigit(Peek()))
				{
					++Cursor;
				}
				return true;
			}

			bool ReadValue(TSharedPtr<FJsonValue>& OutValue)
			{
				switch (Peek())
				{
				case '{':
					return ReadObject(OutValue);
				case '[':
					return ReadArray(OutValue);
				case '"':
				{
					FString Text;
					if (!ReadString(Text))
					{
						return false;
					}
					OutValue = TSharedPtr<FJsonValue>(JsonNodePool::Make<FJsonValueString>(std::move(Text)));
					return true;
				}
				case 't':
					return ReadLiteral("true", 4) && Make<FJsonValueBoolean>(OutValue, true);
				case 'f':
					return ReadLiteral("false", 5) && Make<FJsonValueBoolean>(OutValue, false);
				case 'n':
					return ReadLiteral("null", 4) && Make<FJsonValueNull>(OutValue);
				case '-':
				case '0':
				case '1':
				case '2':
				case '3':
				case '4':
				case '5':
				case '6':
				case '7':
				case '8':
				case '9':
					return ReadNumber(OutValue);
				case 0:
					return Fail(TEXT("unexpected end of the text"));
				default:
					return Fail(TEXT("unexpected character where a value should start"));
				}
			}

			template <typename ValueType, typename... ArgTypes>
			static bool Make(TSharedPtr<FJsonValue>& OutValue, ArgTypes... Args)
			{
				OutValue = TSharedPtr<FJsonValue>(JsonNodePool::Make<ValueType>(Args...));
				return true;
			}

			bool ReadLiteral(const char* Word, std::size_t Length)
			{
				if (static_cast<std::size_t>(End - Cursor) < Length || std::memcmp(Cursor, Word, Length) != 0)
				{
					return Fail(TEXT("invalid literal"));
				}
				Cursor += Length;
				return true;
			}

			bool Enter()
			{
				if (Depth >= MaxDepth)
				{
					return Fail(*FString::Printf(TEXT("objects and arrays nested deeper than %d levels"), MaxDepth));
				}
				++Depth;
				++Cursor;
				SkipWhitespace();
				return true;
			}

			// A value of the object or array being read, kept until that one is complete.
			bool ReadPendingValue()
			{
				TSharedPtr<FJsonValue> Value;
				if (!ReadValue(Value))
				{
					return false;
				}
				PendingValues.push_back(std::move(Value));
				return true;
			}

			// After an element: the closing bracket, or a comma and the next element.
			bool ReadAfterElement(unsigned char Closing, const TCHAR* Expected, bool& bOutClosed)
			{
				SkipWhitespace();
				const unsigned char Next = Peek();
				bOutClosed = Next == Closing;
				if (!bOutClosed && Next != ',')
				{
					return Fail(Expected);
				}
				++Cursor;
				SkipWhitespace();
				return true;
			}

			bool ReadObject(TSharedPtr<FJsonValue>& OutValue)
			{
				if (!Enter())
				{
					return false;
				}
				const std::size_t FirstKey = PendingKeys.size();
				const std::size_t FirstValue = PendingValues.size();
				bool bClosed = Peek() == '}';
				if (bClosed)
				{
					++Cursor;
				}
				while (!bClosed)
				{
					if (Peek() != '"')
					{
						return Fail(TEXT("expected a field name in double quotes"));
					}
					if (!ReadString(KeyText))
					{
						return false;
					}
					PendingKeys.push_back(SharedKey(KeyText));
					SkipWhitespace();
					if (Peek() != ':')
					{
						return Fail(TEXT("expected ':' after a field name"));
					}
					++Cursor;
					SkipWhitespace();
					if (!ReadPendingValue() || !ReadAfterElement('}', TEXT("expected ',' or '}' after a field"), bClosed))
					{
						return false;
					}
				}

				std::shared_ptr<FJsonObject> Object = JsonNodePool::Make<FJsonObject>();
				const std::size_t Count = PendingKeys.size() - FirstKey;
				Object->Values.Reserve(static_cast<int32>(Count));
				for (std::size_t Index = 0; Index < Count; ++Index)
				{
					// A repeated key (in any letter case) replaces the earlier value where it stood.
					Object->Values.Add(std::move(PendingKeys[FirstKey + Index]), std::move(PendingValues[FirstValue + Index]));
				}
				PendingKeys.resize(FirstKey);
				PendingValues.resize(FirstValue);
				OutValue = TSharedPtr<FJsonValue>(JsonNodePool::Make<FJsonValueObject>(TSharedPtr<FJsonObject>(std::move(Object))));
				--Depth;
				return true;
			}

			bool ReadArray(TSharedPtr<FJsonValue>& OutValue)
			{
				if (!Enter())
				{
					return false;
				}
				const std::size_t FirstValue = PendingValues.size();
				bool bClosed = Peek() == ']';
				if (bClosed)
				{
					++Cursor;
				}
				while (!bClosed)
				{
					if (!ReadPendingValue() || !ReadAfterElement(']', TEXT("expected ',' or ']' after an element"), bClosed))
					{
						return false;
					}
				}

				TArray<TSharedPtr<FJsonValue>> Items;
				Items.Reserve(static_cast<int32>(PendingValues.size() - FirstValue));
				for (std::size_t Index = FirstValue; Index < PendingValues.size(); ++Index)
				{
					Items.Add(std::move(PendingValues[Index]));
				}
				PendingValues.resize(FirstValue);
				OutValue = TSharedPtr<FJsonValue>(JsonNodePool::Make<FJsonValueArray>(std::move(Items)));
				--Depth;
				return true;
			}

			bool ReadNumber(TSharedPtr<FJsonValue>& OutValue)
			{
				const unsigned char* const Start = Cursor;
				const bool bNegative = *Cursor == '-';
				if (bNegative)
				{
					++Cursor;
				}
				if (!IsDigit(Peek()))
				{
					return Fail(TEXT("expected a digit"));
				}
				uint64 Whole = 0;
				int32 Digits = 0;
				if (*Cursor == '0')
				{
					++Cursor;
					Digits = 1;
				}
				else
				{
					for (; IsDigit(Peek()); ++Cursor, ++Digits)
					{
						if (Digits < 19)
						{
							Whole = Whole * 10 + static_cast<uint64>(*Cursor - '0');
						}
					}
				}
				bool bWhole = true;
				if (Peek() == '.')
				{
					++Cursor;
					if (!SkipDigits(TEXT("expected a digit after the decimal point")))
					{
						return false;
					}
					bWhole = false;
				}
				if (Peek() == 'e' || Peek() == 'E')
				{
					++Cursor;
					if (Peek() == '+' || Peek() == '-')
					{
						++Cursor;
					}
					if (!SkipDigits(TEXT("expected a digit in the exponent")))
					{
						return false;
					}
					bWhole = false;
				}

				double Number = 0.0;
				if (bWhole && Digits <= 19)
				{
					// Exact, then rounded once; a negative zero is the integer 0.
					Number = static_cast<double>(Whole);
					if (bNegative && Whole != 0)
					{
						Number = -Number;
					}
				}
				else
				{
					Number = ConvertNumber(reinterpret_cast<const char*>(Start), reinterpret_cast<const char*>(Cursor));
					if (!std::isfinite(Number))
					{
						Cursor = Start;
						return Fail(TEXT("number out of range"));
					}
				}
				return Make<FJsonValueNumber>(OutValue, Number);
			}

			bool ReadString(FString& OutText)
			{
				++Cursor;
				const unsigned char* const Start = Cursor;
				while (Cursor < End && PlainBytes.bPlain[*Cursor])
				{
					++Cursor;
				}
				if (Cursor < End && *Cursor == '"')
				{
					OutText = FString(std::wstring(Start, Cursor));
					++Cursor;
					return true;
				}
				return ReadStringWithEscapes(Start, OutText);
			}

			// The rest of a string that holds an escape, a byte beyond ASCII or an error. The text
			// never has more characters than the string has bytes, so it is written in place.
			bool ReadStringWithEscapes(const unsigned char* Start, FString& OutText)
			{
				const unsigned char* Closing = Cursor;
				while (Closing < End && *Closing != '"')
				{
					Closing += *Closing == '\\' && Closing + 1 < End ? 2 : 1;
				}
				std::wstring Text(static_cast<std::size_t>(Closing - Start), L'\0');
				wchar_t* Out = std::copy(Start, Cursor, Text.data());
				while (true)
				{
					if (Cursor == End)
					{
						return Fail(TEXT("string without its closing quote"));
					}
					const unsigned char Byte = *Cursor;
					if (Byte == '"')
					{
						++Cursor;
						break;
					}
					if (Byte < 0x20)
					{
						return Fail(TEXT("control character in a string"));
					}
					if (Byte == '\\')
					{
						uint32 CodePoint = 0;
						if (!ReadEscape(CodePoint))
						{
							return false;
						}
						*Out++ = static_cast<wchar_t>(CodePoint);
					}
					else if (Byte < 0x80)
					{
						*Out++ = static_cast<wchar_t>(Byte);
						++Cursor;
					}
					else
					{
						uint32 CodePoint = 0;
						const int32 Taken = StringConvPrivate::DecodeUtf8(Begin, static_cast<std::size_t>(End - Begin), static_cast<std::size_t>(Cursor - Begin), CodePoint);
						if (Taken == 0)
						{
							return Fail(TEXT("ill-formed UTF-8 in a string"));
						}
						*Out++ = static_cast<wchar_t>(CodePoint);
						Cursor += Taken;
					}
				}
				Text.resize(static_cast<std::size_t>(Out - Text.data()));
				OutText = FString(std::move(Text));
				return true;
			}

			// The four hex digits of a \u escape at the cursor, or -1.
			int32 ReadHex4()
			{
				if (End - Cursor < 4)
				{
					return -1;
				}
				int32 Value = 0;
				for (int32 Index = 0; Index < 4; ++Index)
				{
					const int32 Digit = HexValue(Cursor[Index]);
					if (Digit < 0)
					{
						return -1;
					}
					Value = Value * 16 + Digit;
				}
				Cursor += 4;
				return Value;
			}

			bool ReadEscape(uint32& OutCodePoint)
			{
				++Cursor;
				if (Cursor == End)
				{
					return Fail(TEXT("string without its closing quote"));
				}
				const unsigned char Escaped = *Cursor++;
				switch (Escaped)
				{
				case '"': OutCodePoint = '"'; return true;
				case '\\': OutCodePoint = '\\'; return true;
				case '/': OutCodePoint = '/'; return true;
				case 'b': OutCodePoint = '\b'; return true;
				case 'f': OutCodePoint = '\f'; return true;
				case 'n': OutCodePoint = '\n'; return true;
				case 'r': OutCodePoint = '\r'; return true;
				case 't': OutCodePoint = '\t'; return true;
				case 'u':
					break;
				default:
					return Fail(TEXT("unknown escape in a string"));
				}
				const int32 First = ReadHex4();
				if (First < 0)
				{
					return Fail(TEXT("\\u must be followed by four hex digits"));
				}
				if (First >= 0xDC00 && First <= 0xDFFF)
				{
					return Fail(TEXT("low surrogate without a high surrogate before it"));
				}
				if (First < 0xD800 || First > 0xDBFF)
				{
					OutCodePoint = static_cast<uint32>(First);
					return true;
				}
				if (End - Cursor < 2 || Cursor[0] != '\\' || Cursor[1] != 'u')
				{
					return Fail(TEXT("high surrogate without a low surrogate after it"));
				}
				Cursor += 2;
				const int32 Second = ReadHex4();
				if (Second < 0)
				{
					return Fail(TEXT("\\u must be followed by four hex digits"));
				}
				if (Second < 0xDC00 || Second > 0xDFFF)
				{
					return Fail(TEXT("high surrogate without a low surrogate after it"));
				}
				OutCodePoint = 0x10000 + ((static_cast<uint32>(First) - 0xD800) << 10) + (static_cast<uint32>(Second) - 0xDC00);
				return true;
			}

			// One shared string per distinct key of the text (in its exact letter case): the objects
			// of an array mostly repeat the same keys.
			FJsonObject::FStringType SharedKey(const FString& Text)
			{
				const std::wstring_view View(*Text, static_cast<std::size_t>(Text.Len()));
				const auto Found = Keys.find(View);
				if (Found != Keys.end())
				{
					return Found->second;
				}
				FJsonObject::FStringType Key(FStringView(*Text, Text.Len()));
				Keys.emplace(std::wstring_view(*Key, static_cast<std::size_t>(Key.Len())), Key);
				return Key;
			}

			const unsigned char* const Begin;
			const unsigned char* Cursor;
			const unsigned char* const End;
			int32 Depth = 0;
			// The keys and values of the objects and arrays being read, innermost last.
			std::vector<FJsonObject::FStringType> PendingKeys;
			std::vector<TSharedPtr<FJsonValue>> PendingValues;
			// The key being read, its buffer kept from key to key.
			FString KeyText;
			// The keys' views point into the shared strings they map to.
			std::unordered_map<std::wstring_view, FJsonObject::FStringType> Keys;
		};

		bool IsRootAsked(const FJsonValue& Value, ERoot Root)
		{
			switch (Root)
			{
			case ERoot::Object: return Value.Type == EJson::Object;
			case ERoot::Array: return Value.Type == EJson::Array;
			case ERoot::AnyValue: return true;
			}
			return false;
		}

		// Whether the bytes are UTF-8 that converting to TCHAR text keeps whole: no sequence
		// that the conversion would turn into '?'.
		bool IsWholeUtf8(const unsigned char* Data, std::size_t Count)
		{
			std::size_t Index = 0;
			while (Index < Count)
			{
				if (Data[Index] < 0x80)
				{
					++Index;
					continue;
				}
				uint32 CodePoint = 0;
				const int32 Taken = StringConvPrivate::DecodeUtf8(Data, Count, Index, CodePoint);
				if (Taken == 0)
				{
					return false;
				}
				Index += static_cast<std::size_t>(Taken);
			}
			return true;
		}

		bool ParseBytes(const char* Bytes, std::size_t Count, ERoot Root, TSharedPtr<FJsonValue>& OutValue, FString& OutError)
		{
			try
			{
				static const char Empty[] = "";
				FReader Reader(Bytes ? Bytes : Empty, Bytes ? Count : 0);
				TSharedPtr<FJsonValue> Value;
				if (!Reader.ReadText(Value))
				{
					OutError = std::move(Reader.Error);
					return false;
				}
				if (!IsRootAsked(*Value, Root))
				{
					OutError = FString(Root == ERoot::Object ? TEXT("the text is not a JSON object") : TEXT("the text is not a JSON array"));
					return false;
				}
				OutValue = std::move(Value);
				return true;
			}
			catch (const std::exception& Exception)
			{
				OutError = FString(StringConvPrivate::FromUtf8(Exception.what(), -1));
			}
			return false;
		}
	}

	bool Parse(const TCHAR* Text, int32 Length, ERoot Root, TSharedPtr<FJsonValue>& OutValue, FString& OutError)
	{
		OutError.Empty();
		if (Length > MaxTextLength)
		{
			OutError = FString::Printf(TEXT("text longer than %d characters"), MaxTextLength);
			return false;
		}
		std::string Bytes;
		try
		{
			Bytes = StringConvPrivate::ToUtf8(Text, Text ? Length : 0);
		}
		catch (const std::exception& Exception)
		{
			OutError = FString(StringConvPrivate::FromUtf8(Exception.what(), -1));
			return false;
		}
		return ParseBytes(Bytes.data(), Bytes.size(), Root, OutValue, OutError);
	}

	bool Parse(const UTF8CHAR* Bytes, int32 Length, ERoot Root, TSharedPtr<FJsonValue>& OutValue, FString& OutError)
	{
		const std::size_t Count = Bytes && Length > 0 ? static_cast<std::size_t>(Length) : 0;
		OutError.Empty();
		// Read where they are. Bytes that converting to TCHAR text would change (each invalid
		// sequence to '?'), and text that could be too long, read as that conversion. A reading
		// that succeeds has found every byte it used well-formed, so the bytes are looked at
		// for that only after a failure.
		if (Length <= MaxTextLength && ParseBytes(Bytes, Count, Root, OutValue, OutError))
		{
			return true;
		}
		if (Length > MaxTextLength || !IsWholeUtf8(reinterpret_cast<const unsigned char*>(Bytes), Count))
		{
			const std::wstring Text = StringConvPrivate::FromUtf8(Bytes, static_cast<int32>(Count));
			return Parse(Text.data(), static_cast<int32>(Text.size()), Root, OutValue, OutError);
		}
		return false;
	}
}
