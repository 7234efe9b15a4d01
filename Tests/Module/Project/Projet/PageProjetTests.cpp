/*
 * Tests for the project tab of the window. They cover how the tab loads (header first, then
 * project and sharing), what it shows for each sign-in state, compatibility, budget, cloud copy
 * and summary, and how copy removal, the result line and the settings boxes behave. OuvrirProjet
 * scripts the projet_etat and partage_etat replies (ProjetDemo and PartageConflit by default) and
 * forgets the opening's calls, so FBackEndScripte::Appels() holds only what each test triggers.
 * Page() dumps the tab as last drawn. Looped cases close the window each turn so no state leaks
 * into the next.
 */
#include "ProjetTestCommun.h"

#include "Core/Langue.h"
#include "Project/BlocsProjet.h"
#include "Widgets/Input/SEditableTextBox.h"

namespace
{
	TEST_F(PageProjetTest, ShowingThePageRefreshesTheHeaderFirstThenLoadsTheProjectAndItsSharing)
	{
		OuvrirProjet();
		// A stale action result is planted so the test can see the tab switch clear it.
		Fenetre->ReponseActionProjet = MakeShared<FJsonObject>();

		// Switching to the tab refreshes the header with entete() before loading the project and
		// its sharing.
		Fenetre->ChangerOnglet(SFarlumeFenetre::OngletProjet);

		EXPECT_EQ(Liste(FBackEndScripte::Appels()), Liste({TEXT("entete()"), TEXT("projet_etat()"), TEXT("partage_etat()")}));
		// Entering the tab drops the previous action result, which is how the result line goes
		// away on a later visit.
		EXPECT_FALSE(Fenetre->ReponseActionProjet.IsValid());
		// The title is the project name in capitals after a fixed prefix: "Harbour" gives
		// "HARBOUR".
		EXPECT_MONTRE(Page(), TEXT("THIS PROJECT — HARBOUR"), CouleurSecondaire);
	}

	// When the project is not signed in, only erreur (in orange) and message are shown, and other
	// fields such as nom or budget_cents are ignored.
	TEST_F(PageProjetTest, WithoutASignedInProjectOnlyTheErrorAndTheMessageShow)
	{
		struct FCas
		{
			const TCHAR* Projet;
			TArray<FString> Textes;
		};
		// A missing message leaves an empty text; "connecte" given as the string "yes" counts as
		// not signed in and leaves one empty text.
		const FCas Cas[] = {
			{TEXT(R"({"connecte": false, "erreur": "Sign in first.", "message": "Settings live with your account.", "nom": "Harbour", "budget_cents": 100})"),
				{TEXT("Sign in first."), TEXT("Settings live with your account.")}},
			{TEXT(R"({"erreur": "The service does not answer.", "nom": "Harbour"})"), {TEXT("The service does not answer."), TEXT("")}},
			{TEXT(R"({"connecte": "yes", "nom": "Harbour"})"), {TEXT("")}},
		};
		for (const FCas& Un : Cas)
		{
			SCOPED_TRACE(TCHAR_TO_UTF8(Un.Projet));
			OuvrirProjet(Un.Projet);
			const FWidgetDumpNode Racine = Page();
			EXPECT_EQ(Liste(TextesAffiches(Racine)), Liste(Un.Textes));
			// Only cases with an error carry two texts, so the colour is checked just for those.
			if (Un.Textes.Num() == 2)
			{
				EXPECT_MONTRE(Racine, Un.Textes[0], CouleurOrange);
			}
			FermerFenetre();
		}
	}

	// The compatibility word is matched without regard to case against pret, partiel and
	// pas_encore; any other word, including "pas encore" with a space, falls back to the secondary
	// colour.
	TEST_F(PageProjetTest, TheCompatibilityCardTakesTheColourOfItsState)
	{
		struct FCas
		{
			const TCHAR* Etat;
			FLinearColor Couleur;
		};
		const FCas Cas[] = {
			{TEXT("pret"), CouleurVert},
			{TEXT("PARTIEL"), CouleurOrange},
			{TEXT("pas_encore"), CouleurRouge},
			{TEXT("inconnu"), CouleurSecondaire},
			{TEXT("pas encore"), CouleurSecondaire},
		};
		for (const FCas& Un : Cas)
		{
			SCOPED_TRACE(TCHAR_TO_UTF8(Un.Etat));
			EXPECT_EQ(CouleurCompatibilite(Un.Etat), Un.Couleur);
		}

		// "Partiel" in mixed case gives orange on the card text.
		OuvrirProjet(TEXT(R"({"connecte": true, "compat_etat": "Partiel", "compat_texte": "Partly ready."})"));
		const FWidgetDumpNode Racine = Page();
		EXPECT_MONTRE(Racine, TEXT("Partly ready."), CouleurOrange);
		// This fixed sentence always follows the card in secondary colour.
		EXPECT_MONTRE(Racine, TEXT("The cloud always computes with the same version and build as your Unreal, never a neighbouring version."), CouleurSecondaire);
		// A missing name still titles the page.
		EXPECT_MONTRE(Racine, TEXT("THIS PROJECT — —"), CouleurSecondaire);
	}

	// The box shows budget_cents divided by 100 with two decimals, using the decimal separator of
	// the language: 1250 gives "12.50" in English (1) and "12,50" in French (0). The tile shows
	// budget_reste_cents the same way, and a negative value reads as reached and over by its
	// absolute amount: -750 gives "US$7.50". A negative or missing budget leaves the box empty and
	// shows no budget, whatever is left.
	TEST_F(PageProjetTest, TheBudgetBoxAndTheBudgetTileFollowTheStoredBudget)
	{
		struct FCas
		{
			int32 Langue;
			const TCHAR* Budget;
			const TCHAR* Boite;
			const TCHAR* Tuile;
		};
		const FCas Cas[] = {
			{1, TEXT(R"("budget_cents": 1250, "budget_reste_cents": 250)"), TEXT("12.50"), TEXT("US$2.50")},
			{0, TEXT(R"("budget_cents": 1250, "budget_reste_cents": 250)"), TEXT("12,50"), TEXT("2,50 $ US")},
			{1, TEXT(R"("budget_cents": 0, "budget_reste_cents": 0)"), TEXT("0.00"), TEXT("US$0.00")},
			{1, TEXT(R"("budget_cents": 500, "budget_reste_cents": -750)"), TEXT("5.00"), TEXT("Reached (over by US$7.50)")},
			{0, TEXT(R"("budget_cents": 500, "budget_reste_cents": -750)"), TEXT("5,00"), TEXT("Atteint (dépassé de 7,50 $ US)")},
			// A budget without what is left reads as one cent over.
			{1, TEXT(R"("budget_cents": 500)"), TEXT("5.00"), TEXT("Reached (over by US$0.01)")},
			{1, TEXT(R"("budget_cents": -1, "budget_reste_cents": 300)"), TEXT(""), TEXT("No budget set")},
			{1, TEXT(R"("budget_reste_cents": 300)"), TEXT(""), TEXT("No budget set")},
			{3, TEXT(R"("depense_cents": 0)"), TEXT(""), TEXT("Kein Budget festgelegt")},
		};
		for (const FCas& Un : Cas)
		{
			SCOPED_TRACE(TCHAR_TO_UTF8(Un.Budget));
			// The language is set only for this case's scope.
			FGardeLangue Langue(Un.Langue);
			OuvrirProjet(FString::Printf(TEXT(R"({"connecte": true, %s})"), Un.Budget));
			// Reads the window's budget box directly, since that box is what Save will send.
			EXPECT_TEXTE(Un.Boite, Fenetre->ChampBudget->GetText().ToString());
			EXPECT_MONTRE(Page(), Un.Tuile, CouleurTexte);
			FermerFenetre();
		}
	}

	// Stored bytes show in decimal gigabytes with one decimal: 3400000000 gives "3.4 GB". A
	// monthly cost that rounds to zero cents (0.4) or is missing reads as included, 0.5 rounds up
	// to one cent, and zero or missing bytes read "none". The removal card needs a stored copy
	// whose state is not "retiree", matched without regard to case.
	TEST_F(PageProjetTest, TheCloudCopyTileSaysIncludedOrItsMonthlyCostAndTheRemovalCardShowsOnlyForACopy)
	{
		struct FCas
		{
			const TCHAR* Copie;
			const TCHAR* Tuile;
			bool bCarteRetrait;
		};
		const FCas Cas[] = {
			{TEXT(R"("octets_stockes": 3400000000, "cout_stockage_mois_cents": 0.4)"), TEXT("3.4 GB · included"), true},
			{TEXT(R"("octets_stockes": 3400000000)"), TEXT("3.4 GB · included"), true},
			{TEXT(R"("octets_stockes": 62000000000, "cout_stockage_mois_cents": 24)"), TEXT("62.0 GB · ≈ US$0.24 / month beyond what is included"), true},
			{TEXT(R"("octets_stockes": 62000000000, "cout_stockage_mois_cents": 0.5)"), TEXT("62.0 GB · ≈ US$0.01 / month beyond what is included"), true},
			{TEXT(R"("octets_stockes": 3400000000, "copie": "RETIREE")"), TEXT("3.4 GB · included"), false},
			{TEXT(R"("octets_stockes": 0, "copie": "garder")"), TEXT("none"), false},
			{TEXT(R"("copie": "garder")"), TEXT("none"), false},
		};
		for (const FCas& Un : Cas)
		{
			SCOPED_TRACE(TCHAR_TO_UTF8(Un.Copie));
			OuvrirProjet(FString::Printf(TEXT(R"({"connecte": true, %s})"), Un.Copie));
			const FWidgetDumpNode Racine = Page();
			EXPECT_MONTRE(Racine, Un.Tuile, CouleurTexte);
			EXPECT_EQ(TrouverTexte(Racine, TEXT("Remove the copy")) != nullptr, Un.bCarteRetrait);
			FermerFenetre();
		}

		// In Japanese the cost comes after the included wording, so the sentence is reordered
		// rather than translated word for word.
		FGardeLangue Japonais(ELangue::Ja);
		OuvrirProjet(TEXT(R"({"connecte": true, "octets_stockes": 62000000000, "cout_stockage_mois_cents": 24})"));
		EXPECT_MONTRE(Page(), TEXT("62.0 GB · 含まれる容量を超えると月 ≈ US$0.24"), CouleurTexte);
	}

	TEST_F(PageProjetTest, TheSummaryShowsOrdersSpendingAndTheLastUse)
	{
		OuvrirProjet();
		// Scrolls to the end, where the summary is drawn.
		VoirBasDePage();
		const FWidgetDumpNode Racine = Page();
		// commandes and en_cours give the order line, and depense_cents 1000 gives "US$10.00".
		EXPECT_MONTRE(Racine, TEXT("3 (1 in progress)"), CouleurTexte);
		EXPECT_MONTRE(Racine, TEXT("US$10.00"), CouleurTexte);
		EXPECT_MONTRE(Racine, TEXT("Last used: 2026-12-11 10:00"), CouleurSecondaire);

		FermerFenetre();
		// Without those fields the counts become dashes, spending becomes zero and the last-use
		// line is left out.
		OuvrirProjet(TEXT(R"({"connecte": true})"));
		const FWidgetDumpNode Vide = Page();
		EXPECT_MONTRE(Vide, TEXT("— (— in progress)"), CouleurTexte);
		EXPECT_MONTRE(Vide, TEXT("US$0.00"), CouleurTexte);
		EXPECT_EQ(TrouverTexteContenant(Vide, TEXT("Last used")), nullptr);
	}

	TEST_F(PageProjetTest, RemovingTheCopyWaitsForTheConfirmationThenShowsItsResultAndUnticksTheBox)
	{
		OuvrirProjet();
		// The button stays disabled until the confirmation box is ticked.
		EXPECT_FALSE(TrouverParLibelle(Page(), TEXT("SButton"), TEXT("Remove the copy"))->bEnabled);

		// Even a click that reaches the handler without the box ticked removes nothing.
		Fenetre->RetirerCopie();
		EXPECT_EQ(Liste(FBackEndScripte::Appels()), Liste({}));

		// Ticking only sets RetraitCopieConfirme and enables the button; nothing reaches the back
		// end yet.
		ASSERT_TRUE(Cliquer(TEXT("I confirm removing the copy")));
		EXPECT_TRUE(Fenetre->RetraitCopieConfirme);
		EXPECT_TRUE(TrouverParLibelle(Page(), TEXT("SButton"), TEXT("Remove the copy"))->bEnabled);
		EXPECT_EQ(Liste(FBackEndScripte::Appels()), Liste({}));

		FBackEndScripte::Repondre(TEXT("projet_retirer"), TEXT(R"({"message": "Copy removed (3.4 GB freed).", "consequences": ["No more storage is billed.", "The next render uploads it all."]})"));
		// Queued so that the reload after removal sees no stored bytes and a removed copy.
		FBackEndScripte::Repondre(TEXT("projet_etat"), TEXT(R"({"connecte": true, "octets_stockes": 0, "copie": "retiree"})"));
		ASSERT_TRUE(Cliquer(TEXT("Remove the copy")));

		// The removal call carries 1 and is followed by the usual reload of project and sharing.
		EXPECT_EQ(Liste(FBackEndScripte::Appels()), Liste({TEXT("projet_retirer(1)"), TEXT("projet_etat()"), TEXT("partage_etat()")}));
		const FWidgetDumpNode Racine = Page();
		// The message is green and each consequence gets its own blue line.
		EXPECT_MONTRE(Racine, TEXT("Copy removed (3.4 GB freed)."), CouleurVert);
		EXPECT_MONTRE(Racine, TEXT("No more storage is billed."), CouleurBleu);
		EXPECT_MONTRE(Racine, TEXT("The next render uploads it all."), CouleurBleu);
		EXPECT_MONTRE(Racine, TEXT("none"), CouleurTexte);
		// With no copy left the card goes away, and the confirmation is reset for any later copy.
		EXPECT_EQ(TrouverTexte(Racine, TEXT("Remove the copy")), nullptr);
		EXPECT_FALSE(Fenetre->RetraitCopieConfirme);
	}

	// An erreur reply shows in orange, and both the confirmation tick and the enabled button are
	// undone, so another removal needs a fresh tick.
	TEST_F(PageProjetTest, ARefusedRemovalShowsItsErrorInOrangeAndKeepsTheCard)
	{
		OuvrirProjet();
		FBackEndScripte::Repondre(TEXT("projet_retirer"), TEXT(R"({"erreur": "An order is running.", "message": "later"})"));
		ASSERT_TRUE(Cliquer(TEXT("I confirm removing the copy")));
		ASSERT_TRUE(Cliquer(TEXT("Remove the copy")));

		const FWidgetDumpNode Racine = Page();
		EXPECT_MONTRE(Racine, TEXT("An order is running."), CouleurOrange);
		EXPECT_FALSE(Case(Racine, TEXT("I confirm removing the copy")).bChecked);
		EXPECT_FALSE(TrouverParLibelle(Racine, TEXT("SButton"), TEXT("Remove the copy"))->bEnabled);
	}

	// A Save result stays through the reloads that the page's own actions cause, and a later
	// success such as "Conflict settled." does not replace it. Leaving for another tab and coming
	// back clears it.
	TEST_F(PageProjetTest, TheResultLineSurvivesThePagesOwnReloadsAndGoesWithTheNextVisit)
	{
		OuvrirProjet();
		FBackEndScripte::Repondre(TEXT("projet_enregistrer"), TEXT(R"({"message": "Settings saved.", "consequences": ["Renders stop before US$12.50."]})"));
		ASSERT_TRUE(Cliquer(TEXT("Save")));
		EXPECT_MONTRE(Page(), TEXT("Settings saved."), CouleurVert);

		FBackEndScripte::Repondre(TEXT("choisir_partage"), TEXT(R"({"message": "Conflict settled."})"));
		ASSERT_TRUE(Cliquer(TEXT("Keep this computer's files")));
		const FWidgetDumpNode Apres = Page();
		EXPECT_MONTRE(Apres, TEXT("Settings saved."), CouleurVert);
		EXPECT_MONTRE(Apres, TEXT("Renders stop before US$12.50."), CouleurBleu);
		EXPECT_EQ(TrouverTexte(Apres, TEXT("Conflict settled.")), nullptr);

		ASSERT_TRUE(Cliquer(TEXT("Account")));
		ASSERT_TRUE(Cliquer(TEXT("This project")));
		const FWidgetDumpNode Retour = Page();
		EXPECT_EQ(TrouverTexte(Retour, TEXT("Settings saved.")), nullptr);
		EXPECT_EQ(TrouverTexte(Retour, TEXT("Renders stop before US$12.50.")), nullptr);
	}

	// Every action sends exactly one call of its own, then projet_etat() and partage_etat(). The
	// Save call is matched only by its start, since its argument is the encoded settings document.
	TEST_F(PageProjetTest, NoActionOfThePageRefreshesTheHeaderAndEachReloadsTheProjectAndItsSharing)
	{
		struct FCas
		{
			const TCHAR* Clic;
			const TCHAR* Appel;
		};
		const FCas Cas[] = {
			{TEXT("Save"), TEXT("projet_enregistrer('")},
			{TEXT("Keep this computer's files"), TEXT("choisir_partage('garder')")},
			{TEXT("Take the files of LAPTOP"), TEXT("choisir_partage('prendre')")},
			{TEXT("Keep my computers in sync: small agent started with Windows that receives the changes and the projects sent here, even with Unreal closed"),
				TEXT("basculer_agent()")},
		};
		for (const FCas& Un : Cas)
		{
			SCOPED_TRACE(TCHAR_TO_UTF8(Un.Clic));
			OuvrirProjet();
			ASSERT_TRUE(Cliquer(Un.Clic));
			const TArray<FString> Faits = FBackEndScripte::Appels();
			// Exactly three calls means entete() is never among them.
			ASSERT_EQ(Faits.Num(), 3) << Liste(Faits);
			EXPECT_TRUE(Faits[0].StartsWith(Un.Appel, ESearchCase::CaseSensitive)) << Liste(Faits);
			EXPECT_EQ(Liste({*Faits[1], *Faits[2]}), Liste({TEXT("projet_etat()"), TEXT("partage_etat()")}));
			FermerFenetre();
		}

		// The form's own boxes call nothing at all.
		OuvrirProjet();
		// These boxes change only the window's state until Save is clicked.
		ASSERT_TRUE(Cliquer(TEXT("Render videos")));
		ASSERT_TRUE(Cliquer(TEXT("Regular work")));
		ASSERT_TRUE(Cliquer(TEXT("My project must not leave my computer")));
		ASSERT_TRUE(Cliquer(TEXT("I confirm removing the copy")));
		EXPECT_EQ(Liste(FBackEndScripte::Appels()), Liste({}));
	}

	// The boxes read the window's fields each time they are drawn, so setting a field directly
	// shows on the next frame. Rhythm matching ignores case, and ticking confidentiality both
	// clears and disables upload ahead.
	TEST_F(PageProjetTest, TheFormBoxesAreBoundLiveToTheWindowsState)
	{
		OuvrirProjet();
		const TCHAR* const EnvoiAvance = TEXT("Upload the project ahead, when my computer is idle (renders then start within minutes)");
		Fenetre->EnvoiAvance = true;
		Fenetre->Rythme = TEXT("REGULIER");
		const FWidgetDumpNode Avant = Page();
		EXPECT_TRUE(Case(Avant, TEXT("Render videos")).bChecked);
		EXPECT_TRUE(Case(Avant, EnvoiAvance).bChecked);
		EXPECT_TRUE(Case(Avant, EnvoiAvance).bEnabled);
		EXPECT_TRUE(Case(Avant, TEXT("Regular work")).bChecked);
		EXPECT_FALSE(Case(Avant, TEXT("A one-off project")).bChecked);

		ASSERT_TRUE(Cliquer(TEXT("My project must not leave my computer")));
		const FWidgetDumpNode Confidentiel = Page();
		EXPECT_TRUE(Case(Confidentiel, TEXT("My project must not leave my computer")).bChecked);
		EXPECT_FALSE(Case(Confidentiel, EnvoiAvance).bChecked);
		EXPECT_FALSE(Case(Confidentiel, EnvoiAvance).bEnabled);
		EXPECT_FALSE(Fenetre->EnvoiAvance);

		// Leaving confidentiality does not bring the upload back.
		ASSERT_TRUE(Cliquer(TEXT("My project must not leave my computer")));
		const FWidgetDumpNode Libre = Page();
		EXPECT_TRUE(Case(Libre, EnvoiAvance).bEnabled);
		EXPECT_FALSE(Case(Libre, EnvoiAvance).bChecked);

		// Clicking a ticked radio keeps it chosen; an unknown rhythm ticks none.
		ASSERT_TRUE(Cliquer(TEXT("A few tests")));
		ASSERT_TRUE(Cliquer(TEXT("A few tests")));
		// Clicking the same radio twice leaves it chosen with its rhythm word.
		EXPECT_TEXTE(TEXT("essais"), Fenetre->Rythme);
		Fenetre->Rythme = TEXT("sometimes");
		const FWidgetDumpNode Inconnu = Page();
		for (const TCHAR* Radio : {TEXT("A few tests"), TEXT("A one-off project"), TEXT("Regular work")})
		{
			EXPECT_FALSE(Case(Inconnu, Radio).bChecked) << TCHAR_TO_UTF8(Radio);
		}
	}

	// EnvoiAvanceAutorise is true when the intentions hold rendu (matched without regard to case)
	// or campagne, and confidentiality is off.
	TEST_F(PageProjetTest, UploadAheadNeedsRenderingOrACampaignAndNoConfidentiality)
	{
		struct FCas
		{
			const TCHAR* Intentions;
			bool bConfidentiel;
			bool bAutorise;
			bool bGardeApresDecocherRendu;
		};
		const FCas Cas[] = {
			{TEXT(R"(["rendu"])"), false, true, false},
			{TEXT(R"(["RENDU"])"), false, true, false},
			{TEXT(R"(["campagne"])"), false, true, true},
			{TEXT(R"(["rendu", "campagne"])"), false, true, true},
			{TEXT(R"(["rendu"])"), true, false, false},
			{TEXT(R"(["autre"])"), false, false, false},
			{TEXT(R"([])"), false, false, false},
		};
		for (const FCas& Un : Cas)
		{
			SCOPED_TRACE(TCHAR_TO_UTF8(Un.Intentions));
			OuvrirProjet(FString::Printf(TEXT(R"({"connecte": true, "intentions": %s, "confidentiel": %s, "envoi_avance": true})"),
				Un.Intentions, Un.bConfidentiel ? TEXT("true") : TEXT("false")));
			EXPECT_EQ(Fenetre->EnvoiAvanceAutorise(), Un.bAutorise);
			// The reported upload-ahead value is loaded as is, even where it is not allowed,
			// including the confidential case.
			EXPECT_TRUE(Fenetre->EnvoiAvance);

			// Unticking rendu keeps upload ahead only when campagne is still there to allow it.
			Fenetre->BasculerIntention(ECheckBoxState::Unchecked, TEXT("rendu"));
			EXPECT_EQ(Fenetre->EnvoiAvance, Un.bGardeApresDecocherRendu);
			FermerFenetre();
		}
	}
}
