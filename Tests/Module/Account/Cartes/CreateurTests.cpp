/*
 * Tests the creator card that ConstruireBlocCreateur builds from the window's ReponseCreateur and
 * a signed-in flag. Each test sets the reply, builds and dumps the card, then checks it. Some
 * compare the whole ordered list of shown texts: a title, one block of labelled figures per code,
 * then one footer. Others check single texts and their colours. Cent amounts appear formatted in
 * the interface language, and ill-typed or negative figures show as dashes.
 */
#include "CartesTest.h"

namespace
{
	using CreateurTest = CarteTest;

	const TCHAR* const Titre = TEXT("Creator space — your codes and commissions");
	const TCHAR* const PiedDePage = TEXT("Each commission becomes payable 30 days after the purchase (refund period). Only paid purchases count, never free credits. Your subscribers' identities are never shown.");

	TEST_F(CreateurTest, TheCardIsAbsentUnlessASignedInUserHasACreatorSpace)
	{
		struct FCas
		{
			const TCHAR* Reponse;
			bool bConnecte;
		};
		// No reply, an error, a missing or false "createur" flag, and a signed-out user each give
		// no card.
		const FCas Cas[] = {
			{nullptr, true},
			{TEXT(R"({"erreur": "Sign in first (Account tab)."})"), true},
			{TEXT(R"({"codes": [{"code": "CODEA"}]})"), true},
			{TEXT(R"({"createur": false, "codes": [{"code": "CODEA"}]})"), true},
			{TEXT(R"({"createur": true, "codes": [{"code": "CODEA"}]})"), false},
		};
		for (const FCas& Un : Cas)
		{
			Fenetre->ReponseCreateur = Un.Reponse ? Json(Un.Reponse) : ReponsePont();
			EXPECT_EQ(&ConstruireBlocCreateur(*Fenetre, Un.bConnecte).Get(), &SNullWidget::NullWidget.Get()) << (Un.Reponse ? TCHAR_TO_UTF8(Un.Reponse) : "no reply");
		}
	}

	TEST_F(CreateurTest, EachCodeHasItsOwnBlockOfFiguresThenOneFooter)
	{
		// CODEA holds a complete set of figures, with a non-string 7 among its payments. CODEB
		// holds a string count, a negative amount, missing amounts and no payments.
		Fenetre->ReponseCreateur = Json(TEXT(R"({"createur": true, "codes": [
			{"code": "CODEA", "actif": true, "texte_etat": "Active since 2026-01-02", "comptes": 12, "achats_cents": 48000,
			 "a_payer_cents": 250, "commission_en_attente_cents": 0, "commission_payee_cents": 3600,
			 "texte_conditions": "10% of paid purchases", "paiements_texte": ["2026-03-01 · US$16.00", 7, "2026-05-01 · US$20.00"]},
			{"code": "CODEB", "actif": false, "texte_etat": "Ended", "comptes": "three", "achats_cents": -5,
			 "paiements_texte": []}]})"));

		const FWidgetDumpNode Carte = Montrer(ConstruireBlocCreateur(*Fenetre, true));

		// Worked amounts: 48000 cents shows as US$480.00, 250 as US$2.50, 0 as US$0.00 and 3600 as
		// US$36.00. The 7 among the payments shows as an empty text. A string count is shown as it
		// stands.
		const TArray<FString> Attendus = {
			Titre,
			TEXT("CODEA"), TEXT("Active since 2026-01-02"),
			TEXT("Subscribers brought in"), TEXT("12"), TEXT("Your subscribers' purchases"), TEXT("US$480.00"),
			TEXT("Owed to you"), TEXT("US$2.50"), TEXT("Pending (30 days)"), TEXT("US$0.00"), TEXT("Already paid"), TEXT("US$36.00"),
			TEXT("10% of paid purchases"),
			TEXT("Payments received"), TEXT("2026-03-01 · US$16.00"), TEXT(""), TEXT("2026-05-01 · US$20.00"),
			// A figure that is missing or negative shows a dash; the conditions line stays, empty.
			TEXT("CODEB"), TEXT("Ended"),
			TEXT("Subscribers brought in"), TEXT("three"), TEXT("Your subscribers' purchases"), TEXT("—"),
			TEXT("Owed to you"), TEXT("—"), TEXT("Pending (30 days)"), TEXT("—"), TEXT("Already paid"), TEXT("—"),
			TEXT(""),
			PiedDePage};
		const TArray<FString> Textes = TextesAffiches(Carte);
		// Checked first so that the index loop below stays in range of both arrays.
		ASSERT_EQ(Textes.Num(), Attendus.Num());
		for (int32 Index = 0; Index < Attendus.Num(); ++Index)
		{
			EXPECT_TEXTE(Attendus[Index], Textes[Index]) << "text " << Index;
		}
		EXPECT_MONTRE(Carte, TEXT("CODEA"), CouleurTitre);
		EXPECT_MONTRE(Carte, TEXT("Active since 2026-01-02"), CouleurVert);
		EXPECT_MONTRE(Carte, TEXT("Ended"), CouleurOrange);
	}

	TEST_F(CreateurTest, ACreatorWithoutCodesSeesTheTitleAndTheFooterOnly)
	{
		// A missing list, an empty list and a value that is not an array all give the title and
		// the footer only.
		for (const TCHAR* Reponse : {TEXT(R"({"createur": true})"), TEXT(R"({"createur": true, "codes": []})"), TEXT(R"({"createur": true, "codes": "none"})")})
		{
			Fenetre->ReponseCreateur = Json(Reponse);
			const TArray<FString> Textes = TextesAffiches(Montrer(ConstruireBlocCreateur(*Fenetre, true)));
			ASSERT_EQ(Textes.Num(), 2) << TCHAR_TO_UTF8(Reponse);
			EXPECT_TEXTE(Titre, Textes[0]);
			EXPECT_TEXTE(PiedDePage, Textes[1]);
		}
	}

	TEST_F(CreateurTest, ACodeThatIsNotAnObjectShowsAsACodeWithoutFigures)
	{
		// A code given as a plain string is treated as an object with no fields: its title becomes
		// the dash, and the string itself is never shown.
		Fenetre->ReponseCreateur = Json(TEXT(R"({"createur": true, "codes": ["CODEA"]})"));
		const FWidgetDumpNode Carte = Montrer(ConstruireBlocCreateur(*Fenetre, true));
		EXPECT_MONTRE(Carte, TEXT("—"), CouleurTitre);
		EXPECT_EQ(TrouverTexte(Carte, TEXT("CODEA")), nullptr);
	}

	TEST_F(CreateurTest, AmountsFollowTheInterfaceLanguage)
	{
		// In French, the same 250 cents shows as "2,50 $ US" and the labels are translated.
		const FGardeLangue Francais(ELangue::Fr);
		Fenetre->ReponseCreateur = Json(TEXT(R"({"createur": true, "codes": [{"code": "CODEA", "a_payer_cents": 250}]})"));
		const FWidgetDumpNode Carte = Montrer(ConstruireBlocCreateur(*Fenetre, true));
		EXPECT_NE(TrouverTexte(Carte, TEXT("Espace créateur — vos codes et vos commissions")), nullptr);
		EXPECT_NE(TrouverTexte(Carte, TEXT("À vous verser")), nullptr);
		EXPECT_NE(TrouverTexte(Carte, TEXT("2,50 $ US")), nullptr);
	}
}
