/*
 * Tests signing in and out on the account page: what sign-in sends for a typed key, which cards
 * each outcome reloads, and what a sign-out forgets or keeps. Tests type into ChampCleCompte,
 * script replies on FBackEndScripte, click buttons by label and compare the ordered calls through
 * AppelsFaits. The window keeps each card's last reply in a ReponsePont field. A sign-out clears
 * those replies and the report's consents. The sign-in error in ReponseConnexion survives a
 * sign-out and is cleared only by a successful sign-in.
 */
#include "CompteTest.h"

#include "Core/PontPython.h"
#include "HAL/PlatformTime.h"
#include "Widgets/Input/SEditableTextBox.h"

namespace
{
	using FConnexionTest = ComptePageTest;

	// What the sign-in sends for a typed key: trimmed at both ends, then Base64 of its UTF-8.
	struct FCasCle
	{
		// Text typed in the key box, blanks included.
		const TCHAR* Tapee;
		// Expected argument of se_connecter; it is empty when only blanks were typed.
		const TCHAR* Envoyee;
	};

	// Quotes the typed key so that the empty and blank-only cases stay distinct in the output.
	void PrintTo(const FCasCle& Cas, std::ostream* Flux)
	{
		*Flux << '"' << TCHAR_TO_UTF8(Cas.Tapee) << '"';
	}

	class FCleTapee : public FConnexionTest, public ::testing::WithParamInterface<FCasCle>
	{
	};

	// Cases cover spaces and a tab around a key, non-ASCII letters encoded as UTF-8 before Base64,
	// an empty box, and a box of spaces only. Both of the last two send an empty argument.
	TEST_P(FCleTapee, SignInSendsTheTrimmedKeyEncodedAndEmptiesTheBox)
	{
		// Signed out, so that the key box and the Sign in button are on the page.
		OuvrirCompte(false);
		const TSharedPtr<SEditableTextBox> Champ = Fenetre->ChampCleCompte;
		Saisir(Champ, GetParam().Tapee);
		FBackEndScripte::Repondre(TEXT("se_connecter"), TEXT(R"({"connecte": true})"));

		ASSERT_TRUE(Cliquer(TEXT("Sign in")));

		ASSERT_FALSE(AppelsFaits().empty());
		// Only the first call is checked here; the reloads that follow are covered by the tests
		// below.
		EXPECT_EQ(AppelsFaits().front(), Utf8(FString::Printf(TEXT("se_connecter('%s')"), GetParam().Envoyee)));
		// The key is cleared from the box after the click, whatever was typed.
		EXPECT_TEXTE(FString(), Champ->GetText().ToString());
	}

	// clang-format off
	INSTANTIATE_TEST_SUITE_P(Cles, FCleTapee, ::testing::Values(
		FCasCle{TEXT("  fl_demo_4Rk8Wm2Qx7Tz5Ln9Hc3V \t"), TEXT("ZmxfZGVtb180Ums4V20yUXg3VHo1TG45SGMzVg==")},
		FCasCle{TEXT("clé-Ü"), TEXT("Y2zDqS3DnA==")},
		FCasCle{TEXT(""), TEXT("")},
		FCasCle{TEXT("   "), TEXT("")}));
	// clang-format on

	TEST_F(FConnexionTest, TheKeyBoxHidesWhatIsTyped)
	{
		OuvrirCompte(false);
		Saisir(Fenetre->ChampCleCompte, TEXT("secret"));
		const FWidgetDumpNode Arbre = PageCompte();
		// The typed text must appear in no text node of the dump, and the box must be in password
		// mode.
		EXPECT_EQ(TrouverTexteContenant(Arbre, TEXT("secret")), nullptr);
		EXPECT_TRUE(Fenetre->ChampCleCompte->IsPassword());
		EXPECT_TEXTE(TEXT("Account key (Farlume website) — kept encrypted by Windows"), Fenetre->ChampCleCompte->GetHintText().ToString());
	}

	TEST_F(FConnexionTest, ASuccessfulSignInReloadsEveryCardThenTheHeader)
	{
		// clang-format off
		FBackEndScripte::Repondre(TEXT("synchro_etat"), TEXT(R"({"erreur": "Sign in first."})"));
		// The sync call is first scripted to fail, so any sync reply loaded before the sign-in
		// holds an error. The script on the later line replaces it for the reload.
		OuvrirCompte(false);
		FBackEndScripte::Repondre(TEXT("se_connecter"), TEXT(R"({"connecte": true, "message": "Signed in."})"));
		FBackEndScripte::Repondre(TEXT("compte"), CompteConnecte);
		FBackEndScripte::Repondre(TEXT("synchro_etat"), TEXT(R"({"active": true, "etat": "a_jour"})"));
		Saisir(Fenetre->ChampCleCompte, TEXT("k"));

		ASSERT_TRUE(Cliquer(TEXT("Sign in")));

		// After a success, each card is reloaded in this order, sync last, and then the header
		// once.
		EXPECT_EQ(AppelsFaits(), (std::vector<std::string>{
			"se_connecter('aw==')", "compte()", "courriel()", "code_promo()", "scolaire()", "createur()", "achat()",
			"synchro_etat()", "entete()"}));
		// The sync card shows the signed-in account's state, not the error kept from before.
		EXPECT_FALSE(Fenetre->ReponseSynchro->HasField(TEXT("erreur")));
		// A successful sign-in drops the kept sign-in reply.
		EXPECT_FALSE(Fenetre->ReponseConnexion.IsValid());
		EXPECT_MONTRE(PageCompte(), TEXT("Signed in to your Farlume account"), CouleurVert);
		EXPECT_NE(TrouverTexte(PageCompte(), TEXT("Sign out")), nullptr);
		// clang-format on
	}

	TEST_F(FConnexionTest, ARefusedSignInLoadsOnlyTheAccountAndKeepsItsErrorAcrossASignOut)
	{
		OuvrirCompte(false);
		FBackEndScripte::Repondre(TEXT("se_connecter"), TEXT(R"({"erreur": "This account key is not valid."})"));

		ASSERT_TRUE(Cliquer(TEXT("Sign in")));
		// A refusal reloads only the account and the header; no other card is queried.
		EXPECT_EQ(AppelsFaits(), (std::vector<std::string>{"se_connecter('')", "compte()", "entete()"}));
		EXPECT_MONTRE(PageCompte(), TEXT("This account key is not valid."), CouleurOrange);

		// The error card stays through a sign-out and a return to the page...
		Fenetre->SeDeconnecter();
		// Changing to the same page rebuilds it, and the error card is drawn again from the kept
		// ReponseConnexion.
		Fenetre->ChangerOnglet(SFarlumeFenetre::OngletCompte);
		EXPECT_MONTRE(PageCompte(), TEXT("This account key is not valid."), CouleurOrange);

		// ...until a sign-in succeeds.
		FBackEndScripte::Repondre(TEXT("se_connecter"), TEXT(R"({"connecte": true})"));
		ASSERT_TRUE(Cliquer(TEXT("Sign in")));
		EXPECT_EQ(TrouverTexte(PageCompte(), TEXT("This account key is not valid.")), nullptr);
	}

	TEST_F(FConnexionTest, AnErrorOfAnyTypeCountsAsARefusal)
	{
		OuvrirCompte(false);
		// The error value is a number rather than text. The erreur field alone still makes this a
		// refusal, with the same two reloads and the reply kept.
		FBackEndScripte::Repondre(TEXT("se_connecter"), TEXT(R"({"erreur": 3})"));
		Fenetre->SeConnecter();
		EXPECT_EQ(AppelsFaits(), (std::vector<std::string>{"se_connecter('')", "compte()", "entete()"}));
		EXPECT_TRUE(Fenetre->ReponseConnexion.IsValid());
	}

	TEST_F(FConnexionTest, SignOutForgetsEverythingOfTheAccountButTheSignInError)
	{
		OuvrirCompte(true);
		const ReponsePont Garde = Reponse(TEXT(R"({"message": "kept"})"));
		// These are the card replies a sign-out must clear. Each is filled with one shared reply
		// so that its reset can be checked afterwards.
		ReponsePont* const Cartes[] = {
			&Fenetre->ReponseCourriel, &Fenetre->ReponseActionCourriel, &Fenetre->ReponseCodePromo, &Fenetre->ReponseAppliquerCode,
			&Fenetre->ReponseScolaire, &Fenetre->ReponseActionScolaire, &Fenetre->ReponseCreateur, &Fenetre->ReponseAchat,
			&Fenetre->ReponseAchatCredits, &Fenetre->ReponseSynchro, &Fenetre->ReponseRapport};
		for (ReponsePont* Carte : Cartes)
		{
			*Carte = Garde;
		}
		// The sign-in error, the report address and the purchase start are set so the test can see
		// which ones survive.
		Fenetre->ReponseConnexion = Reponse(TEXT(R"({"erreur": "Earlier refusal."})"));
		Fenetre->RapportCourriel = TEXT("previous@example.com");
		Fenetre->DebutAchat = 12.0;
		FBackEndScripte::Repondre(TEXT("compte"), CompteDeconnecte);

		ASSERT_TRUE(Cliquer(TEXT("Sign out")));

		// Sign-out calls the back end and then reloads only the account and the header.
		EXPECT_EQ(AppelsFaits(), (std::vector<std::string>{"se_deconnecter()", "compte()", "entete()"}));
		for (ReponsePont* Carte : Cartes)
		{
			EXPECT_FALSE(Carte->IsValid()) << "a card's reply of the signed-out account is kept";
		}
		EXPECT_TEXTE(FString(), Fenetre->RapportCourriel);
		// DebutAchat is reset to zero, the value that marks no purchase.
		EXPECT_EQ(Fenetre->DebutAchat, 0.0);
		EXPECT_TRUE(Fenetre->ReponseConnexion.IsValid());
		EXPECT_NE(TrouverTexte(PageCompte(), TEXT("Sign in")), nullptr);
	}

	// Consent is given by whoever sends: the next account to sign in finds the report's two boxes
	// unticked, and the rest of what was typed still there.
	TEST_F(FConnexionTest, SignOutUnticksTheReportsConsentsAndKeepsTheRestOfTheReportForTheNextAccount)
	{
		OuvrirCompte(true);
		Fenetre->RapportDescription = TEXT("Frames are black");
		Fenetre->RapportConsentement = true;
		Fenetre->RapportRelanceAutorisee = true;
		Fenetre->RapportCheminImage = TEXT("/tmp/f.png");
		Fenetre->RapportNumeroImage = TEXT("12-18");
		FBackEndScripte::Repondre(TEXT("compte"), CompteDeconnecte);
		ASSERT_TRUE(Cliquer(TEXT("Sign out")));

		FBackEndScripte::Repondre(TEXT("se_connecter"), TEXT(R"({"connecte": true})"));
		FBackEndScripte::Repondre(TEXT("compte"), CompteConnecte);
		Saisir(Fenetre->ChampCleCompte, TEXT("another-key"));
		ASSERT_TRUE(Cliquer(TEXT("Sign in")));

		const FWidgetDumpNode Page = PageCompte();
		// The two consent boxes, found by their labels; both must be unticked for the next
		// account.
		const TCHAR* const Cases[] = {
			TEXT("I agree to send this information to the Farlume team"),
			TEXT("Optional: I allow the team to re-run this render on its machines and compare my frames to find the problem (at no cost to me)")};
		for (const TCHAR* Libelle : Cases)
		{
			const FWidgetDumpNode* Case = TrouverParLibelle(Page, TEXT("SCheckBox"), Libelle);
			ASSERT_NE(Case, nullptr) << TCHAR_TO_UTF8(Libelle);
			EXPECT_FALSE(Case->bChecked) << TCHAR_TO_UTF8(Libelle);
		}
		const FWidgetDumpNode* Envoyer = TrouverParLibelle(Page, TEXT("SButton"), TEXT("Send the report"));
		ASSERT_NE(Envoyer, nullptr);
		// With the consents unticked, the send button is disabled.
		EXPECT_FALSE(Envoyer->bEnabled);
		// The description, image path and frame numbers typed before the sign-out are still there.
		EXPECT_NE(TrouverTexte(Page, TEXT("Frames are black")), nullptr);
		EXPECT_TEXTE(TEXT("/tmp/f.png"), Fenetre->RapportCheminImage);
		EXPECT_TEXTE(TEXT("12-18"), Fenetre->RapportNumeroImage);
	}

	TEST_F(FConnexionTest, AfterSignOutNoWatchedPurchasePollsTheBalance)
	{
		OuvrirCompte(true);
		// A purchase is marked as started at the current clock, then the user signs out.
		Fenetre->DebutAchat = FPlatformTime::Seconds();
		Fenetre->SeDeconnecter();
		// The sign-out's own calls are forgotten, so that any call recorded afterwards can only
		// come from the clock advancing.
		FBackEndScripte::OublierAppels();
		Avancer(25.0, 0.5);
		EXPECT_EQ(AppelsFaits(), std::vector<std::string>());
	}
}
