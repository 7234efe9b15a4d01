/*
 * Tests of the tracking page's actions, each run on scripted back-end replies. Each case opens the
 * window with OuvrirSuivi, which scripts the "suivi" and "options" replies before page 2 is built,
 * and closes it with FermerFenetre, so the next case starts from a fresh window. The checks cover
 * the calls a click sends, in order, and whether the page box holds a new widget afterwards. They
 * also cover where the retrieval reply is kept and shown, and the ten-second poll's calls and
 * rebuilds.
 */
#include "SuiviTest.h"

#include "Dom/JsonObject.h"
#include "Widgets/Layout/SWidgetSwitcher.h"

namespace
{
	// The state code "rendu" keeps the cancel button on the page, so every action below has a
	// button to click. The two adjacent TEXT literals join into one reply.
	const TCHAR* const SuiviEnCours = TEXT(R"({"commande_id": "C-7", "etat": "Rendering", "etat_code": "rendu", )")
		TEXT(R"("progression_pct": 0.5, "plans": {"sh010": "livre"}, "evenements": []})");
	// The check box's label, letter for letter; it is used both to find the box and to click it.
	const TCHAR* const PhraseAuto = TEXT("Automatically retrieve and verify the frames at the end, even if Unreal is closed, and notify me (Unreal + Windows)");

	// The state of the page's one check box.
	bool CaseCochee(const FWidgetDumpNode& Page)
	{
		const FWidgetDumpNode* Case = TrouverParLibelle(Page, TEXT("SCheckBox"), PhraseAuto);
		// A box with no checked state counts as unticked, and so does a page without the box.
		return Case != nullptr && Case->bHasChecked && Case->bChecked;
	}

	TEST_F(SuiviTest, EachActionMakesItsCallsInOrderAndRebuildsOnlyWhereItShould)
	{
		struct FCas
		{
			const TCHAR* Clic;
			TArray<FString> Appels;
			bool bReconstruite;
		};
		// Only the folder button leaves the page box holding the same widget. Every other action
		// ends in options(), which comes with a rebuild.
		const FCas Cas[] = {
			// The switch reloads the order, rebuilds the page and refreshes the header; then once more.
			{TEXT("Cancel (only delivered shots are charged)"),
				{TEXT("annuler()"), TEXT("suivi()"), TEXT("options()"), TEXT("entete()"), TEXT("entete()")}, true},
			{TEXT("Open the frames folder"), {TEXT("ouvrir_dossier()")}, false},
			{TEXT("Retrieve and verify the frames"), {TEXT("recuperer()"), TEXT("options()")}, true},
			{PhraseAuto, {TEXT("basculer_auto_recup()"), TEXT("options()")}, true},
		};
		for (const FCas& Un : Cas)
		{
			SCOPED_TRACE(Utf8(Un.Clic));
			OuvrirSuivi(SuiviEnCours);
			// Only the address is kept, to compare identity; a rebuild puts a new widget in
			// BoiteSuivi.
			const SWidget* Avant = Contenu();

			ASSERT_TRUE(Cliquer(Un.Clic));
			EXPECT_TEXTES(Un.Appels, FBackEndScripte::Appels());
			EXPECT_EQ(Contenu() != Avant, Un.bReconstruite);
			// No action may move the window off the tracking tab.
			EXPECT_EQ(Fenetre->Onglets->GetActiveWidgetIndex(), SFarlumeFenetre::OngletSuivi);
			FermerFenetre();
		}
	}

	TEST_F(SuiviTest, CancellingShowsTheFreshTrackingReplyNotTheCancelReply)
	{
		// An error reply to the cancel call, which must never reach the page.
		FBackEndScripte::Repondre(TEXT("annuler"), TEXT(R"({"erreur": "No order in progress to cancel."})"));
		OuvrirSuivi(SuiviEnCours);
		// This is scripted after opening, so only the reload that follows the cancel gets the
		// "annule" reply.
		FBackEndScripte::Repondre(TEXT("suivi"), TEXT(R"({"etat": "Cancelled", "etat_code": "annule"})"));

		ASSERT_TRUE(Cliquer(TEXT("Cancel (only delivered shots are charged)")));
		const FWidgetDumpNode Arbre = Page();
		EXPECT_EQ(TrouverTexte(Arbre, TEXT("No order in progress to cancel.")), nullptr);
		// With state code "annule" the cancel button is gone, and the progress line reads
		// "Progress: —".
		EXPECT_EQ(TrouverTexte(Arbre, TEXT("Cancel (only delivered shots are charged)")), nullptr);
		EXPECT_MONTRE(Arbre, TEXT("Cancelled"), CouleurTexte);
		EXPECT_MONTRE(Arbre, TEXT("Progress: —"), CouleurTexte);
	}

	TEST_F(SuiviTest, RetrievingKeepsTheReplyAndShowsItOnTheLastLine)
	{
		FBackEndScripte::Repondre(TEXT("recuperer"), TEXT(R"({"commande": "C-7", "images": "120", "attendues": "360", "dossier": "/out"})"));
		OuvrirSuivi(SuiviEnCours);

		ASSERT_TRUE(Cliquer(TEXT("Retrieve and verify the frames")));
		// The window keeps the reply itself in ReponseRecuperation; "commande" is read with an
		// empty default.
		EXPECT_TEXTE(TEXT("C-7"), TexteChamp(Fenetre->ReponseRecuperation, TEXT("commande"), TEXT("")));
		// The line is built as images / attendues, then "frames retrieved and verified in", then
		// dossier. For example "120", "360" and "/out" give the text checked here, in green.
		EXPECT_TEXTE(TEXT("120 / 360 frames retrieved and verified in /out"), Textes().Last());
		EXPECT_MONTRE(Page(), TEXT("120 / 360 frames retrieved and verified in /out"), CouleurVert);
	}

	TEST_F(SuiviTest, TheAutomaticRetrievalBoxShowsTheBackEndsSettingAndEveryClickToggles)
	{
		struct FCas
		{
			const TCHAR* Options;
			bool bCochee;
		};
		// A reply with no auto_recup key, and an error reply, both leave the box ticked.
		const FCas Cas[] = {
			{TEXT(R"({"auto_recup": true})"), true},
			{TEXT(R"({"auto_recup": false})"), false},
			{TEXT(R"({})"), true},
			{TEXT(R"({"erreur": "Service unreachable."})"), true},
		};
		for (const FCas& Un : Cas)
		{
			SCOPED_TRACE(Utf8(Un.Options));
			OuvrirSuivi(SuiviEnCours, Un.Options);
			EXPECT_EQ(CaseCochee(Page()), Un.bCochee);
			FermerFenetre();
		}

		// Unticking an unticked box still asks the back end to toggle, once; the rebuilt box
		// shows what the back end reports then, not what the click would have made it.
		OuvrirSuivi(SuiviEnCours, TEXT(R"({"auto_recup": false})"));
		// ASSERT, so the toggle is checked from a known unticked state.
		ASSERT_FALSE(CaseCochee(Page()));
		ASSERT_TRUE(Cliquer(PhraseAuto));
		// The options reply still says false, so the rebuilt box stays unticked.
		EXPECT_TEXTES(TArray<FString>({TEXT("basculer_auto_recup()"), TEXT("options()")}), FBackEndScripte::Appels());
		EXPECT_FALSE(CaseCochee(Page()));
	}

	TEST_F(SuiviTest, ThePollReloadsTheOrderTheHeaderAndTheLastRetrievalEveryTenSeconds)
	{
		// clang-format off
		FBackEndScripte::RepondreSuite(TEXT("dernier_recup"), {
			TEXT(R"({"commande": "C-7", "images": "120", "attendues": "360", "dossier": "/out"})"),
			TEXT(R"({})"),
			TEXT(R"({"commande": "C-7", "erreur": "The retrieval stopped: the disk is full."})"),
		});
		// The three dernier_recup replies are scripted as a suite, so each poll below takes the
		// next one.
		OuvrirSuivi(SuiviEnCours);

		struct FTour
		{
			const TCHAR* Ligne;
			FLinearColor Couleur;
		};
		// An empty reply keeps the earlier retrieval; a failed one replaces it.
		const FTour Tours[] = {
			{TEXT("120 / 360 frames retrieved and verified in /out"), CouleurVert},
			{TEXT("120 / 360 frames retrieved and verified in /out"), CouleurVert},
			{TEXT("The retrieval stopped: the disk is full."), CouleurOrange},
		};
		for (const FTour& Tour : Tours)
		{
			SCOPED_TRACE(Utf8(Tour.Ligne));
			FBackEndScripte::OublierAppels();
			const SWidget* Avant = Contenu();
			// Just short of ten seconds the page must still hold the same widget. The next half
			// second reaches ten and triggers the poll.
			Avancer(9.5, 0.5);
			EXPECT_EQ(Contenu(), Avant);
			Avancer(0.5, 0.5);
			// One poll makes these four calls in this order. OublierAppels above keeps the earlier
			// tours out of the list.
			EXPECT_TEXTES(TArray<FString>({TEXT("suivi()"), TEXT("entete()"), TEXT("dernier_recup()"), TEXT("options()")}), FBackEndScripte::Appels());
			EXPECT_NE(Contenu(), Avant);
			EXPECT_TEXTE(Tour.Ligne, Textes().Last());
			EXPECT_MONTRE(Page(), Tour.Ligne, Tour.Couleur);
		}

		// Off the page, the poll leaves the order alone.
		Fenetre->ChangerOnglet(SFarlumeFenetre::OngletDevis);
		FBackEndScripte::OublierAppels();
		Avancer(10.0, 0.5);
		// The search looks for an exact, case-sensitive "suivi()"; other calls during these ten
		// seconds are allowed.
		EXPECT_FALSE(FBackEndScripte::Appels().ContainsByPredicate([](const FString& Appel) { return Appel.Equals(TEXT("suivi()"), ESearchCase::CaseSensitive); }));
		// clang-format on
	}
}
