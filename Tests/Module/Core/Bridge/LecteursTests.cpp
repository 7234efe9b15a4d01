/*
 * Tests the reply readers on replies parsed straight from JSON text, with no Python involved.
 * TexteChamp turns any field into display text or the caller's default. NombreChamp gives a number
 * or the default. JsonVersTexte writes a whole reply as text, and EncoderArgument gives the base64
 * of a text's UTF-8 bytes. The fixture sets English and then restores the unread setting, so the
 * language is known during each read.
 */
#include "Core/Langue.h"
#include "Core/PontPython.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonSerializer.h"

#include <gtest/gtest.h>

namespace
{
	// Parses with the engine's JSON serializer. A parse failure is reported with the JSON text and
	// yields a null reply.
	ReponsePont Objet(const FString& Json)
	{
		ReponsePont Reponse;
		EXPECT_TRUE(FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(Json), Reponse)) << TCHAR_TO_UTF8(*Json);
		return Reponse;
	}

	class LecteursTest : public ::testing::Test
	{
	protected:
		void SetUp() override { ReglageLangue() = ELangue::En; }
		void TearDown() override { ReglageLangue() = ReglageLangueNonLu; }
	};

	// Numbers within rounding of a whole value print whole, so 3.0000000001 and 2.999999999 both
	// give "3" and 1e-9 gives "0". Null and missing fields give the default, while arrays and
	// objects give empty text.
	TEST_F(LecteursTest, TexteChampShowsEachKindOfValue)
	{
		const ReponsePont Reponse = Objet(TEXT(R"({
			"trois": 3, "presque": 3.0000000001, "dessous": 2.999999999, "demi": 2.5, "huitieme": 0.125,
			"negatif": -7, "minuscule": 1e-9, "negatif_demi": -2.5, "enorme": 1e20, "tres_enorme": -1e300,
			"vrai": true, "faux": false, "vide": "", "espaces": " Texte Mixte ", "nul": null,
			"liste": [1, 2], "objet": {"a": 1}
		})"));
		const struct
		{
			const TCHAR* Cle;
			const TCHAR* Texte;
		} Cases[] = {
			{TEXT("trois"), TEXT("3")},
			{TEXT("presque"), TEXT("3")},
			{TEXT("dessous"), TEXT("3")},
			{TEXT("demi"), TEXT("2.5")},
			{TEXT("huitieme"), TEXT("0.125")},
			{TEXT("negatif"), TEXT("-7")},
			{TEXT("minuscule"), TEXT("0")},
			{TEXT("negatif_demi"), TEXT("-2.5")},
			{TEXT("enorme"), TEXT("100000000000000000000")},
			{TEXT("vrai"), TEXT("oui")},
			{TEXT("faux"), TEXT("non")},
			{TEXT("vide"), TEXT("")},
			{TEXT("espaces"), TEXT(" Texte Mixte ")},
			{TEXT("nul"), TEXT("défaut")},
			{TEXT("absente"), TEXT("défaut")},
			{TEXT("liste"), TEXT("")},
			{TEXT("objet"), TEXT("")},
		};
		for (const auto& Case : Cases)
		{
			const FString Texte = TexteChamp(Reponse, Case.Cle, TEXT("défaut"));
			EXPECT_TRUE(Texte.Equals(Case.Texte, ESearchCase::CaseSensitive)) << TCHAR_TO_UTF8(Case.Cle) << " gave " << TCHAR_TO_UTF8(*Texte);
		}
		// Beyond the 64-bit range a whole number still prints as all its digits.
		const FString TresEnorme = TexteChamp(Reponse, TEXT("tres_enorme"), TEXT(""));
		EXPECT_EQ(TresEnorme.Len(), 302);
		EXPECT_TRUE(TresEnorme.StartsWith(TEXT("-1000000000000000")));
		EXPECT_FALSE(TresEnorme.Contains(TEXT(".")));
		// A null reply gives the default rather than failing.
		EXPECT_TRUE(TexteChamp(ReponsePont(), TEXT("trois"), TEXT("défaut")).Equals(TEXT("défaut")));
	}

	// The boolean words do not follow the language: every index gives "oui" and "non".
	TEST_F(LecteursTest, BooleansReadOuiAndNonInEveryLanguage)
	{
		const ReponsePont Reponse = Objet(TEXT(R"({"vrai": true, "faux": false})"));
		for (int32 Index = 0; Index < 7; ++Index)
		{
			ReglageLangue() = Index;
			EXPECT_TRUE(TexteChamp(Reponse, TEXT("vrai"), TEXT("")).Equals(TEXT("oui"), ESearchCase::CaseSensitive));
			EXPECT_TRUE(TexteChamp(Reponse, TEXT("faux"), TEXT("")).Equals(TEXT("non"), ESearchCase::CaseSensitive));
		}
	}

	// The default is returned only when no number can be read. A stored 0 comes back as 0 even
	// when the default is −1.
	TEST_F(LecteursTest, NombreChampReadsNumbersElseTheCallersDefault)
	{
		const ReponsePont Reponse = Objet(TEXT(R"({"prix": 1234.5, "zero": 0, "negatif": -3, "chaine": "12", "mot": "abc", "vrai": true, "nul": null, "liste": [1], "objet": {}})"));
		EXPECT_EQ(NombreChamp(Reponse, TEXT("prix"), -1), 1234.5);
		EXPECT_EQ(NombreChamp(Reponse, TEXT("zero"), -1), 0);
		EXPECT_EQ(NombreChamp(Reponse, TEXT("negatif"), 0), -3);
		EXPECT_EQ(NombreChamp(Reponse, TEXT("absente"), -1), -1);
		EXPECT_EQ(NombreChamp(Reponse, TEXT("absente"), 0), 0);
		EXPECT_EQ(NombreChamp(Reponse, TEXT("nul"), -1), -1);
		EXPECT_EQ(NombreChamp(Reponse, TEXT("liste"), -1), -1);
		EXPECT_EQ(NombreChamp(Reponse, TEXT("objet"), -1), -1);
		EXPECT_EQ(NombreChamp(Reponse, TEXT("mot"), -1), -1);
		EXPECT_EQ(NombreChamp(ReponsePont(), TEXT("prix"), -1), -1);
		// Strings and booleans read as the engine's number reading reads them.
		EXPECT_EQ(NombreChamp(Reponse, TEXT("chaine"), -1), 12);
		EXPECT_EQ(NombreChamp(Reponse, TEXT("vrai"), -1), 1);
	}

	// Spacing in the JSON changes nothing, but a changed letter case or id changes the text. A
	// null reply gives empty text.
	TEST_F(LecteursTest, JsonVersTexteTellsTwoRepliesApart)
	{
		EXPECT_TRUE(JsonVersTexte(ReponsePont()).IsEmpty());
		const FString Jobs = JsonVersTexte(Objet(TEXT(R"({"jobs": [{"id": 1, "nom": "Plan A"}], "total": 1})")));
		EXPECT_FALSE(Jobs.IsEmpty());
		EXPECT_TRUE(Jobs.Equals(JsonVersTexte(Objet(TEXT(R"({ "jobs" : [ { "id" : 1 , "nom" : "Plan A" } ] , "total" : 1 })"))), ESearchCase::CaseSensitive));
		EXPECT_FALSE(Jobs.Equals(JsonVersTexte(Objet(TEXT(R"({"jobs": [{"id": 1, "nom": "Plan a"}], "total": 1})"))), ESearchCase::CaseSensitive));
		EXPECT_FALSE(Jobs.Equals(JsonVersTexte(Objet(TEXT(R"({"jobs": [{"id": 2, "nom": "Plan A"}], "total": 1})"))), ESearchCase::CaseSensitive));
		// What it writes reads back as the same reply.
		EXPECT_TRUE(JsonVersTexte(Objet(Jobs)).Equals(Jobs, ESearchCase::CaseSensitive));
		EXPECT_TRUE(Jobs.Contains(TEXT("\n")));
	}

	// Uses the standard alphabet with '=' padding, and an empty text gives an empty result. The
	// quote and backslash case shows the result never holds either one, so it fits inside a call's
	// single quotes.
	TEST(EncoderArgument, GivesTheBase64OfTheUtf8Bytes)
	{
		const struct
		{
			const TCHAR* Texte;
			const TCHAR* Base64;
		} Cases[] = {
			{TEXT(""), TEXT("")},
			{TEXT("abc"), TEXT("YWJj")},
			{TEXT("é"), TEXT("w6k=")},
			{TEXT("Été"), TEXT("w4l0w6k=")},
			{TEXT(" a "), TEXT("IGEg")},
			{TEXT("日本"), TEXT("5pel5pys")},
			{TEXT("😀"), TEXT("8J+YgA==")},
			{TEXT("a'b\\c"), TEXT("YSdiXGM=")},
		};
		for (const auto& Case : Cases)
		{
			EXPECT_TRUE(EncoderArgument(Case.Texte).Equals(Case.Base64, ESearchCase::CaseSensitive)) << TCHAR_TO_UTF8(*EncoderArgument(Case.Texte));
		}
	}
}
