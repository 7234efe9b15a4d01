#pragma once

#include "PageTest.h"

#include "Account/CartesCompte.h"
#include "Core/Palette.h"
#include "Dom/JsonObject.h"
#include "Framework/Application/SlateApplication.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonSerializer.h"
#include "Widgets/Layout/SBox.h"

#include <initializer_list>

// A card test: the window open on the account page with every reply empty, the card shown
// alone, acted on through its boxes and buttons, its calls and texts checked.
class CarteTest : public FarlumePageTest
{
public:
	// The text box that shows this hint, or null.
	static const FWidgetDumpNode* TrouverParIndice(const FWidgetDumpNode& Racine, const FString& Indice)
	{
		if (Racine.bHasHint && Racine.Hint.Equals(Indice, ESearchCase::CaseSensitive))
		{
			return &Racine;
		}
		for (const FWidgetDumpNode& Enfant : Racine.Children)
		{
			if (const FWidgetDumpNode* Trouve = TrouverParIndice(Enfant, Indice))
			{
				return Trouve;
			}
		}
		return nullptr;
	}

protected:
	void SetUp() override
	{
		FarlumePageTest::SetUp();
		OuvrirPage(SFarlumeFenetre::OngletCompte);
	}

	// Clicks a text box, as the user does before typing, then types the text key by key.
	void Taper(const FWidgetDumpNode& Racine, const FString& Indice, const FString& Texte)
	{
		const FWidgetDumpNode* Champ = TrouverParIndice(Racine, Indice);
		ASSERT_NE(Champ, nullptr) << "no text box with the hint " << TCHAR_TO_UTF8(*Indice);
		CliquerSur(*Champ);
		for (const TCHAR Caractere : Texte)
		{
			FSlateApplication::Get().ProcessKeyCharEvent(FCharacterEvent(Caractere, FModifierKeysState(), 0, false));
		}
		Image();
	}

	// What the account page box holds now: an action's rebuild puts a new page there.
	const SWidget* PageCompte() const
	{
		return &Fenetre->BoiteCompte->GetContent().Get();
	}
};

// A reply as the bridge would give it, from JSON text.
inline ReponsePont Json(const FString& Texte)
{
	TSharedPtr<FJsonObject> Objet;
	const TSharedRef<TJsonReader<>> Lecteur = TJsonReaderFactory<>::Create(Texte);
	check(FJsonSerializer::Deserialize(Lecteur, Objet) && Objet.IsValid());
	return Objet;
}

// Whether the button or check box with this label is shown and enabled.
inline ::testing::AssertionResult Active(const FWidgetDumpNode& Racine, const FString& Type, const FString& Libelle, bool bAttendu)
{
	const FWidgetDumpNode* Noeud = TrouverParLibelle(Racine, Type, Libelle);
	if (Noeud == nullptr)
	{
		return ::testing::AssertionFailure() << "no " << TCHAR_TO_UTF8(*Type) << " labelled " << TCHAR_TO_UTF8(*Libelle);
	}
	if (Noeud->bEnabled != bAttendu)
	{
		return ::testing::AssertionFailure() << TCHAR_TO_UTF8(*Libelle) << (Noeud->bEnabled ? " is enabled" : " is disabled");
	}
	return ::testing::AssertionSuccess();
}

// Compares the calls received with the expected ones, in order, case counting.
inline ::testing::AssertionResult AppelsFaits(std::initializer_list<FString> Attendus)
{
	const TArray<FString> Faits = FBackEndScripte::Appels();
	bool bEgaux = Faits.Num() == static_cast<int32>(Attendus.size());
	int32 Index = 0;
	for (const FString& Attendu : Attendus)
	{
		bEgaux = bEgaux && Attendu.Equals(Faits[Index++], ESearchCase::CaseSensitive);
	}
	if (bEgaux)
	{
		return ::testing::AssertionSuccess();
	}
	::testing::AssertionResult Echec = ::testing::AssertionFailure() << "calls made:";
	for (const FString& Fait : Faits)
	{
		Echec << " " << TCHAR_TO_UTF8(*Fait) << ";";
	}
	return Echec;
}
#define EXPECT_APPELS(...) EXPECT_TRUE(AppelsFaits({__VA_ARGS__}))
