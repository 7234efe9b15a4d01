/*
 * Tests of the preparation page (page 0) run against a scripted back end: each test scripts
 * replies, opens the page, clicks a widget by its label, then checks the exact list of recorded
 * calls, what the window keeps (analysis, quote, boxes) and which page is active. The table-driven
 * tests loop over cases and close the window at the end of each pass, so every case opens its own
 * window. Pages are read back as dumped widget trees, and the address of the page's content widget
 * shows whether a click rebuilt it.
 */
#include "PreparerTest.h"

#include "Core/PontPython.h"
#include "Widgets/Layout/SWidgetSwitcher.h"

#include <functional>

namespace
{
	// One row of the action table: the label clicked, the calls expected and whether an analysis
	// survives the click.
	struct FCasAction
	{
		const TCHAR* Nom;
		// An analysis is kept before the action (it answered "accelere()" with an offer).
		bool bAnalyseAvant;
		// What the user clicks.
		const TCHAR* Clic;
		// Compared as a whole ordered list, so an extra, missing or reordered call fails the case.
		std::initializer_list<const TCHAR*> Appels;
		// Whether ReponseAnalyse is still valid after the click; ticking a job or shot, or
		// choosing the level already ticked, leaves none.
		bool bAnalyseGardee;
	};

	// Each action calls the back end in this order, rebuilds page 0, and never refreshes the header.
	TEST_F(PreparerTest, EachActionOfThePageCallsTheBackEndInOrderWithoutTheHeader)
	{
		const FCasAction Cas[] = {
			{TEXT("Analyze"), false, TEXT("Analyze"), {TEXT("jobs()"), TEXT("analyser()"), TEXT("accelere()"), TEXT("niveau()")}, true},
			{TEXT("Analyze again"), true, TEXT("Analyze"), {TEXT("jobs()"), TEXT("analyser()"), TEXT("accelere()"), TEXT("niveau()")}, true},
			{TEXT("add the open sequence"), true, TEXT("Add the open sequence"),
				{TEXT("ajouter_sequence_ouverte()"), TEXT("jobs()"), TEXT("accelere()"), TEXT("niveau()")}, true},
			{TEXT("tick a job"), true, TEXT("SEQ_Titre"), {TEXT("basculer_job(4)"), TEXT("jobs()"), TEXT("niveau()")}, false},
			{TEXT("untick a job"), false, TEXT("SEQ_Intro"), {TEXT("basculer_job(3)"), TEXT("jobs()"), TEXT("niveau()")}, false},
			{TEXT("tick a shot"), true, TEXT("sh020 · 96 frames"), {TEXT("basculer_plan(3, 'c2gwMjA=')"), TEXT("jobs()"), TEXT("niveau()")}, false},
			{TEXT("choose a level"), true, TEXT("RUSH +35%"), {TEXT("choisir_niveau('rush')"), TEXT("accelere()"), TEXT("niveau()")}, true},
			{TEXT("choose the level already ticked"), false, TEXT("Normal"), {TEXT("choisir_niveau('normal')"), TEXT("niveau()")}, false},
		};

		for (const FCasAction& Un : Cas)
		{
			SCOPED_TRACE(TCHAR_TO_UTF8(Un.Nom));
			// Scripted before each opening so every pass meets the same offer and level replies.
			FBackEndScripte::Repondre(TEXT("accelere"), TEXT(R"({"offert": true})"));
			FBackEndScripte::Repondre(TEXT("niveau"), TEXT(R"({"niveau": "normal"})"));
			OuvrirPage(SFarlumeFenetre::OngletPreparer);
			if (Un.bAnalyseAvant)
			{
				Analyser(AnalyseReussie);
			}
			// Taken before the click so the identity of the analysis and of the page content can
			// be compared afterwards.
			const ReponsePont AnalyseAvant = Fenetre->ReponseAnalyse;
			const SWidget* Avant = ContenuPage();

			ASSERT_TRUE(Cliquer(Un.Clic));

			EXPECT_EQ(Liste(FBackEndScripte::Appels()), Liste(Un.Appels));
			// Compares addresses: a rebuilt page has a new content widget, so an equal pointer
			// means nothing was rebuilt.
			EXPECT_NE(ContenuPage(), Avant) << "page 0 is rebuilt";
			EXPECT_EQ(Fenetre->ReponseAnalyse.IsValid(), Un.bAnalyseGardee);
			// Analyze replaces the analysis with a fresh reply, so only the other actions that
			// keep an analysis must keep the very same one.
			if (Un.bAnalyseGardee && Un.bAnalyseAvant && FString(Un.Clic) != TEXT("Analyze"))
			{
				EXPECT_EQ(Fenetre->ReponseAnalyse, AnalyseAvant) << "the same analysis is kept";
			}
			EXPECT_EQ(Fenetre->Onglets->GetActiveWidgetIndex(), SFarlumeFenetre::OngletPreparer);
			FermerFenetre();
		}
	}

	TEST_F(PreparerTest, ALevelChosenOnPageZeroLeavesTheQuoteAlone)
	{
		OuvrirPage(SFarlumeFenetre::OngletPreparer);
		// Any quote object will do: the check is that this same pointer, the accepted flag and the
		// night option all survive the level change.
		const ReponsePont Devis = MakeShared<FJsonObject>();
		Fenetre->ReponseDevis = Devis;
		Fenetre->DevisAccepte = true;
		Fenetre->OptionNuit = true;

		ASSERT_TRUE(Cliquer(TEXT("EXTRA RUSH +50% (min. US$3) — guaranteed")));

		EXPECT_EQ(Liste(FBackEndScripte::Appels()), Liste({TEXT("choisir_niveau('extra')"), TEXT("niveau()")}));
		EXPECT_EQ(Fenetre->ReponseDevis, Devis);
		EXPECT_TRUE(Fenetre->DevisAccepte);
		EXPECT_TRUE(Fenetre->OptionNuit);
	}

	TEST_F(PreparerTest, EstimatingKeepsTheQuoteClearsItsBoxesAndOpensPageOneWithTwoHeaderRefreshes)
	{
		// The price 1234 is read back below; NombreChamp falls back to -1 when the field is
		// missing, so a dropped quote fails.
		FBackEndScripte::Repondre(TEXT("estimer"), TEXT(R"({"prix_cents": 1234, "niveau": "rush"})"));
		OuvrirPage(SFarlumeFenetre::OngletPreparer);
		Analyser(AnalyseReussie);
		Fenetre->DevisAccepte = true;
		Fenetre->OptionNuit = true;

		ASSERT_TRUE(Cliquer(TEXT("Estimate the cloud render")));

		// Between the two header refreshes, page 1 is built by its own builder.
		const TArray<FString> Appels = FBackEndScripte::Appels();
		// At least estimer, one header refresh, page 1's own calls, then the second refresh; three
		// is the least this shape allows.
		ASSERT_GE(Appels.Num(), 3) << Liste(Appels);
		EXPECT_TEXTE(TEXT("estimer()"), Appels[0]);
		EXPECT_TEXTE(TEXT("entete()"), Appels[1]);
		EXPECT_TEXTE(TEXT("entete()"), Appels.Last());
		EXPECT_EQ(Appels.FilterByPredicate([](const FString& Appel) { return Appel == TEXT("entete()"); }).Num(), 2);
		// Estimating must not reload jobs or rerun the analysis of page 0.
		EXPECT_EQ(Appels.FilterByPredicate([](const FString& Appel) { return Appel.StartsWith(TEXT("jobs")) || Appel.StartsWith(TEXT("analyser")); }).Num(), 0);

		ASSERT_TRUE(Fenetre->ReponseDevis.IsValid());
		EXPECT_EQ(NombreChamp(Fenetre->ReponseDevis, TEXT("prix_cents"), -1.0), 1234.0);
		EXPECT_FALSE(Fenetre->DevisAccepte);
		EXPECT_FALSE(Fenetre->OptionNuit);
		EXPECT_EQ(Fenetre->Onglets->GetActiveWidgetIndex(), SFarlumeFenetre::OngletDevis);
	}

	struct FCasIndex
	{
		const TCHAR* Job;
		const TCHAR* Appel;
	};

	// The job index goes back as the integer the reply meant, never as an undefined conversion.
	TEST_F(PreparerTest, AJobIndexIsTruncatedAndClampedBeforeItIsSentBack)
	{
		// Worked cases: 2.9 truncates toward zero to 2 and -2.9 to -2; 1e12 is above the int32
		// range and clamps to 2147483647; -1e300 clamps to -2147483648; a missing or null index
		// becomes 0.
		const FCasIndex Cas[] = {
			{TEXT(R"({"nom": "Job"})"), TEXT("basculer_job(0)")},
			{TEXT(R"({"nom": "Job", "index": 2.9})"), TEXT("basculer_job(2)")},
			{TEXT(R"({"nom": "Job", "index": -2.9})"), TEXT("basculer_job(-2)")},
			{TEXT(R"({"nom": "Job", "index": 1e12})"), TEXT("basculer_job(2147483647)")},
			{TEXT(R"({"nom": "Job", "index": -1e300})"), TEXT("basculer_job(-2147483648)")},
			{TEXT(R"({"nom": "Job", "index": null})"), TEXT("basculer_job(0)")},
		};

		for (const FCasIndex& Un : Cas)
		{
			SCOPED_TRACE(TCHAR_TO_UTF8(Un.Job));
			FBackEndScripte::Repondre(TEXT("jobs"), FString::Printf(TEXT(R"({"jobs": [%s]})"), Un.Job));
			OuvrirPage(SFarlumeFenetre::OngletPreparer);

			ASSERT_TRUE(Cliquer(TEXT("Job")));

			const TArray<FString> Appels = FBackEndScripte::Appels();
			ASSERT_FALSE(Appels.IsEmpty());
			EXPECT_TEXTE(Un.Appel, Appels[0]);
			FermerFenetre();
		}
	}

	TEST_F(PreparerTest, AShotIsSentBackByItsEncodedIdEvenWhenTheIdIsMissing)
	{
		// The first shot has no id and the second has accented letters; both must still go back as
		// encoded ids rather than be skipped or sent raw.
		FBackEndScripte::Repondre(TEXT("jobs"), TEXT(R"({"jobs": [{"index": 1, "nom": "Job", "plans": [{"images": "10"}, {"id": "plan été", "images": "20"}]}]})"));
		OuvrirPage(SFarlumeFenetre::OngletPreparer);

		ASSERT_TRUE(Cliquer(TEXT("— · 10 frames")));
		ASSERT_TRUE(Cliquer(TEXT("plan été · 20 frames")));

		// Only the toggle calls are kept, so the job list reloads after each click do not disturb
		// the comparison.
		const TArray<FString> Appels = FBackEndScripte::Appels().FilterByPredicate([](const FString& Appel) { return Appel.StartsWith(TEXT("basculer")); });
		EXPECT_EQ(Liste(Appels), Liste({TEXT("basculer_plan(1, '4oCU')"), TEXT("basculer_plan(1, 'cGxhbiDDqXTDqQ==')")}));
	}

	// The box is bound to the window's choice: it starts unticked in every window, a click only
	// tells the back end, and the page keeps its widgets.
	TEST_F(PreparerTest, TheFasterRenderBoxFollowsTheWindowsChoiceWithoutARebuild)
	{
		const FString Libelle = TEXT("Faster render: half the Path Tracer samples + denoiser (offered only if the benchmark on your frames shows no visible difference)");
		FBackEndScripte::Repondre(TEXT("accelere"), TEXT(R"({"offert": true})"));
		OuvrirPage(SFarlumeFenetre::OngletPreparer);
		Analyser(AnalyseReussie);
		const SWidget* Avant = ContenuPage();

		// The box as the last frame showed it, kept apart from the tree that is made afresh each time.
		const auto CaseAcceleree = [this, &Libelle] {
			const FWidgetDumpNode Arbre = Page();
			const FWidgetDumpNode* Case = TrouverVoisin(Arbre, TEXT("SCheckBox"), Libelle);
			return Case != nullptr ? *Case : FWidgetDumpNode();
		};

		FWidgetDumpNode Case = CaseAcceleree();
		ASSERT_TRUE(Case.bHasChecked) << "no faster-render box";
		EXPECT_FALSE(Case.bChecked);

		CliquerSur(Case);
		EXPECT_EQ(Liste(FBackEndScripte::Appels()), Liste({TEXT("choisir_accelere(1)")}));
		EXPECT_TRUE(Fenetre->OptionAcceleree);
		Case = CaseAcceleree();
		ASSERT_TRUE(Case.bHasChecked) << "no faster-render box";
		EXPECT_TRUE(Case.bChecked);

		// Clears the first click's calls so the second click's list is checked alone.
		FBackEndScripte::OublierAppels();
		CliquerSur(Case);
		EXPECT_EQ(Liste(FBackEndScripte::Appels()), Liste({TEXT("choisir_accelere(0)")}));
		EXPECT_FALSE(Fenetre->OptionAcceleree);

		// Set from elsewhere, the choice shows at the next frame.
		Fenetre->OptionAcceleree = true;
		Case = CaseAcceleree();
		ASSERT_TRUE(Case.bHasChecked) << "no faster-render box";
		EXPECT_TRUE(Case.bChecked);
		// Neither the clicks nor the outside change rebuilt the page: the same content widget is
		// still shown.
		EXPECT_EQ(ContenuPage(), Avant);

		FermerFenetre();
		// A fresh window after closing the first one, to prove the choice is not carried across
		// windows.
		OuvrirPage(SFarlumeFenetre::OngletPreparer);
		Analyser(AnalyseReussie);
		Case = CaseAcceleree();
		ASSERT_TRUE(Case.bHasChecked) << "no faster-render box";
		EXPECT_FALSE(Case.bChecked) << "a new window starts unticked";
	}

	TEST_F(PreparerTest, ToggleFailuresAreDroppedAndTheListShowsTheBackEndsState)
	{
		FBackEndScripte::Repondre(TEXT("basculer_job"), TEXT(R"({"erreur": "This render is no longer in the queue."})"));
		OuvrirPage(SFarlumeFenetre::OngletPreparer);

		ASSERT_TRUE(Cliquer(TEXT("SEQ_Intro")));

		const FWidgetDumpNode Arbre = Page();
		// The back end's error is dropped: no text of it reaches the page.
		EXPECT_EQ(TrouverTexteContenant(Arbre, TEXT("no longer")), nullptr);
		const FWidgetDumpNode* Case = TrouverParLibelle(Arbre, TEXT("SCheckBox"), TEXT("SEQ_Intro"));
		ASSERT_NE(Case, nullptr);
		// The ticked state comes from the reply's "coche" field, not from the click that was
		// refused.
		EXPECT_TRUE(Case->bChecked) << "the reply's \"coche\", not the click";
	}
}
