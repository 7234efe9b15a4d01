#pragma once

#include "PageTest.h"

#include "Core/Palette.h"
#include "Dom/JsonObject.h"
#include "Framework/Application/SlateApplication.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonSerializer.h"
#include "Widgets/SWindow.h"

#include <string>
#include <vector>

// Replies of a signed-in account with every card of this page shown, and of a signed-out one.
inline const TCHAR* const CompteConnecte = TEXT(R"({"connecte": true, "disponible_cents": 4250, "reserve_cents": 750,
	"stockage_alerte": false, "stockage_texte": "Cloud storage: 12.0 GB used of 50.0 GB included.",
	"mouvements": [{"date": "2026-12-01 10:00", "libelle": "Credit purchase", "detail": "", "montant": "+US$25.00"}]})");
inline const TCHAR* const CompteDeconnecte = TEXT(R"({"connecte": false})");
inline const TCHAR* const AchatOuvert = TEXT(R"({"disponible": true, "texte": "Card payment.", "forfaits_cents": [1000, 2500],
	"min_cents": 500, "max_cents": 200000, "achats": ["2026-12-01 10:00 · US$25.00 · credited"]})");

// The account page's tests: the window opened on the account page with these replies.
class ComptePageTest : public FarlumePageTest
{
protected:
	void OuvrirCompte(bool bConnecte)
	{
		FBackEndScripte::Repondre(TEXT("compte"), bConnecte ? CompteConnecte : CompteDeconnecte);
		FBackEndScripte::Repondre(TEXT("achat"), AchatOuvert);
		FBackEndScripte::Repondre(TEXT("code_promo"), TEXT(R"({"texte": "Promo code active."})"));
		// The editor has been running a moment: its clock is past zero, which marks no purchase.
		Avancer(1.0, 0.5);
		OuvrirPage(SFarlumeFenetre::OngletCompte);
		Agrandir();
	}

	// A window tall enough for the whole page, so that every block is drawn and can be clicked.
	void Agrandir()
	{
		const TSharedPtr<SWindow> Contenant = FSlateApplication::Get().FindWidgetWindow(Fenetre.ToSharedRef());
		ASSERT_TRUE(Contenant.IsValid());
		Contenant->Resize(FVector2D(1500.0, 2400.0));
		Image();
	}

	FWidgetDumpNode PageCompte()
	{
		return ArbrePage(SFarlumeFenetre::OngletCompte);
	}
};

// A reply made from JSON text, as the bridge would have parsed it.
inline ReponsePont Reponse(const FString& Json)
{
	TSharedPtr<FJsonObject> Objet;
	FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(Json), Objet);
	check(Objet.IsValid());
	return Objet;
}

// The calls made since the last reset (or these calls), as plain strings for readable comparisons.
inline std::vector<std::string> AppelsFaits(const TArray<FString>& Faits = FBackEndScripte::Appels())
{
	std::vector<std::string> Appels;
	for (const FString& Appel : Faits)
	{
		Appels.emplace_back(TCHAR_TO_UTF8(*Appel));
	}
	return Appels;
}
