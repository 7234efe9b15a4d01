/*
 * Checks the benchmark panel of the quote page (page 1), which appears when the quote reply has
 * the code "benchmark_requis". BenchmarkTest shows that quote in SetUp. Tests then either set
 * ReponseBenchmark directly and switch to the quote page to rebuild it, or click a launch button
 * and move the clock on with Avancer so that "etat_benchmark" is polled. They check the panel
 * texts, the progress bar's fraction, the two-second polling, the single rebuild and the "estimer"
 * and "entete" calls when the poll ends, and the paid-benchmark consent held in
 * BenchmarkPayantAccepte.
 */
#include "DevisTest.h"

#include "Widgets/Layout/SWidgetSwitcher.h"

namespace
{
	// These texts are compared whole with the panel, so they must match its wording exactly.
	const TCHAR* const Titre = TEXT("This project has never been measured on our machines yet.");
	// clang-format off
	const TCHAR* const Explication = TEXT("No number is made up: the free benchmark renders a few frames at the start, middle and end of each shot on our machines "
		"(a few minutes). The firm quote then appears here by itself.");
	// clang-format on
	const TCHAR* const Gratuit = TEXT("Run the free benchmark");
	const TCHAR* const Payant = TEXT("Run the paid benchmark");

	// Page 1 showing the benchmark panel: the quote asks for a measurement first.
	class BenchmarkTest : public DevisTest
	{
	protected:
		void SetUp() override
		{
			DevisTest::SetUp();
			// Every test in this file starts from this panel: a quote that asks for a measurement
			// first.
			MontrerDevis(TEXT(R"({"erreur": "Never measured.", "code": "benchmark_requis"})"));
		}

		// A null text drops the kept benchmark reply. Switching to the quote page then rebuilds
		// the page from whatever is kept. The calls are forgotten so that later checks see only
		// what follows.
		FWidgetDumpNode MontrerEtat(const TCHAR* Json)
		{
			if (Json == nullptr)
			{
				Fenetre->ReponseBenchmark.Reset();
			}
			else
			{
				Fenetre->ReponseBenchmark = Reponse(Json);
			}
			Fenetre->ChangerOnglet(SFarlumeFenetre::OngletDevis);
			FBackEndScripte::OublierAppels();
			return ArbrePage(SFarlumeFenetre::OngletDevis);
		}

		// The texts of the panel under its title and explanation.
		TArray<FString> Variante(const FWidgetDumpNode& Page)
		{
			// The title and explanation must be the first two texts shown. With fewer than two
			// texts the expectation fails and all the texts are returned unstripped.
			TArray<FString> Textes = TextesAffiches(Page);
			EXPECT_GE(Textes.Num(), 2);
			if (Textes.Num() >= 2)
			{
				EXPECT_TEXTE(Titre, Textes[0]);
				EXPECT_TEXTE(Explication, Textes[1]);
				Textes.RemoveAt(0, 2);
			}
			return Textes;
		}

		double Barre()
		{
			const FWidgetDumpNode Page = ArbrePage(SFarlumeFenetre::OngletDevis);
			const FWidgetDumpNode* Progression = TrouverType(Page, TEXT("SProgressBar"));
			// -1 stands for "no bar", matching the negative Barre of FCasPanneau.
			return Progression != nullptr ? Progression->Value : -1.0;
		}

		bool BoutonActif(const TCHAR* Libelle)
		{
			// The page is dumped again on each call, so the result reflects the latest frame.
			const FWidgetDumpNode Page = ArbrePage(SFarlumeFenetre::OngletDevis);
			const FWidgetDumpNode* Bouton = TrouverParLibelle(Page, TEXT("SButton"), Libelle);
			return Bouton != nullptr && Bouton->bEnabled;
		}
	};

	struct FCasPanneau
	{
		// Null: no benchmark reply kept yet.
		const TCHAR* Etat;
		TArray<FString> Textes;
		// The bar's fraction; negative: no bar.
		double Barre;
	};

	TEST_F(BenchmarkTest, PanelIsTheFreeOfferThePaidOfferOrTheRunningBenchmark)
	{
		const FString Offre49 = TEXT("Today's free benchmarks are used. Extra benchmark: US$0.49, deducted from your next production of this project (refunded if it fails).");
		// With banc_payant, the price is prix_cents times lots: 49 × 3 = 147 cents, shown as
		// US$1.47. Missing, zero or negative lots count as one lot: 0.49 for an empty offer, 0.60
		// for 60 cents with lots -2. An empty "erreur" shows nothing. A running state hides the
		// offer and the error. Without "pct" the bar shows 0.02, and pct 7 is passed on as 7.
		const FCasPanneau Cas[] = {
			{nullptr, {Gratuit}, -1.0},
			{TEXT(R"({"en_cours": false, "fini": false})"), {Gratuit}, -1.0},
			{TEXT(R"({"erreur": "No machine can measure now."})"), {TEXT("No machine can measure now."), Gratuit}, -1.0},
			{TEXT(R"({"erreur": ""})"), {Gratuit}, -1.0},
			{TEXT(R"({"banc_payant": {}})"), {Offre49, TEXT("I agree to pay US$0.49 for this benchmark"), Payant}, -1.0},
			{TEXT(R"({"banc_payant": {"prix_cents": 49, "lots": 3}})"),
				{TEXT("Today's free benchmarks are used. Extra benchmark: US$1.47, deducted from your next production of this project (refunded if it fails)."),
					TEXT("I agree to pay US$1.47 for this benchmark"), Payant},
				-1.0},
			{TEXT(R"({"banc_payant": {"prix_cents": 49, "lots": 0}})"), {Offre49, TEXT("I agree to pay US$0.49 for this benchmark"), Payant}, -1.0},
			{TEXT(R"({"banc_payant": {"prix_cents": 60, "lots": -2}})"),
				{TEXT("Today's free benchmarks are used. Extra benchmark: US$0.60, deducted from your next production of this project (refunded if it fails)."),
					TEXT("I agree to pay US$0.60 for this benchmark"), Payant},
				-1.0},
			{TEXT(R"({"erreur": "Today's free benchmarks are used.", "banc_payant": {}})"), {Offre49, TEXT("I agree to pay US$0.49 for this benchmark"), Payant}, -1.0},
			{TEXT(R"({"en_cours": true})"), {TEXT("")}, 0.02},
			{TEXT(R"({"en_cours": true, "pct": 0.5, "texte": "Shot 2 of 4"})"), {TEXT("Shot 2 of 4")}, 0.5},
			{TEXT(R"({"en_cours": true, "pct": 7, "banc_payant": {}, "erreur": "late"})"), {TEXT("")}, 7.0},
		};
		for (const FCasPanneau& Un : Cas)
		{
			const TCHAR* const Nom = Un.Etat != nullptr ? Un.Etat : TEXT("no reply");
			const FWidgetDumpNode Page = MontrerEtat(Un.Etat);
			EXPECT_EQ(Liste(Variante(Page)), Liste(Un.Textes)) << TCHAR_TO_UTF8(Nom);
			EXPECT_NEAR(Barre(), Un.Barre, 1e-6) << TCHAR_TO_UTF8(Nom);
		}

		// The launch or poll error is the only text in red; the title and explanation keep their
		// own colours.
		const FWidgetDumpNode Erreur = MontrerEtat(TEXT(R"({"erreur": "No machine can measure now."})"));
		EXPECT_MONTRE(Erreur, TEXT("No machine can measure now."), CouleurRouge);
		EXPECT_MONTRE(Erreur, Titre, CouleurTexte);
		EXPECT_MONTRE(Erreur, Explication, CouleurSecondaire);
	}

	TEST_F(BenchmarkTest, PanelStaysWithinItsWidthAtTheLeft)
	{
		// Built 1400 wide, the panel's one child must stay at most 760 wide and start at the
		// page's left edge.
		const FWidgetDumpNode Page = Montrer(Fenetre->ConstruireOngletDevis(), 1400.0);
		ASSERT_EQ(Page.Children.Num(), 1);
		EXPECT_LE(Page.Children[0].Width, 760.0 + 1e-6);
		EXPECT_DOUBLE_EQ(Page.Children[0].X, Page.X);
	}

	TEST_F(BenchmarkTest, FreeBenchmarkIsFollowedEveryTwoSecondsWithoutRebuildThenTheQuoteShows)
	{
		// clang-format off
		FBackEndScripte::Repondre(TEXT("lancer_benchmark"), TEXT(R"({"en_cours": true, "pct": 0.1, "texte": "Shot 1 of 3"})"));
		FBackEndScripte::RepondreSuite(TEXT("etat_benchmark"), {
			TEXT(R"({"en_cours": true, "pct": 0.5, "texte": "Shot 2 of 3"})"),
			TEXT(R"({"en_cours": false, "fini": true, "pct": 1.0})")});
		FBackEndScripte::Repondre(TEXT("estimer"), TEXT(R"({"prix_cents": 1000, "solde_cents": 5000})"));
		// Both flags are set so the test can check that the quote arriving at the end clears them.
		Fenetre->DevisAccepte = true;
		Fenetre->OptionNuit = true;

		ASSERT_TRUE(Cliquer(Gratuit));
		EXPECT_EQ(Liste(AppelsDuCadre()), Liste({TEXT("lancer_benchmark()")}));
		EXPECT_NEAR(Barre(), 0.1, 1e-6);
		EXPECT_NE(TrouverTexte(ArbrePage(SFarlumeFenetre::OngletDevis), TEXT("Shot 1 of 3")), nullptr);

		FBackEndScripte::OublierAppels();
		// At 1.9 s the first poll is not yet due.
		Avancer(1.9);
		EXPECT_EQ(Liste(FBackEndScripte::Appels()), std::string());

		const SWidget* EnCours = ContenuPage();
		Avancer(0.2);
		EXPECT_EQ(Liste(FBackEndScripte::Appels()), Liste({TEXT("etat_benchmark()")}));
		// The running panel is updated in place: the page widget is the same one, yet the bar and
		// the text have moved on.
		EXPECT_EQ(ContenuPage(), EnCours);
		EXPECT_NEAR(Barre(), 0.5, 1e-6);
		EXPECT_NE(TrouverTexte(ArbrePage(SFarlumeFenetre::OngletDevis), TEXT("Shot 2 of 3")), nullptr);

		// The next poll is due two seconds after the tick of the last one: one tick of exactly two
		// seconds reaches it, where twenty tenths would add up to a hair less on a clock that has
		// run a while.
		FBackEndScripte::OublierAppels();
		Avancer(2.0, 2.0);
		// The finished state brings one quote request and one header request, a new page, cleared
		// flags, and the 1000-cent price shown as US$10.00.
		EXPECT_EQ(Liste(AppelsDuCadre()), Liste({TEXT("etat_benchmark()"), TEXT("estimer()"), TEXT("entete()")}));
		EXPECT_NE(ContenuPage(), EnCours);
		EXPECT_FALSE(Fenetre->DevisAccepte);
		EXPECT_FALSE(Fenetre->OptionNuit);
		EXPECT_NE(TrouverTexte(ArbrePage(SFarlumeFenetre::OngletDevis), TEXT("US$10.00")), nullptr);

		// The poll has stopped by itself.
		FBackEndScripte::OublierAppels();
		// Ten seconds in half-second steps make no call at all.
		Avancer(10.0, 0.5);
		EXPECT_EQ(Liste(FBackEndScripte::Appels()), std::string());
		// clang-format on
	}

	struct FCasFin
	{
		const TCHAR* Etat;
		bool bDevis;
		const TCHAR* Montre;
	};

	TEST_F(BenchmarkTest, FirstStateThatIsNotRunningEndsThePollWithOneRebuild)
	{
		// A finished state leads to the quote. A state that is simply not running goes back to the
		// free offer. An error state shows its message.
		const FCasFin Cas[] = {
			{TEXT(R"({"en_cours": false, "fini": true})"), true, TEXT("YOUR FIRM QUOTE")},
			{TEXT(R"({"en_cours": false})"), false, Gratuit},
			{TEXT(R"({"erreur": "The benchmark stopped on shot sh020."})"), false, TEXT("The benchmark stopped on shot sh020.")},
		};
		for (const FCasFin& Un : Cas)
		{
			MontrerDevis(TEXT(R"({"erreur": "Never measured.", "code": "benchmark_requis"})"));
			FBackEndScripte::Repondre(TEXT("lancer_benchmark"), TEXT(R"({"en_cours": true, "pct": 0.1})"));
			FBackEndScripte::Repondre(TEXT("etat_benchmark"), Un.Etat);
			FBackEndScripte::Repondre(TEXT("estimer"), TEXT(R"({"prix_cents": 1000})"));
			ASSERT_TRUE(Cliquer(Gratuit));
			FBackEndScripte::OublierAppels();

			const SWidget* EnCours = ContenuPage();
			// 2.1 s covers exactly one poll after the launch.
			Avancer(2.1);
			const std::string Attendus = Un.bDevis
				? Liste({TEXT("etat_benchmark()"), TEXT("estimer()"), TEXT("entete()")})
				: Liste({TEXT("etat_benchmark()")});
			EXPECT_EQ(Liste(AppelsDuCadre()), Attendus) << TCHAR_TO_UTF8(Un.Etat);
			EXPECT_NE(ContenuPage(), EnCours) << TCHAR_TO_UTF8(Un.Etat);
			EXPECT_NE(TrouverTexte(ArbrePage(SFarlumeFenetre::OngletDevis), Un.Montre), nullptr) << TCHAR_TO_UTF8(Un.Etat);

			FBackEndScripte::OublierAppels();
			// Whatever state ended the poll, no later call follows it.
			Avancer(6.0, 0.5);
			EXPECT_EQ(Liste(FBackEndScripte::Appels()), std::string()) << TCHAR_TO_UTF8(Un.Etat);
		}
	}

	struct FCasLancement
	{
		const TCHAR* Reponse;
		bool bSuivi;
	};

	TEST_F(BenchmarkTest, RefusedLaunchKeepsItsMessageAndIsNotFollowed)
	{
		// An error without "en_cours": true is not followed; an error with it, or a plain
		// not-running reply, is.
		const FCasLancement Cas[] = {
			{TEXT(R"({"erreur": "No machine can measure now."})"), false},
			{TEXT(R"({"erreur": "Today's free benchmarks are used.", "banc_payant": {"prix_cents": 49, "lots": 1}})"), false},
			{TEXT(R"({"erreur": "Slow start.", "en_cours": true})"), true},
			{TEXT(R"({"en_cours": false})"), true},
		};
		for (const FCasLancement& Un : Cas)
		{
			MontrerEtat(nullptr);
			const ReponsePont Devis = Fenetre->ReponseDevis;
			FBackEndScripte::Repondre(TEXT("lancer_benchmark"), Un.Reponse);
			FBackEndScripte::Repondre(TEXT("etat_benchmark"), TEXT(R"({"en_cours": false})"));
			ASSERT_TRUE(Cliquer(Gratuit));
			const FWidgetDumpNode Apres = ArbrePage(SFarlumeFenetre::OngletDevis);

			FBackEndScripte::OublierAppels();
			// "etat_benchmark" answers not running, so a followed launch makes exactly one poll in
			// these 4.5 s and then stops.
			Avancer(4.5, 0.5);
			EXPECT_EQ(Liste(FBackEndScripte::Appels()), Un.bSuivi ? Liste({TEXT("etat_benchmark()")}) : std::string()) << TCHAR_TO_UTF8(Un.Reponse);
			// A launch, followed or not, leaves the kept quote reply as it was.
			EXPECT_EQ(Fenetre->ReponseDevis, Devis);
			if (!Un.bSuivi)
			{
				// What the launch said is still there.
				EXPECT_EQ(Liste(TextesAffiches(ArbrePage(SFarlumeFenetre::OngletDevis))), Liste(TextesAffiches(Apres))) << TCHAR_TO_UTF8(Un.Reponse);
			}
		}
	}

	TEST_F(BenchmarkTest, PaidBenchmarkWaitsForTheConsentWhichEachPaidLaunchClears)
	{
		MontrerEtat(TEXT(R"({"banc_payant": {"prix_cents": 49, "lots": 2}})"));
		// 49 cents × 2 lots gives US$0.98.
		const TCHAR* const Accord = TEXT("I agree to pay US$0.98 for this benchmark");
		EXPECT_FALSE(BoutonActif(Payant));

		const SWidget* Avant = ContenuPage();
		// Each click toggles the consent and the Payant button without rebuilding the page and
		// without any back-end call.
		ASSERT_TRUE(Cliquer(Accord));
		EXPECT_TRUE(Fenetre->BenchmarkPayantAccepte);
		EXPECT_TRUE(BoutonActif(Payant));
		ASSERT_TRUE(Cliquer(Accord));
		EXPECT_FALSE(BoutonActif(Payant));
		ASSERT_TRUE(Cliquer(Accord));
		EXPECT_TRUE(BoutonActif(Payant));
		EXPECT_EQ(ContenuPage(), Avant);
		EXPECT_EQ(Liste(FBackEndScripte::Appels()), std::string());

		// A rebuild keeps the consent.
		Fenetre->ChangerOnglet(SFarlumeFenetre::OngletPreparer);
		Fenetre->ChangerOnglet(SFarlumeFenetre::OngletDevis);
		EXPECT_TRUE(BoutonActif(Payant));
		FBackEndScripte::OublierAppels();

		FBackEndScripte::Repondre(TEXT("lancer_benchmark"), TEXT(R"({"banc_payant": {"prix_cents": 49, "lots": 2}, "erreur": "Insufficient balance."})"));
		// The paid launch passes 1, and it clears the consent even when the back end refuses it
		// for lack of balance.
		ASSERT_TRUE(Cliquer(Payant));
		EXPECT_EQ(Liste(AppelsDuCadre()), Liste({TEXT("lancer_benchmark(1)")}));
		EXPECT_FALSE(Fenetre->BenchmarkPayantAccepte);
		const FWidgetDumpNode Page = ArbrePage(SFarlumeFenetre::OngletDevis);
		const FWidgetDumpNode* Case = TrouverParLibelle(Page, TEXT("SCheckBox"), Accord);
		ASSERT_NE(Case, nullptr);
		EXPECT_FALSE(Case->bChecked);
		EXPECT_FALSE(BoutonActif(Payant));
	}

	TEST_F(BenchmarkTest, AcceptedPaidBenchmarkIsFollowedLikeTheFreeOneUntilTheQuote)
	{
		// clang-format off
		MontrerEtat(TEXT(R"({"banc_payant": {"prix_cents": 49, "lots": 1}})"));
		FBackEndScripte::Repondre(TEXT("lancer_benchmark"), TEXT(R"({"en_cours": true, "pct": 0.2, "texte": "Shot 1 of 2"})"));
		FBackEndScripte::RepondreSuite(TEXT("etat_benchmark"), {
			TEXT(R"({"en_cours": true, "pct": 0.6, "texte": "Shot 2 of 2"})"),
			TEXT(R"({"en_cours": false, "fini": true, "pct": 1.0})")});
		FBackEndScripte::Repondre(TEXT("estimer"), TEXT(R"({"prix_cents": 1000, "solde_cents": 5000})"));
		ASSERT_TRUE(Cliquer(TEXT("I agree to pay US$0.49 for this benchmark")));

		ASSERT_TRUE(Cliquer(Payant));
		EXPECT_EQ(Liste(AppelsDuCadre()), Liste({TEXT("lancer_benchmark(1)")}));
		// The consent is cleared as soon as the paid launch is made, before the poll starts.
		EXPECT_FALSE(Fenetre->BenchmarkPayantAccepte);
		EXPECT_NEAR(Barre(), 0.2, 1e-6);
		EXPECT_NE(TrouverTexte(ArbrePage(SFarlumeFenetre::OngletDevis), TEXT("Shot 1 of 2")), nullptr);

		FBackEndScripte::OublierAppels();
		Avancer(2.1);
		EXPECT_EQ(Liste(FBackEndScripte::Appels()), Liste({TEXT("etat_benchmark()")}));
		EXPECT_NEAR(Barre(), 0.6, 1e-6);

		FBackEndScripte::OublierAppels();
		Avancer(2.0, 2.0);
		EXPECT_EQ(Liste(AppelsDuCadre()), Liste({TEXT("etat_benchmark()"), TEXT("estimer()"), TEXT("entete()")}));
		EXPECT_NE(TrouverTexte(ArbrePage(SFarlumeFenetre::OngletDevis), TEXT("US$10.00")), nullptr);

		FBackEndScripte::OublierAppels();
		Avancer(10.0, 0.5);
		EXPECT_EQ(Liste(FBackEndScripte::Appels()), std::string());
		// clang-format on
	}

	struct FCasPrix
	{
		const TCHAR* Etat;
		bool bAccordGarde;
	};

	TEST_F(BenchmarkTest, ConsentIsWithdrawnWhenANewerOfferBringsAnotherPrice)
	{
		// The consent survives any reply whose total is still 98 cents (49 × 2, or 98 with no
		// lots) and any reply with no offer at all. It is withdrawn for 49 × 3 = 147 cents, and
		// for an empty offer worth 49 cents.
		const FCasPrix Cas[] = {
			{TEXT(R"({"banc_payant": {"prix_cents": 49, "lots": 2}})"), true},
			{TEXT(R"({"banc_payant": {"prix_cents": 98}})"), true},
			{TEXT(R"({"en_cours": false})"), true},
			{TEXT(R"({"erreur": "Service unreachable."})"), true},
			{TEXT(R"({"banc_payant": {"prix_cents": 49, "lots": 3}})"), false},
			{TEXT(R"({"banc_payant": {}})"), false},
		};
		for (const FCasPrix& Un : Cas)
		{
			MontrerEtat(TEXT(R"({"banc_payant": {"prix_cents": 49, "lots": 2}})"));
			Fenetre->BenchmarkPayantAccepte = false;
			ASSERT_TRUE(Cliquer(TEXT("I agree to pay US$0.98 for this benchmark")));
			ASSERT_TRUE(Fenetre->BenchmarkPayantAccepte);

			// A poll still running from an earlier launch brings the newer reply.
			FBackEndScripte::Repondre(TEXT("etat_benchmark"), Un.Etat);
			// The poll step is called directly instead of moving the clock on.
			Fenetre->SuivreBenchmark(0.0, 2.0f);
			EXPECT_EQ(Fenetre->BenchmarkPayantAccepte, Un.bAccordGarde) << TCHAR_TO_UTF8(Un.Etat);
		}
	}

	TEST_F(BenchmarkTest, PollGoesOnOnAnotherPageAndLeavesTheQuoteInPageOnesBox)
	{
		FBackEndScripte::Repondre(TEXT("lancer_benchmark"), TEXT(R"({"en_cours": true, "pct": 0.1})"));
		FBackEndScripte::Repondre(TEXT("etat_benchmark"), TEXT(R"({"en_cours": false, "fini": true})"));
		FBackEndScripte::Repondre(TEXT("estimer"), TEXT(R"({"prix_cents": 1000})"));
		ASSERT_TRUE(Cliquer(Gratuit));
		// The launch is made on the quote page; the poll must go on after the switch to page 0.
		Fenetre->ChangerOnglet(SFarlumeFenetre::OngletPreparer);
		FBackEndScripte::OublierAppels();

		const SWidget* EnCours = ContenuPage();
		Avancer(2.1);
		EXPECT_EQ(Liste(AppelsDuCadre()), Liste({TEXT("etat_benchmark()"), TEXT("estimer()"), TEXT("entete()")}));
		// The quote comes in while page 0 stays the active page.
		EXPECT_EQ(Fenetre->Onglets->GetActiveWidgetIndex(), SFarlumeFenetre::OngletPreparer);
		EXPECT_NE(ContenuPage(), EnCours);
		// The new quote reply, with its 1000 cents, is the one kept.
		EXPECT_DOUBLE_EQ(NombreChamp(Fenetre->ReponseDevis, TEXT("prix_cents"), -1.0), 1000.0);
	}
}
