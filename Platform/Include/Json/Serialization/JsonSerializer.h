#pragma once

#include "CoreMinimal.h"
#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonTypes.h"
#include "Serialization/JsonWriter.h"

namespace JsonSerializerPrivate
{
	// Objects and arrays nested deeper than this fail to read, so that hostile text cannot
	// exhaust memory or the stack.
	constexpr int32 MaxDepth = 512;
	// Longer texts (in characters) fail to read.
	constexpr int32 MaxTextLength = 16 * 1024 * 1024;

	enum class ERoot
	{
		Object,
		Array,
		AnyValue,
	};

	// Reads the whole text as one JSON value of the kind asked. Never throws.
	bool Parse(const TCHAR* Text, int32 Length, ERoot Root, TSharedPtr<FJsonValue>& OutValue, FString& OutError);
	// The same from UTF-8 bytes; each invalid sequence reads as '?', as converting the bytes to
	// TCHAR text first would make it.
	bool Parse(const UTF8CHAR* Bytes, int32 Length, ERoot Root, TSharedPtr<FJsonValue>& OutValue, FString& OutError);

	// Writes a tree without recursion, so any depth of nesting is written.
	void WriteObject(const FJsonObject& Object, JsonWriterPrivate::FTokenWriter& Writer);
	void WriteArray(const TArray<TSharedPtr<FJsonValue>>& Array, JsonWriterPrivate::FTokenWriter& Writer);
	void WriteValue(const TSharedPtr<FJsonValue>& Value, const FStringView* Identifier, JsonWriterPrivate::FTokenWriter& Writer);

	template <class CharType>
	bool Read(const TSharedRef<TJsonReader<CharType>>& Reader, ERoot Root, TSharedPtr<FJsonValue>& OutValue)
	{
		FString Error;
		const TStringView<CharType> Text = Reader->GetSourceView();
		const bool bRead = Parse(Text.GetData(), Text.Len(), Root, OutValue, Error);
		Reader->SetErrorMessage(Error);
		return bRead;
	}
}

// Reads JSON text into objects and values, and writes them back through a writer.
// A failed reading leaves the output as it was.
class FJsonSerializer
{
public:
	// Fails unless the text is one JSON object.
	template <class CharType>
	static bool Deserialize(const TSharedRef<TJsonReader<CharType>>& Reader, TSharedPtr<FJsonObject>& OutObject)
	{
		TSharedPtr<FJsonValue> Value;
		if (!JsonSerializerPrivate::Read(Reader, JsonSerializerPrivate::ERoot::Object, Value))
		{
			return false;
		}
		OutObject = Value->AsObject();
		return true;
	}

	// Fails unless the text is one JSON array.
	template <class CharType>
	static bool Deserialize(const TSharedRef<TJsonReader<CharType>>& Reader, TArray<TSharedPtr<FJsonValue>>& OutArray)
	{
		TSharedPtr<FJsonValue> Value;
		if (!JsonSerializerPrivate::Read(Reader, JsonSerializerPrivate::ERoot::Array, Value))
		{
			return false;
		}
		OutArray = Value->AsArray();
		return true;
	}

	// Any one JSON value, null and bare numbers and strings included.
	template <class CharType>
	static bool Deserialize(const TSharedRef<TJsonReader<CharType>>& Reader, TSharedPtr<FJsonValue>& OutValue)
	{
		TSharedPtr<FJsonValue> Value;
		if (!JsonSerializerPrivate::Read(Reader, JsonSerializerPrivate::ERoot::AnyValue, Value))
		{
			return false;
		}
		OutValue = Value;
		return true;
	}

	template <class CharType, class PrintPolicy>
	static bool Serialize(const TSharedRef<FJsonObject>& Object, const TSharedRef<TJsonWriter<CharType, PrintPolicy>>& Writer, bool bCloseWriter = true)
	{
		JsonSerializerPrivate::WriteObject(*Object, *Writer);
		return !bCloseWriter || Writer->Close();
	}

	template <class CharType, class PrintPolicy>
	static bool Serialize(const TArray<TSharedPtr<FJsonValue>>& Array, const TSharedRef<TJsonWriter<CharType, PrintPolicy>>& Writer, bool bCloseWriter = true)
	{
		JsonSerializerPrivate::WriteArray(Array, *Writer);
		return !bCloseWriter || Writer->Close();
	}

	// Inside an object being written the value becomes a field named Identifier (even an empty
	// one); elsewhere an empty identifier writes the value alone.
	template <class CharType, class PrintPolicy>
	static bool Serialize(const TSharedPtr<FJsonValue>& Value, const FString& Identifier, const TSharedRef<TJsonWriter<CharType, PrintPolicy>>& Writer, bool bCloseWriter = true)
	{
		const bool bAsField = !Identifier.IsEmpty() || Writer->GetCurrentElementType() == EJson::Object;
		const FStringView Name(Identifier);
		JsonSerializerPrivate::WriteValue(Value, bAsField ? &Name : nullptr, *Writer);
		return !bCloseWriter || Writer->Close();
	}
};
