/*
 * Tests each quote block builder on its own, outside the page. The fixture parses a JSON reply
 * into the window's ReponseDevis and then calls one builder on the window. The result is either
 * dumped, so its texts and colours can be checked, or compared with the shared null widget to
 * prove the block is absent. Most tests loop over a table of rows and stream each row's name or
 * JSON into the failure message, so a failing row identifies itself. FGardeLangue switches the
 * display language until the end of its scope.
 */
#include "DevisTest.h"

#include "Widgets/SNullWidget.h"
#include "Window/Quote/BlocsDevis.h"

namespace
{
	// The GPU count in the machines block must carry this colour. The subtitle under it uses
	// CouleurTitre.
	const FLinearColor CouleurNombreGpu(0.85f, 0.92f, 1.0f, 1.0f);

	// Each block shown alone, built from a quote kept in the window.
	class BlocsDevisTest : public DevisTest
	{
	protected:
		// The reply is stored before the builder runs because builders read the quote from the
		// window they are given, not from an argument.
		FWidgetDumpNode MontrerBloc(TSharedRef<SWidget> (*Bloc)(const SFarlumeFenetre&), const FString& Json)
		{
			Fenetre->ReponseDevis = Reponse(Json);
			return Montrer(Bloc(*Fenetre));
		}

		// A builder signals "nothing to show" by returning the shared SNullWidget instance, so
		// absence is tested by address. Any other widget, even an empty one, counts as present.
		bool BlocAbsent(TSharedRef<SWidget> (*Bloc)(const SFarlumeFenetre&), const FString& Json)
		{
			Fenetre->ReponseDevis = Reponse(Json);
			return &Bloc(*Fenetre).Get() == &SNullWidget::NullWidget.Get();
		}
	};

	// One duration row: a name for the failure message, the quote JSON, and the exact text
	// expected.
	struct FCasDuree
	{
		const TCHAR* Nom;
		const TCHAR* Devis;
		const TCHAR* Duree;
	};

	// Worked bounds: 89 s becomes 1 min, and 3599 s stays "60 min", while an upper bound of 3600 s
	// switches to "1 h 00 min". Anything under a minute shows as 1, and 1e300 clamps to
	// 2147483647. A range must have exactly two entries, otherwise the plain duree_distante_s is
	// shown. The level is matched without regard to case. Rush prefixes "~ " and ignores the
	// range. Extra shows garantie_s only when it is above zero, and a guarantee on any other level
	// is ignored.
	TEST_F(BlocsDevisTest, RemoteDurationIsTheGuaranteeAnApproximationARangeOrThePlainDuration)
	{
		const FCasDuree Cas[] = {
			{TEXT("range in minutes"), TEXT(R"({"niveau": "normal", "duree_distante_s": 1800, "intervalle_s": [1200, 2400]})"), TEXT("20 – 40 min")},
			{TEXT("bounds round half up"), TEXT(R"({"niveau": "normal", "intervalle_s": [89, 3599]})"), TEXT("1 – 60 min")},
			{TEXT("bounds under a minute show one"), TEXT(R"({"intervalle_s": [10, 20]})"), TEXT("1 – 1 min")},
			{TEXT("an upper bound of an hour or more"), TEXT(R"({"intervalle_s": [3000, 3600]})"), TEXT("50 min – 1 h 00 min")},
			{TEXT("a bound beyond the integer range"), TEXT(R"({"intervalle_s": [1e300, 100]})"), TEXT("2147483647 – 2 min")},
			{TEXT("no range"), TEXT(R"({"niveau": "normal", "duree_distante_s": 5400})"), TEXT("1 h 30 min")},
			{TEXT("a range of three"), TEXT(R"({"duree_distante_s": 600, "intervalle_s": [60, 120, 180]})"), TEXT("10 min")},
			{TEXT("nothing at all"), TEXT("{}"), TEXT("—")},
			{TEXT("rush ignores the range"), TEXT(R"({"niveau": "RUSH", "duree_distante_s": 600, "intervalle_s": [1200, 2400]})"), TEXT("~ 10 min")},
			{TEXT("rush without a duration"), TEXT(R"({"niveau": "rush"})"), TEXT("~ —")},
			{TEXT("extra rush shows its guarantee"), TEXT(R"({"niveau": "extra", "garantie_s": 5400, "duree_distante_s": 600, "intervalle_s": [1200, 2400]})"), TEXT("1 h 30 min")},
			{TEXT("extra rush without a guarantee"), TEXT(R"({"niveau": "extra", "garantie_s": 0, "duree_distante_s": 600, "intervalle_s": [1200, 2400]})"), TEXT("20 – 40 min")},
			{TEXT("a guarantee on another level"), TEXT(R"({"niveau": "normal", "garantie_s": 5400, "duree_distante_s": 600})"), TEXT("10 min")},
		};
		for (const FCasDuree& Un : Cas)
		{
			const FWidgetDumpNode Bloc = MontrerBloc(&ConstruireBlocMachines, Un.Devis);
			// The row's name is appended so the failing case is identifiable among the thirteen.
			EXPECT_MONTRE(Bloc, Un.Duree, CouleurTexte) << TCHAR_TO_UTF8(Un.Nom);
		}
	}

	// One machines row: the quote JSON, the expected count text and the expected subtitle.
	struct FCasMachines
	{
		const TCHAR* Devis;
		const TCHAR* Nombre;
		const TCHAR* SousTitre;
	};

	// "machines" is accepted as a string or a number, and a missing value reads "— GPU". Extra
	// with one machine mentions a single spare machine, extra with more mentions spare machines in
	// parallel. Other levels say "reserved just for you" for one machine and "in parallel, just
	// for you" otherwise, and the empty quote falls into the plural wording.
	TEST_F(BlocsDevisTest, GpuPanelSaysHowManyMachinesAndWhatTheyAre)
	{
		const FCasMachines Cas[] = {
			{TEXT(R"({"niveau": "extra", "machines": "1"})"), TEXT("1 GPU"), TEXT("+ a spare machine, started as soon as you accept")},
			{TEXT(R"({"niveau": "EXTRA", "machines": "6"})"), TEXT("6 GPU"), TEXT("in parallel + spare machines, started as soon as you accept")},
			{TEXT(R"({"niveau": "normal", "machines": "1"})"), TEXT("1 GPU"), TEXT("reserved just for you")},
			{TEXT(R"({"niveau": "rush", "machines": "12"})"), TEXT("12 GPU"), TEXT("in parallel, just for you")},
			{TEXT(R"({"niveau": "normal", "machines": 3})"), TEXT("3 GPU"), TEXT("in parallel, just for you")},
			{TEXT("{}"), TEXT("— GPU"), TEXT("in parallel, just for you")},
		};
		for (const FCasMachines& Un : Cas)
		{
			const FWidgetDumpNode Bloc = MontrerBloc(&ConstruireBlocMachines, Un.Devis);
			EXPECT_MONTRE(Bloc, Un.Nombre, CouleurNombreGpu) << TCHAR_TO_UTF8(Un.Devis);
			EXPECT_MONTRE(Bloc, Un.SousTitre, CouleurTitre) << TCHAR_TO_UTF8(Un.Devis);
		}
	}

	// One speed-up row. An empty badge means no text containing "faster than" may appear anywhere
	// in the block.
	struct FCasAcceleration
	{
		const TCHAR* Devis;
		// Empty: no badge.
		const TCHAR* Badge;
		// The blue bar's fraction; negative: no bars.
		double Fraction;
	};

	// The badge needs an acceleration of at least 1.5: 1.49 shows nothing. The factor is rounded
	// to one decimal with a trailing ".0" dropped, so 2.0 gives "2×", 2.25 gives "2.3" and 2.24
	// gives "2.2". The bars need duree_1gpu_s above zero as well as a badge. The second bar is
	// 1/acceleration, so 100 gives 0.02.
	TEST_F(BlocsDevisTest, SpeedUpShowsFromOneAndAHalfTimesWithBarsWhenTheSingleGpuTimeIsKnown)
	{
		const FCasAcceleration Cas[] = {
			{TEXT(R"({"acceleration": 1.49, "duree_1gpu_s": 3600})"), TEXT(""), -1.0},
			{TEXT(R"({"acceleration": 1.5, "duree_1gpu_s": 3600})"), TEXT("≈ 1.5× faster than a single GPU"), 2.0 / 3.0},
			{TEXT(R"({"acceleration": 2.0, "duree_1gpu_s": 3600})"), TEXT("≈ 2× faster than a single GPU"), 0.5},
			{TEXT(R"({"acceleration": 2.25, "duree_1gpu_s": 3600})"), TEXT("≈ 2.3× faster than a single GPU"), 1.0 / 2.25},
			{TEXT(R"({"acceleration": 2.24, "duree_1gpu_s": 3600})"), TEXT("≈ 2.2× faster than a single GPU"), 1.0 / 2.24},
			{TEXT(R"({"acceleration": 100, "duree_1gpu_s": 3600})"), TEXT("≈ 100× faster than a single GPU"), 0.02},
			{TEXT(R"({"acceleration": 3, "duree_1gpu_s": 0})"), TEXT("≈ 3× faster than a single GPU"), -1.0},
			{TEXT(R"({"duree_1gpu_s": 3600})"), TEXT(""), -1.0},
		};
		for (const FCasAcceleration& Un : Cas)
		{
			const FWidgetDumpNode Heros = MontrerBloc(&ConstruireBlocMachines, Un.Devis);
			if (FString(Un.Badge).IsEmpty())
			{
				EXPECT_EQ(TrouverTexteContenant(Heros, TEXT("faster than")), nullptr) << TCHAR_TO_UTF8(Un.Devis);
			}
			else
			{
				EXPECT_MONTRE(Heros, Un.Badge, CouleurVert) << TCHAR_TO_UTF8(Un.Devis);
			}

			if (Un.Fraction < 0.0)
			{
				// No bars means ConstruireBarresGpu returns the null widget, so the bar checks
				// below would have nothing to inspect.
				EXPECT_TRUE(BlocAbsent(&ConstruireBarresGpu, Un.Devis)) << TCHAR_TO_UTF8(Un.Devis);
				continue;
			}
			const FWidgetDumpNode Bloc = MontrerBloc(&ConstruireBarresGpu, Un.Devis);
			TArray<const FWidgetDumpNode*> Barres;
			TousLesTypes(Bloc, TEXT("SProgressBar"), Barres);
			// Exactly two bars are expected. The first, for a single GPU, is always full, and the
			// second is the quoted machines' share of that time.
			ASSERT_EQ(Barres.Num(), 2) << TCHAR_TO_UTF8(Un.Devis);
			EXPECT_DOUBLE_EQ(Barres[0]->Value, 1.0);
			EXPECT_NEAR(Barres[1]->Value, Un.Fraction, 1e-6) << TCHAR_TO_UTF8(Un.Devis);
		}
	}

	// 7200 s from duree_1gpu_s gives the single-GPU label "2 h 00 min". The quoted machines' label
	// reuses the same duration text as the machines block, here the 1200–2400 s range shown as "20
	// – 40 min".
	TEST_F(BlocsDevisTest, BarLabelsNameTheSingleGpuTimeAndTheQuotedMachinesWithTheHeroDuration)
	{
		const TCHAR* const Devis = TEXT(R"({"niveau": "normal", "machines": "4", "acceleration": 3, "duree_1gpu_s": 7200, "intervalle_s": [1200, 2400]})");
		const FWidgetDumpNode Barres = MontrerBloc(&ConstruireBarresGpu, Devis);
		EXPECT_MONTRE(Barres, TEXT("1 GPU: 2 h 00 min"), CouleurSecondaire);
		EXPECT_MONTRE(Barres, TEXT("4 GPUs: 20 – 40 min"), CouleurSecondaire);

		// Japanese stays in force for the rest of this test, and the builder is called again so
		// the labels are rebuilt in that language.
		FGardeLangue Japonais(ELangue::Ja);
		const FWidgetDumpNode BarresJa = MontrerBloc(&ConstruireBarresGpu, Devis);
		EXPECT_MONTRE(BarresJa, TEXT("GPU 1 基: 2 時間 00 分"), CouleurSecondaire);
		EXPECT_MONTRE(BarresJa, TEXT("GPU 4 基: 20 – 40 min"), CouleurSecondaire);
	}

	// The speed-up factor keeps its decimal point in French and Korean. Only the surrounding words
	// change, so 2.25 still reads "2.3" in both.
	TEST_F(BlocsDevisTest, SpeedUpFactorKeepsAPointInEveryLanguage)
	{
		const TCHAR* const Devis = TEXT(R"({"acceleration": 2.25})");
		{
			// Each language guard is scoped to its own braces so the next block starts from a
			// fresh language setting.
			FGardeLangue Francais(ELangue::Fr);
			EXPECT_MONTRE(MontrerBloc(&ConstruireBlocMachines, Devis), TEXT("≈ 2.3× plus rapide qu'un seul GPU"), CouleurVert);
		}
		{
			FGardeLangue Coreen(ELangue::Ko);
			EXPECT_MONTRE(MontrerBloc(&ConstruireBlocMachines, Devis), TEXT("GPU 1개보다 약 2.3배 빠름"), CouleurVert);
		}
	}

	// garantie_s of 5400 gives "1 h 30 min", prime_cents of 450 gives "US$4.50" and duree_5090_s
	// of 3000 gives "50 min". The guarantee block appears whenever garantie_s is above zero, even
	// with no level. Missing texts and premium show "—". Without a measured time, the second line
	// switches to the sentence about machines started during the upload.
	TEST_F(BlocsDevisTest, ExtraRushGuaranteeGivesTheDeadlineTheRefundAndTheFastestFinish)
	{
		// clang-format off
		const FWidgetDumpNode Mesure = MontrerBloc(&ConstruireBlocGarantie, TEXT(R"({"niveau": "extra", "garantie_s": 5400, "garantie_texte": "18:40",
			"prime_cents": 450, "duree_5090_s": 3000, "fin_5090_texte": "18:10"})"));
		EXPECT_MONTRE(Mesure, TEXT("EXTRA RUSH — PRIORITY AND GUARANTEED: delivered before 18:40 (within 1 h 30 min at most if you accept now), "
			"otherwise the US$4.50 premium is refunded automatically. Your machines go ahead of all other renders."), CouleurRouge);
		EXPECT_MONTRE(Mesure, TEXT("Expected finish with our fastest machines (measured): around 18:10, i.e. 50 min."), CouleurTexte);

		const FWidgetDumpNode SansMesure = MontrerBloc(&ConstruireBlocGarantie, TEXT(R"({"garantie_s": 600})"));
		EXPECT_MONTRE(SansMesure, TEXT("EXTRA RUSH — PRIORITY AND GUARANTEED: delivered before — (within 10 min at most if you accept now), "
			"otherwise the — premium is refunded automatically. Your machines go ahead of all other renders."), CouleurRouge);
		EXPECT_MONTRE(SansMesure, TEXT("Speed: machines started as soon as you accept, during the project upload, with spare machines."), CouleurTexte);

		EXPECT_TRUE(BlocAbsent(&ConstruireBlocGarantie, TEXT(R"({"niveau": "extra", "garantie_s": 0, "duree_5090_s": 3000})")));
		EXPECT_TRUE(BlocAbsent(&ConstruireBlocGarantie, TEXT(R"({"niveau": "extra"})")));
		// A quote that was never kept cannot go through BlocAbsent, because Reponse checks that
		// the JSON parsed. The reply is therefore cleared and the builder is called directly.
		Fenetre->ReponseDevis.Reset();
		EXPECT_EQ(&ConstruireBlocGarantie(*Fenetre).Get(), &SNullWidget::NullWidget.Get());
		// clang-format on
	}

	// One local-time row. An empty Local means the whole block is absent; an empty Gagne means
	// only one text is shown.
	struct FCasTempsLocal
	{
		const TCHAR* Devis;
		// Empty: no block at all.
		const TCHAR* Local;
		// Empty: no time-saved line.
		const TCHAR* Gagne;
	};

	// The block needs temps_local_s above zero, so 0 or missing hides it. The time saved is local
	// minus remote, shown only when positive: 7200 − 1800 = 5400 s, "1 h 30 min". An equal local
	// time, a shorter one, or a missing remote time shows no saved line.
	TEST_F(BlocsDevisTest, LocalTimeShowsWhenMeasuredAndTheTimeSavedOnlyWhenTheCloudIsFaster)
	{
		const FCasTempsLocal Cas[] = {
			{TEXT(R"({"temps_local_s": 7200, "duree_distante_s": 1800})"), TEXT("On your computer: 2 h 00 min (measured on your local renders)"), TEXT("Time saved: 1 h 30 min")},
			{TEXT(R"({"temps_local_s": 1800, "duree_distante_s": 1800})"), TEXT("On your computer: 30 min (measured on your local renders)"), TEXT("")},
			{TEXT(R"({"temps_local_s": 600, "duree_distante_s": 1800})"), TEXT("On your computer: 10 min (measured on your local renders)"), TEXT("")},
			{TEXT(R"({"temps_local_s": 1800})"), TEXT("On your computer: 30 min (measured on your local renders)"), TEXT("")},
			{TEXT(R"({"temps_local_s": 0, "duree_distante_s": 60})"), TEXT(""), TEXT("")},
			{TEXT(R"({"duree_distante_s": 60})"), TEXT(""), TEXT("")},
		};
		for (const FCasTempsLocal& Un : Cas)
		{
			if (FString(Un.Local).IsEmpty())
			{
				EXPECT_TRUE(BlocAbsent(&ConstruireBlocTempsLocal, Un.Devis)) << TCHAR_TO_UTF8(Un.Devis);
				continue;
			}
			const FWidgetDumpNode Bloc = MontrerBloc(&ConstruireBlocTempsLocal, Un.Devis);
			EXPECT_MONTRE(Bloc, Un.Local, CouleurTexte) << TCHAR_TO_UTF8(Un.Devis);
			if (FString(Un.Gagne).IsEmpty())
			{
				// Exactly one displayed text proves the time-saved line is absent, not merely
				// different.
				EXPECT_EQ(TextesAffiches(Bloc).Num(), 1) << TCHAR_TO_UTF8(Un.Devis);
			}
			else
			{
				EXPECT_MONTRE(Bloc, Un.Gagne, CouleurVert) << TCHAR_TO_UTF8(Un.Devis);
			}
		}
	}

	// The list needs "lignes" to be an array of more than one entry. A single render, or a string
	// in place of the array, yields the null widget. An entry that is not an object still counts
	// toward the total and is shown with "—" in every column. Prices come from cents: 12050 gives
	// "US$120.50".
	TEST_F(BlocsDevisTest, PerRenderListGivesEachRenderItsDurationMachinesAndRightAlignedPrice)
	{
		// clang-format off
		EXPECT_TRUE(BlocAbsent(&ConstruireListeRendus, TEXT(R"({"lignes": [{"job": "SEQ_Intro", "prix_cents": 288}]})")));
		EXPECT_TRUE(BlocAbsent(&ConstruireListeRendus, TEXT(R"({"lignes": "SEQ_Intro, SEQ_Foret"})")));

		const TCHAR* const Devis = TEXT(R"({"lignes": [
			{"job": "SEQ_Intro", "duree_distante_s": 1200, "machines": "3", "prix_cents": 288},
			{"job": "SEQ_Foret", "duree_distante_s": 3700, "machines": "8", "prix_cents": 12050},
			"not a line"]})");
		const FWidgetDumpNode Rendus = MontrerBloc(&ConstruireListeRendus, Devis);
		EXPECT_EQ(Liste(TextesAffiches(Rendus)), Liste({
			TEXT("3 renders — a firm price for each, in parallel"),
			TEXT("SEQ_Intro"), TEXT("20 min · 3 machine(s)"), TEXT("US$2.88"),
			TEXT("SEQ_Foret"), TEXT("1 h 01 min · 8 machine(s)"), TEXT("US$120.50"),
			TEXT("—"), TEXT("— · — machine(s)"), TEXT("—"),
		}));
		EXPECT_MONTRE(Rendus, TEXT("SEQ_Intro"), CouleurTexte);
		EXPECT_MONTRE(Rendus, TEXT("20 min · 3 machine(s)"), CouleurSecondaire);
		EXPECT_MONTRE(Rendus, TEXT("US$2.88"), CouleurTexte);

		// Prices of different widths end at the same right edge.
		const FWidgetDumpNode* Court = TrouverTexte(Rendus, TEXT("US$2.88"));
		const FWidgetDumpNode* Long = TrouverTexte(Rendus, TEXT("US$120.50"));
		ASSERT_NE(Court, nullptr);
		ASSERT_NE(Long, nullptr);
		// The shorter price must start further right. Its right edge must then match the longer
		// one's within half a unit, which is what right alignment produces.
		EXPECT_GT(Court->X, Long->X);
		EXPECT_NEAR(Court->X + Court->Width, Long->X + Long->Width, 0.5);

		// Korean applies to the rebuilt list below. The header and the duration/machine line are
		// expected in Korean, while the job names stay as given.
		FGardeLangue Coreen(ELangue::Ko);
		const FWidgetDumpNode ListeKo = MontrerBloc(&ConstruireListeRendus, Devis);
		EXPECT_NE(TrouverTexte(ListeKo, TEXT("렌더링 3개 — 각각 확정 가격, 병렬")), nullptr);
		EXPECT_NE(TrouverTexte(ListeKo, TEXT("20분 · 3대")), nullptr);
		// clang-format on
	}
}
