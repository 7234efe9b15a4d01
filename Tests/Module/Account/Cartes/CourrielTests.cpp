/*
 * Tests the notification email card that ConstruireBlocCourriel builds from the window's
 * ReponseCourriel and a signed-in flag. Some tests set the reply members directly, build the card,
 * dump it and check texts, colours and enabled states. Others script the back end's replies with
 * FBackEndScripte, trigger an action by a click or a direct call, then check the exact calls made
 * and the reloaded state. The action tests clear the recorded calls before acting, so only the
 * action's own calls are compared.
 */
#include "CartesTest.h"

#include "Widgets/Input/SEditableTextBox.h"

namespace
{
	using CourrielTest = CarteTest;

	// The code box has no label, so it is found in the dump by this hint.
	const TCHAR* const IndiceCode = TEXT("6-digit code");
	// The status shown whenever there is no address, including when the reply is missing or holds
	// an error.
	const TCHAR* const SansAdresse = TEXT("No address: you are notified only in Unreal and Windows");

	TEST_F(CourrielTest, TheCardIsAbsentWhenSignedOutOrWhenCodesCannotBeSent)
	{
		struct FCas
		{
			const TCHAR* Reponse;
			bool bConnecte;
		};
		// The first case is signed out with a complete reply. The other two are signed in but say
		// that codes cannot be sent, with or without "verifiee" and with or without an address.
		const FCas Cas[] = {
			{TEXT(R"({"verifiee": true, "envoi_possible": true, "adresse": "anna@example.com"})"), false},
			{TEXT(R"({"verifiee": false, "envoi_possible": false, "adresse": ""})"), true},
			{TEXT(R"({"envoi_possible": false, "adresse": "anna@example.com"})"), true},
		};
		for (const FCas& Un : Cas)
		{
			Fenetre->ReponseCourriel = Json(Un.Reponse);
			// Compares addresses: an absent card is the shared null widget itself, not merely an
			// empty widget.
			EXPECT_EQ(&ConstruireBlocCourriel(*Fenetre, Un.bConnecte).Get(), &SNullWidget::NullWidget.Get()) << TCHAR_TO_UTF8(Un.Reponse);
		}
	}

	TEST_F(CourrielTest, TheStatusLineAndTheButtonsFollowTheStateOfTheAddress)
	{
		struct FCas
		{
			const TCHAR* Reponse;
			const TCHAR* Statut;
			FLinearColor Couleur;
			bool bCodeAttendu;
			bool bRetirable;
		};
		// Only the fourth case, an address not yet verified, enables Confirm and the code box. Any
		// address, verified or not, makes the address removable.
		const FCas Cas[] = {
			// Never loaded, and a failed "courriel()": the defaults, that is no address.
			{nullptr, SansAdresse, CouleurSecondaire, false, false},
			{TEXT(R"({"erreur": "Sign in first (Account tab)."})"), SansAdresse, CouleurSecondaire, false, false},
			{TEXT(R"({"verifiee": false, "envoi_possible": true, "adresse": ""})"), SansAdresse, CouleurSecondaire, false, false},
			{TEXT(R"({"verifiee": false, "envoi_possible": true, "adresse": "anna@example.com"})"),
				TEXT("Address waiting for confirmation: anna@example.com — enter the code you received"), CouleurSecondaire, true, true},
			{TEXT(R"({"verifiee": true, "envoi_possible": true, "adresse": "anna@example.com"})"),
				TEXT("Verified address: anna@example.com"), CouleurVert, false, true},
		};
		for (const FCas& Un : Cas)
		{
			SCOPED_TRACE(Un.Reponse ? TCHAR_TO_UTF8(Un.Reponse) : "no reply");
			// A default ReponsePont stands for a reply that was never loaded.
			Fenetre->ReponseCourriel = Un.Reponse ? Json(Un.Reponse) : ReponsePont();
			const FWidgetDumpNode Carte = Montrer(ConstruireBlocCourriel(*Fenetre, true));

			EXPECT_MONTRE(Carte, TEXT("Email for notifications (delivered, failed, late)"), CouleurTexte);
			EXPECT_MONTRE(Carte, Un.Statut, Un.Couleur);
			// Sending a code is enabled in every case, even with no address.
			EXPECT_TRUE(Active(Carte, TEXT("SButton"), TEXT("Send the code"), true));
			EXPECT_TRUE(Active(Carte, TEXT("SButton"), TEXT("Confirm"), Un.bCodeAttendu));
			EXPECT_TRUE(Active(Carte, TEXT("SButton"), TEXT("Remove the address"), Un.bRetirable));
			const FWidgetDumpNode* Code = TrouverParIndice(Carte, IndiceCode);
			ASSERT_NE(Code, nullptr);
			EXPECT_EQ(Code->bEnabled, Un.bCodeAttendu);
			// The address box has no label either; its sample text is its hint.
			EXPECT_NE(TrouverParIndice(Carte, TEXT("alex@example.com")), nullptr) << "the address box's sample";
		}
	}

	TEST_F(CourrielTest, TheStatusTextsThatHoldTheAddressReadNaturallyInEveryLanguage)
	{
		// Indexed by language number 0 to 6; the order must match FGardeLangue's numbering, with
		// English at index 1.
		const TCHAR* const Verifiees[] = {
			TEXT("Adresse vérifiée : a@b.example"), TEXT("Verified address: a@b.example"), TEXT("Dirección verificada: a@b.example"),
			TEXT("Bestätigte Adresse: a@b.example"), TEXT("確認済みのアドレス: a@b.example"), TEXT("已验证的邮箱：a@b.example"), TEXT("확인된 주소: a@b.example")};
		const TCHAR* const EnAttente[] = {
			TEXT("Adresse en attente de confirmation : a@b.example — entrez le code reçu"),
			TEXT("Address waiting for confirmation: a@b.example — enter the code you received"),
			TEXT("Dirección pendiente de confirmación: a@b.example — introduzca el código recibido"),
			TEXT("Adresse wartet auf Bestätigung: a@b.example — geben Sie den erhaltenen Code ein"),
			TEXT("確認待ちのアドレス: a@b.example — 受け取ったコードを入力してください"),
			TEXT("邮箱待确认：a@b.example — 请输入收到的验证码"),
			TEXT("확인 대기 중인 주소: a@b.example — 받은 코드를 입력하세요")};
		for (int32 Langue = 0; Langue < 7; ++Langue)
		{
			// Sets the interface language for this iteration only.
			const FGardeLangue Garde(Langue);
			// These replies carry no "envoi_possible", and the card is still built and shows both
			// statuses.
			Fenetre->ReponseCourriel = Json(TEXT(R"({"verifiee": true, "adresse": "a@b.example"})"));
			EXPECT_MONTRE(Montrer(ConstruireBlocCourriel(*Fenetre, true)), Verifiees[Langue], CouleurVert);
			Fenetre->ReponseCourriel = Json(TEXT(R"({"verifiee": false, "adresse": "a@b.example"})"));
			EXPECT_MONTRE(Montrer(ConstruireBlocCourriel(*Fenetre, true)), EnAttente[Langue], CouleurSecondaire);
		}
	}

	TEST_F(CourrielTest, EachActionIsOneCallThenTheStateAgainAndTheAccountPageWithoutTheHeader)
	{
		struct FCas
		{
			const TCHAR* Bouton;
			const TCHAR* Adresse;
			const TCHAR* Code;
			const TCHAR* AppelAttendu;
		};
		// Each case gives the button to click, the texts put in the two boxes and the first call
		// expected.
		const FCas Cas[] = {
			// Trimmed, then the Base64 of its UTF-8 bytes.
			{TEXT("Send the code"), TEXT("  anna@example.com \t"), TEXT(""), TEXT("demander_code('YW5uYUBleGFtcGxlLmNvbQ==')")},
			{TEXT("Send the code"), TEXT("josé@exemple.fr"), TEXT(""), TEXT("demander_code('am9zw6lAZXhlbXBsZS5mcg==')")},
			// Not judged here: an empty box sends an empty argument.
			{TEXT("Send the code"), TEXT("   "), TEXT(""), TEXT("demander_code('')")},
			// The code keeps its first six digits, unencoded, whatever surrounds them.
			{TEXT("Confirm"), TEXT(""), TEXT(" 12 34-567 "), TEXT("confirmer_code('123456')")},
			{TEXT("Confirm"), TEXT(""), TEXT("#12a3"), TEXT("confirmer_code('123')")},
			{TEXT("Confirm"), TEXT(""), TEXT("code"), TEXT("confirmer_code('')")},
			// A quote let through would end the argument early and change the call.
			{TEXT("Confirm"), TEXT(""), TEXT("12'34"), TEXT("confirmer_code('1234')")},
			{TEXT("Remove the address"), TEXT(""), TEXT(""), TEXT("oublier_courriel()")},
		};
		for (const FCas& Un : Cas)
		{
			SCOPED_TRACE(Un.AppelAttendu);
			// An unverified address, so that Confirm and the code box are enabled. The stored
			// address differs from the typed one, showing that the call sends what is in the box.
			Fenetre->ReponseCourriel = Json(TEXT(R"({"verifiee": false, "envoi_possible": true, "adresse": "old@example.com"})"));
			Montrer(ConstruireBlocCourriel(*Fenetre, true));
			Saisir(Fenetre->ChampCourriel, Un.Adresse);
			Saisir(Fenetre->ChampCodeCourriel, Un.Code);
			// Forgets the calls made while building the card, so only the click's calls are
			// compared.
			FBackEndScripte::OublierAppels();
			// Kept to tell, after the click, whether the account page box holds a new page.
			const SWidget* PageAvant = PageCompte();

			ASSERT_TRUE(Cliquer(Un.Bouton));

			// Each action is followed by a courriel() reload, with no other call.
			EXPECT_APPELS(Un.AppelAttendu, TEXT("courriel()"));
			EXPECT_NE(PageCompte(), PageAvant) << "the account page is rebuilt";
		}
	}

	TEST_F(CourrielTest, TheResultLineShowsTheLastActionUntilTheNextOne)
	{
		// clang-format off
		FBackEndScripte::RepondreSuite(TEXT("demander_code"), {
			TEXT(R"({"message": "Code sent to anna@example.com."})"),
			TEXT(R"({"erreur": "This e-mail address does not look right.", "message": "ignored"})")});
		// RepondreSuite gives its replies in turn to successive demander_code calls; courriel gets
		// the same reply each time.
		FBackEndScripte::Repondre(TEXT("courriel"), TEXT(R"({"verifiee": false, "envoi_possible": true, "adresse": "anna@example.com"})"));

		// Called directly rather than by a click, so that the boxes are left as the rebuilt card
		// made them.
		Fenetre->DemanderCodeCourriel();
		FWidgetDumpNode Carte = Montrer(ConstruireBlocCourriel(*Fenetre, true));
		EXPECT_MONTRE(Carte, TEXT("Code sent to anna@example.com."), CouleurVert);
		EXPECT_MONTRE(Carte, TEXT("Address waiting for confirmation: anna@example.com — enter the code you received"), CouleurSecondaire);
		// The boxes of the rebuilt card are new and empty.
		EXPECT_TEXTE(FString(), Fenetre->ChampCourriel->GetText().ToString());

		// A page switch rebuilds the card from the kept replies: the result stays.
		Fenetre->ChangerOnglet(SFarlumeFenetre::OngletPreparer);
		// Both switches rebuild pages, but the action's reply is kept in the window, so the same
		// result line comes back.
		Fenetre->ChangerOnglet(SFarlumeFenetre::OngletCompte);
		EXPECT_MONTRE(Montrer(ConstruireBlocCourriel(*Fenetre, true)), TEXT("Code sent to anna@example.com."), CouleurVert);

		// The second scripted reply holds an error and a message: the error wins, in orange, and
		// the message is not shown at all.
		Fenetre->DemanderCodeCourriel();
		Carte = Montrer(ConstruireBlocCourriel(*Fenetre, true));
		EXPECT_MONTRE(Carte, TEXT("This e-mail address does not look right."), CouleurOrange);
		EXPECT_EQ(TrouverTexte(Carte, TEXT("ignored")), nullptr);
		// clang-format on
	}

	TEST_F(CourrielTest, AFailedActionStillReloadsTheStateItShows)
	{
		// Makes the oublier_courriel call fail with this text, while courriel still answers.
		FBackEndScripte::Lever(TEXT("oublier_courriel"), TEXT("back end down"));
		FBackEndScripte::Repondre(TEXT("courriel"), TEXT(R"({"verifiee": true, "envoi_possible": true, "adresse": "anna@example.com"})"));

		Fenetre->OublierCourriel();

		EXPECT_APPELS(TEXT("oublier_courriel()"), TEXT("courriel()"));
		const FWidgetDumpNode Carte = Montrer(ConstruireBlocCourriel(*Fenetre, true));
		EXPECT_MONTRE(Carte, TEXT("Verified address: anna@example.com"), CouleurVert);
		// The error text is read from the reply the window kept rather than written here. It must
		// be non-empty and shown in orange, next to the freshly reloaded verified status.
		const FString Erreur = TexteChamp(Fenetre->ReponseActionCourriel, TEXT("erreur"), FString());
		ASSERT_FALSE(Erreur.IsEmpty());
		EXPECT_MONTRE(Carte, Erreur, CouleurOrange);
	}
}
