/*
 * Table tests for the display formatters. Each case sets the language setting, formats one value
 * and compares the result exactly. VerifierTable feeds numbers and VerifierTexte feeds texts. A
 * local enum gives short names to the setting's indices. TearDown restores the unread setting,
 * because every case writes it.
 */
#include "Core/Formatage.h"
#include "Core/Langue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
	// Within this namespace unqualified lookup finds this enum first. Its values 0 to 6 are
	// written straight to ReglageLangue(), so their order must stay fr, en, es, de, ja, zh, ko.
	enum ELangue : int32
	{
		Fr,
		En,
		Es,
		De,
		Ja,
		Zh,
		Ko,
	};

	class FormatageTest : public ::testing::Test
	{
	protected:
		void TearDown() override { ReglageLangue() = ReglageLangueNonLu; }
	};

	struct FCasNombre
	{
		int32 Langue;
		double Valeur;
		const TCHAR* Texte;
	};

	// FormatterType is deduced from the function pointer passed in. The failure message names the
	// language and the value.
	template <typename FormatterType>
	void VerifierTable(FormatterType Formater, std::initializer_list<FCasNombre> Cases)
	{
		for (const FCasNombre& Case : Cases)
		{
			ReglageLangue() = Case.Langue;
			const FString Texte = Formater(Case.Valeur);
			EXPECT_TRUE(Texte.Equals(Case.Texte, ESearchCase::CaseSensitive))
				<< "language " << Case.Langue << ", value " << Case.Valeur << ": " << TCHAR_TO_UTF8(*Texte);
		}
	}

	// Each formatter tested here must treat NaN like a negative value.
	const double Nan = std::numeric_limits<double>::quiet_NaN();

	// The input is in cents, so 1234 gives 12.34 and 5 gives 0.05. Negative values and NaN give a
	// dash, while −0.0 counts as 0. Traced halves: 12.5 gives 0.12 and 199.9 gives 2.00. There is
	// no thousands separator: 123456789 gives 1234567.89.
	TEST_F(FormatageTest, FormaterMontant)
	{
		// clang-format off
		VerifierTable(&FormaterMontant, {
			{Fr, -1, TEXT("—")},
			{En, -1, TEXT("—")},
			{Ko, -0.5, TEXT("—")},
			{Fr, Nan, TEXT("—")},
			{Fr, 0, TEXT("0,00 $ US")},
			{En, 0, TEXT("US$0.00")},
			{En, -0.0, TEXT("US$0.00")},
			{Fr, -0.0, TEXT("0,00 $ US")},
			{Fr, 1234, TEXT("12,34 $ US")},
			{En, 1234, TEXT("US$12.34")},
			{Es, 1234, TEXT("12.34 US$")},
			{De, 1234, TEXT("12.34 US$")},
			{Ja, 1234, TEXT("US$12.34")},
			{Zh, 1234, TEXT("US$12.34")},
			{Ko, 1234, TEXT("US$12.34")},
			{Fr, 123456, TEXT("1234,56 $ US")},
			{De, 123456789, TEXT("1234567.89 US$")},
			{En, 5, TEXT("US$0.05")},
			{En, 0.4, TEXT("US$0.00")},
			{En, 12.5, TEXT("US$0.12")},
			{En, 199.9, TEXT("US$2.00")},
		});
		// clang-format on
	}

	// Seconds are rounded first and the unit is chosen after, so 59.5 gives 1 min and 3599.5 gives
	// 1 h 00 min. Whole minutes are cut, not rounded: 119 gives 1 min. For 3661, that is 1 h, 1
	// min and 1 s, so the seconds are dropped.
	TEST_F(FormatageTest, FormaterDuree)
	{
		// clang-format off
		VerifierTable(&FormaterDuree, {
			{Fr, -1, TEXT("—")},
			{Ja, -0.1, TEXT("—")},
			{En, Nan, TEXT("—")},
			{Fr, 0, TEXT("0 s")},
			{En, 0.4, TEXT("0 s")},
			{En, 0.5, TEXT("1 s")},
			{En, 59.4, TEXT("59 s")},
			{En, 59.5, TEXT("1 min")},
			{En, 119, TEXT("1 min")},
			{En, 120, TEXT("2 min")},
			{En, 3599.4, TEXT("59 min")},
			{En, 3599.5, TEXT("1 h 00 min")},
			{Fr, 3661, TEXT("1 h 01 min")},
			{En, 3661, TEXT("1 h 01 min")},
			{Es, 3661, TEXT("1 h 01 min")},
			{De, 3661, TEXT("1 Std. 01 Min.")},
			{Ja, 3661, TEXT("1 時間 01 分")},
			{Zh, 3661, TEXT("1 小时 01 分")},
			{Ko, 3661, TEXT("1시간 01분")},
			{En, 90000, TEXT("25 h 00 min")},
			{En, 7199, TEXT("1 h 59 min")},
			{De, 45, TEXT("45 s")},
			{Ja, 45, TEXT("45 秒")},
			{Zh, 45, TEXT("45 秒")},
			{Ko, 45, TEXT("45초")},
			{De, 600, TEXT("10 Min.")},
			{Ja, 600, TEXT("10 分")},
			{Zh, 600, TEXT("10 分钟")},
			{Ko, 600, TEXT("10분")},
			{Fr, 600, TEXT("10 min")},
			// Past the 32-bit range, computed in 64 bits; past that, held at the 64-bit maximum.
			{En, 1e12, TEXT("277777777 h 46 min")},
			{En, 1e30, TEXT("2562047788015215 h 30 min")},
		});
		// clang-format on
	}

	// The parts are called directly. FormaterMinutes(30) still gives "1 min", and 36599 s gives
	// "10 h 09 min" with the 59 s dropped.
	TEST_F(FormatageTest, FormaterMinutesAndHeuresMinutesParts)
	{
		ReglageLangue() = En;
		EXPECT_TRUE(FormaterMinutes(60).Equals(TEXT("1 min")));
		EXPECT_TRUE(FormaterMinutes(30).Equals(TEXT("1 min")));
		EXPECT_TRUE(FormaterMinutes(3599).Equals(TEXT("59 min")));
		EXPECT_TRUE(FormaterHeuresMinutes(3600).Equals(TEXT("1 h 00 min")));
		EXPECT_TRUE(FormaterHeuresMinutes(36000 + 9 * 60 + 59).Equals(TEXT("10 h 09 min")));
	}

	// The input is bytes, with decimal units of 1e6 per MB and 1e9 per GB and one decimal place.
	// 40000 gives 0.0 and 50000 gives 0.1. 999999999 stays "1000.0 MB", because the unit is picked
	// from the raw bytes before rounding. Nothing goes past GB. French uses a comma with Mo and
	// Go.
	TEST_F(FormatageTest, FormaterTaille)
	{
		// clang-format off
		VerifierTable(&FormaterTaille, {
			{Fr, -1, TEXT("inconnu")},
			{En, -1, TEXT("unknown")},
			{Es, -1, TEXT("desconocido")},
			{De, -1, TEXT("unbekannt")},
			{Ja, -1, TEXT("不明")},
			{Zh, -1, TEXT("未知")},
			{Ko, -1, TEXT("알 수 없음")},
			{En, Nan, TEXT("unknown")},
			{En, 0, TEXT("0.0 MB")},
			{En, -0.0, TEXT("0.0 MB")},
			{Fr, 0, TEXT("0,0 Mo")},
			{En, 40000, TEXT("0.0 MB")},
			{En, 50000, TEXT("0.1 MB")},
			{En, 999999999, TEXT("1000.0 MB")},
			{En, 1e9, TEXT("1.0 GB")},
			{Fr, 2.5e9, TEXT("2,5 Go")},
			{De, 2.5e9, TEXT("2.5 GB")},
			{Ja, 2.5e9, TEXT("2.5 GB")},
			{Fr, 1.5e6, TEXT("1,5 Mo")},
			{Ko, 1.5e6, TEXT("1.5 MB")},
			{En, 1.234e12, TEXT("1234.0 GB")},
		});
		// clang-format on
	}

	struct FCasTexte
	{
		int32 Langue;
		const TCHAR* Entree;
		const TCHAR* Sortie;
	};

	template <typename FormatterType>
	void VerifierTexte(FormatterType Formater, std::initializer_list<FCasTexte> Cases)
	{
		for (const FCasTexte& Case : Cases)
		{
			ReglageLangue() = Case.Langue;
			const FString Texte = Formater(Case.Entree);
			EXPECT_TRUE(Texte.Equals(Case.Sortie, ESearchCase::CaseSensitive))
				<< "language " << Case.Langue << ", \"" << TCHAR_TO_UTF8(Case.Entree) << "\": " << TCHAR_TO_UTF8(*Texte);
		}
	}

	// Only French changes anything, and it turns every '.' into ',', even in "1.2.3".
	TEST_F(FormatageTest, VirguleDecimale)
	{
		// clang-format off
		VerifierTexte(&VirguleDecimale, {
			{Fr, TEXT("12.5 GPU"), TEXT("12,5 GPU")},
			{Fr, TEXT("1.2.3"), TEXT("1,2,3")},
			{Fr, TEXT(""), TEXT("")},
			{Fr, TEXT("sans point"), TEXT("sans point")},
			{En, TEXT("12.5"), TEXT("12.5")},
			{Es, TEXT("12.5"), TEXT("12.5")},
			{De, TEXT("12.5"), TEXT("12.5")},
			{Ja, TEXT("12.5"), TEXT("12.5")},
		});
		// clang-format on
	}

	// French only. A marker turns singular when its word follows a whole number reading −1, 0 or
	// 1, leading zeros allowed, with spaces or nothing between. Other markers become "s". A tab
	// breaks the link, so "1\tcarte(s)" gives "1\tcartes". "1,5" and an overlong run of 9s stay
	// plural. An upper-case "(S)" is left untouched.
	TEST_F(FormatageTest, AccorderPluriel)
	{
		// clang-format off
		VerifierTexte(&AccorderPluriel, {
			{Fr, TEXT("1 carte(s)"), TEXT("1 carte")},
			{Fr, TEXT("0 carte(s)"), TEXT("0 carte")},
			{Fr, TEXT("4 carte(s)"), TEXT("4 cartes")},
			{Fr, TEXT("des carte(s)"), TEXT("des cartes")},
			{Fr, TEXT("-1 carte(s)"), TEXT("-1 carte")},
			{Fr, TEXT("carte(s)"), TEXT("cartes")},
			{Fr, TEXT("(s)"), TEXT("s")},
			{Fr, TEXT("1carte(s)"), TEXT("1carte")},
			{Fr, TEXT("1   carte(s)"), TEXT("1   carte")},
			{Fr, TEXT("10 carte(s)"), TEXT("10 cartes")},
			{Fr, TEXT("21 carte(s)"), TEXT("21 cartes")},
			{Fr, TEXT("01 carte(s)"), TEXT("01 carte")},
			{Fr, TEXT("00000000000000000000001 carte(s)"), TEXT("00000000000000000000001 carte")},
			{Fr, TEXT("99999999999999999999999 carte(s)"), TEXT("99999999999999999999999 cartes")},
			{Fr, TEXT("1,5 carte(s)"), TEXT("1,5 cartes")},
			{Fr, TEXT("1 élève(s) inscrit(s)"), TEXT("1 élève inscrits")},
			{Fr, TEXT("3 élève(s) et 1 classe(s) ouverte(s)"), TEXT("3 élèves et 1 classe ouvertes")},
			{Fr, TEXT("1\tcarte(s)"), TEXT("1\tcartes")},
			{Fr, TEXT("2 carte(S)"), TEXT("2 carte(S)")},
			{Fr, TEXT("1 carte(s)(s)"), TEXT("1 cartes")},
			{Fr, TEXT("sans marque"), TEXT("sans marque")},
			{Fr, TEXT(""), TEXT("")},
			{En, TEXT("1 card(s)"), TEXT("1 card(s)")},
			{De, TEXT("4 Karte(s)"), TEXT("4 Karte(s)")},
		});
		// clang-format on
	}

	// An ASCII lower-case first letter is raised in any language, as "ok 日本" in Japanese shows.
	// "été" and a leading space or digit are left unchanged.
	TEST_F(FormatageTest, MajusculeInitiale)
	{
		// clang-format off
		VerifierTexte(&MajusculeInitiale, {
			{Fr, TEXT("abc"), TEXT("Abc")},
			{En, TEXT("z"), TEXT("Z")},
			{Fr, TEXT("été"), TEXT("été")},
			{Fr, TEXT("Déjà"), TEXT("Déjà")},
			{Fr, TEXT("3 cartes"), TEXT("3 cartes")},
			{Fr, TEXT(" abc"), TEXT(" abc")},
			{Fr, TEXT(""), TEXT("")},
			{Ja, TEXT("ok 日本"), TEXT("Ok 日本")},
		});
		// clang-format on
	}
}
