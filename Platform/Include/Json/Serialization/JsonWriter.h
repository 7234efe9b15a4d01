#pragma once

#include "Containers/StringView.h"
#include "CoreMinimal.h"
#include "Policies/PrettyJsonPrintPolicy.h"
#include "Serialization/JsonTypes.h"
#include <type_traits>

namespace JsonWriterPrivate
{
	// The white space that a print policy puts between tokens.
	struct FLayout
	{
		void (*WriteLineTerminator)(FString* Stream);
		void (*WriteTabs)(FString* Stream, int32 Count);
		void (*WriteSpace)(FString* Stream);
	};

	// Number text: integral values up to 2^53 as plain integers, other finite values as the
	// shortest text that reads back as the same double, NaN and infinities as null.
	FString NumberText(double Number);
	FString IntegerText(int64 Number);
	FString IntegerText(uint64 Number);
	// The text between double quotes, with ", \ and control characters escaped.
	FString QuotedText(FStringView Text);

	// Writes JSON tokens into a text as they come. Every policy shares this; only the white
	// space differs. Writing a token where JSON does not allow one is a programming error.
	class FTokenWriter
	{
	public:
		virtual ~FTokenWriter() = default;

		int32 GetIndentLevel() const { return IndentLevel; }
		// The kind of the innermost open object or array; None at the top.
		EJson GetCurrentElementType() const { return Stack.IsEmpty() ? EJson::None : Stack.Last(); }
		bool CanWriteValueWithoutIdentifier() const;

		void WriteObjectStart();
		void WriteObjectStart(FStringView Identifier);
		void WriteObjectEnd();
		void WriteArrayStart();
		void WriteArrayStart(FStringView Identifier);
		void WriteArrayEnd();

		void WriteValue(const FString& Value) { WriteToken(nullptr, QuotedText(Value)); }
		void WriteValue(const TCHAR* Value) { WriteToken(nullptr, QuotedText(FString(Value))); }
		void WriteValue(bool Value) { WriteToken(nullptr, FString(Value ? TEXT("true") : TEXT("false"))); }
		template <typename NumberType, typename = std::enable_if_t<std::is_arithmetic_v<NumberType>>>
		void WriteValue(NumberType Value) { WriteToken(nullptr, NumberToken(Value)); }
		void WriteNull() { WriteToken(nullptr, FString(TEXT("null"))); }

		void WriteValue(FStringView Identifier, const FString& Value) { WriteToken(&Identifier, QuotedText(Value)); }
		void WriteValue(FStringView Identifier, const TCHAR* Value) { WriteToken(&Identifier, QuotedText(FString(Value))); }
		void WriteValue(FStringView Identifier, bool Value) { WriteToken(&Identifier, FString(Value ? TEXT("true") : TEXT("false"))); }
		template <typename NumberType, typename = std::enable_if_t<std::is_arithmetic_v<NumberType>>>
		void WriteValue(FStringView Identifier, NumberType Value) { WriteToken(&Identifier, NumberToken(Value)); }
		void WriteNull(FStringView Identifier) { WriteToken(&Identifier, FString(TEXT("null"))); }

		// True when one complete value was written and every object and array is closed.
		bool Close();

	protected:
		FTokenWriter(FString* InStream, int32 InitialIndentLevel, const FLayout& InLayout);

	private:
		enum class EToken
		{
			None,
			CurlyOpen,
			CurlyClose,
			SquareOpen,
			SquareClose,
			Value,
		};

		template <typename NumberType>
		static FString NumberToken(NumberType Value)
		{
			if constexpr (std::is_same_v<NumberType, bool>)
			{
				return FString(Value ? TEXT("true") : TEXT("false"));
			}
			else if constexpr (std::is_floating_point_v<NumberType>)
			{
				return NumberText(static_cast<double>(Value));
			}
			else if constexpr (std::is_signed_v<NumberType>)
			{
				return IntegerText(static_cast<int64>(Value));
			}
			else
			{
				return IntegerText(static_cast<uint64>(Value));
			}
		}

		void WriteCommaIfNeeded();
		void WriteIdentifier(FStringView Identifier);
		// Starts a value inside an array (on its own line) or at the top.
		void BeginValueWithoutIdentifier();
		void WriteToken(const FStringView* Identifier, const FString& Token);

		FString* Stream;
		int32 IndentLevel;
		FLayout Layout;
		TArray<EJson> Stack;
		EToken Previous = EToken::None;
	};
}

template <class CharType = TCHAR, class PrintPolicy = TPrettyJsonPrintPolicy<CharType>>
class TJsonWriter : public JsonWriterPrivate::FTokenWriter
{
	static_assert(std::is_same_v<CharType, TCHAR>, "JSON is written into FString text only");

public:
	// Appends to the text as tokens are written.
	static TSharedRef<TJsonWriter> Create(FString* const Stream, int32 InitialIndentLevel = 0)
	{
		return MakeShared<TJsonWriter>(Stream, InitialIndentLevel);
	}

	TJsonWriter(FString* const InStream, int32 InitialIndentLevel)
		: FTokenWriter(InStream, InitialIndentLevel,
			  JsonWriterPrivate::FLayout{&PrintPolicy::WriteLineTerminator, &PrintPolicy::WriteTabs, &PrintPolicy::WriteSpace})
	{
	}
};

template <class CharType = TCHAR, class PrintPolicy = TPrettyJsonPrintPolicy<CharType>>
class TJsonWriterFactory
{
public:
	static TSharedRef<TJsonWriter<CharType, PrintPolicy>> Create(FString* const Stream, int32 InitialIndentLevel = 0)
	{
		return TJsonWriter<CharType, PrintPolicy>::Create(Stream, InitialIndentLevel);
	}
};
