#pragma once

#include "PageTest.h"

#include "Core/Palette.h"
#include "Widgets/Layout/SBox.h"

#include <string>

// Page 2 opened on scripted replies; what it shows is read from the last frame.
class SuiviTest : public FarlumePageTest
{
protected:
	// Opens the window on page 2 with this tracking reply and this options reply.
	void OuvrirSuivi(const FString& Suivi, const FString& Options = TEXT("{}"))
	{
		FBackEndScripte::Repondre(TEXT("suivi"), Suivi);
		FBackEndScripte::Repondre(TEXT("options"), Options);
		OuvrirPage(SFarlumeFenetre::OngletSuivi);
	}

	// Rebuilds the page from the kept replies, as the window's own rebuilds do.
	void Reconstruire()
	{
		Fenetre->BoiteSuivi->SetContent(Fenetre->ConstruireOngletSuivi());
	}

	FWidgetDumpNode Page()
	{
		return ArbrePage(SFarlumeFenetre::OngletSuivi);
	}

	TArray<FString> Textes()
	{
		return TextesAffiches(Page());
	}

	bool Affiche(const FString& Texte)
	{
		return TrouverTexte(Page(), Texte) != nullptr;
	}

	// What the page box holds now: a rebuild puts a new widget there.
	const SWidget* Contenu() const
	{
		return &Fenetre->BoiteSuivi->GetContent().Get();
	}
};

// Two lists of texts, letter for letter and in order.
inline ::testing::AssertionResult MemesTextes(const TArray<FString>& Attendus, const TArray<FString>& Obtenus)
{
	bool bEgaux = Attendus.Num() == Obtenus.Num();
	for (int32 Index = 0; bEgaux && Index < Attendus.Num(); ++Index)
	{
		bEgaux = Attendus[Index].Equals(Obtenus[Index], ESearchCase::CaseSensitive);
	}
	if (bEgaux)
	{
		return ::testing::AssertionSuccess();
	}
	::testing::AssertionResult Echec = ::testing::AssertionFailure();
	Echec << "expected:";
	for (const FString& Texte : Attendus)
	{
		Echec << " \"" << Utf8(Texte) << "\"";
	}
	Echec << "\n     got:";
	for (const FString& Texte : Obtenus)
	{
		Echec << " \"" << Utf8(Texte) << "\"";
	}
	return Echec;
}
#define EXPECT_TEXTES(Attendus, Obtenus) EXPECT_TRUE(MemesTextes(Attendus, Obtenus))

// Every dumped node of a type, depth first.
inline void TrouverType(const FWidgetDumpNode& Noeud, const FString& Type, TArray<const FWidgetDumpNode*>& Trouves)
{
	if (Noeud.Type.Equals(Type, ESearchCase::CaseSensitive))
	{
		Trouves.Add(&Noeud);
	}
	for (const FWidgetDumpNode& Enfant : Noeud.Children)
	{
		TrouverType(Enfant, Type, Trouves);
	}
}
