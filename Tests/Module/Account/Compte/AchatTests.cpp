/*
 * Tests of the account page's credit purchase card, which ConstruireBlocAchat builds from the
 * window's ReponseAchat. They cover when the card hides, what an open or closed offer shows, and
 * how a typed amount is filtered before acheter_credits is called. They also cover the guard
 * against repeating one payment in quick succession. The last group covers the watch an accepted
 * purchase starts. DebutAchat gets a timestamp, and every PeriodeSondage seconds compte() and
 * entete() are polled until the credits arrive. At that point achat() is reloaded and DebutAchat
 * returns to 0. Focus in an account page box holds the watch back.
 */
#include "CompteTest.h"

#include "Account/BlocsCompte.h"
#include "Account/CartesCompte.h"
#include "Framework/Application/SlateApplication.h"
#include "HAL/PlatformTime.h"
#include "Widgets/Input/SEditableTextBox.h"
#include "Widgets/Layout/SScrollBox.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/SWindow.h"

namespace
{
	using FAchatTest = ComptePageTest;

	// Seconds between two polls of the watch; the tests advance the clock by this much to reach
	// the next poll.
	constexpr double PeriodeSondage = 10.0;

	TEST_F(FAchatTest, TheCardIsHiddenSignedOutAndBeforeAnyOffer)
	{
		OuvrirCompte(true);
		// Signed out yields the shared null widget, compared by address.
		EXPECT_EQ(&ConstruireBlocAchat(*Fenetre, false).Get(), &SNullWidget::NullWidget.Get());
		// Without an offer reply the card is hidden too.
		Fenetre->ReponseAchat.Reset();
		EXPECT_EQ(&ConstruireBlocAchat(*Fenetre, true).Get(), &SNullWidget::NullWidget.Get());
	}

	TEST_F(FAchatTest, AnOpenOfferShowsItsPackagesTheAmountBoxAndThePastPurchases)
	{
		OuvrirCompte(true);
		const FWidgetDumpNode Page = PageCompte();
		EXPECT_MONTRE(Page, TEXT("Buy credits"), CouleurTexte);
		EXPECT_MONTRE(Page, TEXT("Card payment."), CouleurSecondaire);
		EXPECT_NE(TrouverParLibelle(Page, TEXT("SButton"), TEXT("US$10.00")), nullptr);
		EXPECT_NE(TrouverParLibelle(Page, TEXT("SButton"), TEXT("US$25.00")), nullptr);
		EXPECT_NE(TrouverParLibelle(Page, TEXT("SButton"), TEXT("Pay")), nullptr);
		// The bounds in the hint come from the offer reply.
		EXPECT_TEXTE(TEXT("Other amount (US$5.00 to US$2000.00)"), StaticCastSharedPtr<SEditableTextBox>(Fenetre->ChampMontant)->GetHintText().ToString());
		EXPECT_MONTRE(Page, TEXT("Your purchases"), CouleurTexte);
		EXPECT_MONTRE(Page, TEXT("2026-12-01 10:00 · US$25.00 · credited"), CouleurSecondaire);
	}

	TEST_F(FAchatTest, AClosedOfferSaysWhyInOrangeAndOffersNoWayToPay)
	{
		FBackEndScripte::Repondre(TEXT("compte"), CompteConnecte);
		FBackEndScripte::Repondre(TEXT("achat"), TEXT(R"({"disponible": false, "texte": "Card payments are paused.", "forfaits_cents": [1000], "achats": []})"));
		OuvrirPage(SFarlumeFenetre::OngletCompte);
		Agrandir();
		const FWidgetDumpNode Page = PageCompte();
		// With disponible false, the texte shows in orange, and there are no packages, no Pay
		// button and no purchases heading, even though forfaits_cents lists one package.
		EXPECT_MONTRE(Page, TEXT("Card payments are paused."), CouleurOrange);
		EXPECT_EQ(TrouverTexte(Page, TEXT("Pay")), nullptr);
		EXPECT_EQ(TrouverTexte(Page, TEXT("US$10.00")), nullptr);
		EXPECT_EQ(TrouverTexte(Page, TEXT("Your purchases")), nullptr);
	}

	TEST_F(FAchatTest, TheHintAndPackagesFollowTheLanguageWhileTheAmountSentKeepsAPoint)
	{
		// French shows "25,00 $ US" on the button, but the call still gets '25.00'.
		FGardeLangue Francais(ELangue::Fr);
		OuvrirCompte(true);
		EXPECT_TEXTE(TEXT("Autre montant (5,00 $ US à 2000,00 $ US)"), TexteAutreMontant(*Fenetre));
		ASSERT_TRUE(Cliquer(TEXT("25,00 $ US")));
		EXPECT_EQ(AppelsFaits(), (std::vector<std::string>{"acheter_credits('25.00')"}));
	}

	TEST_F(FAchatTest, MissingBoundsShowADash)
	{
		FGardeLangue Anglais(ELangue::En);
		OuvrirCompte(true);
		Fenetre->ReponseAchat = Reponse(TEXT(R"({"disponible": true})"));
		// The hint puts a dash where each missing bound would go.
		EXPECT_TEXTE(TEXT("Other amount (— to —)"), TexteAutreMontant(*Fenetre));
	}

	// A typed amount buys what was typed or nothing: a currency sign or code and the spaces are
	// set aside, and what is left must be a plain amount; the call keeps its digits and separator.
	struct FCasMontant
	{
		const TCHAR* Tape;
		// Null when the amount is refused without a call.
		const char* Appel;
	};

	// Lets googletest print a case in failure output as the typed text followed by its call or
	// "refused".
	void PrintTo(const FCasMontant& Cas, std::ostream* Flux)
	{
		*Flux << '"' << TCHAR_TO_UTF8(Cas.Tape) << "\" -> " << (Cas.Appel != nullptr ? Cas.Appel : "refused");
	}

	class FMontantTape : public FAchatTest, public ::testing::WithParamInterface<FCasMontant>
	{
	};

	// An accepted amount makes exactly one call and shows no hint. A refused one makes no call,
	// shows the hint in orange and leaves DebutAchat at 0, so no watch starts. Examples: "1 000"
	// becomes '1000'; "25,5" keeps its comma; "1,000.50" has two separators; "25.505" has three
	// decimals; "$ 25 $" has two signs; "EUR 25" has another currency. Those last four are
	// refused.
	TEST_P(FMontantTape, PayBuysThePlainAmountOrRefusesWithoutACall)
	{
		FGardeLangue Anglais(1);
		OuvrirCompte(true);
		Saisir(StaticCastSharedPtr<SEditableTextBox>(Fenetre->ChampMontant), GetParam().Tape);
		ASSERT_TRUE(Cliquer(TEXT("Pay")));
		if (GetParam().Appel != nullptr)
		{
			EXPECT_EQ(AppelsFaits(), (std::vector<std::string>{GetParam().Appel}));
			EXPECT_EQ(TrouverTexte(PageCompte(), TEXT("Write an amount in dollars, such as 25, 25.50 or 1000.")), nullptr);
			return;
		}
		EXPECT_EQ(AppelsFaits(), std::vector<std::string>());
		EXPECT_MONTRE(PageCompte(), TEXT("Write an amount in dollars, such as 25, 25.50 or 1000."), CouleurOrange);
		EXPECT_EQ(Fenetre->DebutAchat, 0.0);
	}

	// clang-format off
	INSTANTIATE_TEST_SUITE_P(Montants, FMontantTape, ::testing::Values(
		FCasMontant{TEXT("25"), "acheter_credits('25')"},
		FCasMontant{TEXT("25.50"), "acheter_credits('25.50')"},
		FCasMontant{TEXT("25,5"), "acheter_credits('25,5')"},
		FCasMontant{TEXT("US$ 25"), "acheter_credits('25')"},
		FCasMontant{TEXT("1 000"), "acheter_credits('1000')"},
		FCasMontant{TEXT("  1 250,50 $ "), "acheter_credits('1250,50')"},
		FCasMontant{TEXT("US$12.5"), "acheter_credits('12.5')"},
		FCasMontant{TEXT("25,00 $ US"), "acheter_credits('25,00')"},
		FCasMontant{TEXT("25.00 US$"), "acheter_credits('25.00')"},
		FCasMontant{TEXT("usd 1\u00A0000"), "acheter_credits('1000')"},
		FCasMontant{TEXT("123456789.50"), "acheter_credits('123456789.50')"},
		FCasMontant{TEXT("000000025"), "acheter_credits('000000025')"},
		// How many digits an amount may have is the service's to say, not the window's.
		FCasMontant{TEXT("000000000025"), "acheter_credits('000000000025')"},
		FCasMontant{TEXT("1234567890"), "acheter_credits('1234567890')"},
		FCasMontant{TEXT("5 to 10"), nullptr},
		FCasMontant{TEXT("1e3"), nullptr},
		FCasMontant{TEXT("-2000"), nullptr},
		FCasMontant{TEXT("5abc00"), nullptr},
		FCasMontant{TEXT("5 10"), nullptr},
		FCasMontant{TEXT("1,000.50"), nullptr},
		FCasMontant{TEXT("25.505"), nullptr},
		FCasMontant{TEXT("25."), nullptr},
		FCasMontant{TEXT("$ 25 $"), nullptr},
		FCasMontant{TEXT("123456789012345"), nullptr},
		FCasMontant{TEXT("ten dollars"), nullptr},
		FCasMontant{TEXT("25 €"), nullptr},
		FCasMontant{TEXT("EUR 25"), nullptr},
		FCasMontant{TEXT("12'34"), nullptr},
		FCasMontant{TEXT(""), nullptr},
		FCasMontant{TEXT("'); __import__('os'); ('"), nullptr}));
	// clang-format on

	// An amount past what the service takes goes to it, and its refusal shows as any refusal does.
	TEST_F(FAchatTest, AnAmountTheServiceRefusesShowsItsRefusal)
	{
		// The service's refusal shows in orange like any refusal. The local hint stays away, and
		// no watch starts.
		OuvrirCompte(true);
		FBackEndScripte::Repondre(TEXT("acheter_credits"), TEXT(R"({"erreur": "Choose an amount from US$5.00 to US$2000.00."})"));
		// The spaces are set aside, so the call carries the ten digits.
		Saisir(StaticCastSharedPtr<SEditableTextBox>(Fenetre->ChampMontant), TEXT("1 234 567 890"));
		ASSERT_TRUE(Cliquer(TEXT("Pay")));
		EXPECT_EQ(AppelsFaits(), (std::vector<std::string>{"acheter_credits('1234567890')"}));
		const FWidgetDumpNode Page = PageCompte();
		EXPECT_MONTRE(Page, TEXT("Choose an amount from US$5.00 to US$2000.00."), CouleurOrange);
		EXPECT_EQ(TrouverTexte(Page, TEXT("Write an amount in dollars, such as 25, 25.50 or 1000.")), nullptr);
		EXPECT_EQ(Fenetre->DebutAchat, 0.0);
	}

	// Two payments 0.27 s apart, each typed (when it has a box) and clicked as a user would: the
	// rule against double activation is keyed on what is paid, so two different payments are
	// both made and the same one twice is made once.
	struct FPaiementRapide
	{
		// Null when the button has no box; else the box (amount or code) and what is typed in it.
		const TCHAR* Boite;
		const TCHAR* Saisie;
		const TCHAR* Bouton;
	};

	struct FCasSuccession
	{
		const char* Nom;
		FPaiementRapide Premier;
		FPaiementRapide Second;
		std::vector<std::string> Appels;
	};

	void PrintTo(const FCasSuccession& Cas, std::ostream* Flux)
	{
		*Flux << Cas.Nom;
	}

	class FPaiementsSuccessifs : public FAchatTest, public ::testing::WithParamInterface<FCasSuccession>
	{
	protected:
		// Types into the amount box when Boite is "montant" and into the promo code box for any
		// other non-null value, then clicks Bouton.
		void Payer(const FPaiementRapide& Paiement)
		{
			if (Paiement.Boite != nullptr)
			{
				const bool bMontant = FString(Paiement.Boite) == TEXT("montant");
				Saisir(bMontant ? StaticCastSharedPtr<SEditableTextBox>(Fenetre->ChampMontant) : Fenetre->ChampCodePromo, Paiement.Saisie);
			}
			// A fatal assertion in this helper only leaves the helper, so the test body goes on
			// running after a missing button.
			ASSERT_TRUE(Cliquer(Paiement.Bouton)) << TCHAR_TO_UTF8(Paiement.Bouton);
		}
	};

	TEST_P(FPaiementsSuccessifs, TwoDifferentPaymentsInQuickSuccessionAreBothMade)
	{
		FGardeLangue Anglais(ELangue::En);
		FBackEndScripte::Repondre(TEXT("acheter_credits"), TEXT(R"({"message": "Payment accepted."})"));
		FBackEndScripte::Repondre(TEXT("appliquer_code"), TEXT(R"({"message": "Code applied."})"));
		OuvrirCompte(true);
		FBackEndScripte::OublierAppels();

		Payer(GetParam().Premier);
		Avancer(0.27, 0.03);
		Payer(GetParam().Second);

		// Keeps only payment calls, since other calls may be made between or after the two clicks.
		std::vector<std::string> Paiements;
		for (const std::string& Appel : AppelsFaits())
		{
			if (Appel.starts_with("acheter_credits(") || Appel.starts_with("appliquer_code("))
			{
				Paiements.push_back(Appel);
			}
		}
		EXPECT_EQ(Paiements, GetParam().Appels);
	}

	// clang-format off
	INSTANTIATE_TEST_SUITE_P(Paiements, FPaiementsSuccessifs, ::testing::Values(
		FCasSuccession{"TwoPackages", {nullptr, nullptr, TEXT("US$10.00")}, {nullptr, nullptr, TEXT("US$25.00")},
			{"acheter_credits('10.00')", "acheter_credits('25.00')"}},
		FCasSuccession{"OnePackageTwice", {nullptr, nullptr, TEXT("US$10.00")}, {nullptr, nullptr, TEXT("US$10.00")},
			{"acheter_credits('10.00')"}},
		FCasSuccession{"TwoTypedAmounts", {TEXT("montant"), TEXT("30"), TEXT("Pay")}, {TEXT("montant"), TEXT("45"), TEXT("Pay")},
			{"acheter_credits('30')", "acheter_credits('45')"}},
		FCasSuccession{"OneTypedAmountTwice", {TEXT("montant"), TEXT("30"), TEXT("Pay")}, {TEXT("montant"), TEXT("30"), TEXT("Pay")},
			{"acheter_credits('30')"}},
		FCasSuccession{"APackageThenATypedAmount", {nullptr, nullptr, TEXT("US$25.00")}, {TEXT("montant"), TEXT("25"), TEXT("Pay")},
			{"acheter_credits('25.00')", "acheter_credits('25')"}},
		FCasSuccession{"TwoCodes", {TEXT("code"), TEXT("BIENVENUE"), TEXT("Apply")}, {TEXT("code"), TEXT("ANNA3D"), TEXT("Apply")},
			{"appliquer_code('QklFTlZFTlVF')", "appliquer_code('QU5OQTNE')"}},
		FCasSuccession{"OneCodeTwice", {TEXT("code"), TEXT("BIENVENUE"), TEXT("Apply")}, {TEXT("code"), TEXT("BIENVENUE"), TEXT("Apply")},
			{"appliquer_code('QklFTlZFTlVF')"}}),
		[](const ::testing::TestParamInfo<FCasSuccession>& Info) { return std::string(Info.param.Nom); });
	// clang-format on

	TEST_F(FAchatTest, AnAcceptedPurchaseStartsTheWatchAndARefusedOneDoesNot)
	{
		OuvrirCompte(true);
		FBackEndScripte::Repondre(TEXT("acheter_credits"), TEXT(R"({"erreur": "Choose an amount from US$5.00 to US$2000.00."})"));
		// "3" is under the offer's minimum, but the service judges that: the call is made and its
		// refusal is shown.
		Saisir(StaticCastSharedPtr<SEditableTextBox>(Fenetre->ChampMontant), TEXT("3"));
		ASSERT_TRUE(Cliquer(TEXT("Pay")));
		EXPECT_MONTRE(PageCompte(), TEXT("Choose an amount from US$5.00 to US$2000.00."), CouleurOrange);
		EXPECT_EQ(Fenetre->DebutAchat, 0.0);

		FBackEndScripte::Repondre(TEXT("acheter_credits"), TEXT(R"({"message": "Payment of US$10.00 accepted."})"));
		ASSERT_TRUE(Cliquer(TEXT("US$10.00")));
		EXPECT_MONTRE(PageCompte(), TEXT("Payment of US$10.00 accepted."), CouleurVert);
		// Only an accepted purchase sets the watch's start time.
		EXPECT_GT(Fenetre->DebutAchat, 0.0);
		// Neither the header nor the account is asked for at the purchase itself.
		EXPECT_EQ(AppelsFaits(), (std::vector<std::string>{"acheter_credits('3')", "acheter_credits('10.00')"}));
	}

	TEST_F(FAchatTest, TheWatchEndsWhenTheCreditsArrive)
	{
		// clang-format off
		OuvrirCompte(true);
		FBackEndScripte::Repondre(TEXT("acheter_credits"), TEXT(R"({"message": "Payment accepted."})"));
		ASSERT_TRUE(Cliquer(TEXT("US$25.00")));
		// The first poll sees the unchanged account; the second sees 6750 cents and the purchase
		// movement.
		FBackEndScripte::RepondreSuite(TEXT("compte"), {
			CompteConnecte,
			TEXT(R"({"connecte": true, "disponible_cents": 6750, "mouvements": [{"libelle": "Credit purchase", "montant": "+US$25.00"}]})")});
		FBackEndScripte::Repondre(TEXT("achat"), TEXT(R"({"disponible": true, "achats": ["now · US$25.00 · credited"]})"));
		FBackEndScripte::OublierAppels();

		// The balance has not moved, so only compte() and entete() run, the watch goes on and the
		// message stays.
		Avancer(PeriodeSondage, 0.5);
		EXPECT_EQ(AppelsFaits(), (std::vector<std::string>{"compte()", "entete()"}));
		EXPECT_GT(Fenetre->DebutAchat, 0.0);
		EXPECT_NE(TrouverTexte(PageCompte(), TEXT("Payment accepted.")), nullptr);

		FBackEndScripte::OublierAppels();
		Avancer(PeriodeSondage, 0.5);
		// The new credits end the watch. achat() is reloaded, DebutAchat returns to 0, 6750 cents
		// show as US$67.50, and the payment message is cleared.
		EXPECT_EQ(AppelsFaits(), (std::vector<std::string>{"compte()", "entete()", "achat()"}));
		EXPECT_EQ(Fenetre->DebutAchat, 0.0);
		const FWidgetDumpNode Page = PageCompte();
		EXPECT_MONTRE(Page, TEXT("US$67.50"), CouleurTexte);
		EXPECT_MONTRE(Page, TEXT("now · US$25.00 · credited"), CouleurSecondaire);
		EXPECT_EQ(TrouverTexte(Page, TEXT("Payment accepted.")), nullptr);

		FBackEndScripte::OublierAppels();
		// After the watch ends, a full period passes with no calls.
		Avancer(PeriodeSondage, 0.5);
		EXPECT_EQ(AppelsFaits(), std::vector<std::string>());
		// clang-format on
	}

	// While the user types in any box of the account page, the watch waits: no call, no rebuild.
	class FSaisiePendantLaSurveillance : public FAchatTest, public ::testing::WithParamInterface<int32>
	{
	protected:
		// Parameter 0 picks the amount box and 1 the promo code box.
		TSharedPtr<SEditableTextBox> Champ() const
		{
			return GetParam() == 0 ? StaticCastSharedPtr<SEditableTextBox>(Fenetre->ChampMontant) : Fenetre->ChampCodePromo;
		}
	};

	TEST_P(FSaisiePendantLaSurveillance, TheWatchWaitsUntilTheBoxLosesFocus)
	{
		OuvrirCompte(true);
		// Starts the watch directly, without a purchase.
		Fenetre->DebutAchat = FPlatformTime::Seconds();
		const TSharedPtr<SEditableTextBox> Boite = Champ();
		ASSERT_TRUE(Boite.IsValid());
		FSlateApplication::Get().SetKeyboardFocus(Boite);
		ASSERT_TRUE(Boite->HasKeyboardFocus());
		Saisir(Boite, TEXT("half typed"));
		// The same scroll box afterwards shows the page was not rebuilt, so the half-typed text
		// survives.
		const TSharedPtr<SScrollBox> PageAvant = Fenetre->DefilementCompte;

		Avancer(2 * PeriodeSondage, 0.5);
		EXPECT_EQ(AppelsFaits(), std::vector<std::string>());
		EXPECT_EQ(Fenetre->DefilementCompte, PageAvant);
		EXPECT_TEXTE(TEXT("half typed"), Boite->GetText().ToString());

		// Once focus leaves, the next period polls again.
		FSlateApplication::Get().ClearKeyboardFocus();
		Avancer(PeriodeSondage, 0.5);
		EXPECT_EQ(AppelsFaits(), (std::vector<std::string>{"compte()", "entete()"}));
	}

	INSTANTIATE_TEST_SUITE_P(Boites, FSaisiePendantLaSurveillance, ::testing::Values(0, 1));

	// Focus in a box that is not on the account page does not hold back the poll.
	TEST_F(FAchatTest, ABoxFocusedOutsideTheAccountPageDoesNotHoldTheWatch)
	{
		OuvrirCompte(true);
		Fenetre->DebutAchat = FPlatformTime::Seconds();
		const TSharedRef<SEditableTextBox> Ailleurs = SNew(SEditableTextBox);
		Montrer(Ailleurs, 300.0);
		FSlateApplication::Get().SetKeyboardFocus(Ailleurs);
		ASSERT_TRUE(Ailleurs->HasKeyboardFocus());

		Avancer(PeriodeSondage, 0.5);
		EXPECT_EQ(AppelsFaits(), (std::vector<std::string>{"compte()", "entete()"}));
		// Clears focus so that it does not carry into the next test.
		FSlateApplication::Get().ClearKeyboardFocus();
	}
}
