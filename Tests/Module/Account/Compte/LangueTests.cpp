/*
 * Tests choosing the interface language from the account page's language card. Each case checks
 * the back-end call, the stored setting, and the rebuilding of the header, the preparation page
 * and the account page in the new language. Each test fixes a starting language with FGardeLangue,
 * opens the page, and clicks a radio by its label. The parametrised table gives, per language
 * index, its code and the texts expected once it is chosen.
 */
#include "CompteTest.h"

#include "Core/Langue.h"
#include "Internationalization/Internationalization.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/Layout/SWidgetSwitcher.h"

namespace
{
	using FLangueTest = ComptePageTest;

	// What the window shows in each language once it is chosen: the radio's label, and texts of
	// the header, of the language card and of the account page's footer.
	struct FCasLangue
	{
		// Setting expected from ReglageLangue after the choice; it matches the entry's position in
		// the table.
		int32 Index;
		// Code expected in the choisir_langue call and as the last language the back end received.
		const char* Code;
		// Radio label, which is the text the test clicks.
		const TCHAR* NomLangue;
		// Header button labels in that language. The account button is clicked again at the end to
		// check that page switching still works.
		const TCHAR* BoutonCompte;
		const TCHAR* Actualiser;
		const TCHAR* TitreCarte;
		// Footer text of the account page, expected in the secondary colour.
		const TCHAR* Pied;
	};

	void PrintTo(const FCasLangue& Cas, std::ostream* Flux)
	{
		*Flux << Cas.Code;
	}

	const FCasLangue Langues[] = {
		{0, "fr", TEXT("Français"), TEXT("Compte"), TEXT("Actualiser"), TEXT("Langue de Farlume"),
			TEXT("Prix toujours fixés avant le lancement. Aucun lancement payant automatique. 1 crédit = 1 $ US.")},
		{1, "en", TEXT("English"), TEXT("Account"), TEXT("Refresh"), TEXT("Farlume language"),
			TEXT("Prices always fixed before launch. No automatic paid launch. 1 credit = US$1.")},
		{2, "es", TEXT("Español"), TEXT("Cuenta"), TEXT("Actualizar"), TEXT("Idioma de Farlume"),
			TEXT("Precios siempre fijados antes del lanzamiento. Ningún lanzamiento de pago automático. 1 crédito = 1 US$.")},
		{3, "de", TEXT("Deutsch"), TEXT("Konto"), TEXT("Aktualisieren"), TEXT("Sprache von Farlume"),
			TEXT("Preise stehen immer vor dem Start fest. Kein automatischer kostenpflichtiger Start. 1 Credit = 1 US$.")},
		{4, "ja", TEXT("日本語"), TEXT("アカウント"), TEXT("更新"), TEXT("Farlume の表示言語"),
			TEXT("価格は必ず開始前に確定。自動で有料実行はしません。1 クレジット = 1 米ドル。")},
		{5, "zh", TEXT("中文（简体）"), TEXT("账户"), TEXT("刷新"), TEXT("Farlume 界面语言"),
			TEXT("价格始终在开始前确定。绝不自动发起付费任务。1 点 = 1 美元。")},
		{6, "ko", TEXT("한국어"), TEXT("계정"), TEXT("새로 고침"), TEXT("Farlume 언어"),
			TEXT("가격은 항상 시작 전에 확정됩니다. 자동 유료 실행은 없습니다. 1크레딧 = 1달러.")},
	};

	// The language codes that the back end was given, call by call.
	FString DerniereLangueDuBackEnd()
	{
		// Runs an expression on the scripted back end that takes the last recorded language.
		// Single quotes are stripped from the result so it compares with a bare code.
		const FString Json = FBackEndScripte::Script(TEXT("langues()[-1]"));
		return Json.Replace(TEXT("'"), TEXT(""));
	}

	class FChoixLangue : public FLangueTest, public ::testing::WithParamInterface<FCasLangue>
	{
	};

	TEST_P(FChoixLangue, TheWholeWindowSwitchesAtOnce)
	{
		const FCasLangue& Cas = GetParam();
		// From another language, signed in for some languages and out for the others.
		FGardeLangue Depart(Cas.Index == 1 ? 0 : 1);
		// Even indexes open signed in and odd ones signed out, so the table covers both states.
		OuvrirCompte(Cas.Index % 2 == 0);
		// Address of page 0's content before the click, kept to show that the click replaces it.
		const SWidget* PagePreparer = &Fenetre->BoitePreparer->GetContent().Get();

		ASSERT_TRUE(Cliquer(Cas.NomLangue));

		const std::vector<std::string> Appels = AppelsFaits(AppelsDuCadre());
		// At least four calls are required before the slice below is read. The call list must
		// start with choisir_langue and entete, jobs, entete, and end with synchro_etat.
		ASSERT_GE(Appels.size(), 4u);
		EXPECT_EQ(Appels[0], std::string("choisir_langue('") + Cas.Code + "')");
		EXPECT_EQ((std::vector<std::string>(Appels.begin() + 1, Appels.begin() + 4)), (std::vector<std::string>{"entete()", "jobs()", "entete()"}));
		EXPECT_EQ(Appels.back(), "synchro_etat()");
		EXPECT_EQ(ReglageLangue(), Cas.Index);
		EXPECT_TEXTE(FString(Cas.Code), DerniereLangueDuBackEnd());

		const FWidgetDumpNode Entete = Arbre(Fenetre->BoiteEntete.ToSharedRef());
		EXPECT_NE(TrouverParLibelle(Entete, TEXT("SButton"), Cas.BoutonCompte), nullptr);
		EXPECT_NE(TrouverParLibelle(Entete, TEXT("SButton"), Cas.Actualiser), nullptr);
		EXPECT_NE(&Fenetre->BoitePreparer->GetContent().Get(), PagePreparer) << "page 0 is rebuilt in the new language";

		const FWidgetDumpNode Page = PageCompte();
		EXPECT_MONTRE(Page, Cas.TitreCarte, CouleurTexte);
		EXPECT_MONTRE(Page, Cas.Pied, CouleurSecondaire);
		const FWidgetDumpNode* Radio = TrouverParLibelle(Page, TEXT("SCheckBox"), Cas.NomLangue);
		ASSERT_NE(Radio, nullptr);
		EXPECT_TRUE(Radio->bChecked);

		// The page buttons still switch pages after the header was replaced.
		ASSERT_TRUE(Cliquer(Cas.BoutonCompte));
		// The header was rebuilt, yet its account button still selects the account page in the
		// switcher.
		EXPECT_EQ(Fenetre->Onglets->GetActiveWidgetIndex(), SFarlumeFenetre::OngletCompte);
	}

	INSTANTIATE_TEST_SUITE_P(Langues, FChoixLangue, ::testing::ValuesIn(Langues));

	TEST_F(FLangueTest, AutoFollowsTheEditorsLanguage)
	{
		FGardeLangue Depart(ELangue::Ja);
		// Japanese is the starting choice and German the editor's culture, so auto must resolve to
		// German.
		FInternationalization::Get().SetCurrentCulture(TEXT("de"));
		OuvrirCompte(true);

		const bool bClique = Cliquer(TEXT("自動（エディターの言語）"));
		// German is set again after the click and before the results are read. English is restored
		// only once they are captured.
		FInternationalization::Get().SetCurrentCulture(TEXT("de"));
		const int32 Reglage = ReglageLangue();
		const int32 Index = IndexLangue();
		const FWidgetDumpNode Page = PageCompte();
		FInternationalization::Get().SetCurrentCulture(TEXT("en"));

		ASSERT_TRUE(bClique);
		EXPECT_EQ(AppelsFaits().front(), "choisir_langue('auto')");
		// -1 is the stored setting for auto; IndexLangue resolves it to 3, the German entry.
		EXPECT_EQ(Reglage, -1);
		EXPECT_EQ(Index, 3);
		EXPECT_MONTRE(Page, TEXT("Sprache von Farlume"), CouleurTexte);
		const FWidgetDumpNode* Auto = TrouverParLibelle(Page, TEXT("SCheckBox"), TEXT("Automatisch (Sprache des Editors)"));
		ASSERT_NE(Auto, nullptr);
		EXPECT_TRUE(Auto->bChecked);
	}

	// Clicking the already-checked radio still calls the back end and keeps the setting at 3.
	TEST_F(FLangueTest, ChoosingTheSelectedLanguageAgainRunsTheWholeChoice)
	{
		FGardeLangue Depart(ELangue::De);
		OuvrirCompte(false);
		const FWidgetDumpNode PageAvant = PageCompte();
		const FWidgetDumpNode* Avant = TrouverParLibelle(PageAvant, TEXT("SCheckBox"), TEXT("Deutsch"));
		ASSERT_NE(Avant, nullptr);
		ASSERT_TRUE(Avant->bChecked);

		ASSERT_TRUE(Cliquer(TEXT("Deutsch")));

		EXPECT_EQ(AppelsFaits().front(), "choisir_langue('de')");
		EXPECT_EQ(ReglageLangue(), 3);
		const FWidgetDumpNode PageApres = PageCompte();
		const FWidgetDumpNode* Apres = TrouverParLibelle(PageApres, TEXT("SCheckBox"), TEXT("Deutsch"));
		ASSERT_NE(Apres, nullptr);
		EXPECT_TRUE(Apres->bChecked);
	}

	TEST_F(FLangueTest, TheInterfaceSwitchesEvenWhenTheBackEndCannotStoreTheChoice)
	{
		FGardeLangue Depart(ELangue::En);
		OuvrirCompte(true);
		// Lever makes the scripted choisir_langue raise. The setting and the page still switch to
		// Spanish, index 2.
		FBackEndScripte::Lever(TEXT("choisir_langue"), TEXT("options file is read-only"));
		ASSERT_TRUE(Cliquer(TEXT("Español")));
		EXPECT_EQ(ReglageLangue(), 2);
		EXPECT_NE(TrouverTexte(PageCompte(), TEXT("Idioma de Farlume")), nullptr);
	}
}
