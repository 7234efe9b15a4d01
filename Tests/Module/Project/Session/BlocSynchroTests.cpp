/*
 * Checks the background-sync card on the session page. Each test stores a parsed JSON reply in the
 * window's ReponseSynchro and then does one of two things: it builds the card with
 * ConstruireBlocSynchro and inspects the rendered tree, or it asks TexteEtatSynchro and
 * TexteEnvoiSynchro for their sentences directly. The fixture opens the session tab in SetUp, so
 * every card is built against a window already showing that page. The last test scripts two
 * back-end replies and clicks the card's check box to pin the order of the calls and the rebuild
 * of the account page.
 */
#include "../../Window/FenetreTestCommun.h"
#include "PageTest.h"

#include "Core/Palette.h"
#include "Project/CartesProjet.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonSerializer.h"
#include "Widgets/SNullWidget.h"

namespace
{
	// Title, check box label and fallback sentence, shared because several tests look them up by
	// exact text.
	const FString Titre = TEXT("Background project sync");
	const FString Case = TEXT("Upload changed files while I work");
	const FString Inconnu = TEXT("Unknown status");

	class BlocSynchroTest : public FarlumePageTest
	{
	protected:
		void SetUp() override
		{
			FarlumePageTest::SetUp();
			OuvrirPage(SFarlumeFenetre::OngletSession);
		}

		// The result of Deserialize is not checked, so the caller must pass well-formed JSON;
		// every reply in this file is written as a valid object.
		static ReponsePont Lire(const FString& Json)
		{
			TSharedPtr<FJsonObject> Objet;
			FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(Json), Objet);
			return Objet;
		}

		// The card alone for this kept "synchro_etat()" reply, signed in.
		FWidgetDumpNode Carte(const FString& Json, bool bConnecte = true)
		{
			// ConstruireBlocSynchro reads the reply from the window, not from an argument, so it
			// has to be stored there before the build.
			Fenetre->ReponseSynchro = Lire(Json);
			return Montrer(ConstruireBlocSynchro(*Fenetre, bConnecte));
		}
	};

	struct FCasEtat
	{
		const TCHAR* Reponse;
		const TCHAR* Phrase;
		FLinearColor Couleur;
	};

	TEST_F(BlocSynchroTest, EachStateWordGivesItsSentenceAndColour)
	{
		// The cases show that the state word is matched without regard to case ("A_JOUR",
		// "Demarrage"). "ARRETEE_confidentiel" still reads as Stopped, while "sync_arretee",
		// "a_jour_presque" and a missing "etat" fall back to the unknown sentence. In the upload
		// row, 175000000 bytes is shown as 175.0 MB, so one MB here is 1,000,000 bytes with one
		// decimal.
		const FCasEtat Cas[] = {
			{TEXT(R"({"etat": "a_jour"})"), TEXT("Up to date: the project is already in the cloud"), CouleurVert},
			{TEXT(R"({"etat": "A_JOUR"})"), TEXT("Up to date: the project is already in the cloud"), CouleurVert},
			{TEXT(R"({"etat": "envoi", "fait": 175000000, "total": 350000000})"), TEXT("Uploading changed files: 175.0 MB / 350.0 MB"), CouleurTexte},
			{TEXT(R"({"etat": "analyse"})"), TEXT("Looking for changed files…"), CouleurTexte},
			{TEXT(R"({"etat": "Demarrage"})"), TEXT("Looking for changed files…"), CouleurTexte},
			{TEXT(R"({"etat": "pause"})"), TEXT("Paused (local render in progress or sync turned off)"), CouleurOrange},
			{TEXT(R"({"etat": "reprise_plus_tard"})"), TEXT("Connection interrupted: resumes automatically later, nothing is lost"), CouleurOrange},
			{TEXT(R"({"etat": "pas_demarree"})"), TEXT("Waiting: it starts by itself the next time the project is saved"), CouleurTexte},
			{TEXT(R"({"etat": "arretee"})"), TEXT("Stopped"), CouleurTexte},
			{TEXT(R"({"etat": "ARRETEE_confidentiel"})"), TEXT("Stopped"), CouleurTexte},
			{TEXT(R"({"etat": "sync_arretee"})"), TEXT("Unknown status"), CouleurTexte},
			{TEXT(R"({"etat": "a_jour_presque"})"), TEXT("Unknown status"), CouleurTexte},
			{TEXT(R"({})"), TEXT("Unknown status"), CouleurTexte},
		};
		for (const FCasEtat& Un : Cas)
		{
			SCOPED_TRACE(TCHAR_TO_UTF8(Un.Reponse));
			const FWidgetDumpNode Racine = Carte(Un.Reponse);
			// The title is checked on every case and stays in the plain text colour whatever the
			// state.
			EXPECT_MONTRE(Racine, Titre, CouleurTexte);
			EXPECT_MONTRE(Racine, Un.Phrase, Un.Couleur);
		}
	}

	struct FCasEnvoi
	{
		const TCHAR* Champs;
		const TCHAR* Phrase;
	};

	TEST_F(BlocSynchroTest, TheUploadProgressTakesTheTotalFirstThenTheBytesLeftToSend)
	{
		// The denominator comes from "total" when it is present, otherwise from
		// "a_envoyer_octets", otherwise it reads "unknown"; a missing "fait" counts as 0. The unit
		// switches with size: 2500000000 bytes gives 2.5 GB, while 7000000 gives 7.0 MB.
		const FCasEnvoi Cas[] = {
			{TEXT(R"("fait": 2500000000, "total": 4000000000, "a_envoyer_octets": 7000000)"), TEXT("Uploading changed files: 2.5 GB / 4.0 GB")},
			{TEXT(R"("fait": 1000000, "a_envoyer_octets": 7000000)"), TEXT("Uploading changed files: 1.0 MB / 7.0 MB")},
			{TEXT(R"("fait": 1000000)"), TEXT("Uploading changed files: 1.0 MB / unknown")},
			{TEXT(R"("total": 7000000)"), TEXT("Uploading changed files: 0.0 MB / 7.0 MB")},
		};
		for (const FCasEnvoi& Un : Cas)
		{
			SCOPED_TRACE(TCHAR_TO_UTF8(Un.Champs));
			// Each case's fields are spliced into an object whose state is "envoi".
			Fenetre->ReponseSynchro = Lire(FString::Printf(TEXT(R"({"etat": "envoi", %s})"), Un.Champs));
			EXPECT_TEXTE(Un.Phrase, TexteEnvoiSynchro(*Fenetre));
			// In the upload state, the general state sentence must be exactly the upload sentence.
			EXPECT_TEXTE(Un.Phrase, TexteEtatSynchro(*Fenetre));
		}
	}

	TEST_F(BlocSynchroTest, TheCardIsAbsentSignedOutOrWithoutAReply)
	{
		Fenetre->ReponseSynchro = Lire(TEXT(R"({"etat": "a_jour"})"));
		// Both absent cases return the shared null widget, so the test compares addresses rather
		// than looking for an empty tree.
		EXPECT_EQ(&ConstruireBlocSynchro(*Fenetre, false).Get(), &SNullWidget::NullWidget.Get());
		Fenetre->ReponseSynchro.Reset();
		EXPECT_EQ(&ConstruireBlocSynchro(*Fenetre, true).Get(), &SNullWidget::NullWidget.Get());
	}

	TEST_F(BlocSynchroTest, TheLastSyncAndTheErrorLinesShowOnlyWhenTheyHaveText)
	{
		const FWidgetDumpNode Pleine = Carte(TEXT(R"({"etat": "a_jour", "derniere_heure": "2026-12-16 14:05", "erreur": "Quota reached."})"));
		EXPECT_MONTRE(Pleine, TEXT("Last complete sync: 2026-12-16 14:05"), CouleurSecondaire);
		EXPECT_MONTRE(Pleine, TEXT("Quota reached."), CouleurOrange);

		// Without them, the check box follows the state sentence at its own padding alone.
		const FWidgetDumpNode Nue = Carte(TEXT(R"({"etat": "a_jour", "derniere_heure": "", "erreur": ""})"));
		// Empty strings count as absent, so only four texts remain and no blank line is reserved
		// for the missing ones.
		EXPECT_EQ(TextesAffiches(Nue).Num(), 4) << Liste(TextesAffiches(Nue));
		const FWidgetDumpNode* Phrase = TrouverTexte(Nue, TEXT("Up to date: the project is already in the cloud"));
		const FWidgetDumpNode* Boite = TrouverParLibelle(Nue, TEXT("SCheckBox"), Case);
		ASSERT_NE(Phrase, nullptr);
		ASSERT_NE(Boite, nullptr);
		// The box sits 4 units under the state sentence, with 0.5 tolerance for layout rounding.
		EXPECT_NEAR(Boite->Y, Phrase->Y + Phrase->Height + 4.0, 0.5);
	}

	TEST_F(BlocSynchroTest, AFailedReplyShowsAnUnknownStatusItsErrorAndATickedBox)
	{
		// A reply with only "erreur" has no state and no "active" field; the box still shows
		// ticked in that case.
		const FWidgetDumpNode Racine = Carte(TEXT(R"({"erreur": "The sync service cannot be reached."})"));
		EXPECT_MONTRE(Racine, Inconnu, CouleurTexte);
		EXPECT_MONTRE(Racine, TEXT("The sync service cannot be reached."), CouleurOrange);
		const FWidgetDumpNode* Boite = TrouverParLibelle(Racine, TEXT("SCheckBox"), Case);
		ASSERT_NE(Boite, nullptr);
		EXPECT_TRUE(Boite->bChecked);
	}

	TEST_F(BlocSynchroTest, TheBoxSwitchesThenReloadsTheStateAndRebuildsTheAccountPageWithoutTheHeader)
	{
		// "active": false is what unticks the box.
		const FWidgetDumpNode Racine = Carte(TEXT(R"({"active": false, "etat": "pause"})"));
		const FWidgetDumpNode* Boite = TrouverParLibelle(Racine, TEXT("SCheckBox"), Case);
		ASSERT_NE(Boite, nullptr);
		EXPECT_FALSE(Boite->bChecked);

		// The toggle's own reply carries an error. The test expects it never to appear, because
		// the reloaded state replaces it.
		FBackEndScripte::Repondre(TEXT("basculer_synchro"), TEXT(R"({"erreur": "dropped"})"));
		FBackEndScripte::Repondre(TEXT("synchro_etat"), TEXT(R"({"active": true, "etat": "analyse"})"));
		// The account box content is captured before the click so the test can tell that the click
		// rebuilt it.
		const SWidget* CompteAvant = ContenuDe(Fenetre->BoiteCompte);

		CliquerSur(*Boite);

		// Exactly two calls in this order, the toggle and then the state reload, with no header
		// reload.
		EXPECT_EQ(Liste(FBackEndScripte::Appels()), Liste({TEXT("basculer_synchro()"), TEXT("synchro_etat()")}));
		EXPECT_NE(ContenuDe(Fenetre->BoiteCompte), CompteAvant);
		EXPECT_TEXTE(TEXT("Looking for changed files…"), TexteEtatSynchro(*Fenetre));
		const FWidgetDumpNode Reconstruite = Montrer(ConstruireBlocSynchro(*Fenetre, true));
		EXPECT_TRUE(TrouverParLibelle(Reconstruite, TEXT("SCheckBox"), Case)->bChecked);
		EXPECT_EQ(TrouverTexte(Reconstruite, TEXT("dropped")), nullptr);
	}
}
