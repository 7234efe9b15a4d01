#include "JsonTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using JsonTest::Condensed;
using JsonTest::Pretty;
using JsonTest::ReadObject;

namespace
{
	TSharedRef<FJsonObject> Sample()
	{
		const TSharedPtr<FJsonObject> Object = ReadObject(TEXT(R"({"id": 7, "nom": "Plan \"A\"", "ok": true, "rien": null, "liste": [1, "deux", false, [], [3]], "vide": [], "objet": {"x": 0.5, "sous": {}}, "objets": [{"a": 1}, {}], "fin": {}})"));
		return Object.ToSharedRef();
	}
}

// The pretty form: CRLF line ends, one tab per level, "key": value; an array opens on the
// key's line and an empty one stays []; an object that is a field's value opens on a line of
// its own, and every object closes on a line of its own, an empty one too.
TEST(TJsonWriter, PrettyFormUsesTabsCrLfAndTheEngineLayout)
{
	// clang-format off
	const std::wstring Expected =
		L"{\r\n"
		L"\t\"id\": 7,\r\n"
		L"\t\"nom\": \"Plan \\\"A\\\"\",\r\n"
		L"\t\"ok\": true,\r\n"
		L"\t\"rien\": null,\r\n"
		L"\t\"liste\": [\r\n"
		L"\t\t1,\r\n"
		L"\t\t\"deux\",\r\n"
		L"\t\tfalse,\r\n"
		L"\t\t[],\r\n"
		L"\t\t[\r\n"
		L"\t\t\t3\r\n"
		L"\t\t]\r\n"
		L"\t],\r\n"
		L"\t\"vide\": [],\r\n"
		L"\t\"objet\":\r\n"
		L"\t{\r\n"
		L"\t\t\"x\": 0.5,\r\n"
		L"\t\t\"sous\":\r\n"
		L"\t\t{\r\n"
		L"\t\t}\r\n"
		L"\t},\r\n"
		L"\t\"objets\": [\r\n"
		L"\t\t{\r\n"
		L"\t\t\t\"a\": 1\r\n"
		L"\t\t},\r\n"
		L"\t\t{\r\n"
		L"\t\t}\r\n"
		L"\t],\r\n"
		L"\t\"fin\":\r\n"
		L"\t{\r\n"
		L"\t}\r\n"
		L"}";
	EXPECT_EQ(Pretty(Sample()).GetStdString(), Expected);
	EXPECT_EQ(Pretty(MakeShared<FJsonObject>()).GetStdString(), L"{\r\n}");
	// clang-format on
}

TEST(TJsonWriter, CondensedFormHasNoWhiteSpace)
{
	EXPECT_EQ(Condensed(Sample()).GetStdString(),
		L"{\"id\":7,\"nom\":\"Plan \\\"A\\\"\",\"ok\":true,\"rien\":null,\"liste\":[1,\"deux\",false,[],[3]],\"vide\":[],"
		L"\"objet\":{\"x\":0.5,\"sous\":{}},\"objets\":[{\"a\":1},{}],\"fin\":{}}");
	EXPECT_EQ(Condensed(MakeShared<FJsonObject>()).GetStdString(), L"{}");
}

// The window list of the interface pilot: an array of objects, each field on its own line.
TEST(FJsonSerializer, WritesAnArrayOfObjectsInPrettyForm)
{
	TArray<TSharedPtr<FJsonValue>> Windows;
	for (int32 Index = 0; Index < 2; ++Index)
	{
		const TSharedRef<FJsonObject> Window = MakeShared<FJsonObject>();
		Window->SetNumberField(TEXT("i"), Index);
		Window->SetStringField(TEXT("titre"), Index == 0 ? TEXT("Éditeur") : TEXT("Farlume"));
		Window->SetBoolField(TEXT("capture"), Index == 0);
		Windows.Add(MakeShared<FJsonValueObject>(Window));
	}
	FString Text;
	EXPECT_TRUE(FJsonSerializer::Serialize(Windows, TJsonWriterFactory<>::Create(&Text)));
	EXPECT_EQ(Text.GetStdString(),
		L"[\r\n"
		L"\t{\r\n"
		L"\t\t\"i\": 0,\r\n"
		L"\t\t\"titre\": \"\u00c9diteur\",\r\n"
		L"\t\t\"capture\": true\r\n"
		L"\t},\r\n"
		L"\t{\r\n"
		L"\t\t\"i\": 1,\r\n"
		L"\t\t\"titre\": \"Farlume\",\r\n"
		L"\t\t\"capture\": false\r\n"
		L"\t}\r\n"
		L"]");

	FString Empty;
	EXPECT_TRUE(FJsonSerializer::Serialize(TArray<TSharedPtr<FJsonValue>>(), TJsonWriterFactory<>::Create(&Empty)));
	EXPECT_EQ(Empty.GetStdString(), L"[]");

	FString Single;
	EXPECT_TRUE(FJsonSerializer::Serialize(TSharedPtr<FJsonValue>(MakeShared<FJsonValueString>(TEXT("seul"))), FString(), TJsonWriterFactory<>::Create(&Single)));
	EXPECT_EQ(Single.GetStdString(), L"\"seul\"");

	// Inside an object a value is always a field, even under an empty name.
	FString Fields;
	const TSharedRef<TJsonWriter<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>> Writer = TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>::Create(&Fields);
	Writer->WriteObjectStart();
	FJsonSerializer::Serialize(TSharedPtr<FJsonValue>(MakeShared<FJsonValueNumber>(1)), TEXT("a"), Writer, false);
	FJsonSerializer::Serialize(TSharedPtr<FJsonValue>(MakeShared<FJsonValueArray>(TArray<TSharedPtr<FJsonValue>>())), FString(), Writer, false);
	FJsonSerializer::Serialize(TSharedPtr<FJsonValue>(), TEXT("b"), Writer, false);
	Writer->WriteObjectEnd();
	EXPECT_TRUE(Writer->Close());
	EXPECT_EQ(Fields.GetStdString(), L"{\"a\":1,\"\":[],\"b\":null}");
}

// Numbers: integral values up to 2^53 as plain integers; others as the shortest text that
// reads back as the same double (std::to_chars), which may use an exponent; NaN and
// infinities, which JSON cannot hold, as null.
TEST(TJsonWriter, NumbersAreWrittenShortAndReadBackExactly)
{
	struct FCase
	{
		double Number;
		const wchar_t* Expected;
	};
	const FCase Cases[] = {
		{3.0, L"3"},
		{-7.0, L"-7"},
		{0.0, L"0"},
		{-0.0, L"0"},
		{2.5, L"2.5"},
		{0.1, L"0.1"},
		{1.0 / 3.0, L"0.3333333333333333"},
		{-1234.5678, L"-1234.5678"},
		{123456789012.0, L"123456789012"},
		{9007199254740992.0, L"9007199254740992"},
		{18014398509481984.0, L"18014398509481984"},
		{1e20, L"1e+20"},
		{1e-7, L"1e-07"},
		{5e-324, L"5e-324"},
		{1.7976931348623157e308, L"1.7976931348623157e+308"},
		{std::nan(""), L"null"},
		{std::numeric_limits<double>::infinity(), L"null"},
		{-std::numeric_limits<double>::infinity(), L"null"},
	};
	for (const FCase& Case : Cases)
	{
		const TSharedRef<FJsonObject> Object = MakeShared<FJsonObject>();
		Object->SetNumberField(TEXT("n"), Case.Number);
		const FString Text = Condensed(Object);
		EXPECT_EQ(Text.GetStdString(), std::wstring(L"{\"n\":") + Case.Expected + L"}") << Case.Number;
		if (std::isfinite(Case.Number))
		{
			const TSharedPtr<FJsonObject> Back = ReadObject(Text);
			ASSERT_TRUE(Back.IsValid()) << Case.Number;
			EXPECT_EQ(Back->GetNumberField(TEXT("n")), Case.Number);
		}
	}
}

// Strings escape ", \ and control characters (short forms where JSON has them, else \u00XX);
// everything else, characters beyond ASCII included, is written as it is.
TEST(TJsonWriter, StringsEscapeQuotesBackslashesAndControlCharacters)
{
	struct FCase
	{
		std::wstring Text;
		const wchar_t* Expected;
	};
	const FCase Cases[] = {
		{L"simple", L"\"simple\""},
		{L"a\"b\\c/d", L"\"a\\\"b\\\\c/d\""},
		{L"\b\f\n\r\t", L"\"\\b\\f\\n\\r\\t\""},
		{std::wstring(1, L'\0') + L"\x01\x1f\x7f", L"\"\\u0000\\u0001\\u001f\x7f\""},
		{L"\u00e9\u65e5\U0001F600\u2028", L"\"\u00e9\u65e5\U0001F600\u2028\""},
	};
	for (const FCase& Case : Cases)
	{
		const TSharedRef<FJsonObject> Object = MakeShared<FJsonObject>();
		Object->SetStringField(FString(Case.Text), FString(Case.Text));
		const FString Text = Condensed(Object);
		EXPECT_EQ(Text.GetStdString(), std::wstring(L"{") + Case.Expected + L":" + Case.Expected + L"}");
		const TSharedPtr<FJsonObject> Back = ReadObject(Text);
		ASSERT_TRUE(Back.IsValid());
		EXPECT_EQ(Back->GetStringField(FString(Case.Text)).GetStdString(), Case.Text);
	}
}

// Writing what was read and reading it again gives the same text, in both forms.
TEST(FJsonSerializer, WritingAndReadingAgainIsStable)
{
	const TSharedPtr<FJsonObject> Reply = ReadObject(JsonTest::LoadFixture("jobs_reply.json"));
	ASSERT_TRUE(Reply.IsValid());
	for (FString (*Write)(const TSharedRef<FJsonObject>&) : {&Pretty, &Condensed})
	{
		const FString First = Write(Reply.ToSharedRef());
		const TSharedPtr<FJsonObject> Again = ReadObject(First);
		ASSERT_TRUE(Again.IsValid()) << First.GetStdString();
		EXPECT_TRUE(Write(Again.ToSharedRef()).Equals(First, ESearchCase::CaseSensitive));
	}
}

// The writer keeps no recursion of its own, so trees built in code deeper than the reading
// limit are still written.
TEST(FJsonSerializer, WritesTreesDeeperThanTheReadingLimit)
{
	const int32 Depth = 2000;
	TSharedPtr<FJsonValue> Value = MakeShared<FJsonValueNumber>(1);
	for (int32 Level = 0; Level < Depth; ++Level)
	{
		Value = MakeShared<FJsonValueArray>(TArray<TSharedPtr<FJsonValue>>{Value});
	}
	FString Text;
	EXPECT_TRUE(FJsonSerializer::Serialize(Value->AsArray(), TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>::Create(&Text)));
	EXPECT_EQ(Text, FString::ChrN(Depth, L'[') + TEXT("1") + FString::ChrN(Depth, L']'));
}

TEST(TJsonWriter, TokensCanBeWrittenByHand)
{
	FString Text = TEXT("> ");
	const TSharedRef<TJsonWriter<>> Writer = TJsonWriterFactory<>::Create(&Text);
	Writer->WriteObjectStart();
	Writer->WriteValue(TEXT("carte"), TEXT("/Game/Carte"));
	Writer->WriteValue(TEXT("objets"), 3);
	Writer->WriteValue(TEXT("grand"), static_cast<int64>(9007199254740993LL));
	Writer->WriteArrayStart(TEXT("l"));
	Writer->WriteValue(true);
	Writer->WriteNull();
	Writer->WriteArrayEnd();
	EXPECT_FALSE(Writer->Close());
	Writer->WriteObjectEnd();
	EXPECT_TRUE(Writer->Close());
	EXPECT_EQ(Text.GetStdString(),
		L"> {\r\n"
		L"\t\"carte\": \"/Game/Carte\",\r\n"
		L"\t\"objets\": 3,\r\n"
		L"\t\"grand\": 9007199254740993,\r\n"
		L"\t\"l\": [\r\n"
		L"\t\ttrue,\r\n"
		L"\t\tnull\r\n"
		L"\t]\r\n"
		L"}");
}
