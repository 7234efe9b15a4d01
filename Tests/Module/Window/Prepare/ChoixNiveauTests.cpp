#include "PreparerTest.h"

#include "Core/Palette.h"
#include "Framework/Application/SlateApplication.h"
#include "Widgets/Layout/SWidgetSwitcher.h"
#include "Widgets/SWindow.h"
#include "Window/ChoixNiveau.h"

namespace
{
	const TCHAR* const Normal = TEXT("Normal");
	const TCHAR* const Rush = TEXT("RUSH +35%");
	const TCHAR* const Extra = TEXT("EXTRA RUSH +50% (min. US$3) — guaranteed");

	class ChoixNiveauTest : public PreparerTest
	{
	protected:
		// The chooser alone, as a page would place it, built from the back end's "niveau()".
		FWidgetDumpNode MontrerChoix(bool bPageDevis, const FString& NiveauACocher = FString())
		{
			return Montrer(ConstruireChoixNiveau(*Fenetre, bPageDevis, NiveauACocher));
		}

		// Which of the three boxes are ticked, as "normal/rush/extra" flags.
		static std::string Coches(const FWidgetDumpNode& Arbre)
		{
			// clang-format off
			std::string Resultat;
			for (const TCHAR* Libelle : {Normal, Rush, Extra})
			{
				const FWidgetDumpNode* Case = TrouverParLibelle(Arbre, TEXT("SCheckBox"), Libelle);
				Resultat += Case == nullptr ? "?" : Case->bChecked ? "x" : ".";
			}
			return Resultat;
			// clang-format on
		}
	};

	struct FCasCoche
	{
		const TCHAR* Niveau;
		const TCHAR* NiveauACocher;
		const char* Coches;
	};

	// One "niveau()" per build; the quote page's own level, when it passes one, wins over it.
	TEST_F(ChoixNiveauTest, TheTickedBoxIsTheLevelOfTheBackEndOrTheOneGivenIgnoringCase)
	{
		const FCasCoche Cas[] = {
			{TEXT(R"({"niveau": "normal"})"), TEXT(""), "x.."},
			{TEXT(R"({"niveau": "RUSH"})"), TEXT(""), ".x."},
			{TEXT(R"({"niveau": "Extra"})"), TEXT(""), "..x"},
			{TEXT(R"({"niveau": "turbo"})"), TEXT(""), "..."},
			{TEXT(R"({})"), TEXT(""), "x.."},
			{TEXT(R"({"erreur": "Service unreachable"})"), TEXT(""), "x.."},
			{TEXT(R"({"niveau": "rush"})"), TEXT("extra"), "..x"},
			{TEXT(R"({"niveau": "rush"})"), TEXT("NORMAL"), "x.."},
			{TEXT(R"({"niveau": "rush"})"), TEXT("turbo"), "..."},
		};

		OuvrirPage(SFarlumeFenetre::OngletPreparer);
		for (const FCasCoche& Un : Cas)
		{
			SCOPED_TRACE(std::string(TCHAR_TO_UTF8(Un.Niveau)) + " / " + TCHAR_TO_UTF8(Un.NiveauACocher));
			FBackEndScripte::Repondre(TEXT("niveau"), Un.Niveau);
			FBackEndScripte::OublierAppels();

			const FWidgetDumpNode Arbre = MontrerChoix(true, Un.NiveauACocher);

			EXPECT_EQ(Coches(Arbre), Un.Coches);
			EXPECT_EQ(Liste(FBackEndScripte::Appels()), Liste({TEXT("niveau()")}));
		}
	}

	TEST_F(ChoixNiveauTest, EachLevelShowsItsLabelInItsColour)
	{
		OuvrirPage(SFarlumeFenetre::OngletPreparer);
		{
			const FWidgetDumpNode Arbre = MontrerChoix(false);
			EXPECT_MONTRE(Arbre, Normal, CouleurTexte);
			EXPECT_MONTRE(Arbre, Rush, CouleurOrange);
			EXPECT_MONTRE(Arbre, Extra, CouleurRouge);
		}
		{
			FGardeLangue Francais(ELangue::Fr);
			const FWidgetDumpNode Arbre = MontrerChoix(false);
			EXPECT_MONTRE(Arbre, TEXT("RUSH +35 %"), CouleurOrange);
			EXPECT_MONTRE(Arbre, TEXT("EXTRA RUSH +50 % (min. 3 $) — garanti"), CouleurRouge);
		}
		{
			FGardeLangue Coreen(ELangue::Ko);
			const FWidgetDumpNode Arbre = MontrerChoix(false);
			EXPECT_MONTRE(Arbre, TEXT("일반"), CouleurTexte);
			EXPECT_MONTRE(Arbre, TEXT("익스트라 러시 +50%(최소 3달러) — 보장"), CouleurRouge);
		}
	}

	struct FCasChoixDevis
	{
		const TCHAR* Niveau;
		const TCHAR* Clic;
		const TCHAR* Appel;
	};

	// On the quote page a choice makes a new quote at once, unticks the acceptance and night
	// boxes and rebuilds that page only: no header refresh, no page change.
	TEST_F(ChoixNiveauTest, AChoiceOnTheQuotePageMakesANewQuoteAndClearsItsBoxes)
	{
		const FCasChoixDevis Cas[] = {
			{TEXT(R"({"niveau": "normal"})"), Extra, TEXT("choisir_niveau('extra')")},
			{TEXT(R"({"niveau": "normal"})"), Normal, TEXT("choisir_niveau('normal')")},
			{TEXT(R"({"niveau": "turbo"})"), Rush, TEXT("choisir_niveau('rush')")},
		};
		FBackEndScripte::Repondre(TEXT("estimer"), TEXT(R"({"prix_cents": 4321})"));

		for (const FCasChoixDevis& Un : Cas)
		{
			SCOPED_TRACE(TCHAR_TO_UTF8(Un.Appel));
			FBackEndScripte::Repondre(TEXT("niveau"), Un.Niveau);
			OuvrirPage(SFarlumeFenetre::OngletPreparer);
			Fenetre->ChangerOnglet(SFarlumeFenetre::OngletDevis);
			const ReponsePont DevisAvant = MakeShared<FJsonObject>();
			Fenetre->ReponseDevis = DevisAvant;
			Fenetre->DevisAccepte = true;
			Fenetre->OptionNuit = true;
			const SWidget* PageDevisAvant = &Fenetre->BoiteDevis->GetContent().Get();
			const SWidget* PagePreparerAvant = ContenuPage();
			MontrerChoix(true);
			FBackEndScripte::OublierAppels();

			ASSERT_TRUE(Cliquer(Un.Clic));

			const TArray<FString> Appels = FBackEndScripte::Appels();
			ASSERT_GE(Appels.Num(), 2) << Liste(Appels);
			EXPECT_TEXTE(Un.Appel, Appels[0]);
			EXPECT_TEXTE(TEXT("estimer()"), Appels[1]);
			EXPECT_FALSE(Appels.Contains(TEXT("entete()"))) << Liste(Appels);
			EXPECT_NE(Fenetre->ReponseDevis, DevisAvant);
			EXPECT_EQ(NombreChamp(Fenetre->ReponseDevis, TEXT("prix_cents"), -1.0), 4321.0);
			EXPECT_FALSE(Fenetre->DevisAccepte);
			EXPECT_FALSE(Fenetre->OptionNuit);
			EXPECT_NE(&Fenetre->BoiteDevis->GetContent().Get(), PageDevisAvant);
			EXPECT_EQ(ContenuPage(), PagePreparerAvant);
			EXPECT_EQ(Fenetre->Onglets->GetActiveWidgetIndex(), SFarlumeFenetre::OngletDevis);
			FermerFenetre();
		}
	}

	struct FCasLargeur
	{
		int32 Langue;
		double Largeur;
		// Whether the choices take a second line on page 0 and on the quote page; where they do
		// not, they share one line.
		bool bDeuxLignesPreparer;
		bool bDeuxLignesDevis;
	};

	// Every text shown by the page, whole inside its box: the visible ones whose right edge passes it.
	std::string TextesCoupes(const FWidgetDumpNode& Page)
	{
		std::string Coupes;
		const double Bord = Page.X + Page.Width + 0.5;
		TArray<const FWidgetDumpNode*> Pile = {&Page};
		while (!Pile.IsEmpty())
		{
			const FWidgetDumpNode* Noeud = Pile.Pop();
			if (Noeud->bVisible && Noeud->bHasText && !Noeud->Text.IsEmpty() && Noeud->X + Noeud->Width > Bord)
			{
				Coupes += std::string(TCHAR_TO_UTF8(*Noeud->Text)) + "; ";
			}
			for (const FWidgetDumpNode& Enfant : Noeud->Children)
			{
				Pile.Push(&Enfant);
			}
		}
		return Coupes;
	}

	bool MontreMorceau(const FWidgetDumpNode& Noeud, const TCHAR* Morceau)
	{
		if (Noeud.bHasText && Noeud.Text.Contains(Morceau, ESearchCase::CaseSensitive))
		{
			return true;
		}
		for (const FWidgetDumpNode& Enfant : Noeud.Children)
		{
			if (MontreMorceau(Enfant, Morceau))
			{
				return true;
			}
		}
		return false;
	}

	// The chooser's first and last boxes ("normal" and "extra"), found in the page's check
	// boxes in the order shown: "extra" is the one labelled with its premium, in every language.
	TPair<const FWidgetDumpNode*, const FWidgetDumpNode*> CasesNiveau(const FWidgetDumpNode& Page)
	{
		TArray<const FWidgetDumpNode*> Cases;
		TArray<const FWidgetDumpNode*> Pile = {&Page};
		while (!Pile.IsEmpty())
		{
			const FWidgetDumpNode* Noeud = Pile.Pop();
			if (Noeud->Type == TEXT("SCheckBox") && Noeud->bVisible)
			{
				Cases.Add(Noeud);
			}
			for (int32 Index = Noeud->Children.Num() - 1; Index >= 0; --Index)
			{
				Pile.Push(&Noeud->Children[Index]);
			}
		}
		for (int32 Index = 2; Index < Cases.Num(); ++Index)
		{
			if (MontreMorceau(*Cases[Index], TEXT("+50")))
			{
				return {Cases[Index - 2], Cases[Index]};
			}
		}
		return {nullptr, nullptr};
	}

	// In a narrow window the choices wrap to a second line instead of running past the edge,
	// on page 0 under the analysis and on the quote page beside its caption; where they fit,
	// they keep one line. Widths: a 1024 work area's window for the Latin-script
	// languages, an 800 one for the others, and narrower still, where the quote page wraps too.
	TEST_F(ChoixNiveauTest, TheChoicesWrapInANarrowWindowAndEveryTextStaysWhole)
	{
		// clang-format off
		const FCasLargeur Cas[] = {
			{ELangue::Fr, 972.0, true, false}, {ELangue::Es, 972.0, true, false}, {ELangue::De, 972.0, true, false},
			{ELangue::Ja, 800.0, true, false}, {ELangue::Zh, 800.0, false, false}, {ELangue::Ko, 800.0, true, false},
			{ELangue::Zh, 700.0, true, false}, {ELangue::Ko, 560.0, true, false},
			{ELangue::De, 620.0, true, true}, {ELangue::Es, 620.0, true, true}, {ELangue::Fr, 700.0, true, true},
			{ELangue::Ja, 560.0, true, true}, {ELangue::Zh, 500.0, true, true}, {ELangue::Ko, 500.0, true, true},
			{ELangue::De, 1900.0, false, false}, {ELangue::Ja, 1900.0, false, false},
		};
		// clang-format on
		FBackEndScripte::Repondre(TEXT("niveau"), TEXT(R"({"niveau": "normal"})"));
		FBackEndScripte::Repondre(TEXT("analyser"), AnalyseReussie);
		for (const FCasLargeur& Un : Cas)
		{
			SCOPED_TRACE(std::string(TCHAR_TO_UTF8(*FString::Printf(TEXT("language %d, %.0f wide"), Un.Langue, Un.Largeur))));
			FGardeLangue Langue(Un.Langue);
			OuvrirPage(SFarlumeFenetre::OngletPreparer);
			const TSharedPtr<SWindow> Hote = FSlateApplication::Get().FindWidgetWindow(Fenetre.ToSharedRef());
			ASSERT_TRUE(Hote.IsValid());
			Hote->Resize(FVector2D(Un.Largeur, 900.0));
			Fenetre->ReponseAnalyse = AppelPython(TEXT("analyser()"));
			Fenetre->BoitePreparer->SetContent(Fenetre->ConstruireOngletPreparer());
			Fenetre->ReponseDevis = LireReponse(TEXT(R"({"prix_cents": 4321, "niveau": "normal"})"));
			Fenetre->ChangerOnglet(SFarlumeFenetre::OngletDevis);

			for (const int32 Page : {SFarlumeFenetre::OngletPreparer, SFarlumeFenetre::OngletDevis})
			{
				SCOPED_TRACE(Page == SFarlumeFenetre::OngletDevis ? "quote page" : "page 0");
				Fenetre->ChangerOnglet(Page);
				const FWidgetDumpNode Arbre = ArbrePage(Page);
				EXPECT_EQ(TextesCoupes(Arbre), "");
				const TPair<const FWidgetDumpNode*, const FWidgetDumpNode*> Cases = CasesNiveau(Arbre);
				ASSERT_TRUE(Cases.Key && Cases.Value);
				const FWidgetDumpNode& Premiere = *Cases.Key;
				const FWidgetDumpNode& Derniere = *Cases.Value;
				if (Page == SFarlumeFenetre::OngletDevis ? Un.bDeuxLignesDevis : Un.bDeuxLignesPreparer)
				{
					// The last choice starts a line below the whole of the first one's.
					EXPECT_GE(Derniere.Y, Premiere.Y + Premiere.Height);
				}
				else
				{
					EXPECT_EQ(Premiere.Y, Derniere.Y);
				}
				// The lines keep to the right, as the single line of a wide window does.
				EXPECT_NEAR(Derniere.X + Derniere.Width, Arbre.X + Arbre.Width, 60.0);
			}
			FermerFenetre();
		}
	}
}
