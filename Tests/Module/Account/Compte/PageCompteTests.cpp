/*
 * Tests how the account page is laid out and filled: which blocks show signed in or out, their
 * order and colours, the site links, movement rows, scrolling, and that building calls nothing.
 * The page is a scroll box holding one vertical box whose slot count stays at NombreBlocs whatever
 * is shown, so hidden cards keep their slots. Most tests drive the whole window through scripted
 * replies. The movement tests call ConstruireMouvements directly with a reply parsed from JSON.
 */
#include "CompteTest.h"

#include "Account/AdressesService.h"
#include "Account/BlocsCompte.h"
#include "StandIn/HostEffects.h"
#include "Widgets/Input/SEditableTextBox.h"
#include "Widgets/Layout/SScrollBox.h"
#include "Widgets/SBoxPanel.h"

namespace
{
	using FPageCompteTest = ComptePageTest;

	// Number of slots of the page, hidden cards included: title, two error cards, sign-in,
	// site line, seven cards, balance, storage, purchase, movements, footer.
	constexpr int32 NombreBlocs = 17;

	// Takes the page's vertical box as the first child of the account scroll box; the static cast
	// relies on that child being an SVerticalBox.
	TSharedRef<SVerticalBox> BlocsDeLaPage(const SFarlumeFenetre& Fenetre)
	{
		return StaticCastSharedRef<SVerticalBox>(Fenetre.DefilementCompte->GetChildren()->GetChildAt(0));
	}

	TEST_F(FPageCompteTest, SignedOutThePageOffersTheKeyAndHidesTheAccount)
	{
		OuvrirCompte(false);
		const FWidgetDumpNode Page = PageCompte();

		EXPECT_NE(TrouverParLibelle(Page, TEXT("SButton"), TEXT("Sign in")), nullptr);
		EXPECT_MONTRE(Page, TEXT("No account key yet? Sign up for early access on the website."), CouleurSecondaire);
		// Signed out, the account figures are replaced by placeholder texts in the body colour.
		EXPECT_MONTRE(Page, TEXT("not signed in"), CouleurTexte);
		EXPECT_MONTRE(Page, TEXT("—"), CouleurTexte);
		EXPECT_EQ(TrouverTexte(Page, TEXT("Cloud storage: 12.0 GB used of 50.0 GB included.")), nullptr);
		// Only the language card is shown, yet every card keeps its slot.
		EXPECT_NE(TrouverTexte(Page, TEXT("Farlume language")), nullptr);
		EXPECT_EQ(TrouverTexte(Page, TEXT("Gift card or promo code")), nullptr);
		EXPECT_EQ(TrouverTexte(Page, TEXT("Buy credits")), nullptr);
		EXPECT_EQ(TrouverTexte(Page, TEXT("Credit purchase")), nullptr);
		// Same slot count as when signed in.
		EXPECT_EQ(BlocsDeLaPage(*Fenetre)->NumSlots(), NombreBlocs);
	}

	TEST_F(FPageCompteTest, SignedInThePageShowsTheAccountInTheOrderOfItsBlocks)
	{
		OuvrirCompte(true);
		const FWidgetDumpNode Page = PageCompte();
		const TArray<FString> Textes = TextesAffiches(Page);

		EXPECT_MONTRE(Page, TEXT("Farlume public website: pricing, FAQ, privacy."), CouleurSecondaire);
		// The 4250 and 750 cents of CompteConnecte appear as US$42.50 and US$7.50.
		EXPECT_MONTRE(Page, TEXT("US$42.50"), CouleurTexte);
		EXPECT_MONTRE(Page, TEXT("US$7.50"), CouleurTexte);
		EXPECT_MONTRE(Page, TEXT("Cloud storage: 12.0 GB used of 50.0 GB included."), CouleurSecondaire);
		EXPECT_MONTRE(Page, TEXT("Prices always fixed before launch. No automatic paid launch. 1 credit = US$1."), CouleurSecondaire);
		const TCHAR* const Ordre[] = {
			TEXT("ACCOUNT — CREDITS AND HISTORY"), TEXT("Signed in to your Farlume account"), TEXT("farlume.example"),
			TEXT("Gift card or promo code"), TEXT("Farlume language"), TEXT("Available balance"),
			TEXT("Cloud storage: 12.0 GB used of 50.0 GB included."), TEXT("Buy credits"), TEXT("Credit purchase"),
			TEXT("Prices always fixed before launch. No automatic paid launch. 1 credit = US$1.")};
		// Each landmark must come after the previous one in the flattened texts. A missing text
		// has index -1 and fails the check, even when it is first.
		int32 Precedent = -1;
		for (const TCHAR* Texte : Ordre)
		{
			const int32 Position = Textes.IndexOfByKey(FString(Texte));
			EXPECT_GT(Position, Precedent) << Utf8(Texte);
			Precedent = Position;
		}
		EXPECT_EQ(BlocsDeLaPage(*Fenetre)->NumSlots(), NombreBlocs);
	}

	TEST_F(FPageCompteTest, AStorageAlertIsOrange)
	{
		// Only the compte reply is scripted; stockage_alerte set to true turns the storage text
		// orange.
		FBackEndScripte::Repondre(TEXT("compte"), TEXT(R"({"connecte": true, "stockage_alerte": true, "stockage_texte": "Cloud storage almost full."})"));
		OuvrirPage(SFarlumeFenetre::OngletCompte);
		Agrandir();
		EXPECT_MONTRE(PageCompte(), TEXT("Cloud storage almost full."), CouleurOrange);
	}

	TEST_F(FPageCompteTest, AnAccountErrorIsShownAndTheSignedOutFormStays)
	{
		// An erreur reply from compte is shown in orange, and the page keeps its signed-out form.
		FBackEndScripte::Repondre(TEXT("compte"), TEXT(R"({"erreur": "The service cannot be reached."})"));
		OuvrirPage(SFarlumeFenetre::OngletCompte);
		const FWidgetDumpNode Page = PageCompte();
		EXPECT_MONTRE(Page, TEXT("The service cannot be reached."), CouleurOrange);
		EXPECT_NE(TrouverTexte(Page, TEXT("Sign in")), nullptr);
		EXPECT_MONTRE(Page, TEXT("not signed in"), CouleurTexte);
	}

	// The site opens under the interface language's path, on the early-access form when signed out.
	struct FCasLien
	{
		// Language setting held during the test.
		int32 Langue;
		bool bConnecte;
		// Suffix expected after AdresseSite: the language path, plus the access-form anchor when
		// signed out.
		const TCHAR* Fin;
	};

	void PrintTo(const FCasLien& Cas, std::ostream* Flux)
	{
		*Flux << TCHAR_TO_UTF8(Cas.Fin);
	}

	class FLienSite : public FPageCompteTest, public ::testing::WithParamInterface<FCasLien>
	{
	};

	// Both buttons record a URL effect. The first is the site in the case's language, the second
	// the fixed AdresseCommunaute, and neither makes a back-end call.
	TEST_P(FLienSite, TheSiteButtonOpensTheSiteInTheLanguage)
	{
		FGardeLangue Langue(GetParam().Langue);
		OuvrirCompte(GetParam().bConnecte);
		FStandInEffectRecorder Effets;

		// DomaineSite is the site button's label.
		ASSERT_TRUE(Cliquer(DomaineSite));
		ASSERT_TRUE(Cliquer(TEXT("Discord")));

		const TArray<FString> Adresses = Effets.Of(EStandInEffect::Url);
		ASSERT_EQ(Adresses.Num(), 2);
		EXPECT_TEXTE(FString(AdresseSite) + GetParam().Fin, Adresses[0]);
		EXPECT_TEXTE(AdresseCommunaute, Adresses[1]);
		EXPECT_EQ(AppelsFaits(), std::vector<std::string>()) << "opening a page calls nothing";
	}

	// clang-format off
	INSTANTIATE_TEST_SUITE_P(Langues, FLienSite, ::testing::Values(
		FCasLien{0, false, TEXT("/fr/#acces")},
		FCasLien{1, true, TEXT("/en/")},
		FCasLien{3, true, TEXT("/de/")},
		FCasLien{4, false, TEXT("/ja/#acces")},
		FCasLien{6, true, TEXT("/ko/")}));
	// clang-format on

	TEST_F(FPageCompteTest, TheSiteLinkKeepsTheStateOfItsBuildAndTheLanguageOfItsClick)
	{
		OuvrirCompte(false);
		FStandInEffectRecorder Effets;
		// A later reply signs the user in, but the page was not rebuilt: the button still
		// sends a signed-out user to the form; the language is the one of the click.
		Fenetre->ReponseCompte = Reponse(CompteConnecte);
		// The language changes after the build and before the click.
		FGardeLangue Langue(ELangue::Es);
		ASSERT_TRUE(Cliquer(DomaineSite));
		ASSERT_EQ(Effets.Of(EStandInEffect::Url).Num(), 1);
		EXPECT_TEXTE(FString(AdresseSite) + TEXT("/es/#acces"), Effets.Of(EStandInEffect::Url)[0]);
	}

	// One movement row: its four columns, and the amount's colour, which its sign decides.
	struct FCasMouvement
	{
		// One movement entry spliced into the mouvements array; it need not be an object.
		const TCHAR* Json;
		// Expected texts of the date, label, detail and amount columns.
		const TCHAR* Colonnes[4];
		FLinearColor Couleur;
	};

	// Collects every node that has text, in tree order, so the row's columns come out in display
	// order.
	void TextesEtCouleurs(const FWidgetDumpNode& Noeud, TArray<const FWidgetDumpNode*>& Textes)
	{
		if (Noeud.bHasText)
		{
			Textes.Add(&Noeud);
		}
		for (const FWidgetDumpNode& Enfant : Noeud.Children)
		{
			TextesEtCouleurs(Enfant, Textes);
		}
	}

	void PrintTo(const FCasMouvement& Cas, std::ostream* Flux)
	{
		*Flux << TCHAR_TO_UTF8(Cas.Json);
	}

	class FLigneMouvement : public FPageCompteTest, public ::testing::WithParamInterface<FCasMouvement>
	{
	};

	// Amount colour: leading '+' gives green, leading U+2212 minus the body colour, ASCII '-'
	// secondary. A missing label falls back to nature, and a missing amount to the cents as money
	// (1250 gives US$12.50). An empty amount stays empty, while other missing fields show a dash,
	// except detail, which stays empty. The entry 42 gives a row of dashes.
	TEST_P(FLigneMouvement, ShowsItsColumnsWithTheAmountColouredByItsSign)
	{
		const ReponsePont Compte = Reponse(FString::Printf(TEXT(R"({"connecte": true, "mouvements": [%s]})"), GetParam().Json));
		const FWidgetDumpNode Ligne = Montrer(ConstruireMouvements(Compte, true));
		TArray<const FWidgetDumpNode*> Textes;
		TextesEtCouleurs(Ligne, Textes);
		// Exactly four text nodes, one per column.
		ASSERT_EQ(Textes.Num(), 4);
		for (int32 Colonne = 0; Colonne < 4; ++Colonne)
		{
			EXPECT_TEXTE(GetParam().Colonnes[Colonne], Textes[Colonne]->Text);
		}
		// Date and detail use the secondary colour, the label the body colour, and the amount the
		// case's colour.
		const FLinearColor Attendues[] = {CouleurSecondaire, CouleurTexte, CouleurSecondaire, GetParam().Couleur};
		for (int32 Colonne = 0; Colonne < 4; ++Colonne)
		{
			EXPECT_TRUE(Textes[Colonne]->TextColor.Equals(Attendues[Colonne], 1e-4f)) << "column " << Colonne;
		}
	}

	// clang-format off
	INSTANTIATE_TEST_SUITE_P(Montants, FLigneMouvement, ::testing::Values(
		FCasMouvement{TEXT(R"({"date": "12-01", "libelle": "Gift card", "detail": "FL-1", "montant": "+US$20.00"})"),
			{TEXT("12-01"), TEXT("Gift card"), TEXT("FL-1"), TEXT("+US$20.00")}, CouleurVert},
		FCasMouvement{TEXT(R"({"libelle": "Cloud render", "nature": "rendu", "montant": "\u2212US$10.00"})"),
			{TEXT("—"), TEXT("Cloud render"), TEXT(""), TEXT("\u2212US$10.00")}, CouleurTexte},
		FCasMouvement{TEXT(R"({"libelle": "Refund", "montant": "-US$3.00", "cents": 300})"),
			{TEXT("—"), TEXT("Refund"), TEXT(""), TEXT("-US$3.00")}, CouleurSecondaire},
		FCasMouvement{TEXT(R"({"nature": "session", "cents": 1250})"),
			{TEXT("—"), TEXT("session"), TEXT(""), TEXT("US$12.50")}, CouleurSecondaire},
		FCasMouvement{TEXT(R"({"cents": 1250, "montant": ""})"),
			{TEXT("—"), TEXT("—"), TEXT(""), TEXT("")}, CouleurSecondaire},
		FCasMouvement{TEXT(R"({"date": "12-02"})"),
			{TEXT("12-02"), TEXT("—"), TEXT(""), TEXT("—")}, CouleurSecondaire},
		FCasMouvement{TEXT("42"),
			{TEXT("—"), TEXT("—"), TEXT(""), TEXT("—")}, CouleurSecondaire}));
	// clang-format on

	TEST_F(FPageCompteTest, MovementsAreListedInOrderOnlyWhenSignedInAndAnArray)
	{
		const ReponsePont Compte = Reponse(TEXT(R"({"connecte": true, "mouvements": [
			{"date": "d1", "libelle": "First", "detail": "C-1", "montant": "+US$1.00"},
			{"date": "d2", "libelle": "Second", "detail": "C-2", "montant": "+US$2.00"}]})"));
		const TArray<FString> Textes = TextesAffiches(Montrer(ConstruireMouvements(Compte, true)));
		EXPECT_EQ(Textes, (TArray<FString>{TEXT("d1"), TEXT("First"), TEXT("C-1"), TEXT("+US$1.00"), TEXT("d2"), TEXT("Second"), TEXT("C-2"), TEXT("+US$2.00")}));

		// With the signed-in flag false, nothing is shown even though the reply holds movements.
		EXPECT_TRUE(TextesAffiches(Montrer(ConstruireMouvements(Compte, false))).IsEmpty());
		// A mouvements object instead of an array also shows nothing.
		const ReponsePont PasUnTableau = Reponse(TEXT(R"({"connecte": true, "mouvements": {"date": "d1"}})"));
		EXPECT_TRUE(TextesAffiches(Montrer(ConstruireMouvements(PasUnTableau, true))).IsEmpty());
	}

	// A signed-in account with this many movements: a page longer than the window.
	FString CompteAvecMouvements(int32 Nombre)
	{
		FString Mouvements;
		for (int32 Numero = 0; Numero < Nombre; ++Numero)
		{
			// A comma goes before every entry but the first; 3 gives Movement 0, Movement 1 and
			// Movement 2.
			Mouvements += FString::Printf(TEXT("%s{\"libelle\": \"Movement %d\", \"montant\": \"+US$1.00\"}"), Numero ? TEXT(", ") : TEXT(""), Numero);
		}
		return FString::Printf(TEXT(R"({"connecte": true, "mouvements": [%s]})"), *Mouvements);
	}

	TEST_F(FPageCompteTest, ARebuildKeepsTheScrollOffsetAndAPageSwitchDoesNot)
	{
		FBackEndScripte::Repondre(TEXT("compte"), CompteAvecMouvements(80));
		OuvrirPage(SFarlumeFenetre::OngletCompte);
		// 80 movements make the page long enough for an offset of 420.
		Fenetre->DefilementCompte->SetScrollOffset(420.0f);
		Image();
		const TSharedPtr<SScrollBox> Avant = Fenetre->DefilementCompte;

		// Applying a code rebuilds the page with a new scroll box, which takes over the old
		// offset.
		Fenetre->AppliquerCode();
		EXPECT_NE(Fenetre->DefilementCompte, Avant);
		EXPECT_FLOAT_EQ(Fenetre->DefilementCompte->GetScrollOffset(), 420.0f);

		// Opening the page again resets the offset to 0.
		Fenetre->ChangerOnglet(SFarlumeFenetre::OngletCompte);
		EXPECT_FLOAT_EQ(Fenetre->DefilementCompte->GetScrollOffset(), 0.0f);
	}

	// A long account page scrolls; its scroll bar keeps a strip of its own, so the right-hand
	// "Discord" button is whole beside it.
	TEST_F(FPageCompteTest, TheScrollBarLeavesTheDiscordButtonWhole)
	{
		FBackEndScripte::Repondre(TEXT("compte"), CompteAvecMouvements(150));
		OuvrirPage(SFarlumeFenetre::OngletCompte);
		const FWidgetDumpNode Page = PageCompte();
		// The page must actually scroll for the edge check to mean anything.
		ASSERT_GT(Fenetre->DefilementCompte->GetScrollOffsetOfEnd(), 0.0f);

		const FGeometry& Vue = Fenetre->DefilementCompte->GetCachedGeometry();
		// Left edge of a 12-unit strip on the view's right side, taken as the scroll bar's strip.
		// The button's right edge must not pass it, within 1e-6.
		const double BordDeLaBarre = Vue.GetAbsolutePosition().X + Vue.GetLocalSize().X - 12.0;
		const FWidgetDumpNode* Discord = TrouverParLibelle(Page, TEXT("SButton"), TEXT("Discord"));
		ASSERT_NE(Discord, nullptr);
		EXPECT_LE(Discord->X + Discord->Width, BordDeLaBarre + 1e-6);
	}

	TEST_F(FPageCompteTest, BuildingThePageCallsNothing)
	{
		OuvrirCompte(true);
		// A forced rebuild and a paint must make no back-end call.
		Fenetre->ReconstruireOngletCompte();
		Image();
		EXPECT_EQ(AppelsFaits(), std::vector<std::string>());
	}
	TEST_F(FPageCompteTest, EveryCardStandsInItsPlaceWhenAllAreShown)
	{
		// These replies make the email, sync, creator and student cards visible, so all seven
		// cards are drawn.
		FBackEndScripte::Repondre(TEXT("courriel"), TEXT(R"({"verifiee": false, "envoi_possible": true, "adresse": ""})"));
		FBackEndScripte::Repondre(TEXT("synchro_etat"), TEXT(R"({"active": true, "etat": "a_jour"})"));
		FBackEndScripte::Repondre(TEXT("createur"), TEXT(R"({"createur": true})"));
		FBackEndScripte::Repondre(TEXT("scolaire"), TEXT(R"({"texte": "S"})"));
		OuvrirCompte(true);
		// Each card's title, and the blocks after the cards, as the page shows them from the top.
		const TArray<FString> Reperes = {TEXT("Signed in to your Farlume account"), TEXT("Farlume public website: pricing, FAQ, privacy."),
			TEXT("Email for notifications (delivered, failed, late)"), TEXT("Background project sync"),
			TEXT("Creator space — your codes and commissions"), TEXT("Gift card or promo code"), TEXT("Student and teacher pricing"),
			TEXT("Farlume language"), TEXT("Report a problem"), TEXT("Available balance"),
			TEXT("Cloud storage: 12.0 GB used of 50.0 GB included."), TEXT("Buy credits"), TEXT("Credit purchase"),
			TEXT("Prices always fixed before launch. No automatic paid launch. 1 credit = US$1.")};
		// The landmarks found on the page, in order from the top, must equal the full list.
		EXPECT_EQ(Liste(ReperesMontres(PageCompte(), Reperes)), Liste(Reperes));
		EXPECT_EQ(BlocsDeLaPage(*Fenetre)->NumSlots(), NombreBlocs);
	}
}
