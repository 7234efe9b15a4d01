/*
 * Tests FJsonValue's kinds and conversions directly, without reading any text. The
 * anonymous-namespace helpers build one value of each kind. Tables of cases give, for each value,
 * its type, its string, number and boolean readings, and its integer readings for several target
 * types, with nullopt where a reading must fail. Each table is walked with the Try accessors,
 * which report failure, and the As accessors are checked to give empty results for another kind.
 */
#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace
{
	TSharedPtr<FJsonValue> String(const TCHAR* Text) { return MakeShared<FJsonValueString>(Text); }
	TSharedPtr<FJsonValue> Number(double Value) { return MakeShared<FJsonValueNumber>(Value); }
	TSharedPtr<FJsonValue> Boolean(bool bValue) { return MakeShared<FJsonValueBoolean>(bValue); }
	TSharedPtr<FJsonValue> Null() { return MakeShared<FJsonValueNull>(); }
	// The array holds one element, Number(1), so a real array (one item) can be told apart from an
	// empty fallback.
	TSharedPtr<FJsonValue> Array() { return MakeShared<FJsonValueArray>(TArray<TSharedPtr<FJsonValue>>{Number(1)}); }
	TSharedPtr<FJsonValue> Object() { return MakeShared<FJsonValueObject>(MakeShared<FJsonObject>()); }
}

TEST(FJsonValue, EachKindHasItsTypeAndOnlyNullIsNull)
{
	struct FCase
	{
		TSharedPtr<FJsonValue> Value;
		EJson Type;
	};
	const FCase Cases[] = {
		{String(TEXT("x")), EJson::String},
		{Number(1), EJson::Number},
		{Boolean(false), EJson::Boolean},
		{Null(), EJson::Null},
		{Array(), EJson::Array},
		{Object(), EJson::Object},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Case.Value->Type, Case.Type);
		EXPECT_EQ(Case.Value->IsNull(), Case.Type == EJson::Null);
	}
}

// The readings each kind gives, as the engine's values give them: a string reads as a number
// only when it is a plain decimal number (no exponent, no spaces), and as a boolean from the
// words true/yes/on/false/no/off or a leading integer; a number reads as its SanitizeFloat text
// without forced decimals and as true when non-zero; a boolean reads as 1/0 and "true"/"false";
// null, arrays and objects give no string, number or boolean.
TEST(FJsonValue, ReadingsAcrossKindsFollowTheEngine)
{
	struct FCase
	{
		TSharedPtr<FJsonValue> Value;
		std::optional<std::wstring> String;
		std::optional<double> Number;
		std::optional<bool> Bool;
	};
	// The boolean reading of a string comes from its leading integer: "1e3" and " 3" read as true
	// although they give no number, and "0" reads as false.
	const FCase Cases[] = {
		{String(TEXT("3.5")), L"3.5", 3.5, true},
		{String(TEXT("-12")), L"-12", -12.0, true},
		{String(TEXT("+7")), L"+7", 7.0, true},
		{String(TEXT("1e3")), L"1e3", std::nullopt, true},
		{String(TEXT(" 3")), L" 3", std::nullopt, true},
		{String(TEXT("abc")), L"abc", std::nullopt, false},
		{String(TEXT("")), L"", std::nullopt, false},
		{String(TEXT("Yes")), L"Yes", std::nullopt, true},
		{String(TEXT("OFF")), L"OFF", std::nullopt, false},
		{String(TEXT("0")), L"0", 0.0, false},
		{Number(3), L"3", 3.0, true},
		{Number(2.5), L"2.5", 2.5, true},
		{Number(-0.125), L"-0.125", -0.125, true},
		{Number(0), L"0", 0.0, false},
		{Boolean(true), L"true", 1.0, true},
		{Boolean(false), L"false", 0.0, false},
		{Null(), std::nullopt, std::nullopt, std::nullopt},
		{Array(), std::nullopt, std::nullopt, std::nullopt},
		{Object(), std::nullopt, std::nullopt, std::nullopt},
	};
	for (const FCase& Case : Cases)
	{
		FString Text;
		// Value starts at -99, away from every expected number, so a match can only come from the
		// read itself.
		double Value = -99.0;
		bool bValue = false;
		// AsString gives each case its label for failure messages.
		const std::wstring Label = Case.Value->AsString().GetStdString();
		ASSERT_EQ(Case.Value->TryGetString(Text), Case.String.has_value()) << Label;
		if (Case.String)
		{
			EXPECT_EQ(Text.GetStdString(), *Case.String);
		}
		ASSERT_EQ(Case.Value->TryGetNumber(Value), Case.Number.has_value()) << Label;
		if (Case.Number)
		{
			EXPECT_EQ(Value, *Case.Number) << Label;
		}
		ASSERT_EQ(Case.Value->TryGetBool(bValue), Case.Bool.has_value()) << Label;
		if (Case.Bool)
		{
			EXPECT_EQ(bValue, *Case.Bool) << Label;
		}
	}
}

// Integer readings check the range on the number as it is, then round half away from zero.
TEST(FJsonValue, IntegerReadingsRoundAndRefuseNumbersOutsideTheType)
{
	struct FCase
	{
		TSharedPtr<FJsonValue> Value;
		std::optional<int32> Int32;
		std::optional<uint32> UInt32;
		std::optional<int64> Int64;
	};
	// 2147483647.6 exceeds int32's maximum before rounding, so int32 refuses it while uint32 and
	// int64 round it to 2147483648; -0.3 rounds to 0 for signed types, but uint32 refuses it
	// because the range check sees the negative source.
	const FCase Cases[] = {
		{Number(2.4), 2, 2u, 2},
		{Number(2.5), 3, 3u, 3},
		{Number(-2.5), -3, std::nullopt, -3},
		{Number(-0.3), 0, std::nullopt, 0},
		{Number(2147483647.0), 2147483647, 2147483647u, 2147483647},
		{Number(2147483647.6), std::nullopt, 2147483648u, 2147483648LL},
		{Number(-2147483648.0), -2147483647 - 1, std::nullopt, -2147483648LL},
		{Number(4294967295.0), std::nullopt, 4294967295u, 4294967295LL},
		{Number(4294967296.0), std::nullopt, std::nullopt, 4294967296LL},
		{Number(9007199254740993.0), std::nullopt, std::nullopt, 9007199254740992LL},
		{Number(9223372036854775808.0), std::nullopt, std::nullopt, std::nullopt},
		{Number(-9223372036854775808.0), std::nullopt, std::nullopt, std::numeric_limits<int64>::min()},
		{Number(std::nan("")), std::nullopt, std::nullopt, std::nullopt},
		{Number(std::numeric_limits<double>::infinity()), std::nullopt, std::nullopt, std::nullopt},
		{String(TEXT("7.5")), 8, 8u, 8},
		{Boolean(true), 1, 1u, 1},
		{String(TEXT("sept")), std::nullopt, std::nullopt, std::nullopt},
		{Null(), std::nullopt, std::nullopt, std::nullopt},
	};
	for (const FCase& Case : Cases)
	{
		// Source serves only as a label in failure messages; for a string that is not a number
		// AsNumber gives 0.
		const double Source = Case.Value->AsNumber();
		int32 Int32 = 0;
		uint32 UInt32 = 0;
		int64 Int64 = 0;
		ASSERT_EQ(Case.Value->TryGetNumber(Int32), Case.Int32.has_value()) << Source;
		if (Case.Int32)
		{
			EXPECT_EQ(Int32, *Case.Int32) << Source;
		}
		ASSERT_EQ(Case.Value->TryGetNumber(UInt32), Case.UInt32.has_value()) << Source;
		if (Case.UInt32)
		{
			EXPECT_EQ(UInt32, *Case.UInt32) << Source;
		}
		ASSERT_EQ(Case.Value->TryGetNumber(Int64), Case.Int64.has_value()) << Source;
		if (Case.Int64)
		{
			EXPECT_EQ(Int64, *Case.Int64) << Source;
		}
	}

	float Single = 0.0f;
	// A float reading is not range-checked: 1e300 becomes positive infinity rather than failing,
	// whereas uint8 refuses 256 and takes 255.
	EXPECT_TRUE(Number(1e300)->TryGetNumber(Single));
	EXPECT_TRUE(std::isinf(Single) && Single > 0.0f);
	uint8 Byte = 0;
	EXPECT_FALSE(Number(256)->TryGetNumber(Byte));
	EXPECT_TRUE(Number(255)->TryGetNumber(Byte));
	EXPECT_EQ(Byte, 255);
}

TEST(FJsonValue, AsAccessorsGiveEmptyResultsForAnotherKind)
{
	// The As accessors never fail; for another kind they fall back to an empty string, 0, false,
	// an empty array or a null object pointer.
	EXPECT_TRUE(Array()->AsString().IsEmpty());
	EXPECT_EQ(String(TEXT("x"))->AsNumber(), 0.0);
	EXPECT_FALSE(Null()->AsBool());
	EXPECT_TRUE(Number(4)->AsArray().IsEmpty());
	EXPECT_FALSE(String(TEXT("x"))->AsObject().IsValid());
	EXPECT_EQ(Array()->AsArray().Num(), 1);
	EXPECT_TRUE(Object()->AsObject().IsValid());

	// TryGetArray gives a pointer into the value's own array, so adding through it changes what
	// AsArray returns later: one item becomes two.
	TArray<TSharedPtr<FJsonValue>>* Items = nullptr;
	TSharedPtr<FJsonValue> List = Array();
	ASSERT_TRUE(List->TryGetArray(Items));
	Items->Add(Number(2));
	EXPECT_EQ(List->AsArray().Num(), 2);
}
