// The header keeps "Refresh" in the window whatever its information line holds: a long reply,
// a report of many lines or a huge balance wraps in the room left between the page buttons and
// "Refresh", and the rest of the header stays where it was.
#include "PageTest.h"

#include "Window/SFarlumeFenetre.h"

namespace
{
	class EnteteTest : public FarlumePageTest
	{
	protected:
		struct FPlan
		{
			FWidgetDumpNode Fenetre;
			FWidgetDumpNode Actualiser;
			FWidgetDumpNode Compte;
			FWidgetDumpNode Preparer;
		};

		// The window at its working size with this "entete()" reply in its header.
		FPlan Ouvrir(const FString& Reponse)
		{
			FBackEndScripte::Repondre(TEXT("entete"), Reponse);
			Fenetre = OuvrirFenetre();
			Avancer(1.0);
			Image();
			FPlan Plan;
			Plan.Fenetre = Arbre(Fenetre.ToSharedRef());
			const FWidgetDumpNode* Actualiser = TrouverParLibelle(Plan.Fenetre, TEXT("SButton"), TEXT("Refresh"));
			const FWidgetDumpNode* Compte = TrouverParLibelle(Plan.Fenetre, TEXT("SButton"), TEXT("Account"));
			const FWidgetDumpNode* Preparer = TrouverParLibelle(Plan.Fenetre, TEXT("SButton"), TEXT("1 · Prepare and analyze"));
			EXPECT_TRUE(Actualiser && Compte && Preparer);
			if (Actualiser && Compte && Preparer)
			{
				Plan.Actualiser = *Actualiser;
				Plan.Compte = *Compte;
				Plan.Preparer = *Preparer;
			}
			FermerFenetre();
			return Plan;
		}
	};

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

TEST_F(EnteteTest, LongOrManyLinedInformationWrapsBetweenThePageButtonsAndRefresh)
{
	const FPlan Court = Ouvrir(TEXT("{\"connecte\": false, \"message\": \"Offline.\"}"));
	ASSERT_EQ(Court.Fenetre.Width, 1500.0);
	const double Droite = Court.Fenetre.X + Court.Fenetre.Width;
	EXPECT_LE(Court.Actualiser.X + Court.Actualiser.Width, Droite);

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
		// "Refresh" stays in the window, at its place, and the page buttons where they were.
		EXPECT_LE(Plan.Actualiser.X + Plan.Actualiser.Width, Droite + 1e-6) << Un.Cas;
		EXPECT_DOUBLE_EQ(Plan.Actualiser.X, Court.Actualiser.X) << Un.Cas;
		EXPECT_DOUBLE_EQ(Plan.Preparer.X, Court.Preparer.X) << Un.Cas;
		EXPECT_DOUBLE_EQ(Plan.Compte.X, Court.Compte.X) << Un.Cas;

		// The information line keeps within the room between the last page button and "Refresh".
		const FWidgetDumpNode* Ligne = Un.Ligne.IsEmpty()
			? TrouverTexteContenant(Plan.Fenetre, TEXT("Balance: "))
			: TrouverTexte(Plan.Fenetre, Un.Ligne);
		ASSERT_NE(Ligne, nullptr) << Un.Cas;
		EXPECT_GE(Ligne->X, Plan.Compte.X + Plan.Compte.Width - 1e-6) << Un.Cas;
		EXPECT_LE(Ligne->X + Ligne->Width, Plan.Actualiser.X - 12.0 + 1e-6) << Un.Cas;
	}
}
