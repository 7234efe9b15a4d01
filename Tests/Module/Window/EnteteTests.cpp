// The header stays a header at any width: the title, every page button and "Refresh" stay in
// the window, the information line is never cut inside a word (it moves, whole, under the page
// buttons when the room beside them is short) and the page below keeps most of the window.
#include "PageTest.h"

#include "Core/Langue.h"
#include "Framework/Application/SlateApplication.h"
#include "Render/TextLayout.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/SWindow.h"
#include "Widgets/Text/STextBlock.h"
#include "Window/SFarlumeFenetre.h"

namespace
{
	struct FPlan
	{
		FWidgetDumpNode Fenetre;
		FWidgetDumpNode Entete;
		FWidgetDumpNode Page;
		// The page buttons in screen order, then "Refresh".
		TArray<FWidgetDumpNode> Boutons;
		FWidgetDumpNode Titre;
		FWidgetDumpNode Ligne;
		int32 LignesDeLInformation = 0;
	};

	void Collecter(const FWidgetDumpNode& Noeud, const FString& Type, TArray<FWidgetDumpNode>& Trouves)
	{
		if (Noeud.Type == Type)
		{
			Trouves.Add(Noeud);
		}
		for (const FWidgetDumpNode& Enfant : Noeud.Children)
		{
			Collecter(Enfant, Type, Trouves);
		}
	}

	double Droite(const FWidgetDumpNode& Noeud)
	{
		return Noeud.X + Noeud.Width;
	}

	double Bas(const FWidgetDumpNode& Noeud)
	{
		return Noeud.Y + Noeud.Height;
	}

	class EnteteTest : public FarlumePageTest
	{
	protected:
		// The window, this wide, with this "entete()" reply in its header.
		FPlan Ouvrir(const FString& Reponse, double Largeur = 1500.0)
		{
			FBackEndScripte::Repondre(TEXT("entete"), Reponse);
			Fenetre = OuvrirFenetre();
			// The window is given its working size in its first 0.3 seconds; then the user's.
			Avancer(1.0);
			const TSharedPtr<SWindow> Flottante = FSlateApplication::Get().FindWidgetWindow(Fenetre.ToSharedRef());
			EXPECT_TRUE(Flottante.IsValid());
			if (Flottante.IsValid())
			{
				Flottante->Resize(FVector2D(Largeur, 880.0));
			}
			Image();
			FPlan Plan;
			Plan.Fenetre = Arbre(Fenetre.ToSharedRef());
			Plan.Entete = Arbre(Fenetre->BoiteEntete.ToSharedRef());
			Plan.Page = Arbre(Fenetre->BoitePreparer.ToSharedRef());
			Collecter(Plan.Entete, TEXT("SButton"), Plan.Boutons);
			if (const FWidgetDumpNode* Titre = TrouverTexte(Plan.Entete, TEXT("Farlume")))
			{
				Plan.Titre = *Titre;
			}
			Plan.Ligne = Arbre(Fenetre->TexteEntete.ToSharedRef());
			Plan.LignesDeLInformation = Fenetre->TexteEntete->GetTextLayout().GetLineCount();
			FermerFenetre();
			return Plan;
		}
	};

	const TCHAR* const ReponseSolde = TEXT("{\"connecte\": true, \"solde_cents\": 4712, \"reserve_cents\": 0}");

	FString Repete(UE::Core::TCheckedFormatString<TCHAR, int32> Morceau, int32 Fois, const TCHAR* Separateur)
	{
		FString Texte;
		for (int32 Index = 0; Index < Fois; ++Index)
		{
			Texte += (Index ? FString(Separateur) : FString()) + FString::Printf(Morceau, Index);
		}
		return Texte;
	}
}

TEST_F(EnteteTest, EveryButtonStaysInTheWindowAndTheBalanceOnOneLineAtAnyWidthInEveryLanguage)
{
	const double Largeurs[] = {800.0, 1024.0, 1121.0, 1297.0, 1500.0, 1920.0};
	for (int32 Langue = 0; Langue < 7; ++Langue)
	{
		const FGardeLangue Garde(Langue);
		for (const double Largeur : Largeurs)
		{
			const FPlan Plan = Ouvrir(ReponseSolde, Largeur);
			const std::string Cas = std::string(TCHAR_TO_UTF8(CodesLangue[Langue])) + " at " + std::to_string(static_cast<int>(Largeur));
			ASSERT_DOUBLE_EQ(Plan.Fenetre.Width, Largeur) << Cas;
			const double Gauche = Plan.Fenetre.X;
			const double Fin = Gauche + Plan.Fenetre.Width;

			ASSERT_EQ(Plan.Boutons.Num(), 7) << Cas;
			EXPECT_GE(Plan.Titre.X, Gauche) << Cas;
			for (const FWidgetDumpNode& Bouton : Plan.Boutons)
			{
				EXPECT_GE(Bouton.X, Gauche) << Cas << ": " << TCHAR_TO_UTF8(*Bouton.Text);
				EXPECT_LE(Droite(Bouton), Fin + 1e-6) << Cas << ": " << TCHAR_TO_UTF8(*Bouton.Text);
				EXPECT_LE(Bas(Bouton), Bas(Plan.Entete) + 1e-6) << Cas << ": " << TCHAR_TO_UTF8(*Bouton.Text);
			}

			// The balance is one line, whole, inside the window and left of "Refresh".
			const FWidgetDumpNode& Actualiser = Plan.Boutons.Last();
			EXPECT_EQ(Plan.LignesDeLInformation, 1) << Cas;
			EXPECT_GE(Plan.Ligne.X, Gauche) << Cas;
			EXPECT_LE(Droite(Plan.Ligne), Actualiser.X - 12.0 + 1e-6) << Cas;

			// A few lines high at most (four rows of buttons and text), and the page just below
			// it keeps most of the window.
			EXPECT_LE(Plan.Entete.Height, 4 * 32.0 + 12.0) << Cas;
			EXPECT_GE(Plan.Page.Y, Bas(Plan.Entete) - 1e-6) << Cas;
			EXPECT_GE(Plan.Page.Height, Plan.Fenetre.Height - Plan.Entete.Height - 1.0) << Cas;
			EXPECT_TRUE(Plan.Page.bVisible) << Cas;
		}
	}
}

TEST_F(EnteteTest, AWideWindowKeepsTheHeaderOnOneRow)
{
	struct
	{
		int32 Langue;
		double Largeur;
	} const Cas[] = {{1, 1500.0}, {0, 1500.0}, {4, 1500.0}, {3, 1920.0}};
	for (const auto& Un : Cas)
	{
		const FGardeLangue Garde(Un.Langue);
		const FPlan Plan = Ouvrir(ReponseSolde, Un.Largeur);
		const std::string Nom = TCHAR_TO_UTF8(CodesLangue[Un.Langue]);
		ASSERT_EQ(Plan.Boutons.Num(), 7) << Nom;
		const double Milieu = Plan.Boutons[0].Y + Plan.Boutons[0].Height / 2;
		for (const FWidgetDumpNode& Bouton : Plan.Boutons)
		{
			EXPECT_NEAR(Bouton.Y + Bouton.Height / 2, Milieu, 0.5) << Nom << ": " << TCHAR_TO_UTF8(*Bouton.Text);
		}
		// The information line sits beside the last page button, on the same row.
		EXPECT_GE(Plan.Ligne.X, Droite(Plan.Boutons[5])) << Nom;
		EXPECT_NEAR(Plan.Ligne.Y + Plan.Ligne.Height / 2, Milieu, 0.5) << Nom;
		EXPECT_LE(Plan.Entete.Height, 48.0) << Nom;
	}
}

TEST_F(EnteteTest, LongOrManyLinedInformationGoesUnderThePageButtonsAndWrapsThereWithoutMovingThem)
{
	const FPlan Court = Ouvrir(TEXT("{\"connecte\": false, \"message\": \"Offline.\"}"));
	ASSERT_EQ(Court.Fenetre.Width, 1500.0);
	ASSERT_EQ(Court.Boutons.Num(), 7);
	const double Fin = Droite(Court.Fenetre);
	EXPECT_LE(Droite(Court.Boutons.Last()), Fin);

	const FString Long = Repete(TEXT("The service could not reach the render farm (attempt %d)."), 12, TEXT(" "));
	const FString Rapport = Repete(TEXT("Traceback line %d: File \\\"farlume/pont.py\\\", in entete"), 9, TEXT("\\n"));
	const struct
	{
		const char* Cas;
		FString Reponse;
		FString Ligne;
	} Cas[] = {
		{"a long back-end message", FString::Printf(TEXT("{\"connecte\": false, \"message\": \"%s\"}"), *Long), Long},
		{"a multi-line report", FString::Printf(TEXT("{\"connecte\": false, \"erreur\": \"%s\"}"), *Rapport), Rapport.Replace(TEXT("\\n"), TEXT("\n")).Replace(TEXT("\\\""), TEXT("\""))},
		{"a huge balance", TEXT("{\"connecte\": true, \"solde_cents\": 9.0e18, \"reserve_cents\": 9.0e18}"), FString()},
	};
	for (const auto& Un : Cas)
	{
		const FPlan Plan = Ouvrir(Un.Reponse);
		ASSERT_EQ(Plan.Boutons.Num(), 7) << Un.Cas;
		// "Refresh" stays in the window, and the page buttons where they were.
		EXPECT_LE(Droite(Plan.Boutons.Last()), Fin + 1e-6) << Un.Cas;
		for (int32 Index = 0; Index < 6; ++Index)
		{
			EXPECT_DOUBLE_EQ(Plan.Boutons[Index].X, Court.Boutons[Index].X) << Un.Cas;
			EXPECT_DOUBLE_EQ(Plan.Boutons[Index].Y, Court.Boutons[Index].Y) << Un.Cas;
		}

		// The information line is beside the page buttons when its lines fit there, else under
		// them; left of "Refresh" and wrapped there.
		const FWidgetDumpNode* Ligne = Un.Ligne.IsEmpty()
			? TrouverTexteContenant(Plan.Fenetre, TEXT("Balance: "))
			: TrouverTexte(Plan.Fenetre, Un.Ligne);
		ASSERT_NE(Ligne, nullptr) << Un.Cas;
		EXPECT_TRUE(Ligne->Y >= Bas(Plan.Boutons[0]) - 1e-6 || Ligne->X >= Droite(Plan.Boutons[5]) - 1e-6) << Un.Cas;
		EXPECT_GE(Ligne->X, Plan.Boutons[0].X - 1e-6) << Un.Cas;
		EXPECT_LE(Droite(*Ligne), Plan.Boutons.Last().X - 12.0 + 1e-6) << Un.Cas;
		EXPECT_GE(Plan.Page.Y, Bas(*Ligne) - 1e-6) << Un.Cas;
	}
}
