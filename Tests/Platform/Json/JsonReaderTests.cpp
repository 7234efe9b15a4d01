/*
 * Exercises FJsonSerializer::Deserialize on TCHAR text and on UTF-8 bytes. It covers which
 * top-level kinds each output form accepts, and strict rejection of malformed text with an error
 * message and an untouched output. It also covers escape and number decoding, repeated keys, and
 * the nesting and length limits. The anonymous-namespace helpers build the inputs: ReadAllWays
 * reads one text as an object, an array and a value, and Repeat and NestedArrays produce deep or
 * long texts. The UTF-8 tests read the same bytes once converted to TCHAR text and once directly,
 * and require both readers to agree.
 */
#include "JsonTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using JsonTest::ReadObject;

namespace
{
	// One flag for each output form ReadAllWays tries, true when that read succeeded.
	struct FReadings
	{
		bool bObject;
		bool bArray;
		bool bValue;
	};

	FReadings ReadAllWays(const FString& Text)
	{
		TSharedPtr<FJsonObject> Object;
		TArray<TSharedPtr<FJsonValue>> Array;
		TSharedPtr<FJsonValue> Value;
		// Each read gets its own reader over the same text, so the three results stay independent
		// of each other.
		return {
			FJsonSerializer::Deserialize(TJsonReaderFactory<TCHAR>::Create(Text), Object),
			FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(Text), Array),
			FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(Text), Value),
		};
	}

	FString Repeat(const TCHAR* Piece, int32 Count)
	{
		FString Text;
		for (int32 Index = 0; Index < Count; ++Index)
		{
			Text += Piece;
		}
		return Text;
	}

	FString NestedArrays(int32 Depth)
	{
		// Depth opening brackets followed by as many closing ones nest Depth arrays; Depth 2 gives
		// [[]].
		return Repeat(TEXT("["), Depth) + Repeat(TEXT("]"), Depth);
	}

	// The bytes of a literal, zero bytes inside it included.
	template <std::size_t Size>
	std::string AllBytes(const char (&Literal)[Size])
	{
		// Size counts the literal's terminating zero, so Size - 1 keeps every byte before it,
		// including zero bytes inside that a C-string constructor would stop at.
		return std::string(Literal, Size - 1);
	}
}

TEST(FJsonSerializer, ReadsAReplyWithEveryKindInItsKeyOrder)
{
	const TSharedPtr<FJsonObject> Reply = ReadObject(JsonTest::LoadFixture("jobs_reply.json"));
	ASSERT_TRUE(Reply.IsValid());

	const TArray<FString> Keys = JsonTest::KeysOf(*Reply);
	// Keys must come back in document order and with their exact letter case, so the comparison
	// below is case-sensitive.
	const TArray<FString> Expected = {TEXT("gpu_local"), TEXT("jobs"), TEXT("octets"), TEXT("ratio"), TEXT("options"), TEXT("erreur")};
	ASSERT_EQ(Keys.Num(), Expected.Num());
	for (int32 Index = 0; Index < Keys.Num(); ++Index)
	{
		EXPECT_TRUE(Keys[Index].Equals(Expected[Index], ESearchCase::CaseSensitive)) << Index;
	}

	EXPECT_EQ(Reply->GetStringField(TEXT("gpu_local")).GetStdString(), L"NVIDIA GeForce RTX 4070 \u2014 12 Go");
	// 123456789012 is beyond int32's range and must still be held exactly as a double.
	EXPECT_EQ(Reply->GetNumberField(TEXT("octets")), 123456789012.0);
	EXPECT_EQ(Reply->GetNumberField(TEXT("ratio")), 0.125);
	// An empty object reads as a valid pointer with no fields, not as a null pointer.
	EXPECT_TRUE(Reply->GetObjectField(TEXT("options"))->Values.IsEmpty());
	EXPECT_TRUE(Reply->HasTypedField<EJson::Null>(TEXT("erreur")));

	const TArray<TSharedPtr<FJsonValue>>& Jobs = Reply->GetArrayField(TEXT("jobs"));
	ASSERT_EQ(Jobs.Num(), 2);
	const TSharedPtr<FJsonObject>& First = Jobs[0]->AsObject();
	EXPECT_EQ(First->GetStringField(TEXT("nom")).GetStdString(), L"S\u00e9quence_Principale");
	EXPECT_EQ(First->GetStringField(TEXT("dossier_sortie")).GetStdString(), L"C:\\Projets\\D\u00e9mo\\Rendus");
	// GetStringField also turns numbers into text, so this check holds whether images is stored as
	// a number or as a string.
	EXPECT_EQ(First->GetArrayField(TEXT("plans"))[1]->AsObject()->GetStringField(TEXT("images")).GetStdString(), L"96");
	const TSharedPtr<FJsonObject>& Second = Jobs[1]->AsObject();
	EXPECT_EQ(Second->GetStringField(TEXT("nom")).GetStdString(), L"\u591c\u306e\u30b7\u30fc\u30f3");
	EXPECT_EQ(Second->GetStringField(TEXT("detail")).GetStdString(), L"3840 \u00d7 2160 \"4K\"");
	EXPECT_FALSE(Second->GetBoolField(TEXT("coche")));
}

TEST(FJsonSerializer, EachReadingAcceptsOnlyItsKindAtTheTop)
{
	struct FCase
	{
		const TCHAR* Text;
		FReadings Expected;
	};
	// Object reading accepts only a top-level object and array reading only a top-level array;
	// value reading takes any single value; empty or whitespace-only text fails all three.
	const FCase Cases[] = {
		{TEXT("{}"), {true, false, true}},
		{TEXT(" \r\n\t{\"a\": 1}\n"), {true, false, true}},
		{TEXT("[]"), {false, true, true}},
		{TEXT("[{}]"), {false, true, true}},
		{TEXT("null"), {false, false, true}},
		{TEXT("3"), {false, false, true}},
		{TEXT("\"texte\""), {false, false, true}},
		{TEXT("true"), {false, false, true}},
		{TEXT(""), {false, false, false}},
		{TEXT("   "), {false, false, false}},
	};
	for (const FCase& Case : Cases)
	{
		const FReadings Got = ReadAllWays(Case.Text);
		EXPECT_EQ(Got.bObject, Case.Expected.bObject) << Case.Text;
		EXPECT_EQ(Got.bArray, Case.Expected.bArray) << Case.Text;
		EXPECT_EQ(Got.bValue, Case.Expected.bValue) << Case.Text;
	}
}

// Strict JSON: anything else fails every reading, with a message, and leaves the output alone.
TEST(FJsonSerializer, InvalidTextFailsWithAMessage)
{
	// The cases cover structural errors, number forms outside JSON and out-of-range exponents, cut
	// literals, bad strings and escapes (unpaired or mismatched surrogate escapes, text cut after
	// a backslash), and comments.
	const TCHAR* const Cases[] = {
		TEXT("{"),
		TEXT("{\"a\": 1"),
		TEXT("{\"a\":}"),
		TEXT("{\"a\" 1}"),
		TEXT("{'a': 1}"),
		TEXT("{a: 1}"),
		TEXT("{\"a\": 1,}"),
		TEXT("[1, 2,]"),
		TEXT("{} {}"),
		TEXT("{}x"),
		TEXT("{\"a\": 01}"),
		TEXT("{\"a\": .5}"),
		TEXT("{\"a\": +1}"),
		TEXT("{\"a\": NaN}"),
		TEXT("{\"a\": Infinity}"),
		TEXT("{\"a\": 1e400}"),
		TEXT("{\"a\": -1e999}"),
		TEXT("{\"a\": tru}"),
		TEXT("{\"a\": \"open}"),
		TEXT("{\"a\": \"raw\nline\"}"),
		TEXT("{\"a\": \"\\x41\"}"),
		TEXT("{\"a\": \"\\uZZZZ\"}"),
		TEXT("{\"a\": \"\\uD800\"}"),
		TEXT("{\"a\": \"\\uDC00\"}"),
		TEXT("{\"a\": \"\\uD83D\\u0041\"}"),
		TEXT("{\"a\": \"\\uD83D\"}"),
		TEXT("{\"a\": \"\u00e9\\u12\"}"),
		TEXT("\"\u00e9\\"),
		TEXT("\"\\u00e9"),
		TEXT("\"\\"),
		TEXT("[\"\u00e9\\q\"]"),
		TEXT("/* note */ {}"),
		TEXT("{\"a\": 1} // note"),
	};
	for (const TCHAR* Text : Cases)
	{
		EXPECT_EQ(ReadAllWays(Text).bValue, false) << Text;
		// Object starts as a non-null pointer to Kept, so comparing the two afterwards shows a
		// failed read leaves the output as it was rather than resetting it.
		const TSharedPtr<FJsonObject> Kept = MakeShared<FJsonObject>();
		TSharedPtr<FJsonObject> Object = Kept;
		const TSharedRef<TJsonReader<>> Reader = TJsonReaderFactory<>::Create(Text);
		EXPECT_FALSE(FJsonSerializer::Deserialize(Reader, Object)) << Text;
		EXPECT_EQ(Object, Kept);
		// The reader is kept in a named variable so that its error message can still be read after
		// Deserialize returns.
		EXPECT_FALSE(Reader->GetErrorMessage().IsEmpty()) << Text;
	}
}

TEST(FJsonSerializer, EscapesAndCharactersBeyondAsciiAreDecoded)
{
	// The t field spells its characters with escapes, one character beyond the basic plane as a
	// surrogate pair, plus an escaped zero; brut holds the same first three characters as raw
	// text, so both paths must decode alike.
	const TSharedPtr<FJsonObject> Object = ReadObject(TEXT(R"({"t": "\u00e9\u65e5\uD83D\uDE00 \"q\" \\ \/ \b\f\n\r\t \u0000end", "brut": "é日😀"})"));
	ASSERT_TRUE(Object.IsValid());
	// The decoded zero sits inside the string, so the expected text is built by concatenation,
	// because a wide literal would end at the zero.
	const std::wstring Expected = std::wstring(L"\u00e9\u65e5\U0001F600 \"q\" \\ / \b\f\n\r\t ") + L'\0' + L"end";
	EXPECT_EQ(Object->GetStringField(TEXT("t")).GetStdString(), Expected);
	EXPECT_EQ(Object->GetStringField(TEXT("brut")).GetStdString(), L"\u00e9\u65e5\U0001F600");
}

TEST(FJsonSerializer, NumbersReadAsDoubles)
{
	struct FCase
	{
		const TCHAR* Text;
		double Expected;
	};
	// Inputs beyond a double's precision round rather than fail: 9007199254740993 becomes
	// 9007199254740992, integers past 64 bits and long fractions round to the nearest double, and
	// -1e-400 underflows to negative zero, while the 1e400 of the invalid cases overflows and
	// fails.
	const FCase Cases[] = {
		{TEXT("0"), 0.0},
		{TEXT("-0"), 0.0},
		{TEXT("-12"), -12.0},
		{TEXT("0.1"), 0.1},
		{TEXT("2.5e3"), 2500.0},
		{TEXT("1E-2"), 0.01},
		{TEXT("9007199254740993"), 9007199254740992.0},
		{TEXT("18446744073709551615"), 18446744073709551615.0},
		{TEXT("123456789012345678901234567890"), 1.2345678901234568e29},
		{TEXT("1e308"), 1e308},
		{TEXT("99999999999999999999"), 1e20},
		{TEXT("-9223372036854775809"), -9223372036854775808.0},
		{TEXT("0.1000000000000000055511151231257827021181583404541015625"), 0.1},
		{TEXT("2.2250738585072011e-308"), 2.2250738585072011e-308},
		{TEXT("1.7976931348623157e308"), 1.7976931348623157e308},
		{TEXT("4.9e-324"), 4.9e-324},
		{TEXT("-1e-400"), -0.0},
		{TEXT("-0.0"), -0.0},
	};
	for (const FCase& Case : Cases)
	{
		TSharedPtr<FJsonValue> Value;
		ASSERT_TRUE(FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(Case.Text), Value)) << Case.Text;
		EXPECT_EQ(Value->Type, EJson::Number);
		EXPECT_EQ(Value->AsNumber(), Case.Expected) << Case.Text;
		// A whole number is read exactly first, so "-0" is the integer 0; a fraction keeps its sign.
		EXPECT_EQ(std::signbit(Value->AsNumber()), std::signbit(Case.Expected)) << Case.Text;
	}
}

// A repeated key (in any letter case) keeps the last value, at the place of the first.
TEST(FJsonSerializer, RepeatedKeysKeepTheLastValue)
{
	// A, and then a second a, fold onto the first field, so two fields remain; the last value, the
	// object, replaces 1 and 3 and keeps a's first place and spelling.
	const TSharedPtr<FJsonObject> Object = ReadObject(TEXT(R"({"a": 1, "b": 2, "A": 3, "a": {"x": true}})"));
	ASSERT_TRUE(Object.IsValid());
	EXPECT_EQ(Object->Values.Num(), 2);
	EXPECT_TRUE(Object->HasTypedField<EJson::Object>(TEXT("a")));
	EXPECT_EQ(JsonTest::Condensed(Object.ToSharedRef()).GetStdString(), L"{\"a\":{\"x\":true},\"b\":2}");
}

// The objects of a list repeat their keys: the read text keeps one copy of each key, in the
// letter case each object wrote it.
TEST(FJsonSerializer, ObjectsShareTheirRepeatedKeysAndKeepTheirLetterCase)
{
	TArray<TSharedPtr<FJsonValue>> Plans;
	ASSERT_TRUE(FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(TEXT(R"([{"plan": 1}, {"plan": 2}, {"Plan": 3}])")), Plans));
	ASSERT_EQ(Plans.Num(), 3);
	// KeyOf gives the stored key of each object's only field.
	const auto KeyOf = [&Plans](int32 Index) { return Plans[Index]->AsObject()->Values.begin()->Key; };
	EXPECT_EQ(*KeyOf(0), *KeyOf(1));
	// Plan differs from plan only in case, yet it keeps its own spelling rather than sharing
	// plan's.
	EXPECT_NE(*KeyOf(0), *KeyOf(2));
	EXPECT_EQ(FString(KeyOf(2).ToView()).GetStdString(), L"Plan");
	// Lookup still ignores case, so PLAN finds the second object's plan field.
	EXPECT_EQ(Plans[1]->AsObject()->GetIntegerField(TEXT("PLAN")), 2);
}

// Nesting is limited to 512 levels of objects and arrays together; deeper text fails
// quickly, however deep it goes, without exhausting the stack.
TEST(FJsonSerializer, NestingDeeperThanTheLimitFails)
{
	TArray<TSharedPtr<FJsonValue>> Array;
	// 512 nested arrays is the deepest text accepted; 513 fails, and so do 100000 levels, closed
	// or not.
	EXPECT_TRUE(FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(NestedArrays(512)), Array));
	EXPECT_FALSE(FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(NestedArrays(513)), Array));
	EXPECT_FALSE(FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(NestedArrays(100000)), Array));
	EXPECT_FALSE(FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(Repeat(TEXT("["), 100000)), Array));

	// Objects count toward the same limit, so 100000 nested objects fail as well.
	const FString DeepObjects = Repeat(TEXT("{\"a\":"), 100000) + TEXT("1") + Repeat(TEXT("}"), 100000);
	EXPECT_FALSE(ReadObject(DeepObjects).IsValid());
	// The outer object is one level and each [{"b": piece adds two, so 1 + 255 * 2 = 511, and the
	// inner [] makes 512, exactly the limit.
	const FString Mixed = TEXT("{\"a\":") + Repeat(TEXT("[{\"b\":"), 255) + TEXT("[]") + Repeat(TEXT("}]"), 255) + TEXT("}");
	EXPECT_TRUE(ReadObject(Mixed).IsValid());
	// With 256 pieces the levels reach 1 + 512 = 513 before the 0 is reached, one past the limit.
	const FString MixedTooDeep = TEXT("{\"a\":") + Repeat(TEXT("[{\"b\":"), 256) + TEXT("0") + Repeat(TEXT("}]"), 256) + TEXT("}");
	EXPECT_FALSE(ReadObject(MixedTooDeep).IsValid());
}

// Texts of more than 16 Mi characters fail before any work; large texts below it read.
TEST(FJsonSerializer, HugeTextsFailAndLargeOnesRead)
{
	const int32 Limit = 16 * 1024 * 1024;
	// Without the limit this would read as the number 0.
	FString OverLimit = FString::ChrN(Limit + 1, L' ');
	// The text is Limit + 1 characters long, so only its length sets it apart from an accepted
	// text.
	OverLimit[0] = L'0';
	TSharedPtr<FJsonValue> Value;
	EXPECT_FALSE(FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(std::move(OverLimit)), Value));
	// 4096 leading spaces plus a 0 stay far below the limit and read as the number.
	EXPECT_TRUE(FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(FString::ChrN(4096, L' ') + TEXT("0")), Value));

	// The string holds 1 Mi characters of é and the array holds 100000 ones plus a final 2, so the
	// text is large but under the limit.
	const FString Large = TEXT("{\"s\": \"") + FString::ChrN(1024 * 1024, L'\u00e9') + TEXT("\", \"n\": [") + Repeat(TEXT("1,"), 100000) + TEXT("2]}");
	const TSharedPtr<FJsonObject> Object = ReadObject(Large);
	ASSERT_TRUE(Object.IsValid());
	EXPECT_EQ(Object->GetStringField(TEXT("s")).Len(), 1024 * 1024);
	EXPECT_EQ(Object->GetArrayField(TEXT("n")).Num(), 100001);
}

TEST(FJsonSerializer, Utf8BytesReadAsTheirConversionToTcharText)
{
	// Valid and invalid UTF-8 (a lone continuation byte, an overlong form, a surrogate, a cut
	// sequence, a byte that starts nothing), a zero byte, and text that is not JSON.
	const std::string Cases[] = {
		R"({"a": 1, "b": [true, null, "x"], "c": {"d": -2.5}})",
		"{\"t\": \"\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80\", \"\xC3\xA9\": 0}",
		"{\"t\": \"a\x80z\"}",
		"{\"t\": \"\xC0\xAF\"}",
		"{\"t\": \"\xED\xA0\x80\"}",
		"{\"t\": \"\xE2\x82\"}",
		"{\"t\": \"\xFF\"}",
		std::string("{\"t\": 1}\0", 9),
		"{\"t\": ",
		"[1, 2]",
		"",
	};
	// The case built with an explicit length of 9 keeps a zero byte after the closing brace, which
	// a plain literal would drop.
	for (const std::string& Bytes : Cases)
	{
		// Each case is read twice: converted to TCHAR text by FUTF8ToTCHAR for the default reader,
		// and as raw bytes for the UTF8CHAR reader.
		const FUTF8ToTCHAR Converted(Bytes.data(), static_cast<int32>(Bytes.size()));
		const TSharedRef<TJsonReader<>> TextReader = TJsonReaderFactory<>::Create(FString::ConstructFromPtrSize(Converted.Get(), Converted.Length()));
		const TSharedRef<TJsonReader<UTF8CHAR>> ByteReader = TJsonReaderFactory<UTF8CHAR>::CreateFromView(FUtf8StringView(Bytes.data(), static_cast<int32>(Bytes.size())));
		TSharedPtr<FJsonObject> FromText;
		TSharedPtr<FJsonObject> FromBytes;
		const bool bFromText = FJsonSerializer::Deserialize(TextReader, FromText);
		ASSERT_EQ(FJsonSerializer::Deserialize(ByteReader, FromBytes), bFromText) << Bytes;
		// The error messages must match exactly, so invalid bytes must lead both readers to the
		// same message text.
		EXPECT_EQ(ByteReader->GetErrorMessage().GetStdString(), TextReader->GetErrorMessage().GetStdString()) << Bytes;
		if (bFromText)
		{
			// The outputs are compared through their condensed text, which covers keys, order and
			// values at once.
			EXPECT_EQ(JsonTest::Condensed(FromBytes.ToSharedRef()).GetStdString(), JsonTest::Condensed(FromText.ToSharedRef()).GetStdString()) << Bytes;
		}
	}
}

// Both readers take a UTF-8 byte order mark at the very start only, and a zero byte where a
// token could start ends the text: what follows it is not read.
TEST(FJsonSerializer, AByteOrderMarkMayOpenTheTextAndAZeroByteEndsIt)
{
	struct FCase
	{
		std::string Bytes;
		const wchar_t* Expected;
	};
	// A nullptr expectation means both reads must fail; a mark after whitespace, a second mark or
	// a cut mark all fail.
	const FCase Cases[] = {
		{"\xEF\xBB\xBF{\"a\": 1}", L"{\"a\":1}"},
		{"\xEF\xBB\xBF \xEF\xBB\xBF{}", nullptr},
		{" \xEF\xBB\xBF{}", nullptr},
		{"\xEF\xBB{}", nullptr},
		{AllBytes("{\"a\": [1, 2]}\0{\"b\""), L"{\"a\":[1,2]}"},
		{AllBytes("{\"a\": [1, 2]} \0 \xFF"), L"{\"a\":[1,2]}"},
		{AllBytes("{\"a\": [1,\0]}"), nullptr},
		{AllBytes("{\"a\": \"x\0\"}"), nullptr},
		{AllBytes("\0{}"), nullptr},
	};
	for (const FCase& Case : Cases)
	{
		// The text reader sees what FUTF8ToTCHAR makes of the bytes, zero bytes included, since
		// the length is passed explicitly.
		const FUTF8ToTCHAR Converted(Case.Bytes.data(), static_cast<int32>(Case.Bytes.size()));
		const FString Text = FString::ConstructFromPtrSize(Converted.Get(), Converted.Length());
		TSharedPtr<FJsonObject> FromText;
		TSharedPtr<FJsonObject> FromBytes;
		const bool bFromText = FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(Text), FromText);
		const bool bFromBytes = FJsonSerializer::Deserialize(TJsonReaderFactory<UTF8CHAR>::CreateFromView(FUtf8StringView(Case.Bytes.data(), static_cast<int32>(Case.Bytes.size()))), FromBytes);
		// The case table decides success for the text read, and the byte read must give the same
		// answer.
		ASSERT_EQ(bFromText, Case.Expected != nullptr) << Case.Bytes;
		ASSERT_EQ(bFromBytes, bFromText) << Case.Bytes;
		// A zero byte inside an open array leaves the array unclosed, and \0{} ends the text
		// before anything is read, so only the zero bytes after a complete value leave a result to
		// compare.
		if (Case.Expected)
		{
			EXPECT_EQ(JsonTest::Condensed(FromText.ToSharedRef()).GetStdString(), Case.Expected) << Case.Bytes;
			EXPECT_EQ(JsonTest::Condensed(FromBytes.ToSharedRef()).GetStdString(), Case.Expected) << Case.Bytes;
		}
	}
}
