/*
 * Tests the problem-report card that ConstruireBlocRapport builds. Its form lives in the window's
 * Rapport* members, so it survives rebuilds and page switches. Typing, ticking and the file dialog
 * change only those members and the live widgets, while sending makes one envoyer_rapport call
 * with encoded texts and a filtered frame number. A sent report empties the form except the reply
 * address, and a refused one keeps it all. The result line prefers the error to the message. The
 * reply box is hidden when a verified notification address is known.
 */
#include "CartesTest.h"

#include "Misc/Paths.h"
#include "StandIn/HostEffects.h"

namespace
{
	using RapportTest = CarteTest;

	// Labels find buttons and check boxes; hints find the text boxes, which have no labels.
	const TCHAR* const Envoyer = TEXT("Send the report");
	const TCHAR* const Consentement = TEXT("I agree to send this information to the Farlume team");
	const TCHAR* const Relance = TEXT("Optional: I allow the team to re-run this render on its machines and compare my frames to find the problem (at no cost to me)");
	const TCHAR* const IndiceDescription = TEXT("What happened? What did you expect?");
	const TCHAR* const IndiceChemin = TEXT("Path to the frame (or “Browse”)");
	const TCHAR* const IndiceNumero = TEXT("Frame no.");
	const TCHAR* const IndiceCourriel = TEXT("Your email, so we can reply");

	// Returns a static empty node when the box is missing, so callers can read Text without a null
	// check; the failure is still recorded by the EXPECT.
	const FWidgetDumpNode& Boite(const FWidgetDumpNode& Carte, const FString& Indice)
	{
		static const FWidgetDumpNode Aucune;
		const FWidgetDumpNode* Trouvee = CarteTest::TrouverParIndice(Carte, Indice);
		EXPECT_NE(Trouvee, nullptr) << "no box with the hint " << TCHAR_TO_UTF8(*Indice);
		return Trouvee ? *Trouvee : Aucune;
	}

	// Fills the window members directly, not through the boxes. The surrounding spaces and the
	// frame range let later tests see how values are kept and sent.
	void RemplirFormulaire(SFarlumeFenetre& Fenetre)
	{
		Fenetre.RapportDescription = TEXT(" Frames are black ");
		Fenetre.RapportConsentement = true;
		Fenetre.RapportRelanceAutorisee = true;
		Fenetre.RapportCheminImage = TEXT("/tmp/f.png ");
		Fenetre.RapportNumeroImage = TEXT("12-18");
		Fenetre.RapportCourriel = TEXT("anna@example.com");
	}

	TEST_F(RapportTest, TheCardIsAbsentWhenSignedOutWhateverTheFormHolds)
	{
		RemplirFormulaire(*Fenetre);
		Fenetre->ReponseRapport = Json(TEXT(R"({"message": "Report R-1 sent."})"));
		// Signed out gives the null widget, even with a filled form and a kept reply.
		EXPECT_EQ(&ConstruireBlocRapport(*Fenetre, false).Get(), &SNullWidget::NullWidget.Get());
	}

	TEST_F(RapportTest, SendingNeedsTheConsentAndThreeCharactersOfDescriptionWithoutARebuild)
	{
		struct FCas
		{
			bool bConsentement;
			const TCHAR* Description;
			bool bEnvoyable;
		};
		// Sending needs the consent and at least three characters once the surrounding whitespace
		// is dropped: " ab \n" leaves 2, "\t a c " leaves "a c", which is 3.
		const FCas Cas[] = {
			{false, TEXT("Frames are black"), false},
			{true, TEXT(" ab \n"), false},
			{true, TEXT("abc"), true},
			{true, TEXT("\t a c "), true},
			{true, TEXT(""), false},
		};
		// Built once: after each change only Image() and a fresh dump of the same widget follow,
		// so the button's enabled state must be computed live, with no rebuild.
		const TSharedRef<SWidget> Carte = ConstruireBlocRapport(*Fenetre, true);
		EXPECT_TRUE(Active(Montrer(Carte), TEXT("SButton"), Envoyer, false));
		for (const FCas& Un : Cas)
		{
			Fenetre->RapportConsentement = Un.bConsentement;
			Fenetre->RapportDescription = Un.Description;
			Image();
			EXPECT_TRUE(Active(Arbre(Carte), TEXT("SButton"), Envoyer, Un.bEnvoyable)) << TCHAR_TO_UTF8(Un.Description);
		}
	}

	TEST_F(RapportTest, TheBoxesKeepTheFormInTheWindowAsTheUserTypesAndTicks)
	{
		const TSharedRef<SWidget> Carte = ConstruireBlocRapport(*Fenetre, true);
		const SWidget* PageAvant = PageCompte();
		// Dumped once before typing; the boxes found in it are the same widgets that receive the
		// keys.
		FWidgetDumpNode Arbre0 = Montrer(Carte);

		Taper(Arbre0, IndiceDescription, TEXT("Black frames"));
		Taper(Arbre0, IndiceChemin, TEXT("/renders/f12.exr"));
		Taper(Arbre0, IndiceNumero, TEXT("frame 12"));
		Taper(Arbre0, IndiceCourriel, TEXT("anna@example.com"));
		ASSERT_TRUE(Cliquer(Consentement));
		ASSERT_TRUE(Cliquer(Relance));

		EXPECT_TEXTE(TEXT("Black frames"), Fenetre->RapportDescription);
		EXPECT_TEXTE(TEXT("/renders/f12.exr"), Fenetre->RapportCheminImage);
		EXPECT_TEXTE(TEXT("frame 12"), Fenetre->RapportNumeroImage);
		EXPECT_TEXTE(TEXT("anna@example.com"), Fenetre->RapportCourriel);
		EXPECT_TRUE(Fenetre->RapportConsentement);
		EXPECT_TRUE(Fenetre->RapportRelanceAutorisee);
		EXPECT_TRUE(Active(Arbre(Carte), TEXT("SButton"), Envoyer, true));
		// Typing and ticking write to the members alone, with no back-end call and no page
		// rebuild.
		EXPECT_TRUE(FBackEndScripte::Appels().IsEmpty()) << "typing and ticking call nothing";
		EXPECT_EQ(PageCompte(), PageAvant) << "and rebuild nothing";

		// Unticking by a click clears the member too.
		ASSERT_TRUE(Cliquer(Consentement));
		EXPECT_FALSE(Fenetre->RapportConsentement);
		EXPECT_TRUE(Active(Arbre(Carte), TEXT("SButton"), Envoyer, false));
	}

	TEST_F(RapportTest, TheFormLivesInTheWindowAcrossRebuildsAndPageSwitches)
	{
		RemplirFormulaire(*Fenetre);
		Fenetre->ChangerOnglet(SFarlumeFenetre::OngletSuivi);
		Fenetre->ChangerOnglet(SFarlumeFenetre::OngletCompte);

		const FWidgetDumpNode Carte = Montrer(ConstruireBlocRapport(*Fenetre, true));
		// Each box shows its member verbatim, spaces included.
		EXPECT_TEXTE(TEXT(" Frames are black "), Boite(Carte, IndiceDescription).Text);
		EXPECT_TEXTE(TEXT("/tmp/f.png "), Boite(Carte, IndiceChemin).Text);
		EXPECT_TEXTE(TEXT("12-18"), Boite(Carte, IndiceNumero).Text);
		EXPECT_TEXTE(TEXT("anna@example.com"), Boite(Carte, IndiceCourriel).Text);
		const FWidgetDumpNode* Case = TrouverParLibelle(Carte, TEXT("SCheckBox"), Consentement);
		ASSERT_NE(Case, nullptr);
		EXPECT_TRUE(Case->bChecked);
	}

	TEST_F(RapportTest, TheCallCarriesTheFormEncodedWithTheFrameNumberFiltered)
	{
		struct FCas
		{
			const TCHAR* Numero;
			const TCHAR* Filtre;
		};
		// The frame number keeps only digits and '-'. For example "#12, frame 14" gives "1214",
		// "12'-'34" gives "12-34", and "-3--" is kept whole.
		const FCas Cas[] = {
			{TEXT(" 12-18 "), TEXT("12-18")},
			{TEXT("#12, frame 14"), TEXT("1214")},
			{TEXT("frame"), TEXT("")},
			{TEXT("-3--"), TEXT("-3--")},
			// A quote let through would end the argument early and change the call.
			{TEXT("12'-'34"), TEXT("12-34")},
		};
		for (const FCas& Un : Cas)
		{
			// Refused each time, so that the form stays whole for the next case.
			FBackEndScripte::Repondre(TEXT("envoyer_rapport"), TEXT(R"({"erreur": "Not now."})"));
			RemplirFormulaire(*Fenetre);
			Fenetre->RapportNumeroImage = Un.Numero;
			FBackEndScripte::OublierAppels();

			Fenetre->EnvoyerRapport();

			// Apart from the filtered number, the arguments are the same each time: the encoded
			// description, consent 1, re-run 1, the encoded path and the encoded address.
			EXPECT_APPELS(FString::Printf(TEXT("envoyer_rapport('RnJhbWVzIGFyZSBibGFjaw==', 1, 1, 'L3RtcC9mLnBuZw==', '%s', 'YW5uYUBleGFtcGxlLmNvbQ==')"), Un.Filtre));
		}

		Fenetre->RapportDescription.Reset();
		Fenetre->RapportConsentement = false;
		Fenetre->RapportRelanceAutorisee = false;
		Fenetre->RapportCheminImage.Reset();
		Fenetre->RapportNumeroImage.Reset();
		Fenetre->RapportCourriel.Reset();
		FBackEndScripte::OublierAppels();
		// Called directly, past the disabled button, an empty form still makes the call, with
		// empty texts and 0 for both flags.
		Fenetre->EnvoyerRapport();
		EXPECT_APPELS(TEXT("envoyer_rapport('', 0, 0, '', '', '')"));
	}

	TEST_F(RapportTest, ASentReportEmptiesTheFormButTheReplyAddressAndARefusedOneKeepsIt)
	{
		RemplirFormulaire(*Fenetre);
		FBackEndScripte::Repondre(TEXT("envoyer_rapport"), TEXT(R"({"erreur": "The reference frame was not found: /tmp/f.png"})"));
		const SWidget* PageAvant = PageCompte();
		Fenetre->EnvoyerRapport();

		EXPECT_APPELS(TEXT("envoyer_rapport('RnJhbWVzIGFyZSBibGFjaw==', 1, 1, 'L3RtcC9mLnBuZw==', '12-18', 'YW5uYUBleGFtcGxlLmNvbQ==')"));
		// The page is rebuilt even when the report is refused, so that the error line appears.
		EXPECT_NE(PageCompte(), PageAvant);
		EXPECT_TEXTE(TEXT(" Frames are black "), Fenetre->RapportDescription);
		EXPECT_TEXTE(TEXT("/tmp/f.png "), Fenetre->RapportCheminImage);
		EXPECT_TEXTE(TEXT("12-18"), Fenetre->RapportNumeroImage);
		EXPECT_TRUE(Fenetre->RapportConsentement && Fenetre->RapportRelanceAutorisee);
		EXPECT_MONTRE(Montrer(ConstruireBlocRapport(*Fenetre, true)), TEXT("The reference frame was not found: /tmp/f.png"), CouleurOrange);

		FBackEndScripte::Repondre(TEXT("envoyer_rapport"), TEXT(R"({"message": "Report R-1002 sent."})"));
		FBackEndScripte::OublierAppels();
		Fenetre->EnvoyerRapport();

		// Only the report's own call: no header refresh, no other reply reloaded.
		EXPECT_EQ(FBackEndScripte::Appels().Num(), 1);
		EXPECT_TRUE(Fenetre->RapportDescription.IsEmpty() && Fenetre->RapportCheminImage.IsEmpty() && Fenetre->RapportNumeroImage.IsEmpty());
		EXPECT_FALSE(Fenetre->RapportConsentement || Fenetre->RapportRelanceAutorisee);
		// The reply address alone survives a sent report.
		EXPECT_TEXTE(TEXT("anna@example.com"), Fenetre->RapportCourriel);
		const FWidgetDumpNode Carte = Montrer(ConstruireBlocRapport(*Fenetre, true));
		EXPECT_MONTRE(Carte, TEXT("Report R-1002 sent."), CouleurVert);
		EXPECT_TEXTE(FString(), Boite(Carte, IndiceDescription).Text);
		EXPECT_TEXTE(TEXT("anna@example.com"), Boite(Carte, IndiceCourriel).Text);
		// Disabled, because the consent was cleared and the description is empty.
		EXPECT_TRUE(Active(Carte, TEXT("SButton"), Envoyer, false));
	}

	TEST_F(RapportTest, TheResultLineShowsTheErrorElseTheMessageElseNothing)
	{
		struct FCas
		{
			const TCHAR* Reponse;
			const TCHAR* Ligne;
			FLinearColor Couleur;
		};
		// An error wins over a message, and a reply with neither leaves no result line.
		const FCas Cas[] = {
			{TEXT(R"({"message": "Report R-1 sent."})"), TEXT("Report R-1 sent."), CouleurVert},
			{TEXT(R"({"erreur": "Describe the problem.", "message": "Report R-1 sent."})"), TEXT("Describe the problem."), CouleurOrange},
			{TEXT(R"({"reference": "R-1"})"), nullptr, CouleurVert},
		};
		const FString Explication = TEXT("Describe what is wrong. Sent with your message: the Unreal and plugin versions, your graphics card, your order numbers, the result of the last analysis and the “Farlume” lines of the Unreal log. No file from your project is sent.");
		for (const FCas& Un : Cas)
		{
			Fenetre->ReponseRapport = Json(Un.Reponse);
			const TArray<FString> Textes = TextesAffiches(Montrer(ConstruireBlocRapport(*Fenetre, true)));
			// The title, the explanation, then the result line or whatever comes after it.
			ASSERT_GE(Textes.Num(), 3);
			EXPECT_TEXTE(TEXT("Report a problem"), Textes[0]);
			EXPECT_TEXTE(Explication, Textes[1]);
			// Without a text to tell, the line is absent and the description box comes next.
			EXPECT_TEXTE(Un.Ligne ? FString(Un.Ligne) : FString(), Textes[2]);
			if (Un.Ligne)
			{
				// A second build and dump checks the line's colour.
				EXPECT_MONTRE(Montrer(ConstruireBlocRapport(*Fenetre, true)), Un.Ligne, Un.Couleur);
			}
		}
	}

	TEST_F(RapportTest, AConfirmedNotificationAddressHidesTheReplyBoxButTheTypedAddressStillGoes)
	{
		// With a verified notification address, the reply box is hidden, yet the address already
		// in RapportCourriel is still sent as the last argument.
		Fenetre->ReponseCourriel = Json(TEXT(R"({"verifiee": true, "adresse": "anna@example.com"})"));
		RemplirFormulaire(*Fenetre);

		EXPECT_EQ(TrouverParIndice(Montrer(ConstruireBlocRapport(*Fenetre, true)), IndiceCourriel), nullptr);
		Fenetre->EnvoyerRapport();
		ASSERT_EQ(FBackEndScripte::Appels().Num(), 1);
		EXPECT_TRUE(FBackEndScripte::Appels()[0].EndsWith(TEXT(", 'YW5uYUBleGFtcGxlLmNvbQ==')"), ESearchCase::CaseSensitive));

		// Once the address is no longer verified, the reply box is shown again.
		Fenetre->ReponseCourriel = Json(TEXT(R"({"verifiee": false, "adresse": "anna@example.com"})"));
		EXPECT_NE(TrouverParIndice(Montrer(ConstruireBlocRapport(*Fenetre, true)), IndiceCourriel), nullptr);
	}

	TEST_F(RapportTest, BrowseAsksTheDesktopForOneImageAndShowsItsFullPathWithoutARebuild)
	{
		FStandInEffectRecorder Effets;
		// The recorder answers dialogs with these paths; the card takes only the first, since a
		// single image is asked for.
		Effets.ChooseInDialogs({TEXT("Renders/f12.png"), TEXT("Renders/f13.png")});
		const TSharedRef<SWidget> Carte = ConstruireBlocRapport(*Fenetre, true);
		Montrer(Carte);
		const SWidget* PageAvant = PageCompte();

		ASSERT_TRUE(Cliquer(TEXT("Browse…")));

		ASSERT_EQ(Effets.DialogRequests.Num(), 1);
		const FStandInFileDialogRequest& Demande = Effets.DialogRequests[0];
		EXPECT_TEXTE(TEXT("Farlume"), Demande.Title);
		EXPECT_TEXTE(TEXT("Images (*.png;*.jpg;*.jpeg;*.exr;*.tif;*.tiff)|*.png;*.jpg;*.jpeg;*.exr;*.tif;*.tiff"), Demande.FileTypes);
		EXPECT_TRUE(Demande.DefaultPath.IsEmpty() && Demande.DefaultFile.IsEmpty());
		EXPECT_EQ(Demande.Flags, 0u);
		// The relative answer is turned into a full path; the box and the member must both hold
		// that full path.
		const FString Complet = FPaths::ConvertRelativePathToFull(TEXT("Renders/f12.png"));
		EXPECT_TRUE(Complet.EndsWith(TEXT("/Renders/f12.png")) && Complet.Len() > 15) << TCHAR_TO_UTF8(*Complet);
		EXPECT_TEXTE(Complet, Fenetre->RapportCheminImage);
		// Read from a fresh dump of the same card: the box follows the member without a rebuild.
		EXPECT_TEXTE(Complet, Boite(Arbre(Carte), IndiceChemin).Text);
		EXPECT_EQ(PageCompte(), PageAvant);
		EXPECT_TRUE(FBackEndScripte::Appels().IsEmpty());

		// A cancelled dialog changes nothing.
		Effets.CancelDialogs();
		ASSERT_TRUE(Cliquer(TEXT("Browse…")));
		// The second click still opens the dialog; cancelling it leaves the earlier path in place.
		EXPECT_EQ(Effets.DialogRequests.Num(), 2);
		EXPECT_TEXTE(Complet, Fenetre->RapportCheminImage);
	}

	TEST_F(RapportTest, TheTextsOfTheCardFollowTheInterfaceLanguage)
	{
		struct FCas
		{
			int32 Langue;
			const TCHAR* Titre;
			const TCHAR* Parcourir;
			const TCHAR* Consentement;
		};
		// Language numbers 0, 3 and 4 follow the same order as the email card's tests: French,
		// German and Japanese.
		const FCas Cas[] = {
			{0, TEXT("Signaler un problème"), TEXT("Parcourir…"), TEXT("J'accepte d'envoyer ces informations à l'équipe Farlume")},
			{3, TEXT("Problem melden"), TEXT("Durchsuchen…"), TEXT("Ich bin einverstanden, diese Informationen an das Farlume-Team zu senden")},
			{4, TEXT("問題を報告"), TEXT("参照…"), TEXT("この情報を Farlume チームに送信することに同意します")},
		};
		for (const FCas& Un : Cas)
		{
			const FGardeLangue Garde(Un.Langue);
			const FWidgetDumpNode Carte = Montrer(ConstruireBlocRapport(*Fenetre, true));
			EXPECT_MONTRE(Carte, Un.Titre, CouleurTexte);
			EXPECT_NE(TrouverTexte(Carte, Un.Parcourir), nullptr) << Un.Langue;
			EXPECT_MONTRE(Carte, Un.Consentement, CouleurTexte);
		}
	}
}
