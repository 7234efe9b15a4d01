#pragma once

#include "EnvironnementModule.h"

#include "Core/Palette.h"
#include "Dom/JsonObject.h"
#include "Window/SFarlumeFenetre.h"
#include "Widgets/Layout/SBox.h"

#include <initializer_list>
#include <string>

// The calls of the window's frame: those that the page builders make themselves (the level
// chooser, the faster-render offer, the tracking options) are left out.
inline TArray<FString> AppelsDuCadre()
{
	return FBackEndScripte::Appels().FilterByPredicate([](const FString& Appel)
	{
		return Appel != TEXT("niveau()") && Appel != TEXT("accelere()") && Appel != TEXT("options()");
	});
}

// What a page box holds now: a rebuild puts a new widget there.
inline const SWidget* ContenuDe(const TSharedPtr<SBox>& Boite)
{
	return &Boite->GetContent().Get();
}

inline ReponsePont ReponseFactice()
{
	const ReponsePont Reponse = MakeShared<FJsonObject>();
	Reponse->SetStringField(TEXT("message"), TEXT("kept"));
	return Reponse;
}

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
