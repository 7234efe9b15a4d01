#pragma once

#include "EnvironnementModule.h"

#include "Core/Langue.h"
#include "StandIn/WidgetDump.h"
#include "Window/SFarlumeFenetre.h"

#include <gtest/gtest.h>

class SBox;
class SEditableTextBox;
class SMultiLineEditableTextBox;

// A page test reads like a user's session: set the back end's replies, open the window on a
// page, click or type, then check the calls made and what the page shows, texts with their colours.
class FarlumePageTest : public FarlumeModuleTest
{
protected:
	void TearDown() override;

	// Opens the window, shows the page through the window's own page switch and draws a frame.
	// The calls of the opening are forgotten, so that a test sees only those of its own actions.
	TSharedRef<SFarlumeFenetre> OuvrirPage(int32 Page);

	// The page box of a page as the last frame showed it.
	FWidgetDumpNode ArbrePage(int32 Page);

	// Shows a widget alone in a window of its own, the given width wide, and gives its tree.
	FWidgetDumpNode Montrer(const TSharedRef<SWidget>& Widget, double Largeur = 900.0);

	// Puts a text in a box as the user would have typed it before the action.
	static void Saisir(const TSharedPtr<SEditableTextBox>& Champ, const FString& Texte);
	static void Saisir(const TSharedPtr<SMultiLineEditableTextBox>& Champ, const FString& Texte);

	TSharedPtr<SFarlumeFenetre> Fenetre;

private:
	TArray<TSharedRef<SWindow>> FenetresMontrees;
};

// Makes the interface language the given index for the scope, and restores the setting found
// on entry even when an assertion fails.
class FGardeLangue
{
public:
	explicit FGardeLangue(int32 Index);
	~FGardeLangue();

private:
	int32 ReglageAvant;
};

// Text comparison where case counts (FString's == ignores it).
::testing::AssertionResult MemeTexte(const FString& Attendu, const FString& Obtenu);
#define EXPECT_TEXTE(Attendu, Obtenu) EXPECT_TRUE(MemeTexte(Attendu, Obtenu))

// Whether the tree shows this exact text in this colour.
::testing::AssertionResult MontreTexte(const FWidgetDumpNode& Racine, const FString& Texte, const FLinearColor& Couleur);
#define EXPECT_MONTRE(Racine, Texte, Couleur) EXPECT_TRUE(MontreTexte(Racine, Texte, Couleur))

// The shown texts that are among these landmarks (case counts), in the order shown: one
// landmark per block checks the order of a page's blocks.
TArray<FString> ReperesMontres(const FWidgetDumpNode& Racine, const TArray<FString>& Reperes);

// The first text shown that contains this part (case counts), or null.
const FWidgetDumpNode* TrouverTexteContenant(const FWidgetDumpNode& Racine, const FString& Morceau);

// The first widget of this engine type whose subtree shows this exact text (a button or a check
// box by its label), or null.
const FWidgetDumpNode* TrouverParLibelle(const FWidgetDumpNode& Racine, const FString& Type, const FString& Libelle);

// The calls of the window's frame: those that the page builders make themselves (the level
// chooser, the faster-render offer, the tracking options) are left out.
inline TArray<FString> AppelsDuCadre()
{
	return FBackEndScripte::Appels().FilterByPredicate([](const FString& Appel) {
		return Appel != TEXT("niveau()") && Appel != TEXT("accelere()") && Appel != TEXT("options()");
	});
}
