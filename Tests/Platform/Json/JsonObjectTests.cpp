/*
 * Checks FJsonObject's field table through its public accessors. Field names match without regard
 * to letter case, while each field keeps its first spelling and its insertion place. The Try
 * accessors read a field through its value's conversions and report failure. The plain Get
 * accessors give empty defaults instead of failing. Objects are built either with the setters or
 * by reading JSON text through JsonTest::ReadObject, and are inspected through Values and KeysOf,
 * which list fields in their stored order.
 */
#include "JsonTestSupport.h"

#include <gtest/gtest.h>

#include <optional>

using JsonTest::KeysOf;
using JsonTest::ReadObject;

// A later set whose name differs only in case must update the existing field, not add a new one
// and not rename it.
TEST(FJsonObject, FieldNamesIgnoreCaseAndKeepTheirFirstPlace)
{
	FJsonObject Object;
	Object.SetStringField(TEXT("Plan_B"), TEXT("b"));
	Object.SetNumberField(TEXT("plan_a"), 1);
	// Only the value changes here, from string to boolean: the entry keeps Plan_B as its key and
	// its place before plan_a, which the key checks below rely on.
	Object.SetBoolField(TEXT("PLAN_B"), true);

	EXPECT_EQ(Object.Values.Num(), 2);
	EXPECT_TRUE(Object.HasField(TEXT("PLAN_A")));
	EXPECT_TRUE(Object.HasTypedField<EJson::Boolean>(TEXT("plan_b")));
	// The string value was replaced, so a String type check fails even though the name still
	// matches.
	EXPECT_FALSE(Object.HasTypedField<EJson::String>(TEXT("plan_b")));
	const TArray<FString> Keys = KeysOf(Object);
	ASSERT_EQ(Keys.Num(), 2);
	EXPECT_EQ(Keys[0].GetStdString(), L"Plan_B");
	EXPECT_EQ(Keys[1].GetStdString(), L"plan_a");

	// Removal also matches names without regard to case, so Plan_b removes the entry stored as
	// Plan_B.
	Object.RemoveField(TEXT("Plan_b"));
	EXPECT_FALSE(Object.HasField(TEXT("Plan_B")));
	EXPECT_EQ(Object.Values.Num(), 1);
}

// Field names are asked for as views of any text: a literal, an FString, another object's key.
// Small objects are searched in order and larger ones through an index; both find the same.
TEST(FJsonObject, FieldsAreFoundAndRemovedByAViewInAnyLetterCase)
{
	// Each check runs once for a small object and once for a larger one, so both lookup paths
	// described above must give the same answers.
	for (const int32 Count : {3, 20})
	{
		FJsonObject Object;
		FJsonObject Other;
		for (int32 Number = 0; Number < Count; ++Number)
		{
			Object.SetNumberField(FString::Printf(TEXT("Plan_%d"), Number), Number);
			Other.SetBoolField(FString::Printf(TEXT("PLAN_%d"), Number), true);
		}
		// Other's keys are upper-case spellings of Object's names; each is used as a view and as
		// an FString to find the matching field in Object.
		for (const auto& Field : Other.Values)
		{
			double Number = -1.0;
			EXPECT_TRUE(Object.TryGetNumberField(Field.Key.ToView(), Number)) << Count;
			EXPECT_TRUE(Object.HasTypedField<EJson::Number>(Field.Key)) << Count;
		}
		EXPECT_EQ(Object.GetIntegerField(TEXT("plan_2")), 2) << Count;
		// The name is one past the last number set (plan_3 or plan_20), so the lookup must miss.
		EXPECT_FALSE(Object.HasField(FString::Printf(TEXT("plan_%d"), Count))) << Count;

		Object.RemoveField(TEXT("PLAN_1"));
		EXPECT_FALSE(Object.HasField(TEXT("Plan_1"))) << Count;
		// The remaining fields keep their order after a removal, so index 1 now holds Plan_2
		// (Plan_0, Plan_2, ...).
		EXPECT_EQ(Object.Values.Num(), Count - 1) << Count;
		EXPECT_EQ(KeysOf(Object)[1], FString(TEXT("Plan_2"))) << Count;
		// FString's default comparison ignores case, so this case-sensitive check is what proves
		// the stored key kept its original spelling.
		EXPECT_TRUE(KeysOf(Object)[1].Equals(TEXT("Plan_2"), ESearchCase::CaseSensitive)) << Count;
	}
}

// A field reads as a number through its value's own reading: numbers as they are, a string
// holding a plain decimal number through that number, booleans as 1 or 0; null, arrays,
// objects, other strings and missing fields fail (NombreChamp then uses its default).
TEST(FJsonObject, TryGetNumberFieldUsesTheValueConversions)
{
	const TSharedPtr<FJsonObject> Reply = ReadObject(TEXT(R"({"n": 42.5, "s": "-7.25", "e": "1e3", "w": "4 2", "t": true, "f": false, "z": null, "a": [1], "o": {"n": 1}})"));
	ASSERT_TRUE(Reply.IsValid());
	struct FCase
	{
		const TCHAR* Key;
		std::optional<double> Expected;
	};
	const FCase Cases[] = {
		{TEXT("n"), 42.5},
		{TEXT("N"), 42.5},
		{TEXT("s"), -7.25},
		{TEXT("e"), std::nullopt},
		{TEXT("w"), std::nullopt},
		{TEXT("t"), 1.0},
		{TEXT("f"), 0.0},
		{TEXT("z"), std::nullopt},
		{TEXT("a"), std::nullopt},
		{TEXT("o"), std::nullopt},
		{TEXT("absent"), std::nullopt},
	};
	for (const FCase& Case : Cases)
	{
		// Number starts at -1, and value_or(-1.0) compares against that same value, so each
		// failing case also shows the read left the output untouched.
		double Number = -1.0;
		ASSERT_EQ(Reply->TryGetNumberField(Case.Key, Number), Case.Expected.has_value()) << Case.Key;
		EXPECT_EQ(Number, Case.Expected.value_or(-1.0)) << Case.Key;
	}

	// Integer overloads round the double rather than truncating it: 42.5 gives 43 and -7.25 gives
	// -7.
	int32 Whole = 0;
	EXPECT_TRUE(Reply->TryGetNumberField(TEXT("n"), Whole));
	EXPECT_EQ(Whole, 43);
	int64 Large = 0;
	EXPECT_TRUE(Reply->TryGetNumberField(TEXT("s"), Large));
	EXPECT_EQ(Large, -7);
	// -7.25 lies outside uint32's range, so this read fails.
	uint32 Unsigned = 5;
	EXPECT_FALSE(Reply->TryGetNumberField(TEXT("s"), Unsigned));
}

// A field reads as a string when it is a string, a number (its SanitizeFloat text without
// forced decimals) or a boolean ("true"/"false"); null, arrays and objects fail.
TEST(FJsonObject, TryGetStringFieldTurnsNumbersAndBooleansIntoText)
{
	const TSharedPtr<FJsonObject> Reply = ReadObject(TEXT(R"({"s": "Prêt", "e": "", "i": 3, "d": 2.5, "b": false, "z": null, "a": [], "o": {}})"));
	ASSERT_TRUE(Reply.IsValid());
	struct FCase
	{
		const TCHAR* Key;
		std::optional<std::wstring> Expected;
	};
	const FCase Cases[] = {
		{TEXT("s"), L"Prêt"},
		{TEXT("e"), L""},
		{TEXT("i"), L"3"},
		{TEXT("d"), L"2.5"},
		{TEXT("b"), L"false"},
		{TEXT("z"), std::nullopt},
		{TEXT("a"), std::nullopt},
		{TEXT("o"), std::nullopt},
		{TEXT("absent"), std::nullopt},
	};
	for (const FCase& Case : Cases)
	{
		// Text starts non-empty so that the empty-string case shows the read really wrote an empty
		// string.
		FString Text = TEXT("unchanged");
		ASSERT_EQ(Reply->TryGetStringField(Case.Key, Text), Case.Expected.has_value()) << Case.Key;
		// Failing cases check only the return value; what Text holds afterwards is not asserted.
		if (Case.Expected)
		{
			EXPECT_EQ(Text.GetStdString(), *Case.Expected);
		}
	}
}

// A boolean read accepts a number but not null or an array, while the array and object reads
// accept only their own kind.
TEST(FJsonObject, TryGetBoolArrayAndObjectFieldsReadOnlyTheirKinds)
{
	const TSharedPtr<FJsonObject> Reply = ReadObject(TEXT(R"({"connecte": true, "n": 0, "jobs": [{"index": 1}, 2], "session": {"cartes": 2}, "vide": null})"));
	ASSERT_TRUE(Reply.IsValid());

	bool bConnected = false;
	// Connecte with a capital finds connecte because field names ignore case.
	EXPECT_TRUE(Reply->TryGetBoolField(TEXT("Connecte"), bConnected));
	EXPECT_TRUE(bConnected);
	bool bNumber = true;
	// bNumber starts true so that reading 0 as false is visible in the result.
	EXPECT_TRUE(Reply->TryGetBoolField(TEXT("n"), bNumber));
	EXPECT_FALSE(bNumber);
	EXPECT_FALSE(Reply->TryGetBoolField(TEXT("vide"), bNumber));
	EXPECT_FALSE(Reply->TryGetBoolField(TEXT("jobs"), bNumber));

	const TArray<TSharedPtr<FJsonValue>>* Jobs = nullptr;
	ASSERT_TRUE(Reply->TryGetArrayField(TEXT("jobs"), Jobs));
	ASSERT_EQ(Jobs->Num(), 2);
	// The array mixes kinds, an object and a bare number, and each item is read through its own
	// accessor.
	EXPECT_EQ((*Jobs)[0]->AsObject()->GetIntegerField(TEXT("index")), 1);
	EXPECT_EQ((*Jobs)[1]->AsNumber(), 2.0);
	EXPECT_FALSE(Reply->TryGetArrayField(TEXT("session"), Jobs));
	EXPECT_FALSE(Reply->TryGetArrayField(TEXT("vide"), Jobs));

	// TryGetObjectField gives a pointer to the stored shared pointer, so it is dereferenced once
	// to reach the object.
	const TSharedPtr<FJsonObject>* Session = nullptr;
	ASSERT_TRUE(Reply->TryGetObjectField(TEXT("session"), Session));
	EXPECT_EQ((*Session)->GetNumberField(TEXT("cartes")), 2.0);
	EXPECT_FALSE(Reply->TryGetObjectField(TEXT("jobs"), Session));
	EXPECT_FALSE(Reply->TryGetObjectField(TEXT("absent"), Session));
}

// The plain accessors never fail: a missing field or one of another kind gives 0, "", false,
// an empty array or an empty object pointer, and GetIntegerField truncates towards zero.
TEST(FJsonObject, PlainAccessorsGiveEmptyResultsForMissingFields)
{
	const TSharedPtr<FJsonObject> Command = ReadObject(TEXT(R"({"id": 7, "f": -1.9, "x": 2.9, "t": "clic", "s": 12, "big": 1e12, "actions": "none"})"));
	ASSERT_TRUE(Command.IsValid());

	EXPECT_EQ(Command->GetNumberField(TEXT("id")), 7.0);
	EXPECT_EQ(Command->GetNumberField(TEXT("absent")), 0.0);
	EXPECT_EQ(Command->GetNumberField(TEXT("t")), 0.0);
	// -1.9 truncates to -1, not down to -2, and 2.9 gives 2.
	EXPECT_EQ(Command->GetIntegerField(TEXT("f")), -1);
	EXPECT_EQ(Command->GetIntegerField(TEXT("x")), 2);
	// 1e12 is above int32's maximum, so the result is clamped to 2147483647 rather than wrapped.
	EXPECT_EQ(Command->GetIntegerField(TEXT("big")), 2147483647);
	EXPECT_EQ(Command->GetStringField(TEXT("T")).GetStdString(), L"clic");
	// GetStringField reads a number as text, so 12 comes back as "12".
	EXPECT_EQ(Command->GetStringField(TEXT("s")).GetStdString(), L"12");
	EXPECT_TRUE(Command->GetStringField(TEXT("absent")).IsEmpty());
	EXPECT_FALSE(Command->GetBoolField(TEXT("absent")));
	// actions holds a string, so both the array read and the object read fall back to empty
	// results.
	EXPECT_TRUE(Command->GetArrayField(TEXT("actions")).IsEmpty());
	EXPECT_FALSE(Command->GetObjectField(TEXT("actions")).IsValid());
}

TEST(FJsonObject, SettersStoreValuesThatReadBack)
{
	TSharedRef<FJsonObject> Inner = MakeShared<FJsonObject>();
	Inner->SetNumberField(TEXT("px_l"), 800);

	FJsonObject Object;
	Object.SetArrayField(TEXT("liste"), {MakeShared<FJsonValueString>(TEXT("a")), MakeShared<FJsonValueNumber>(2)});
	Object.SetObjectField(TEXT("fenetre"), Inner);
	// Setting an object field to nullptr stores a Null value, so the field exists with type Null
	// rather than being absent.
	Object.SetObjectField(TEXT("rien"), nullptr);
	Object.SetField(TEXT("brut"), MakeShared<FJsonValueBoolean>(true));

	EXPECT_EQ(Object.GetArrayField(TEXT("liste")).Num(), 2);
	// The stored shared object itself comes back, compared by pointer.
	EXPECT_EQ(Object.GetObjectField(TEXT("fenetre")), Inner);
	EXPECT_TRUE(Object.HasTypedField<EJson::Null>(TEXT("rien")));
	EXPECT_TRUE(Object.HasField(TEXT("rien")));
	EXPECT_TRUE(Object.GetBoolField(TEXT("brut")));
	// TryGetField returns the stored value pointer, or an invalid pointer when no field has that
	// name.
	EXPECT_EQ(Object.TryGetField(TEXT("brut"))->Type, EJson::Boolean);
	EXPECT_FALSE(Object.TryGetField(TEXT("absent")).IsValid());
}
