#pragma once

#include "PageTest.h"

#include "Core/Palette.h"
#include "Core/PontPython.h"
#include "Dom/JsonObject.h"
#include "Framework/Application/SlateApplication.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonSerializer.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/SWindow.h"

#include <initializer_list>
#include <string>

// Page 1 open with a quote of the scripted back end.
class DevisTest : public FarlumePageTest
{
protected:
	void SetUp() override
	{
		FarlumePageTest::SetUp();
		OuvrirPage(SFarlumeFenetre::OngletDevis);
		// Tall enough for the whole quote, so that a click reaches its buttons without scrolling.
		const TSharedPtr<SWindow> Hote = FSlateApplication::Get().FindWidgetWindow(Fenetre.ToSharedRef());
		check(Hote.IsValid());
		Hote->Resize(FVector2D(1500.0, 1800.0));
		Image();
	}

	// The quote that "estimer()" answers, kept and shown as page 0's estimate would leave it.
	FWidgetDumpNode MontrerDevis(const FString& Json)
	{
		FBackEndScripte::Repondre(TEXT("estimer"), Json);
		Fenetre->ReponseDevis = AppelPython(TEXT("estimer()"));
		Fenetre->ChangerOnglet(SFarlumeFenetre::OngletDevis);
		FBackEndScripte::OublierAppels();
		return ArbrePage(SFarlumeFenetre::OngletDevis);
	}

	// What page 1's box holds now: a rebuild puts a new widget there.
	const SWidget* ContenuPage() const
	{
		return &Fenetre->BoiteDevis->GetContent().Get();
	}
};

// A reply as the bridge gives it, from JSON text.
inline ReponsePont Reponse(const FString& Json)
{
	ReponsePont Objet;
	FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(Json), Objet);
	check(Objet.IsValid());
	return Objet;
}

// The first dumped widget of this engine type, depth first, or null.
inline const FWidgetDumpNode* TrouverType(const FWidgetDumpNode& Racine, const FString& Type)
{
	if (Racine.Type == Type)
	{
		return &Racine;
	}
	for (const FWidgetDumpNode& Enfant : Racine.Children)
	{
		if (const FWidgetDumpNode* Trouve = TrouverType(Enfant, Type))
		{
			return Trouve;
		}
	}
	return nullptr;
}

// Every dumped widget of this engine type, depth first.
inline void TousLesTypes(const FWidgetDumpNode& Racine, const FString& Type, TArray<const FWidgetDumpNode*>& Trouves)
{
	if (Racine.Type == Type)
	{
		Trouves.Add(&Racine);
	}
	for (const FWidgetDumpNode& Enfant : Racine.Children)
	{
		TousLesTypes(Enfant, Type, Trouves);
	}
}
