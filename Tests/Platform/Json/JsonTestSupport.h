/*
 * Helpers shared by the JSON tests. ReadObject turns text into an object, or null when the read
 * fails, and KeysOf lists field names in their stored order as FStrings. Pretty and Condensed
 * write an object back to text with the default or the condensed print policy. LoadFixture reads a
 * fixture file's bytes and converts them from UTF-8. The tests compare read results through
 * Condensed text and field order through KeysOf.
 */
#pragma once

#include "CoreMinimal.h"
#include "Policies/CondensedJsonPrintPolicy.h"
#include "Serialization/JsonSerializer.h"

#include <fstream>
#include <iterator>
#include <string>

namespace JsonTest
{
	inline TSharedPtr<FJsonObject> ReadObject(const FString& Text)
	{
		TSharedPtr<FJsonObject> Object;
		return FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(Text), Object) ? Object : nullptr;
	}

	// The field names in their order, as texts.
	inline TArray<FString> KeysOf(const FJsonObject& Object)
	{
		TArray<FString> Keys;
		for (const auto& Field : Object.Values)
		{
			Keys.Add(FString(Field.Key.ToView()));
		}
		return Keys;
	}

	inline FString Pretty(const TSharedRef<FJsonObject>& Object)
	{
		FString Text;
		FJsonSerializer::Serialize(Object, TJsonWriterFactory<>::Create(&Text));
		return Text;
	}

	inline FString Condensed(const TSharedRef<FJsonObject>& Object)
	{
		FString Text;
		FJsonSerializer::Serialize(Object, TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>::Create(&Text));
		return Text;
	}

	// A file of the Fixtures folder beside these tests, read as UTF-8.
	inline FString LoadFixture(const char* Name)
	{
		// The file is opened in binary mode so that its bytes reach the UTF-8 conversion
		// unchanged.
		std::ifstream File(std::string(FARLUME_JSON_FIXTURES) + "/" + Name, std::ios::binary);
		const std::string Bytes((std::istreambuf_iterator<char>(File)), std::istreambuf_iterator<char>());
		const FUTF8ToTCHAR Text(Bytes.data(), static_cast<int32>(Bytes.size()));
		return FString::ConstructFromPtrSize(Text.Get(), Text.Length());
	}
}
