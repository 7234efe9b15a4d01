/*
 * Pins down how the string, name and map types behave: equality, hashing and map keys ignore case
 * while each string keeps its spelling, Printf follows C formatting with wide %s, float and slice
 * helpers clamp instead of failing, and UTF-8 conversion replaces bad bytes. The maps are filled
 * one key at a time and every earlier key is looked up after each add, so any change in how a map
 * stores entries as it grows is caught at the size where it happens.
 */
#include "Containers/SharedString.h"
#include "CoreMinimal.h"

#include <climits>
#include <gtest/gtest.h>

TEST(FString, EqualityAndHashingIgnoreCaseAsTheEngineDoes)
{
	EXPECT_TRUE(FString(TEXT("Jobs")) == FString(TEXT("JOBS")));
	// Equals compares with case unless told otherwise, unlike operator==.
	EXPECT_FALSE(FString(TEXT("Jobs")).Equals(TEXT("JOBS")));
	EXPECT_TRUE(FString(TEXT("Jobs")).Equals(TEXT("JOBS"), ESearchCase::IgnoreCase));
	EXPECT_EQ(GetTypeHash(FString(TEXT("Plan_A"))), GetTypeHash(FString(TEXT("plan_a"))));

	TSet<FString> Names;
	Names.Add(TEXT("Shot_01"));
	Names.Add(TEXT("SHOT_01"));
	EXPECT_EQ(Names.Num(), 1);
	EXPECT_TRUE(Names.Contains(TEXT("shot_01")));

	TMap<FString, int32> Counts;
	Counts.Add(TEXT("Key"), 1);
	// Adding an existing key in another case replaces the value, so the map keeps one entry,
	// holding 2.
	Counts.Add(TEXT("KEY"), 2);
	EXPECT_EQ(Counts.Num(), 1);
	EXPECT_EQ(Counts.FindRef(TEXT("key")), 2);
}

TEST(FString, PrintfTakesWideStringsForPercentS)
{
	struct FCase
	{
		FString Got;
		const TCHAR* Expected;
	};
	const FString Name = TEXT("carte é");
	// Halves round to the even digit, as C printf does for exactly representable values, so 2.5
	// gives 2 and 0.25 gives 0.2; a null %s argument prints (null).
	const FCase Cases[] = {
		{FString::Printf(TEXT("%s!"), *Name), TEXT("carte é!")},
		{FString::Printf(TEXT("%d|%lld|%02d"), 7, static_cast<long long>(-12345678901LL), 5), TEXT("7|-12345678901|05")},
		{FString::Printf(TEXT("%.0f %.1f %.2f"), 2.5, 0.25, 12.345), TEXT("2 0.2 12.35")},
		{FString::Printf(TEXT("%d %%"), 40), TEXT("40 %")},
		{FString::Printf(TEXT("%c%s"), L'é', TEXT("t")), TEXT("ét")},
		{FString::Printf(TEXT("%s"), TEXT("")), TEXT("")},
		{FString::Printf(TEXT("%d %i %u"), INT_MIN, INT_MAX, UINT_MAX), TEXT("-2147483648 2147483647 4294967295")},
		{FString::Printf(TEXT("%ld %lu %llu"), -1L, 1UL, ULLONG_MAX), TEXT("-1 1 18446744073709551615")},
		{FString::Printf(TEXT("%s|%s"), static_cast<const TCHAR*>(nullptr), TEXT("x")), TEXT("(null)|x")},
		{FString::Printf(TEXT("%s · %s images, %5d%%"), TEXT("plan"), TEXT("12"), 42), TEXT("plan · 12 images,    42%")},
		{FString::Printf(TEXT("%x %s"), 255u, TEXT("y")), TEXT("ff y")},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Case.Got.GetStdString(), std::wstring(Case.Expected));
	}
	const FString Long = FString::ChrN(5000, L'x');
	// A 5000-character argument is not cut: the length is 5000 plus the two brackets.
	EXPECT_EQ(FString::Printf(TEXT("[%s]"), *Long).Len(), 5002);
}

TEST(FString, SanitizeFloatKeepsTheMinimumFractionalDigits)
{
	struct FCase
	{
		double Number;
		int32 MinDigits;
		const TCHAR* Expected;
	};
	// Trailing zeros are dropped down to MinDigits, so 3.0 gives "3.0" with 1 and "3" with 0;
	// negative zero and 1e-9 both print as "0.0", with no minus sign.
	const FCase Cases[] = {
		{2.5, 1, TEXT("2.5")},
		{0.125, 1, TEXT("0.125")},
		{3.0, 1, TEXT("3.0")},
		{3.0, 0, TEXT("3")},
		{-0.0, 1, TEXT("0.0")},
		{1e-9, 1, TEXT("0.0")},
		{-7.25, 1, TEXT("-7.25")},
		{1234567.5, 2, TEXT("1234567.50")},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(FString::SanitizeFloat(Case.Number, Case.MinDigits).GetStdString(), std::wstring(Case.Expected)) << Case.Number;
	}
}

TEST(FString, SearchSliceAndTrim)
{
	const FString Text = TEXT("  Hello World  ");
	EXPECT_EQ(Text.TrimStartAndEnd(), FString(TEXT("Hello World")));
	// Find ignores case by default; "world" starts at index 8, after two spaces and "Hello ".
	EXPECT_EQ(Text.Find(TEXT("world")), 8);
	EXPECT_EQ(Text.Find(TEXT("world"), ESearchCase::CaseSensitive), INDEX_NONE);
	// Searching from the end finds the last dot, at index 3.
	EXPECT_EQ(FString(TEXT("a.b.c")).Find(TEXT("."), ESearchCase::CaseSensitive, ESearchDir::FromEnd), 3);
	EXPECT_TRUE(Text.Contains(TEXT("HELLO")));
	EXPECT_TRUE(FString(TEXT("Farlume.Ouvrir")).StartsWith(TEXT("farlume")));
	EXPECT_FALSE(FString(TEXT("Farlume.Ouvrir")).StartsWith(TEXT("farlume"), ESearchCase::CaseSensitive));

	const FString Word = TEXT("abcdef");
	EXPECT_EQ(Word.Left(2), FString(TEXT("ab")));
	// A count past the end is clamped to the string's length.
	EXPECT_EQ(Word.Left(99), Word);
	EXPECT_EQ(Word.Right(2), FString(TEXT("ef")));
	EXPECT_EQ(Word.Mid(2, 3), FString(TEXT("cde")));
	EXPECT_EQ(Word.Mid(4), FString(TEXT("ef")));
	EXPECT_EQ(Word.Mid(10, 2), FString());
	EXPECT_EQ(Word.LeftChop(2), FString(TEXT("abcd")));
	EXPECT_EQ(Word.RightChop(2), FString(TEXT("cdef")));
	// The range of length 2 from -1 is clipped to the part inside the string, index 0 only, giving
	// "a".
	EXPECT_EQ(Word.Mid(-1, 2), FString(TEXT("a")));
}

TEST(FText, CaseChangeFollowsUnicode)
{
	EXPECT_EQ(FText::FromString(TEXT("Étape récente")).ToUpper().ToString().GetStdString(), std::wstring(L"ÉTAPE RÉCENTE"));
	// ß has no single upper-case letter and stays as it is, while ñ becomes Ñ.
	EXPECT_EQ(FText::FromString(TEXT("straße ñ")).ToUpper().ToString().GetStdString(), std::wstring(L"STRAßE Ñ"));
}

TEST(FString, Utf8RoundTripAndInvalidBytes)
{
	const FString Text = TEXT("é日本€😀");
	const FTCHARToUTF8 Utf8(*Text);
	// UTF-8 bytes per character: é takes 2, the two CJK characters and € take 3 each, and the
	// emoji outside the Basic Multilingual Plane takes 4, 15 in all.
	EXPECT_EQ(Utf8.Length(), 2 + 3 + 3 + 3 + 4);
	EXPECT_EQ(FString(FUTF8ToTCHAR(Utf8.Get(), Utf8.Length()).Get()), Text);

	const char Invalid[] = {'a', static_cast<char>(0xC3), 'b', static_cast<char>(0xFF), static_cast<char>(0xE2), static_cast<char>(0x82)};
	const FUTF8ToTCHAR Converted(Invalid, sizeof(Invalid));
	// Each byte that can't form a valid sequence becomes one '?': C3 followed by 'b', FF, and both
	// bytes of the cut-off E2 82, four in total.
	EXPECT_EQ(std::wstring(Converted.Get()), std::wstring(L"a?b???"));
}

TEST(FString, PathJoining)
{
	EXPECT_EQ(FString(TEXT("Saved")) / TEXT("Farlume"), FString(TEXT("Saved/Farlume")));
	// The join keeps exactly one slash between parts, and an empty right side adds none.
	EXPECT_EQ(FString(TEXT("Saved/")) / TEXT("/Farlume"), FString(TEXT("Saved/Farlume")));
	EXPECT_EQ(FString(TEXT("Saved")) / TEXT(""), FString(TEXT("Saved")));
}

TEST(TMap, KeepsOrderAndCaseInsensitiveKeysAcrossTheSmallAndIndexedSizes)
{
	TMap<FString, int32> Map;
	for (int32 Number = 0; Number < 20; ++Number)
	{
		Map.Add(FString::Printf(TEXT("Key%d"), Number), Number);
		for (int32 Earlier = 0; Earlier <= Number; ++Earlier)
		{
			ASSERT_EQ(Map.FindRef(FString::Printf(TEXT("KEY%d"), Earlier)), Earlier);
		}
	}
	// The same key in another case replaces the value, so the count stays 20.
	Map.Add(TEXT("key3"), 33);
	EXPECT_EQ(Map.Num(), 20);
	EXPECT_EQ(Map.Remove(TEXT("KEY0")), 1);
	EXPECT_FALSE(Map.Contains(TEXT("key0")));
	for (int32 Number = 1; Number < 12; ++Number)
	{
		Map.Remove(FString::Printf(TEXT("key%d"), Number));
	}
	// The 20 keys, less Key0 and Key1 to Key11, leave Key12 to Key19.
	EXPECT_EQ(Map.Num(), 8);
	EXPECT_EQ(Map.FindRef(TEXT("Key19")), 19);
	TArray<FString> Keys;
	Map.GetKeys(Keys);
	// Removal keeps the insertion order of what is left, so Key12 comes first.
	EXPECT_EQ(Keys[0], FString(TEXT("Key12")));
}

TEST(FName, EqualityIgnoresCaseWhileEachNameKeepsItsSpelling)
{
	const FName Mixed(TEXT("WhiteBrush"));
	const FName Lower(TEXT("whitebrush"));
	EXPECT_TRUE(Mixed == Lower);
	EXPECT_FALSE(Mixed != Lower);
	EXPECT_EQ(GetTypeHash(Mixed), GetTypeHash(Lower));
	EXPECT_EQ(GetTypeHash(Mixed), GetTypeHash(FString(TEXT("WHITEBRUSH"))));
	EXPECT_TRUE(Mixed.ToString().Equals(TEXT("WhiteBrush")));
	EXPECT_TRUE(Lower.ToString().Equals(TEXT("whitebrush")));
	EXPECT_TRUE(FName(FString(TEXT("WhiteBrush"))).ToString().Equals(TEXT("WhiteBrush")));

	EXPECT_FALSE(Mixed == FName(TEXT("WhiteBrush2")));
	// Neither name is less than the other when they differ only in case.
	EXPECT_FALSE(Mixed < Lower);
	EXPECT_FALSE(Lower < Mixed);
	// Ordering ignores case: "alpha" sorts before "Beta" although 'B' comes before 'a' in
	// character codes.
	EXPECT_TRUE(FName(TEXT("alpha")) < FName(TEXT("Beta")));

	EXPECT_TRUE(FName() == FName(TEXT("")));
	EXPECT_TRUE(FName().IsNone());
	// The empty name and "none" both count as None.
	EXPECT_TRUE(FName(TEXT("none")).IsNone());
	EXPECT_FALSE(Mixed.IsNone());
	EXPECT_TRUE(FName().ToString().IsEmpty());

	TSet<FName> Names;
	Names.Add(Mixed);
	Names.Add(FName(TEXT("WHITEBRUSH")));
	EXPECT_EQ(Names.Num(), 1);
}

TEST(FSharedString, CopiesShareTheCharactersAndCompareAsFStringDoes)
{
	const UE::FSharedString Key(TEXT("Plan_A"));
	const UE::FSharedString Copy = Key;
	EXPECT_EQ(*Copy, *Key);
	EXPECT_EQ(Copy.Len(), 6);
	EXPECT_EQ(FString(Copy.ToView()).GetStdString(), L"Plan_A");

	EXPECT_TRUE(Key == UE::FSharedString(TEXT("PLAN_a")));
	EXPECT_TRUE(Key == TEXT("plan_a"));
	EXPECT_FALSE(Key == UE::FSharedString(TEXT("Plan_A ")));
	EXPECT_EQ(GetTypeHash(Key), GetTypeHash(FString(TEXT("PLAN_A"))));
	// Hashes match those of FString and FStringView with the same letters in any case, which lets
	// the map below look keys up by a view.
	EXPECT_EQ(GetTypeHash(Key), GetTypeHash(FStringView(TEXT("plan_a"))));

	const UE::FSharedString Empty(FStringView(TEXT("")));
	EXPECT_TRUE(Empty.IsEmpty());
	EXPECT_EQ(*Empty, FString());
	EXPECT_TRUE(Empty == UE::FSharedString::Empty);
}

TEST(TMap, SharedStringKeysAreFoundAndRemovedByAViewAcrossTheSmallAndIndexedSizes)
{
	TMap<UE::FSharedString, int32> Map;
	for (int32 Number = 0; Number < 20; ++Number)
	{
		Map.Add(UE::FSharedString(FString::Printf(TEXT("Key%d"), Number)), Number);
		for (int32 Earlier = 0; Earlier <= Number; ++Earlier)
		{
			const FString Asked = FString::Printf(TEXT("KEY%d"), Earlier);
			// The lookup uses the view's own hash and the view itself, so a key in another case
			// and of another string type must still match.
			const int32* Found = Map.FindByHash(GetTypeHash(FStringView(Asked)), FStringView(Asked));
			ASSERT_NE(Found, nullptr) << Earlier << " of " << Number;
			ASSERT_EQ(*Found, Earlier);
		}
	}
	EXPECT_EQ(Map.FindByHash(GetTypeHash(FStringView(TEXT("Key20"))), FStringView(TEXT("Key20"))), nullptr);
	EXPECT_EQ(Map.RemoveByHash(GetTypeHash(FStringView(TEXT("key7"))), FStringView(TEXT("key7"))), 1);
	// A second remove finds nothing and returns 0.
	EXPECT_EQ(Map.RemoveByHash(GetTypeHash(FStringView(TEXT("key7"))), FStringView(TEXT("key7"))), 0);
	EXPECT_EQ(Map.Num(), 19);
}
