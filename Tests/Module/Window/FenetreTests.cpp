/*
 * Tests of the window frame against a scripted back end. They cover the calls made on opening, the
 * header line for each reply shape and its colour, the language of the header, and the calls and
 * rebuild caused by each page switch or Refresh. They also cover which kept replies survive a
 * switch, which page label is drawn light, and opening the window twice. Each test sets replies or
 * failures with FBackEndScripte before acting, then compares AppelsDuCadre, rendered as a string
 * by Liste, with the expected calls in order.
 */
#include "FenetreTestCommun.h"

#include "Core/Langue.h"
#include "Framework/Application/SlateApplication.h"
#include "Framework/Docking/TabManager.h"
#include "HAL/IConsoleManager.h"
#include "StandIn/Python.h"
#include "StandIn/WidgetDump.h"
#include "Widgets/Docking/SDockTab.h"
#include "Widgets/Layout/SWidgetSwitcher.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/Text/STextBlock.h"

namespace
{
	// 1234 and 500 cents are shown as US$12.34 and US$5.00 in the English header.
	const TCHAR* const EnteteConnecte = TEXT(R"({"connecte": true, "solde_cents": 1234, "reserve_cents": 500})");

	// Derives from the module fixture, not from the page fixture, so these tests drive the window
	// directly.
	class FenetreTest : public FarlumeModuleTest
	{
	protected:
		// Opens the window and lets it take its first size, as the user sees it before clicking.
		TSharedPtr<SFarlumeFenetre> OuvrirFenetre()
		{
			const TSharedPtr<SFarlumeFenetre> Fenetre = FarlumeModuleTest::OuvrirFenetre();
			// 0.4 seconds in 0.1-second steps passes the first sizing tick, which comes 0.3
			// seconds after the window is made.
			Avancer(0.4, 0.1);
			return Fenetre;
		}
	};

	FString TexteEntete(const SFarlumeFenetre& Fenetre)
	{
		// Read through the window each time, because rebuilding the header replaces TexteEntete.
		return Fenetre.TexteEntete->GetText().ToString();
	}

	FLinearColor CouleurEntete(const SFarlumeFenetre& Fenetre)
	{
		// The colour the line was given, as set, not as blended when drawn.
		return Fenetre.TexteEntete->GetColorAndOpacity().GetSpecifiedColor();
	}

	TEST_F(FenetreTest, OpeningAsksForTheHeaderTheEngineVersionAndTheJobsThenShowsTheHeader)
	{
		// clang-format off
		FBackEndScripte::Repondre(TEXT("entete"), EnteteConnecte);
		FBackEndScripte::Repondre(TEXT("version_support"), TEXT(R"({"prise_en_charge": false})"));
		FBackEndScripte::Repondre(TEXT("jobs"), TEXT(R"({"jobs": [{"nom": "Shot_010"}]})"));

		const TSharedPtr<SFarlumeFenetre> Fenetre = OuvrirFenetre();
		ASSERT_TRUE(Fenetre.IsValid());

		// Opening makes exactly these three calls, in this order, and shows page zero.
		EXPECT_EQ(Liste(AppelsDuCadre()), Liste({TEXT("entete()"), TEXT("version_support()"), TEXT("jobs()")}));
		EXPECT_EQ(Fenetre->Onglets->GetActiveWidgetIndex(), SFarlumeFenetre::OngletPreparer);
		// The reply sets prise_en_charge to false, so the window reports the engine version as
		// unsupported.
		EXPECT_FALSE(Fenetre->VersionPriseEnCharge());
		const TArray<TSharedPtr<FJsonValue>>* Jobs = nullptr;
		ASSERT_TRUE(Fenetre->ReponseJobs->TryGetArrayField(TEXT("jobs"), Jobs));
		EXPECT_EQ(Jobs->Num(), 1);

		// Title, the six page buttons in their screen order, the balance line and "Refresh".
		const TArray<FString> Textes = TextesAffiches(Arbre(Fenetre->BoiteEntete.ToSharedRef()));
		EXPECT_EQ(Liste(Textes), Liste({
			TEXT("Farlume"),
			TEXT("1 · Prepare and analyze"),
			TEXT("2 · Estimate and accept"),
			TEXT("3 · Track and retrieve"),
			TEXT("This project"),
			TEXT("Reserved cards"),
			TEXT("Account"),
			TEXT("Balance: US$12.34  ·  reserved: US$5.00"),
			TEXT("Refresh"),
		}));
		EXPECT_EQ(CouleurEntete(*Fenetre), CouleurTexte);

		// Pages 1 to 5 stay empty until they are first shown.
		for (const TSharedPtr<SBox>& Boite : {Fenetre->BoiteDevis, Fenetre->BoiteSuivi, Fenetre->BoiteCompte, Fenetre->BoiteSession, Fenetre->BoiteProjet})
		{
			// A page not yet shown still holds the shared null widget, so pointer equality with it
			// proves the page was never built.
			EXPECT_EQ(ContenuDe(Boite), &SNullWidget::NullWidget.Get());
		}
		// clang-format on
	}

	// One header reply with its expected line and colour. Nom only labels the failure messages.
	struct FCasEntete
	{
		const TCHAR* Nom;
		const TCHAR* Reponse;
		const TCHAR* Ligne;
		FLinearColor Couleur;
	};

	TEST_F(FenetreTest, HeaderLineShowsTheBalanceWhenSignedInElseTheMessageOrTheErrorInOrange)
	{
		// Missing or negative amounts each show as "—" on their own: -5 cents gives "—" while a
		// reserve of 0 still gives US$0.00. When not signed in, message is preferred over erreur.
		// A reply without connecte counts as not signed in, and with no text at all it shows "—"
		// in orange.
		const FCasEntete Cas[] = {
			{TEXT("signed in"), EnteteConnecte, TEXT("Balance: US$12.34  ·  reserved: US$5.00"), CouleurTexte},
			{TEXT("amounts missing"), TEXT(R"({"connecte": true})"), TEXT("Balance: —  ·  reserved: —"), CouleurTexte},
			{TEXT("negative amount"), TEXT(R"({"connecte": true, "solde_cents": -5, "reserve_cents": 0})"), TEXT("Balance: —  ·  reserved: US$0.00"), CouleurTexte},
			{TEXT("not signed in"), TEXT(R"({"connecte": false, "message": "Not signed in — Account tab", "erreur": "ignored"})"), TEXT("Not signed in — Account tab"), CouleurOrange},
			{TEXT("error only"), TEXT(R"({"erreur": "Service unreachable"})"), TEXT("Service unreachable"), CouleurOrange},
			{TEXT("signed-in flag missing"), TEXT(R"({"solde_cents": 1234})"), TEXT("—"), CouleurOrange},
			{TEXT("empty reply"), TEXT("{}"), TEXT("—"), CouleurOrange},
		};

		const TSharedPtr<SFarlumeFenetre> Fenetre = OuvrirFenetre();
		ASSERT_TRUE(Fenetre.IsValid());
		for (const FCasEntete& Un : Cas)
		{
			FBackEndScripte::Repondre(TEXT("entete"), Un.Reponse);
			// The same window is refreshed for each case instead of being reopened, so only the
			// header call changes.
			Fenetre->RafraichirEntete();
			// Case-sensitive, because FString's == ignores case.
			EXPECT_TRUE(TexteEntete(*Fenetre).Equals(Un.Ligne, ESearchCase::CaseSensitive)) << TCHAR_TO_UTF8(Un.Nom) << ": " << TCHAR_TO_UTF8(*TexteEntete(*Fenetre));
			EXPECT_EQ(CouleurEntete(*Fenetre), Un.Couleur) << TCHAR_TO_UTF8(Un.Nom);
		}
	}

	TEST_F(FenetreTest, HeaderLineShowsTheBridgeErrorWhenTheCallFails)
	{
		// Makes the entete call raise in the back end instead of replying.
		FBackEndScripte::Lever(TEXT("entete"), TEXT("service down"));
		const TSharedPtr<SFarlumeFenetre> Fenetre = OuvrirFenetre();
		ASSERT_TRUE(Fenetre.IsValid());
		// The report is the bridge's: the start of Python's traceback, cut where the bridge cuts it
		// (how much of it fits depends on the length of the back end's file paths).
		const FString ErreurPont = AppelPython(TEXT("entete()"))->GetStringField(TEXT("erreur"));
		EXPECT_TRUE(ErreurPont.StartsWith(TEXT("Traceback"), ESearchCase::CaseSensitive)) << TCHAR_TO_UTF8(*ErreurPont);
		EXPECT_TRUE(TexteEntete(*Fenetre).Equals(ErreurPont, ESearchCase::CaseSensitive)) << TCHAR_TO_UTF8(*TexteEntete(*Fenetre));
		EXPECT_EQ(CouleurEntete(*Fenetre), CouleurOrange);
	}

	TEST_F(FenetreTest, WithoutPythonTheWindowStillOpensAndTheHeaderSaysWhy)
	{
		// Python is off only while the window opens. It is turned back on before any assertion can
		// return early.
		FStandInPython::SetAvailable(false);
		const TSharedPtr<SFarlumeFenetre> Fenetre = OuvrirFenetre();
		FStandInPython::SetAvailable(true);

		ASSERT_TRUE(Fenetre.IsValid());
		EXPECT_TRUE(TexteEntete(*Fenetre).Equals(TEXT("Python is not available in this editor"), ESearchCase::CaseSensitive));
		EXPECT_EQ(CouleurEntete(*Fenetre), CouleurOrange);
		EXPECT_TRUE(Fenetre->ReponseJobs.IsValid());
		// Without Python, the window still holds a jobs reply and treats the version as supported.
		EXPECT_TRUE(Fenetre->VersionPriseEnCharge());
	}

	TEST_F(FenetreTest, HeaderIsBuiltInTheInterfaceLanguage)
	{
		// clang-format off
		const int32 Avant = ReglageLangue();
		ReglageLangue() = ELangue::Fr;
		FBackEndScripte::Repondre(TEXT("entete"), EnteteConnecte);
		const TSharedPtr<SFarlumeFenetre> Fenetre = OuvrirFenetre();
		// The language is restored before the first assertion, so a failing ASSERT cannot leave it
		// French for later tests.
		ReglageLangue() = Avant;

		ASSERT_TRUE(Fenetre.IsValid());
		const TArray<FString> Textes = TextesAffiches(Arbre(Fenetre->BoiteEntete.ToSharedRef()));
		EXPECT_EQ(Liste(Textes), Liste({
			TEXT("Farlume"),
			TEXT("1 · Préparer et analyser"),
			TEXT("2 · Estimer et accepter"),
			TEXT("3 · Suivi et récupération"),
			TEXT("Ce projet"),
			TEXT("Cartes réservées"),
			TEXT("Compte"),
			TEXT("Solde : 12,34 $ US  ·  réservé : 5,00 $ US"),
			TEXT("Actualiser"),
		}));
		// clang-format on
	}

	TEST_F(FenetreTest, AHeaderRebuiltInAnotherLanguageKeepsItsButtonsWorking)
	{
		FBackEndScripte::Repondre(TEXT("entete"), EnteteConnecte);
		const TSharedPtr<SFarlumeFenetre> Fenetre = OuvrirFenetre();
		ASSERT_TRUE(Fenetre.IsValid());
		// Kept so the test can prove that the rebuild made a new text block.
		const TSharedPtr<STextBlock> AncienneLigne = Fenetre->TexteEntete;

		// What the language choice of the account page does: a new header in the new language.
		const int32 Avant = ReglageLangue();
		ReglageLangue() = ELangue::De;
		// The header is rebuilt in German, then drawn, so Cliquer can find the new buttons by
		// their labels.
		Fenetre->BoiteEntete->SetContent(ConstruireEntete(*Fenetre));
		Image();

		EXPECT_NE(Fenetre->TexteEntete, AncienneLigne);
		EXPECT_NE(TrouverTexte(Arbre(Fenetre->BoiteEntete.ToSharedRef()), TEXT("Aktualisieren")), nullptr);
		// Clicking by the German label works only if the new header's buttons are wired to the
		// window.
		const bool bClique = Cliquer(TEXT("Konto"));
		// Restored before ASSERT_TRUE below, for the same reason as in the test above.
		ReglageLangue() = Avant;

		ASSERT_TRUE(bClique);
		EXPECT_EQ(Fenetre->Onglets->GetActiveWidgetIndex(), SFarlumeFenetre::OngletCompte);
		// The German number format (12.34 US$) shows the switch wrote the refreshed line into the
		// new header, not into the old block.
		EXPECT_TRUE(TexteEntete(*Fenetre).Equals(TEXT("Guthaben: 12.34 US$  ·  reserviert: 5.00 US$"), ESearchCase::CaseSensitive))
			<< "the switch refreshes the new header's line: " << TCHAR_TO_UTF8(*TexteEntete(*Fenetre));
	}

	// Appels lists the expected frame calls in order.
	struct FCasOnglet
	{
		const TCHAR* Bouton;
		int32 Page;
		std::initializer_list<const TCHAR*> Appels;
	};

	TEST_F(FenetreTest, EachPageButtonShowsItsPageLoadsItsDataAndRefreshesTheHeader)
	{
		// Each row clicks from the page left by the row before. The tracking page calls suivi()
		// before entete(), and the others call entete() first. The last two rows both show page
		// zero, so the second proves that showing the current page again reloads and rebuilds it.
		const FCasOnglet Cas[] = {
			{TEXT("2 · Estimate and accept"), SFarlumeFenetre::OngletDevis, {TEXT("entete()")}},
			{TEXT("3 · Track and retrieve"), SFarlumeFenetre::OngletSuivi, {TEXT("suivi()"), TEXT("entete()")}},
			{TEXT("Account"), SFarlumeFenetre::OngletCompte,
				{TEXT("entete()"), TEXT("compte()"), TEXT("courriel()"), TEXT("code_promo()"), TEXT("scolaire()"), TEXT("createur()"), TEXT("achat()"), TEXT("synchro_etat()")}},
			{TEXT("Reserved cards"), SFarlumeFenetre::OngletSession, {TEXT("entete()"), TEXT("session()")}},
			{TEXT("This project"), SFarlumeFenetre::OngletProjet, {TEXT("entete()"), TEXT("projet_etat()"), TEXT("partage_etat()")}},
			{TEXT("1 · Prepare and analyze"), SFarlumeFenetre::OngletPreparer, {TEXT("entete()")}},
			// The page already shown is loaded and rebuilt again.
			{TEXT("1 · Prepare and analyze"), SFarlumeFenetre::OngletPreparer, {TEXT("entete()")}},
		};
		// Boites[Un.Page] assumes the page constants run 0 to 5 in this order.
		const TSharedPtr<SBox> SFarlumeFenetre::* Boites[] = {
			&SFarlumeFenetre::BoitePreparer,
			&SFarlumeFenetre::BoiteDevis,
			&SFarlumeFenetre::BoiteSuivi,
			&SFarlumeFenetre::BoiteCompte,
			&SFarlumeFenetre::BoiteSession,
			&SFarlumeFenetre::BoiteProjet,
		};

		// Replies for the pages whose kept data is checked after the loop.
		FBackEndScripte::Repondre(TEXT("suivi"), TEXT(R"({"etat": "rendu"})"));
		FBackEndScripte::Repondre(TEXT("compte"), TEXT(R"({"connecte": true, "disponible_cents": 100})"));
		FBackEndScripte::Repondre(TEXT("session"), TEXT(R"({"active": false})"));
		const TSharedPtr<SFarlumeFenetre> Fenetre = OuvrirFenetre();
		ASSERT_TRUE(Fenetre.IsValid());

		for (const FCasOnglet& Un : Cas)
		{
			// Taken before the click, so a changed pointer afterwards proves the page box got a
			// new widget.
			const SWidget* Avant = ContenuDe((*Fenetre).*Boites[Un.Page]);
			// Forgets the calls of the previous row, so only this click's calls are compared.
			FBackEndScripte::OublierAppels();

			ASSERT_TRUE(Cliquer(Un.Bouton)) << TCHAR_TO_UTF8(Un.Bouton);

			EXPECT_EQ(Fenetre->Onglets->GetActiveWidgetIndex(), Un.Page) << TCHAR_TO_UTF8(Un.Bouton);
			EXPECT_EQ(Liste(AppelsDuCadre()), Liste(Un.Appels)) << TCHAR_TO_UTF8(Un.Bouton);
			EXPECT_NE(ContenuDe((*Fenetre).*Boites[Un.Page]), Avant) << TCHAR_TO_UTF8(Un.Bouton) << ": the page was not rebuilt";
		}

		// -1 and "" are the defaults returned when the field is missing, so a match proves the
		// reply was kept.
		EXPECT_EQ(TexteChamp(Fenetre->ReponseSuivi, TEXT("etat"), TEXT("")), TEXT("rendu"));
		EXPECT_EQ(NombreChamp(Fenetre->ReponseCompte, TEXT("disponible_cents"), -1.0), 100.0);
		EXPECT_TRUE(Fenetre->ReponseSynchro.IsValid());
		EXPECT_TRUE(Fenetre->ReponseSession.IsValid());
	}

	TEST_F(FenetreTest, ShowingTheSessionOrProjectPageForgetsTheLastActionResultOfThatPage)
	{
		const TSharedPtr<SFarlumeFenetre> Fenetre = OuvrirFenetre();
		ASSERT_TRUE(Fenetre.IsValid());
		// Fake action results, so the test can see which of the two each switch clears.
		Fenetre->ReponseActionSession = ReponseFactice();
		Fenetre->ReponseActionProjet = ReponseFactice();

		// Showing the session page clears only the session's action result.
		Fenetre->ChangerOnglet(SFarlumeFenetre::OngletSession);
		EXPECT_FALSE(Fenetre->ReponseActionSession.IsValid());
		EXPECT_TRUE(Fenetre->ReponseActionProjet.IsValid());

		Fenetre->ChangerOnglet(SFarlumeFenetre::OngletProjet);
		EXPECT_FALSE(Fenetre->ReponseActionProjet.IsValid());
	}

	TEST_F(FenetreTest, PagesZeroAndOneAreRebuiltFromTheKeptRepliesWithoutReloadingThem)
	{
		const TSharedPtr<SFarlumeFenetre> Fenetre = OuvrirFenetre();
		ASSERT_TRUE(Fenetre.IsValid());
		// The pointer is copied, so equality afterwards proves the jobs reply was not reloaded.
		const ReponsePont Jobs = Fenetre->ReponseJobs;
		Fenetre->ReponseAnalyse = ReponseFactice();
		Fenetre->ReponseDevis = ReponseFactice();

		// Leaves page zero and comes back to it, which rebuilds it from the kept replies.
		Fenetre->ChangerOnglet(SFarlumeFenetre::OngletDevis);
		Fenetre->ChangerOnglet(SFarlumeFenetre::OngletPreparer);

		EXPECT_EQ(Fenetre->ReponseJobs, Jobs);
		EXPECT_TRUE(Fenetre->ReponseAnalyse.IsValid());
		EXPECT_TRUE(Fenetre->ReponseDevis.IsValid());
	}

	TEST_F(FenetreTest, RefreshOnPageZeroReloadsTheJobsAndForgetsTheAnalysis)
	{
		const TSharedPtr<SFarlumeFenetre> Fenetre = OuvrirFenetre();
		ASSERT_TRUE(Fenetre.IsValid());
		Fenetre->ReponseAnalyse = ReponseFactice();
		FBackEndScripte::Repondre(TEXT("jobs"), TEXT(R"({"jobs": [{"nom": "Shot_020"}]})"));
		const SWidget* Avant = ContenuDe(Fenetre->BoitePreparer);
		FBackEndScripte::OublierAppels();
		FBackEndScripte::Repondre(TEXT("jobs"), TEXT(R"({"jobs": [{"nom": "Shot_020"}]})"));

		ASSERT_TRUE(Cliquer(TEXT("Refresh")));

		// Refresh on page zero calls entete() twice, around the jobs() reload.
		EXPECT_EQ(Liste(AppelsDuCadre()), Liste({TEXT("entete()"), TEXT("jobs()"), TEXT("entete()")}));
		// Reloading the jobs drops the analysis.
		EXPECT_FALSE(Fenetre->ReponseAnalyse.IsValid());
		EXPECT_NE(ContenuDe(Fenetre->BoitePreparer), Avant);
		EXPECT_EQ(Fenetre->Onglets->GetActiveWidgetIndex(), SFarlumeFenetre::OngletPreparer);
	}

	TEST_F(FenetreTest, RefreshOnAnotherPageReloadsThatPageAsASwitchDoes)
	{
		const TSharedPtr<SFarlumeFenetre> Fenetre = OuvrirFenetre();
		ASSERT_TRUE(Fenetre.IsValid());
		Fenetre->ChangerOnglet(SFarlumeFenetre::OngletSuivi);
		// Set after the switch, so only Refresh on the tracking page could clear it, and it must
		// not.
		Fenetre->ReponseAnalyse = ReponseFactice();
		FBackEndScripte::OublierAppels();

		ASSERT_TRUE(Cliquer(TEXT("Refresh")));

		EXPECT_EQ(Liste(AppelsDuCadre()), Liste({TEXT("entete()"), TEXT("suivi()"), TEXT("entete()")}));
		EXPECT_TRUE(Fenetre->ReponseAnalyse.IsValid());
	}

	TEST_F(FenetreTest, OnlyTheShownPagesButtonLabelIsLightAlsoAfterASwitchMadeByCode)
	{
		const TCHAR* const Libelles[6] = {
			TEXT("1 · Prepare and analyze"),
			TEXT("2 · Estimate and accept"),
			TEXT("3 · Track and retrieve"),
			TEXT("Account"),
			TEXT("Reserved cards"),
			TEXT("This project"),
		};

		const TSharedPtr<SFarlumeFenetre> Fenetre = OuvrirFenetre();
		ASSERT_TRUE(Fenetre.IsValid());

		// Page zero is shown by the opening itself. The other pages are reached through
		// ChangerOnglet, without a click.
		for (const int32 Page : {SFarlumeFenetre::OngletPreparer, SFarlumeFenetre::OngletSuivi, SFarlumeFenetre::OngletCompte})
		{
			// As accepting a quote does: the page changes without its button being clicked.
			if (Page != SFarlumeFenetre::OngletPreparer)
			{
				Fenetre->ChangerOnglet(Page);
			}
			// Drawn so the dump carries the colours of the current page.
			Image();

			const FWidgetDumpNode Entete = Arbre(Fenetre->BoiteEntete.ToSharedRef());
			for (int32 Index = 0; Index < 6; ++Index)
			{
				const FWidgetDumpNode* Libelle = TrouverTexte(Entete, Libelles[Index]);
				ASSERT_NE(Libelle, nullptr) << TCHAR_TO_UTF8(Libelles[Index]);
				ASSERT_TRUE(Libelle->bHasTextColor);
				// Index == Page relies on Libelles being in page-constant order.
				EXPECT_EQ(Libelle->TextColor, Index == Page ? CouleurTexte : CouleurSecondaire)
					<< "page shown " << Page << ", label " << TCHAR_TO_UTF8(Libelles[Index]);
			}
		}
	}

	TEST_F(FenetreTest, TypingTheCommandTwiceOpensOneTabAndBringsItForward)
	{
		const TSharedPtr<SFarlumeFenetre> Premiere = OuvrirFenetre();
		ASSERT_TRUE(Premiere.IsValid());
		FBackEndScripte::OublierAppels();

		// Opening again while the window exists returns the same window.
		const TSharedPtr<SFarlumeFenetre> Seconde = OuvrirFenetre();

		EXPECT_EQ(Seconde, Premiere);
		// No calls at all: an empty list renders as the empty string.
		EXPECT_EQ(Liste(AppelsDuCadre()), std::string());
		int32 Onglets = 0;
		// Counts the live tabs whose content is this window.
		for (const TSharedRef<SDockTab>& Onglet : FGlobalTabmanager::Get()->GetStandInLiveTabs())
		{
			Onglets += Onglet->GetContent() == Premiere.ToSharedRef() ? 1 : 0;
		}
		EXPECT_EQ(Onglets, 1);
		EXPECT_EQ(FGlobalTabmanager::Get()->GetStandInLiveTabs().Num(), 1);
	}

	TEST_F(FenetreTest, ClosingAndReopeningMakesANewWindowWithItsThreeCalls)
	{
		// A weak pointer, so the test's own reference does not keep the closed window alive.
		TWeakPtr<SFarlumeFenetre> Premiere = OuvrirFenetre();
		ASSERT_TRUE(Premiere.IsValid());
		Premiere.Pin()->ChangerOnglet(SFarlumeFenetre::OngletCompte);

		FermerFenetre();
		EXPECT_FALSE(Premiere.IsValid()) << "the closed tab's window must be destroyed with it";
		EXPECT_FALSE(FenetreOuverte().IsValid());

		FBackEndScripte::OublierAppels();
		const TSharedPtr<SFarlumeFenetre> Seconde = OuvrirFenetre();
		ASSERT_TRUE(Seconde.IsValid());
		EXPECT_EQ(Liste(AppelsDuCadre()), Liste({TEXT("entete()"), TEXT("version_support()"), TEXT("jobs()")}));
		EXPECT_EQ(Seconde->Onglets->GetActiveWidgetIndex(), SFarlumeFenetre::OngletPreparer);
		// The new window starts without the first window's account reply, even though the first
		// window had shown that page.
		EXPECT_FALSE(Seconde->ReponseCompte.IsValid());
	}
}
