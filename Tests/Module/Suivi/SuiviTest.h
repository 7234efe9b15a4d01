#pragma once

#include "../Window/FenetreTestCommun.h"

#include "Core/Palette.h"
#include "StandIn/WidgetDump.h"
#include "Widgets/Layout/SBox.h"
#include "Window/SFarlumeFenetre.h"

#include <string>

// Page 2 opened on scripted replies; texts and colours read from the last frame.
class SuiviTest : public FarlumeModuleTest
{
protected:
	// Opens the window on page 2 with this tracking reply (and this options reply), then one
	// frame; the calls of getting there are forgotten.
	TSharedPtr<SFarlumeFenetre> OuvrirSuivi(const FString& Suivi, const FString& Options = TEXT("{}"))
	{
		FBackEndScripte::Repondre(TEXT("suivi"), Suivi);
		FBackEndScripte::Repondre(TEXT("options"), Options);
		Fenetre = OuvrirFenetre();
		if (Fenetre.IsValid())
		{
			Fenetre->ChangerOnglet(SFarlumeFenetre::OngletSuivi);
			Image();
		}
		FBackEndScripte::OublierAppels();
		return Fenetre;
	}

	// Rebuilds the page from the kept replies, as the window's own rebuilds do, then one frame.
	void Reconstruire()
	{
		Fenetre->BoiteSuivi->SetContent(Fenetre->ConstruireOngletSuivi());
		Image();
	}

	FWidgetDumpNode Page() const
	{
		return Arbre(Fenetre->BoiteSuivi.ToSharedRef());
	}

	TArray<FString> Textes() const
	{
		return TextesAffiches(Page());
	}

	bool Affiche(const FString& Texte) const
	{
		return TrouverTexte(Page(), Texte) != nullptr;
	}

	TSharedPtr<SFarlumeFenetre> Fenetre;
};

// Texts compared letter for letter (FString's == ignores case).
inline std::string Utf8(const FString& Texte)
{
	return std::string(TCHAR_TO_UTF8(*Texte));
}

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
