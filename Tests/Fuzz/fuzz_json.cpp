// Fuzz target of the JSON reader: any bytes, taken as UTF-8, must read or fail cleanly, the
// three readings must agree, and whatever reads must write and read again to the same text.

#include "CoreMinimal.h"
#include "Policies/CondensedJsonPrintPolicy.h"
#include "Serialization/JsonSerializer.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace
{
	// Aborts instead of returning, so the fuzzer records the input as a crash; the message names
	// the property that failed.
	void Require(bool bCondition, const char* What)
	{
		if (!bCondition)
		{
			std::fprintf(stderr, "JSON property broken: %s\n", What);
			std::abort();
		}
	}

	// Writes the value with the condensed print policy. This text is the reference form that the
	// round-trip checks below compare against.
	FString Condensed(const TSharedPtr<FJsonValue>& Value)
	{
		FString Text;
		FJsonSerializer::Serialize(Value, FString(), TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>::Create(&Text));
		return Text;
	}

	// Uses the writer factory's default print policy. Its text differs from the condensed one in
	// layout only, so it must read back to the same value.
	FString Pretty(const TSharedPtr<FJsonValue>& Value)
	{
		FString Text;
		FJsonSerializer::Serialize(Value, FString(), TJsonWriterFactory<>::Create(&Text));
		return Text;
	}

	// Calls every typed getter on every field, whatever the field's real type, so that reads of
	// the wrong type run too. The results are thrown away; the only property checked is that a key
	// taken from the object's own map is found again.
	void ReadEveryField(const FJsonObject& Object)
	{
		for (const auto& Field : Object.Values)
		{
			FString Text;
			double Number = 0.0;
			int32 Whole = 0;
			uint32 Unsigned = 0;
			int64 Large = 0;
			bool bFlag = false;
			const TArray<TSharedPtr<FJsonValue>>* Array = nullptr;
			const TSharedPtr<FJsonObject>* Child = nullptr;
			Object.TryGetStringField(Field.Key, Text);
			Object.TryGetNumberField(Field.Key, Number);
			Object.TryGetNumberField(Field.Key, Whole);
			Object.TryGetNumberField(Field.Key, Unsigned);
			Object.TryGetNumberField(Field.Key, Large);
			Object.TryGetBoolField(Field.Key, bFlag);
			Object.TryGetArrayField(Field.Key, Array);
			Object.TryGetObjectField(Field.Key, Child);
			Object.GetIntegerField(Field.Key);
			Require(Object.HasField(Field.Key), "a listed field is found");
		}
	}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	// Inputs over 1u << 20 = 1048576 bytes are skipped. This keeps each run short and lets Size
	// fit the int32 cast below.
	if (Size > (1u << 20))
	{
		return 0;
	}
	const FUTF8ToTCHAR Converted(reinterpret_cast<const ANSICHAR*>(Data), static_cast<int32>(Size));
	const FString Text = FString::ConstructFromPtrSize(Converted.Get(), Converted.Length());

	TSharedPtr<FJsonValue> Value;
	TSharedPtr<FJsonObject> Object;
	TArray<TSharedPtr<FJsonValue>> Array;
	// The same text is read three times, once per kind of result: any value, an object, an array.
	// The two checks below tie the three readings together.
	const bool bValue = FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(Text), Value);
	const bool bObject = FJsonSerializer::Deserialize(TJsonReaderFactory<TCHAR>::Create(Text), Object);
	const bool bArray = FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(Text), Array);

	// The object reading must succeed exactly when the value reading gives an object. The && keeps
	// Value from being dereferenced when the value reading failed.
	Require(bObject == (bValue && Value->Type == EJson::Object), "the object reading agrees with the value reading");
	Require(bArray == (bValue && Value->Type == EJson::Array), "the array reading agrees with the value reading");
	if (!bValue)
	{
		return 0;
	}
	if (bObject)
	{
		ReadEveryField(*Object);
	}

	// Reads its own output and writes it again: the condensed text must be a fixed point after one
	// write, so a writer/reader mismatch shows up as unequal text.
	const FString First = Condensed(Value);
	TSharedPtr<FJsonValue> Again;
	Require(FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(First), Again), "written text reads again");
	Require(Condensed(Again).Equals(First, ESearchCase::CaseSensitive), "condensed text is stable");

	const FString PrettyText = Pretty(Value);
	TSharedPtr<FJsonValue> FromPretty;
	Require(FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(PrettyText), FromPretty), "pretty text reads again");
	// Comparing the condensed forms ignores the pretty layout and checks that both texts hold one
	// value.
	Require(Condensed(FromPretty).Equals(First, ESearchCase::CaseSensitive), "pretty and condensed texts hold the same value");
	return 0;
}
