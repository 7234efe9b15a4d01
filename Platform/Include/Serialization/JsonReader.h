/*
 * Keeps a JSON text in an FString it owns until something reads it through GetSourceText, and
 * stores the error message that reading sets. Create and the factory wrap construction in a shared
 * reference.
 */
#pragma once

#include "CoreMinimal.h"
#include <type_traits>

// A JSON text waiting to be read by FJsonSerializer::Deserialize, which records why a reading failed.
template <class CharType = TCHAR>
class TJsonReader
{
	static_assert(std::is_same_v<CharType, TCHAR>, "JSON is read from FString text only");

public:
	static TSharedRef<TJsonReader> Create(const FString& JsonString) { return MakeShared<TJsonReader>(JsonString); }
	static TSharedRef<TJsonReader> Create(FString&& JsonString) { return MakeShared<TJsonReader>(std::move(JsonString)); }

	explicit TJsonReader(const FString& JsonString) : Text(JsonString) {}
	// The string's characters are taken over by moving it, without copying them.
	explicit TJsonReader(FString&& JsonString) : Text(std::move(JsonString)) {}

	// Empty until a reading fails.
	const FString& GetErrorMessage() const { return ErrorMessage; }

	// The reference stays valid only as long as this reader lives.
	const FString& GetSourceText() const { return Text; }
	// Replaces any earlier message; setting an empty one makes GetErrorMessage report no failure
	// again.
	void SetErrorMessage(const FString& Message) { ErrorMessage = Message; }

private:
	FString Text;
	FString ErrorMessage;
};

template <class CharType = TCHAR>
class TJsonReaderFactory
{
public:
	static TSharedRef<TJsonReader<CharType>> Create(const FString& JsonString) { return TJsonReader<CharType>::Create(JsonString); }
	static TSharedRef<TJsonReader<CharType>> Create(FString&& JsonString) { return TJsonReader<CharType>::Create(std::move(JsonString)); }
};
