#include "Serialization/JsonSerializer.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <vector>

namespace JsonSerializerPrivate
{
	namespace
	{
		using FJson = nlohmann::json;

		FString FromUtf8(const std::string& Bytes)
		{
			return FString(StringConvPrivate::FromUtf8(Bytes.data(), static_cast<int32>(Bytes.size())));
		}

		// Builds the engine's values straight from nlohmann's parse events. nlohmann's event
		// parser keeps its own nesting on the heap, and the depth limit here keeps the tree
		// shallow enough to be destroyed without running out of stack.
		class FTreeBuilder
		{
		public:
			TSharedPtr<FJsonValue> Root;
			FString Error;

			bool null() { return Add(MakeShared<FJsonValueNull>()); }
			bool boolean(bool bValue) { return Add(MakeShared<FJsonValueBoolean>(bValue)); }
			bool number_integer(FJson::number_integer_t Number) { return Add(MakeShared<FJsonValueNumber>(static_cast<double>(Number))); }
			bool number_unsigned(FJson::number_unsigned_t Number) { return Add(MakeShared<FJsonValueNumber>(static_cast<double>(Number))); }
			bool number_float(FJson::number_float_t Number, const FJson::string_t& Text)
			{
				if (!std::isfinite(Number))
				{
					Error = FString(TEXT("number out of range: ")) + FromUtf8(Text);
					return false;
				}
				return Add(MakeShared<FJsonValueNumber>(Number));
			}
			bool string(FJson::string_t& Text) { return Add(MakeShared<FJsonValueString>(FromUtf8(Text))); }
			bool binary(FJson::binary_t&) { return false; }

			bool start_object(std::size_t)
			{
				if (!Enter())
				{
					return false;
				}
				Frames.back().Object = MakeShared<FJsonObject>();
				return true;
			}
			bool key(FJson::string_t& Text)
			{
				Frames.back().Key = FromUtf8(Text);
				return true;
			}
			bool end_object()
			{
				TSharedPtr<FJsonObject> Object = std::move(Frames.back().Object);
				Frames.pop_back();
				return Add(MakeShared<FJsonValueObject>(std::move(Object)));
			}

			bool start_array(std::size_t)
			{
				return Enter();
			}
			bool end_array()
			{
				TArray<TSharedPtr<FJsonValue>> Items = std::move(Frames.back().Items);
				Frames.pop_back();
				return Add(MakeShared<FJsonValueArray>(std::move(Items)));
			}

			bool parse_error(std::size_t, const std::string&, const FJson::exception& Exception)
			{
				Error = FromUtf8(Exception.what());
				return false;
			}

		private:
			// An object (Object set) or an array being filled.
			struct FFrame
			{
				TSharedPtr<FJsonObject> Object;
				FString Key;
				TArray<TSharedPtr<FJsonValue>> Items;
			};

			bool Enter()
			{
				if (Frames.size() >= static_cast<std::size_t>(MaxDepth))
				{
					Error = FString::Printf(TEXT("objects and arrays nested deeper than %d levels"), MaxDepth);
					return false;
				}
				Frames.emplace_back();
				return true;
			}

			bool Add(const TSharedPtr<FJsonValue>& Value)
			{
				if (Frames.empty())
				{
					Root = Value;
				}
				else if (Frames.back().Object.IsValid())
				{
					// A repeated key replaces the earlier value where it stood.
					Frames.back().Object->Values.Add(std::move(Frames.back().Key), TSharedPtr<FJsonValue>(Value));
				}
				else
				{
					Frames.back().Items.Add(Value);
				}
				return true;
			}

			std::vector<FFrame> Frames;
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
	}

	namespace
	{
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
				const char* Begin = Bytes ? Bytes : Empty;
				FTreeBuilder Builder;
				const bool bParsed = FJson::sax_parse(Begin, Begin + Count, &Builder);
				if (!bParsed || !Builder.Root.IsValid())
				{
					OutError = Builder.Error.IsEmpty() ? FString(TEXT("invalid JSON text")) : Builder.Error;
					return false;
				}
				if (!IsRootAsked(*Builder.Root, Root))
				{
					OutError = FString(Root == ERoot::Object ? TEXT("the text is not a JSON object") : TEXT("the text is not a JSON array"));
					return false;
				}
				OutValue = Builder.Root;
				return true;
			}
			catch (const std::exception& Exception)
			{
				OutError = FromUtf8(Exception.what());
			}
			catch (...)
			{
				OutError = FString(TEXT("invalid JSON text"));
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
			OutError = FromUtf8(Exception.what());
			return false;
		}
		return ParseBytes(Bytes.data(), Bytes.size(), Root, OutValue, OutError);
	}

	bool Parse(const UTF8CHAR* Bytes, int32 Length, ERoot Root, TSharedPtr<FJsonValue>& OutValue, FString& OutError)
	{
		const std::size_t Count = Bytes && Length > 0 ? static_cast<std::size_t>(Length) : 0;
		// Read where they are unless converting them to TCHAR text would change them or could
		// make them too long: then the text read is that conversion, as it always was.
		if (Length > MaxTextLength || !IsWholeUtf8(reinterpret_cast<const unsigned char*>(Bytes), Count))
		{
			const std::wstring Text = StringConvPrivate::FromUtf8(Bytes, static_cast<int32>(Count));
			return Parse(Text.data(), static_cast<int32>(Text.size()), Root, OutValue, OutError);
		}
		OutError.Empty();
		return ParseBytes(reinterpret_cast<const char*>(Bytes), Count, Root, OutValue, OutError);
	}
}
