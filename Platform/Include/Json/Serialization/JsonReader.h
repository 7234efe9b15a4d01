#pragma once

#include "Containers/StringView.h"
#include "CoreMinimal.h"
#include <type_traits>

// A JSON text waiting to be read by FJsonSerializer::Deserialize, which records why a reading
// failed. The text is TCHAR (an FString it owns, or a view) or UTF-8 bytes (a view); a view's
// characters must outlive the reader.
template <class CharType = TCHAR>
class TJsonReader
{
	static_assert(std::is_same_v<CharType, TCHAR> || std::is_same_v<CharType, UTF8CHAR>, "JSON is read from TCHAR or UTF-8 text only");

public:
	static TSharedRef<TJsonReader> Create(const FString& JsonString) requires std::is_same_v<CharType, TCHAR> { return MakeShared<TJsonReader>(JsonString); }
	static TSharedRef<TJsonReader> Create(FString&& JsonString) requires std::is_same_v<CharType, TCHAR> { return MakeShared<TJsonReader>(std::move(JsonString)); }

	explicit TJsonReader(const FString& JsonString) requires std::is_same_v<CharType, TCHAR>
		: Owned(JsonString), Text(*Owned, Owned.Len())
	{}
	explicit TJsonReader(FString&& JsonString) requires std::is_same_v<CharType, TCHAR>
		: Owned(std::move(JsonString)), Text(*Owned, Owned.Len())
	{}
	explicit TJsonReader(TStringView<CharType> JsonString) : Text(JsonString) {}
	// The view may point into Owned.
	TJsonReader(const TJsonReader&) = delete;
	TJsonReader& operator=(const TJsonReader&) = delete;

	// Empty until a reading fails.
	const FString& GetErrorMessage() const { return ErrorMessage; }

	TStringView<CharType> GetSourceView() const { return Text; }
	void SetErrorMessage(const FString& Message) { ErrorMessage = Message; }

private:
	FString Owned;
	TStringView<CharType> Text;
	FString ErrorMessage;
};

template <class CharType = TCHAR>
class TJsonReaderFactory
{
public:
	static TSharedRef<TJsonReader<CharType>> Create(const FString& JsonString) requires std::is_same_v<CharType, TCHAR> { return TJsonReader<CharType>::Create(JsonString); }
	static TSharedRef<TJsonReader<CharType>> Create(FString&& JsonString) requires std::is_same_v<CharType, TCHAR> { return TJsonReader<CharType>::Create(std::move(JsonString)); }
	// Reads the characters where they are, without copying them.
	static TSharedRef<TJsonReader<CharType>> CreateFromView(TStringView<CharType> JsonString) { return MakeShared<TJsonReader<CharType>>(JsonString); }
};
