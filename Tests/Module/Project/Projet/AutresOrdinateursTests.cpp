/*
 * Tests for the project page's block about the user's other computers, which is built only from
 * the partage_etat reply. Each test opens the page through PageProjetTest::OuvrirProjet with a
 * scripted project and sharing reply, then reads texts, colours and check states from the widget
 * dump, or clicks and reads the calls that FBackEndScripte recorded. In every case shown, a
 * conflict choice or an agent click sends one call and then reloads the page with projet_etat()
 * and partage_etat(), in that order. Looped cases close the window each turn so the next opening
 * starts from fresh replies.
 */
#include "ProjetTestCommun.h"

#include "Core/Langue.h"
#include "Project/BlocsProjet.h"

namespace
{
	// The block's heading, used both in the expected text lists and to check that the block is
	// absent.
	const TCHAR* const TitreBloc = TEXT("Your other computers");
	// Tests find the agent box by this exact label, so it must match the shown text character for
	// character.
	const TCHAR* const CaseAgent = TEXT("Keep my computers in sync: small agent started with Windows that receives the changes and the projects sent here, even with Unreal closed");

	// Adds only Bloc, so that text lists cover this block and not the whole page.
	class AutresOrdinateursTest : public PageProjetTest
	{
	protected:
		// The block alone, built from this "partage_etat()" reply.
		FWidgetDumpNode Bloc(const FString& Partage)
		{
			// Only the sharing reply varies; the project reply stays the signed-in demo.
			OuvrirProjet(ProjetDemo, Partage);
			// The builder is called on the open window and only its result is dumped, so
			// TextesAffiches sees this block's texts without the header or the settings form.
			return Montrer(ConstruireBlocAutresOrdinateurs(*Fenetre));
		}
	};

	// Traces PartageConflit field by field: texte, moteur and ailleurs become lines, the two
	// fichiers become one text with a "· " line each, garder and prendre become buttons, then aide
	// and the agent box follow.
	TEST_F(AutresOrdinateursTest, TheConflictShowsItsFilesOneALineAndTheTwoChoices)
	{
		// clang-format off
		const FWidgetDumpNode Racine = Bloc(PartageConflit);
		// The whole list is compared in order, so adding, dropping or moving any text in the block
		// breaks this test.
		EXPECT_EQ(Liste(TextesAffiches(Racine)), Liste({
			TitreBloc,
			TEXT("Files differ between this computer and LAPTOP."),
			TEXT("Unreal Engine 5.9 on both computers."),
			TEXT("LAPTOP changed these files while you were working here."),
			TEXT("· Content/Maps/Forest.umap\n· Content/SEQ_Forest.uasset"),
			TEXT("Keep this computer's files"),
			TEXT("Take the files of LAPTOP"),
			TEXT("Your projects follow you."),
			CaseAgent}));
		EXPECT_MONTRE(Racine, TitreBloc, CouleurTexte);
		// The colour word "av" turns the state sentence orange.
		EXPECT_MONTRE(Racine, TEXT("Files differ between this computer and LAPTOP."), CouleurOrange);
		EXPECT_MONTRE(Racine, TEXT("Unreal Engine 5.9 on both computers."), CouleurSecondaire);
		// The ailleurs line is orange whatever the colour word, while the engine line and the file
		// list stay secondary.
		EXPECT_MONTRE(Racine, TEXT("LAPTOP changed these files while you were working here."), CouleurOrange);
		EXPECT_MONTRE(Racine, TEXT("· Content/Maps/Forest.umap\n· Content/SEQ_Forest.uasset"), CouleurSecondaire);
		// "agent": true in the reply ticks the box.
		EXPECT_TRUE(TrouverParLibelle(Racine, TEXT("SCheckBox"), CaseAgent)->bChecked);
		// clang-format on
	}

	// Each button sends its choice word, garder or prendre, and the page then rebuilds from
	// whatever the next partage_etat reply says.
	TEST_F(AutresOrdinateursTest, EachChoiceSettlesTheConflictItsWayThenReloadsThePage)
	{
		struct FCas
		{
			const TCHAR* Bouton;
			const TCHAR* Appel;
		};
		const FCas Cas[] = {
			{TEXT("Keep this computer's files"), TEXT("choisir_partage('garder')")},
			{TEXT("Take the files of LAPTOP"), TEXT("choisir_partage('prendre')")},
		};
		for (const FCas& Un : Cas)
		{
			SCOPED_TRACE(TCHAR_TO_UTF8(Un.Bouton));
			// The opening uses PartageConflit so both buttons exist; the opening's own calls are
			// forgotten.
			OuvrirProjet();
			// Queued after the opening, so only the reload that follows the click receives this
			// reply without a conflict.
			FBackEndScripte::Repondre(TEXT("partage_etat"), TEXT(R"({"texte": "The project is the same on your 2 computers.", "couleur": "ok", "conflit": false,
				"fichiers": ["A.umap"], "garder": "Keep", "prendre": "Take", "recu": "Received from LAPTOP: 2 files."})"));
			ASSERT_TRUE(Cliquer(Un.Bouton));

			// The choice call comes first, then the two reloads; entete() is not called by a page
			// action.
			EXPECT_EQ(Liste(FBackEndScripte::Appels()), Liste({Un.Appel, TEXT("projet_etat()"), TEXT("partage_etat()")}));
			const FWidgetDumpNode Racine = Page();
			// A lowercase "ok" gives green.
			EXPECT_MONTRE(Racine, TEXT("The project is the same on your 2 computers."), CouleurVert);
			// The recu line shows in secondary colour.
			EXPECT_MONTRE(Racine, TEXT("Received from LAPTOP: 2 files."), CouleurSecondaire);
			// Without a conflict, neither the files nor the choices show.
			EXPECT_EQ(TrouverTexteContenant(Racine, TEXT("A.umap")), nullptr);
			EXPECT_EQ(TrouverTexte(Racine, TEXT("Keep")), nullptr);
			EXPECT_EQ(TrouverTexte(Racine, TEXT("Take")), nullptr);
			FermerFenetre();
		}
	}

	// A button shows only when its label is a non-empty string, and the file line only when
	// fichiers has entries; an empty or missing fichiers adds nothing.
	TEST_F(AutresOrdinateursTest, TheButtonRowHoldsOnlyTheChoicesTheReplyNames)
	{
		struct FCas
		{
			const TCHAR* Partage;
			TArray<FString> Textes;
		};
		// Third case: empty labels drop both buttons, while the single file still shows with its
		// "· " prefix.
		const FCas Cas[] = {
			{TEXT(R"({"texte": "Differ.", "conflit": true, "fichiers": [], "garder": "Keep"})"), {TitreBloc, TEXT("Differ."), TEXT("Keep"), CaseAgent}},
			{TEXT(R"({"texte": "Differ.", "conflit": true, "prendre": "Take"})"), {TitreBloc, TEXT("Differ."), TEXT("Take"), CaseAgent}},
			{TEXT(R"({"texte": "Differ.", "conflit": true, "fichiers": ["One.umap"], "garder": "", "prendre": ""})"), {TitreBloc, TEXT("Differ."), TEXT("· One.umap"), CaseAgent}},
		};
		for (const FCas& Un : Cas)
		{
			SCOPED_TRACE(TCHAR_TO_UTF8(Un.Partage));
			EXPECT_EQ(Liste(TextesAffiches(Bloc(Un.Partage))), Liste(Un.Textes));
			FermerFenetre();
		}
	}

	// The block disappears when the reply carries erreur, even beside a texte and a conflict, and
	// when texte is empty or missing.
	TEST_F(AutresOrdinateursTest, TheBlockHidesWhenTheSharingReplyFailedOrSaysNothing)
	{
		const TCHAR* const Partages[] = {
			TEXT(R"({"erreur": "The sync service does not answer.", "texte": "Files differ.", "conflit": true})"),
			TEXT(R"({"texte": "", "conflit": true, "garder": "Keep"})"),
			TEXT(R"({"conflit": true, "garder": "Keep"})"),
		};
		for (const TCHAR* Partage : Partages)
		{
			SCOPED_TRACE(TCHAR_TO_UTF8(Partage));
			OuvrirProjet(ProjetDemo, Partage);
			// The builder hands back the shared null widget itself, checked by address, so the
			// page lays out nothing for the block.
			EXPECT_EQ(&ConstruireBlocAutresOrdinateurs(*Fenetre).Get(), &SNullWidget::NullWidget.Get());
			const FWidgetDumpNode Racine = Page();
			EXPECT_EQ(TrouverTexte(Racine, TitreBloc), nullptr);
			// The rest of the page stands.
			EXPECT_NE(TrouverTexte(Racine, TEXT("Save")), nullptr);
			FermerFenetre();
		}
	}

	// The colour word is matched without regard to case: "OK" gives green, "av" orange and "Ko"
	// red, while "info", an unknown word or no word at all give blue. detail is always blue and
	// aide secondary.
	TEST_F(AutresOrdinateursTest, TheColourWordColoursTheSentenceAndTheDetailIsBlue)
	{
		struct FCas
		{
			const TCHAR* Couleur;
			FLinearColor Attendue;
		};
		const FCas Cas[] = {
			{TEXT(R"("couleur": "OK",)"), CouleurVert},
			{TEXT(R"("couleur": "av",)"), CouleurOrange},
			{TEXT(R"("couleur": "Ko",)"), CouleurRouge},
			{TEXT(R"("couleur": "info",)"), CouleurBleu},
			{TEXT(R"("couleur": "livre",)"), CouleurBleu},
			{TEXT(""), CouleurBleu},
		};
		for (const FCas& Un : Cas)
		{
			SCOPED_TRACE(TCHAR_TO_UTF8(Un.Couleur));
			// Each colour fragment carries its own trailing comma, so the empty case still forms
			// valid JSON.
			const FWidgetDumpNode Racine = Bloc(FString::Printf(TEXT(R"({"texte": "State.", %s "detail": "Detail.", "aide": "Help."})"), Un.Couleur));
			EXPECT_MONTRE(Racine, TEXT("State."), Un.Attendue);
			EXPECT_MONTRE(Racine, TEXT("Detail."), CouleurBleu);
			EXPECT_MONTRE(Racine, TEXT("Help."), CouleurSecondaire);
			FermerFenetre();
		}
	}

	// A reply without "agent" ticks the box, like true does.
	TEST_F(AutresOrdinateursTest, TheAgentBoxShowsTheReportedStateAndAClickOnlyAsksTheBackEndToSwitch)
	{
		struct FCas
		{
			const TCHAR* Agent;
			bool bCoche;
		};
		const FCas Cas[] = {
			{TEXT(R"(, "agent": true)"), true},
			{TEXT(R"(, "agent": false)"), false},
			{TEXT(""), true},
		};
		for (const FCas& Un : Cas)
		{
			SCOPED_TRACE(TCHAR_TO_UTF8(Un.Agent));
			// The agent fragment carries its leading comma for the same reason as above.
			EXPECT_EQ(TrouverParLibelle(Bloc(FString::Printf(TEXT(R"({"texte": "Same."%s})"), Un.Agent)), TEXT("SCheckBox"), CaseAgent)->bChecked, Un.bCoche);
			FermerFenetre();
		}

		// After the click, the box and the detail line come from the replies scripted below, both
		// of which report the agent as off.
		OuvrirProjet(ProjetDemo, TEXT(R"({"texte": "Same.", "agent": true})"));
		FBackEndScripte::Repondre(TEXT("basculer_agent"), TEXT(R"({"agent": false})"));
		FBackEndScripte::Repondre(TEXT("partage_etat"), TEXT(R"({"texte": "Same.", "agent": false, "detail": "The sync agent is off."})"));
		ASSERT_TRUE(Cliquer(CaseAgent));

		// The switch call carries no argument and is followed by the usual reload.
		EXPECT_EQ(Liste(FBackEndScripte::Appels()), Liste({TEXT("basculer_agent()"), TEXT("projet_etat()"), TEXT("partage_etat()")}));
		const FWidgetDumpNode Racine = Page();
		EXPECT_FALSE(Case(Racine, CaseAgent).bChecked);
		EXPECT_MONTRE(Racine, TEXT("The sync agent is off."), CouleurBleu);
		// The state sentence from the reloaded reply still shows beside the new detail.
		EXPECT_EQ(TrouverTexte(Racine, TEXT("Same.")) != nullptr, true);
	}

	// Every action here shares the result line with Save: a success message leaves the previous
	// result in place, while an erreur replaces it in orange.
	TEST_F(AutresOrdinateursTest, ARefusedChoiceOrAgentSwitchShowsInTheResultLineAndASuccessKeepsTheLastResult)
	{
		struct FCas
		{
			const TCHAR* Clic;
			const TCHAR* Nom;
		};
		const FCas Cas[] = {
			{TEXT("Keep this computer's files"), TEXT("choisir_partage")},
			{TEXT("Take the files of LAPTOP"), TEXT("choisir_partage")},
			{CaseAgent, TEXT("basculer_agent")},
		};
		for (const FCas& Un : Cas)
		{
			SCOPED_TRACE(TCHAR_TO_UTF8(Un.Clic));
			OuvrirProjet();
			// A successful Save first sets a result line for the later clicks to keep or replace.
			FBackEndScripte::Repondre(TEXT("projet_enregistrer"), TEXT(R"({"message": "Settings saved."})"));
			ASSERT_TRUE(Cliquer(TEXT("Save")));

			FBackEndScripte::Repondre(Un.Nom, TEXT(R"({"message": "Done."})"));
			ASSERT_TRUE(Cliquer(Un.Clic));
			// After the "Done." reply, the saved-settings line is still the one shown.
			EXPECT_MONTRE(Page(), TEXT("Settings saved."), CouleurVert);

			// Only erreur reaches the result line; "message" is not shown in its place.
			FBackEndScripte::Repondre(Un.Nom, TEXT(R"({"erreur": "No conflict to settle.", "message": "ignored"})"));
			ASSERT_TRUE(Cliquer(Un.Clic));
			const FWidgetDumpNode Racine = Page();
			EXPECT_MONTRE(Racine, TEXT("No conflict to settle."), CouleurOrange);
			// The error has replaced the earlier result rather than being added under it.
			EXPECT_EQ(TrouverTexte(Racine, TEXT("Settings saved.")), nullptr);
			FermerFenetre();
		}
	}
}
