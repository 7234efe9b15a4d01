/*
 * Tests the gift-card and promo-code card of the account page: whether it is built at all, which
 * line shows under its box, and what pressing Apply sends and reloads. Each test opens the page
 * through OuvrirCompte, then either builds the card directly with ConstruireBlocCodePromo or
 * drives the window through clicks and scripted back-end replies. The card reads two replies kept
 * on the window: ReponseCodePromo for the offer and ReponseAppliquerCode for the last code sent.
 * Tests therefore set those fields before building the card.
 */
#include "CompteTest.h"

#include "Account/CartesCompte.h"
#include "Widgets/Input/SEditableTextBox.h"
#include "Widgets/SNullWidget.h"

namespace
{
	using FCodePromoTest = ComptePageTest;

	// Expected text under the box when no code outcome is shown; two of the parametrised cases
	// below fall back to it.
	const TCHAR* const Regles = TEXT("Gift card: the amount is added to your balance. Creator code: one per account, new accounts only.");

	TEST_F(FCodePromoTest, TheCardIsHiddenSignedOutEvenWithAKeptReply)
	{
		OuvrirCompte(true);
		// The second argument is the signed-in flag. Signed out, the builder returns the shared
		// null widget itself, compared by address, even though OuvrirCompte loaded a promo reply.
		EXPECT_EQ(&ConstruireBlocCodePromo(*Fenetre, false).Get(), &SNullWidget::NullWidget.Get());
		// With no offer reply at all, the signed-in card is still built with its title and input
		// hint.
		Fenetre->ReponseCodePromo.Reset();
		const FWidgetDumpNode Carte = Montrer(ConstruireBlocCodePromo(*Fenetre, true));
		EXPECT_NE(TrouverTexte(Carte, TEXT("Gift card or promo code")), nullptr);
		EXPECT_TEXTE(TEXT("FL-XXXX-XXXX-XXXX or creator code"), Fenetre->ChampCodePromo->GetHintText().ToString());
	}

	// The line under the box: the last code's outcome, else the rules, each in its colour; and
	// the back end's green line only when it says something.
	struct FCasCode
	{
		// JSON of the offer reply, put in ReponseCodePromo.
		const TCHAR* Offre;
		// JSON of the last apply reply, or null to leave ReponseAppliquerCode as an empty reply.
		const TCHAR* Resultat;
		// Expected text under the box; it also names the case in test output.
		const TCHAR* Ligne;
		FLinearColor Couleur;
		// True when exactly one green text node is expected, false when none is.
		bool bOffreMontree;
	};

	// Counts the nodes of the dumped tree whose text colour matches the green within 1e-4,
	// recursing through every child. A count of 1 is taken as the offer line being shown.
	int32 NombreEnVert(const FWidgetDumpNode& Noeud)
	{
		int32 Nombre = Noeud.bHasTextColor && Noeud.TextColor.Equals(CouleurVert, 1e-4f) ? 1 : 0;
		for (const FWidgetDumpNode& Enfant : Noeud.Children)
		{
			Nombre += NombreEnVert(Enfant);
		}
		return Nombre;
	}

	void PrintTo(const FCasCode& Cas, std::ostream* Flux)
	{
		*Flux << TCHAR_TO_UTF8(Cas.Ligne);
	}

	class FLigneCode : public FCodePromoTest, public ::testing::WithParamInterface<FCasCode>
	{
	};

	// The four cases run as follows. An offer with text shows the rules plus one green line. An
	// empty offer text shows no green line. An apply reply with both erreur and message shows only
	// the error, in orange. A reply with neither key falls back to the rules.
	TEST_P(FLigneCode, ShowsTheOutcomeOrTheRules)
	{
		OuvrirCompte(true);
		Fenetre->ReponseCodePromo = Reponse(GetParam().Offre);
		// A null Resultat gives a default-constructed reply, so the card has no code outcome to
		// show.
		Fenetre->ReponseAppliquerCode = GetParam().Resultat ? Reponse(GetParam().Resultat) : ReponsePont();
		const FWidgetDumpNode Carte = Montrer(ConstruireBlocCodePromo(*Fenetre, true));
		EXPECT_MONTRE(Carte, GetParam().Ligne, GetParam().Couleur);
		EXPECT_EQ(NombreEnVert(Carte), GetParam().bOffreMontree ? 1 : 0);
	}

	// clang-format off
	INSTANTIATE_TEST_SUITE_P(Resultats, FLigneCode, ::testing::Values(
		FCasCode{TEXT(R"({"texte": "Promo code active."})"), nullptr, Regles, CouleurSecondaire, true},
		FCasCode{TEXT(R"({"texte": ""})"), TEXT(R"({"message": "Gift card applied."})"), TEXT("Gift card applied."), CouleurSecondaire, false},
		FCasCode{TEXT("{}"), TEXT(R"({"erreur": "This code is not valid.", "message": "ignored"})"), TEXT("This code is not valid."), CouleurOrange, false},
		FCasCode{TEXT("{}"), TEXT(R"({"code": "x"})"), Regles, CouleurSecondaire, false}));
	// clang-format on

	TEST_F(FCodePromoTest, ApplySendsTheTrimmedCodeUnchangedThenReloadsWithoutTheHeader)
	{
		OuvrirCompte(true);
		// Leading spaces and a trailing newline are typed so that the sent argument proves they
		// were trimmed.
		Saisir(Fenetre->ChampCodePromo, TEXT("  fl-demo-gift-2025 \n"));
		// Replies are scripted for the apply call and for the account reload that follows it. The
		// reload's 6250 cents must appear as US$62.50.
		FBackEndScripte::Repondre(TEXT("appliquer_code"), TEXT(R"({"message": "Gift card applied: US$20.00 added to your balance."})"));
		FBackEndScripte::Repondre(TEXT("compte"), TEXT(R"({"connecte": true, "disponible_cents": 6250})"));

		ASSERT_TRUE(Cliquer(TEXT("Apply")));

		// Apply sends the Base64 argument, then reloads the promo card and the account, in that
		// order, with no header call.
		EXPECT_EQ(AppelsFaits(), (std::vector<std::string>{"appliquer_code('ZmwtZGVtby1naWZ0LTIwMjU=')", "code_promo()", "compte()"}));
		const FWidgetDumpNode Page = PageCompte();
		EXPECT_MONTRE(Page, TEXT("Gift card applied: US$20.00 added to your balance."), CouleurSecondaire);
		EXPECT_MONTRE(Page, TEXT("US$62.50"), CouleurTexte);
		// The box is emptied once the code is sent.
		EXPECT_TEXTE(FString(), Fenetre->ChampCodePromo->GetText().ToString());
	}

	TEST_F(FCodePromoTest, ARefusalStaysOnTheCardAcrossRebuildsUntilTheNextCode)
	{
		OuvrirCompte(true);
		FBackEndScripte::Repondre(TEXT("appliquer_code"), TEXT(R"({"erreur": "Creator codes are for new accounts only."})"));
		// AppliquerCode is called directly on an empty box, so the call's argument is empty.
		Fenetre->AppliquerCode();
		// Switching away and back rebuilds the page; the refusal kept on the window is drawn again
		// in orange.
		Fenetre->ChangerOnglet(SFarlumeFenetre::OngletPreparer);
		Fenetre->ChangerOnglet(SFarlumeFenetre::OngletCompte);
		EXPECT_MONTRE(PageCompte(), TEXT("Creator codes are for new accounts only."), CouleurOrange);
		EXPECT_EQ(AppelsFaits().front(), "appliquer_code('')");
	}
}
