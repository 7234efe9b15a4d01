#include "CoreMinimal.h"
#include "Misc/Base64.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
	TArray<uint8> Bytes(const std::string& Text)
	{
		return TArray<uint8>(reinterpret_cast<const uint8*>(Text.data()), static_cast<int32>(Text.size()));
	}
}

TEST(FBase64, EncodesAndDecodesEveryTailLength)
{
	struct FCase
	{
		std::string Bytes;
		const TCHAR* Text;
	};
	const FCase Cases[] = {
		{"", TEXT("")},
		{"f", TEXT("Zg==")},
		{"fo", TEXT("Zm8=")},
		{"foo", TEXT("Zm9v")},
		{"foob", TEXT("Zm9vYg==")},
		{"fooba", TEXT("Zm9vYmE=")},
		{"foobar", TEXT("Zm9vYmFy")},
		{std::string(1, '\0'), TEXT("AA==")},
		{std::string("\0\0", 2), TEXT("AAA=")},
		{"\xff\xfe\xfd", TEXT("//79")},
		{"\xfb\xff", TEXT("+/8=")},
		{"\xc3\xa9", TEXT("w6k=")},
		{"\xe6\x97\xa5\xe6\x9c\xac", TEXT("5pel5pys")},
		{"caf\xc3\xa9\n", TEXT("Y2Fmw6kK")},
	};
	for (const FCase& Case : Cases)
	{
		const TArray<uint8> Source = Bytes(Case.Bytes);
		EXPECT_EQ(FBase64::Encode(Source).GetStdString(), std::wstring(Case.Text));
		EXPECT_EQ(FBase64::Encode(Source.GetData(), static_cast<uint32>(Source.Num())).GetStdString(), std::wstring(Case.Text));

		TArray<uint8> Decoded = Bytes("left over");
		ASSERT_TRUE(FBase64::Decode(Case.Text, Decoded)) << Case.Text;
		EXPECT_EQ(Decoded, Source) << Case.Text;
	}
}

// Strict decoding: the length must be a multiple of four, every character must belong to
// the alphabet, and '=' may only end the text, once or twice. Bits left over after the last
// byte are not checked.
TEST(FBase64, DecodingRefusesAnythingButCompleteStandardText)
{
	const TCHAR* const Invalid[] = {
		TEXT("Z"),
		TEXT("Zg"),
		TEXT("Zg="),
		TEXT("Zm9vY"),
		TEXT("Z==="),
		TEXT("===="),
		TEXT("=Zg="),
		TEXT("Zg=a"),
		TEXT("Zg==Zg=="),
		TEXT("Zm9v\n"),
		TEXT(" Zm9v"),
		TEXT("Zm 9v"),
		TEXT("Zm9-"),
		TEXT("Zm9_"),
		TEXT("Zm9."),
		TEXT("Zm9\u00e9"),
		TEXT("Zm9\u0176Zm9v"),
		TEXT("Zm9vZm9\u0176"),
		TEXT("Zm9vZ=9vZm9v"),
		TEXT("'Zm9v'"),
	};
	for (const TCHAR* Text : Invalid)
	{
		TArray<uint8> Decoded = Bytes("left over");
		EXPECT_FALSE(FBase64::Decode(Text, Decoded)) << Text;
		EXPECT_TRUE(Decoded.IsEmpty()) << Text;
		FString DecodedText = TEXT("left over");
		EXPECT_FALSE(FBase64::Decode(Text, DecodedText)) << Text;
		EXPECT_TRUE(DecodedText.IsEmpty()) << Text;
	}
	TArray<uint8> Decoded;
	EXPECT_TRUE(FBase64::Decode(TEXT("Zh=="), Decoded));
	EXPECT_EQ(Decoded, Bytes("f"));
}

// The text overloads work one byte per character: ASCII as it is, anything else as '?', and
// decoding stops at the first zero byte. Non-ASCII text goes through UTF-8 and the byte
// overloads, as the module's argument encoding does.
TEST(FBase64, TextOverloadsCarryOneByteCharacters)
{
	EXPECT_EQ(FBase64::Encode(FString(TEXT("foobar"))).GetStdString(), L"Zm9vYmFy");
	EXPECT_EQ(FBase64::Encode(FString(TEXT("\u00e9t\u00e9"))).GetStdString(), L"P3Q/");
	EXPECT_TRUE(FBase64::Encode(FString()).IsEmpty());

	struct FCase
	{
		const TCHAR* Base64;
		const wchar_t* Text;
	};
	const FCase Cases[] = {
		{TEXT("Zm9vYmFy"), L"foobar"},
		{TEXT(""), L""},
		{TEXT("w6k="), L"??"},
		{TEXT("YQBi"), L"a"},
	};
	for (const FCase& Case : Cases)
	{
		FString Text = TEXT("left over");
		ASSERT_TRUE(FBase64::Decode(Case.Base64, Text)) << Case.Base64;
		EXPECT_EQ(Text.GetStdString(), std::wstring(Case.Text));
	}

	const FString Word = TEXT("Caf\u00e9 \u65e5\u672c");
	const FTCHARToUTF8 Utf8(*Word, Word.Len());
	const FString Encoded = FBase64::Encode(reinterpret_cast<const uint8*>(Utf8.Get()), static_cast<uint32>(Utf8.Length()));
	EXPECT_EQ(Encoded.GetStdString(), L"Q2Fmw6kg5pel5pys");
	TArray<uint8> Decoded;
	ASSERT_TRUE(FBase64::Decode(Encoded, Decoded));
	const FUTF8ToTCHAR Back(reinterpret_cast<const ANSICHAR*>(Decoded.GetData()), Decoded.Num());
	EXPECT_TRUE(FString::ConstructFromPtrSize(Back.Get(), Back.Length()).Equals(Word, ESearchCase::CaseSensitive));
}
