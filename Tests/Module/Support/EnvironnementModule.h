#pragma once

#include "BackEndScripte.h"
#include "Core/PontPython.h"
#include "CoreMinimal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>

class SFarlumeFenetre;
class SWidget;
class SWindow;
struct FWidgetDumpNode;

// The editor as the module finds it, made once per test program by the stand-in's own start-up,
// as the host makes it: a project folder with its Saved folder, the editor's Python with the
// scripted back end on its path, and an empty 1600 x 960 main window. English, virtual time.
class FEnvironnementModule : public ::testing::Environment
{
public:
	void SetUp() override;
	void TearDown() override;

	static TSharedPtr<SWindow> FenetrePrincipale();
	// Run on the new project folder before the editor starts, for a program that needs files
	// there at start-up (set it during static initialisation).
	static std::function<void(const std::filesystem::path& Projet)>& PreparationProjet();
};

// A test with the module running and a back end that remembers nothing. Windows that a
// test opened are closed after it, toasts are removed, the clock keeps running forward.
class FarlumeModuleTest : public ::testing::Test
{
protected:
	void SetUp() override;
	void TearDown() override;

	// Types "Farlume.Ouvrir" and gives the window of the open tab (null when there is none).
	TSharedPtr<SFarlumeFenetre> OuvrirFenetre();
	// The window of the open tab, or null.
	TSharedPtr<SFarlumeFenetre> FenetreOuverte() const;
	// Closes the tab's window as the user would.
	void FermerFenetre();
	// Moves the clock forward step by step, running the widget timers (and the core ticker
	// when asked) as the editor's frames would.
	void Avancer(double Secondes, double Pas = 0.1, bool bTickerDuMoteur = false);
	// One editor frame: widget timers, layout and paint.
	void Image();
	// Clicks, as the user would with the mouse, the middle of the shown text in the front-most
	// window that shows it (a button's label clicks the button). False when no window shows it.
	bool Cliquer(const FString& Texte);
	// Clicks the middle of a widget as the last frame placed it (one of several same-labelled buttons).
	void CliquerSur(const FWidgetDumpNode& Noeud);
	// Double-clicks it as the operating system reports one: a press and a release, then the
	// second press as a double-click event and its release, with no frame in between.
	void DoubleCliquerSur(const FWidgetDumpNode& Noeud);
	// The widget tree as the last frame showed it.
	FWidgetDumpNode Arbre(const TSharedRef<SWidget>& Racine) const;
};

// The texts shown under a dumped widget, depth first.
TArray<FString> TextesAffiches(const FWidgetDumpNode& Noeud);
// The first dumped text block whose text is this one, or null.
const FWidgetDumpNode* TrouverTexte(const FWidgetDumpNode& Noeud, const FString& Texte);

// Call texts joined for comparison (case counts: the back end's names are lower case).
inline std::string Liste(const TArray<FString>& Textes)
{
	std::string Resultat;
	for (const FString& Texte : Textes)
	{
		Resultat += std::string(TCHAR_TO_UTF8(*Texte)) + "; ";
	}
	return Resultat;
}

inline std::string Liste(std::initializer_list<const TCHAR*> Textes)
{
	TArray<FString> Tableau;
	for (const TCHAR* Texte : Textes)
	{
		Tableau.Add(Texte);
	}
	return Liste(Tableau);
}

inline std::string Utf8(const FString& Texte)
{
	return std::string(TCHAR_TO_UTF8(*Texte));
}
