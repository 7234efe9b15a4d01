/*
 * Tests the actions of page 2, the tracking page. Each test scripts the back end's replies, opens
 * the window on that page and clicks a shown text, then checks the exact calls the click made,
 * whether the page was rebuilt, and which texts and colours the last frame shows. OuvrirSuivi
 * forgets the calls made while opening, so FBackEndScripte::Appels lists only what the click or
 * the poll caused. The last test moves the virtual clock to check the ten-second poll, and that it
 * stops once another page is shown.
 */
#include "SuiviTest.h"

#include "Dom/JsonObject.h"
#include "StandIn/HostEffects.h"

namespace
{
	::testing::Environment* const Environnement = ::testing::AddGlobalTestEnvironment(new FEnvironnementModule);

	// An order in progress, so the page offers Cancel; test 323 checks that the button is gone
	// once the order reads as cancelled.
	const TCHAR* const SuiviEnCours = TEXT(R"({"commande_id": "C-7", "etat": "Rendering", "etat_code": "rendu",
		"progression_pct": 0.5, "plans": {"sh010": "livre"}, "evenements": []})");
	// The label of the page's only checkbox, which is clicked by its text.
	const TCHAR* const PhraseAuto = TEXT("Automatically retrieve and verify the frames at the end, even if Unreal is closed, and notify me (Unreal + Windows)");

	// True only when the page has exactly one checkbox and it is checked; a page with no box, or
	// with two, reads as unchecked.
	bool CaseCochee(const FWidgetDumpNode& Page)
	{
		TArray<const FWidgetDumpNode*> Cases;
		TrouverType(Page, TEXT("SCheckBox"), Cases);
		return Cases.Num() == 1 && Cases[0]->bChecked;
	}

	TEST_F(SuiviTest, EachActionMakesItsCallsInOrderAndRebuildsOnlyWhereItShould)
	{
		struct FCas
		{
			const TCHAR* Clic;
			TArray<FString> Appels;
			bool bReconstruite;
		};
		// Liste joins the calls in order and compares them case for case, so a missing, extra or
		// reordered call fails. Opening the folder changes no reply, so the page is kept; the
		// other three rebuild it.
		const FCas Cas[] = {
			{TEXT("Cancel (only delivered shots are charged)"),
				{TEXT("annuler()"), TEXT("suivi()"), TEXT("options()"), TEXT("entete()"), TEXT("entete()")}, true},
			{TEXT("Open the frames folder"), {TEXT("ouvrir_dossier()")}, false},
			{TEXT("Retrieve and verify the frames"), {TEXT("recuperer()"), TEXT("options()")}, true},
			{PhraseAuto, {TEXT("basculer_auto_recup()"), TEXT("options()")}, true},
		};
		for (const FCas& Un : Cas)
		{
			SCOPED_TRACE(Utf8(Un.Clic));
			// Each case opens a fresh window, so no state or calls carry over from the previous
			// click.
			ASSERT_TRUE(OuvrirSuivi(SuiviEnCours).IsValid());
			// The content widget's address; a rebuild installs a new widget, so the address
			// changes only then.
			const SWidget* Avant = ContenuDe(Fenetre->BoiteSuivi);

			ASSERT_TRUE(Cliquer(Un.Clic));
			EXPECT_EQ(Liste(FBackEndScripte::Appels()), Liste(Un.Appels));
			EXPECT_EQ(ContenuDe(Fenetre->BoiteSuivi) != Avant, Un.bReconstruite);
			EXPECT_EQ(Fenetre->Onglets->GetActiveWidgetIndex(), SFarlumeFenetre::OngletSuivi);
			FermerFenetre();
		}
	}

	TEST_F(SuiviTest, CancellingShowsTheFreshTrackingReplyNotTheCancelReply)
	{
		FBackEndScripte::Repondre(TEXT("annuler"), TEXT(R"({"erreur": "No order in progress to cancel."})"));
		ASSERT_TRUE(OuvrirSuivi(SuiviEnCours).IsValid());
		// The tracking reply is replaced only after opening, so the page opens on the order in
		// progress and only the reload after cancelling sees "Cancelled".
		FBackEndScripte::Repondre(TEXT("suivi"), TEXT(R"({"etat": "Cancelled", "etat_code": "annule"})"));

		ASSERT_TRUE(Cliquer(TEXT("Cancel (only delivered shots are charged)")));
		EXPECT_EQ(Utf8(TexteChamp(Fenetre->ReponseSuivi, TEXT("etat"), TEXT(""))), "Cancelled");
		EXPECT_FALSE(Affiche(TEXT("No order in progress to cancel.")));
		EXPECT_FALSE(Affiche(TEXT("Cancel (only delivered shots are charged)")));
		// The cancelled reply has no progression_pct, so progress shows as a dash.
		EXPECT_TRUE(Affiche(TEXT("Progress: —")));
	}

	TEST_F(SuiviTest, RetrievingKeepsTheReplyAndShowsItOnTheLastLine)
	{
		FBackEndScripte::Repondre(TEXT("recuperer"), TEXT(R"({"commande": "C-7", "images": "120", "attendues": "360", "dossier": "/out"})"));
		ASSERT_TRUE(OuvrirSuivi(SuiviEnCours).IsValid());

		ASSERT_TRUE(Cliquer(TEXT("Retrieve and verify the frames")));
		// The line is built from the reply's fields: images 120, attendues 360 and dossier /out
		// give "120 / 360 frames retrieved and verified in /out".
		EXPECT_EQ(Utf8(Textes().Last()), "120 / 360 frames retrieved and verified in /out");
		EXPECT_EQ(TrouverTexte(Page(), Textes().Last())->TextColor, CouleurVert);
	}

	TEST_F(SuiviTest, TheAutomaticRetrievalBoxShowsTheBackEndsSettingAndEveryClickToggles)
	{
		struct FCas
		{
			const TCHAR* Options;
			bool bCochee;
		};
		// A reply without auto_recup, or an error, leaves the box checked, so automatic retrieval
		// is on unless the back end says false.
		const FCas Cas[] = {
			{TEXT(R"({"auto_recup": true})"), true},
			{TEXT(R"({"auto_recup": false})"), false},
			{TEXT(R"({})"), true},
			{TEXT(R"({"erreur": "Service unreachable."})"), true},
		};
		for (const FCas& Un : Cas)
		{
			SCOPED_TRACE(Utf8(Un.Options));
			ASSERT_TRUE(OuvrirSuivi(SuiviEnCours, Un.Options).IsValid());
			EXPECT_EQ(CaseCochee(Page()), Un.bCochee);
			FermerFenetre();
		}

		// Whatever the box's new state, the click asks the back end to toggle; the rebuilt box
		// shows what the back end then reports.
		FBackEndScripte::RepondreSuite(TEXT("options"), {TEXT(R"({"auto_recup": false})"), TEXT(R"({"auto_recup": false})")});
		FBackEndScripte::Repondre(TEXT("suivi"), SuiviEnCours);
		// Opened by hand because OuvrirSuivi would replace the scripted options with "{}".
		Fenetre = OuvrirFenetre();
		Fenetre->ChangerOnglet(SFarlumeFenetre::OngletSuivi);
		Image();
		ASSERT_FALSE(CaseCochee(Page()));
		FBackEndScripte::OublierAppels();
		// Both options replies are false, so the box stays unchecked after the click; a box that
		// flipped by itself would fail here.
		ASSERT_TRUE(Cliquer(PhraseAuto));
		EXPECT_EQ(Liste(FBackEndScripte::Appels()), Liste({TEXT("basculer_auto_recup()"), TEXT("options()")}));
		EXPECT_FALSE(CaseCochee(Page()));
	}

	TEST_F(SuiviTest, ThePollReloadsTheOrderTheHeaderAndTheLastRetrievalEveryTenSeconds)
	{
		// One reply per poll: a result, an empty object, then an error.
		FBackEndScripte::RepondreSuite(TEXT("dernier_recup"), {
			TEXT(R"({"commande": "C-7", "images": "120", "attendues": "360", "dossier": "/out"})"),
			TEXT(R"({})"),
			TEXT(R"({"erreur": "The retrieval stopped: disk full."})"),
		});
		ASSERT_TRUE(OuvrirSuivi(SuiviEnCours).IsValid());
		const FString Ligne = TEXT("120 / 360 frames retrieved and verified in /out");

		struct FTour
		{
			const TCHAR* Ligne;
			FLinearColor Couleur;
		};
		// An empty reply keeps the earlier retrieval; a failure of no order replaces it and
		// leaves the line empty, in the colour of a failure.
		const FTour Tours[] = {{*Ligne, CouleurVert}, {*Ligne, CouleurVert}, {TEXT(""), CouleurOrange}};
		for (const FTour& Tour : Tours)
		{
			const SWidget* Avant = ContenuDe(Fenetre->BoiteSuivi);
			// At 9.5 s nothing has been rebuilt; the last 0.5 s reaches ten seconds and triggers
			// exactly one poll.
			Avancer(9.5, 0.5);
			EXPECT_EQ(ContenuDe(Fenetre->BoiteSuivi), Avant);
			Avancer(0.5, 0.5);
			EXPECT_EQ(Liste(FBackEndScripte::Appels()), Liste({TEXT("suivi()"), TEXT("entete()"), TEXT("dernier_recup()"), TEXT("options()")}));
			EXPECT_NE(ContenuDe(Fenetre->BoiteSuivi), Avant);
			EXPECT_EQ(Utf8(Textes().Last()), Utf8(Tour.Ligne));
			EXPECT_EQ(TrouverTexte(Page(), Tour.Ligne)->TextColor, Tour.Couleur);
			FBackEndScripte::OublierAppels();
		}

		// Off the page, the poll leaves the order alone.
		Fenetre->ChangerOnglet(SFarlumeFenetre::OngletDevis);
		// Calls are forgotten after switching pages, so only the poll's calls are counted.
		FBackEndScripte::OublierAppels();
		Avancer(10.0, 0.5);
		// Only the tracking call is checked; the poll may still make its other calls.
		EXPECT_FALSE(FBackEndScripte::Appels().Contains(TEXT("suivi()")));
	}
}
