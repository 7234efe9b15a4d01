#pragma once

#include "../../Window/FenetreTestCommun.h"
#include "PageTest.h"

#include "Dom/JsonObject.h"
#include "Framework/Application/SlateApplication.h"
#include "Misc/DateTime.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/SWindow.h"

#include <string>

// Page "Reserved cards" opened on a scripted "session()" reply, in English.
class PageSessionTest : public FarlumePageTest
{
protected:
	// The "session()" reply of a signed-in user at the demo prices, with this session object
	// (JSON text; none when empty) and rules.
	static FString ReponseConnectee(const FString& Session = FString(), const FString& Offre = TEXT(R"({"tarifs_cents_h_carte": {"rtx4090": 250, "rtx5090": 390}})"))
	{
		FString Json = FString::Printf(TEXT(R"({"connecte": true, "offre": %s, "regles": "Billed by the hour.")"), *Offre);
		if (!Session.IsEmpty())
		{
			Json += FString::Printf(TEXT(R"(, "session": %s)"), *Session);
		}
		return Json + TEXT("}");
	}

	// A live session object whose cards run until this many seconds from now.
	static FString SessionActive(int64 SecondesRestantes, const FString& Etat = TEXT("active"))
	{
		return FString::Printf(
			TEXT(R"({"vivante": true, "etat": "%s", "etat_texte": "Your cards are running", "cartes_texte": "4 × RTX 4090", "fin_a": %lld, "fin_texte": "18:30", "tarif_cents_h_carte": 250, "cartes": 4})"),
			*Etat, static_cast<long long>(Maintenant() + SecondesRestantes));
	}

	static int64 Maintenant()
	{
		return FDateTime::UtcNow().ToUnixTimestamp();
	}

	// Opens page 4 with this "session()" reply; the calls of getting there are forgotten.
	void OuvrirSession(const FString& Reponse)
	{
		FBackEndScripte::Repondre(TEXT("session"), Reponse);
		FBackEndScripte::Repondre(TEXT("entete"), TEXT(R"({"connecte": true, "solde_cents": 5000, "reserve_cents": 0})"));
		OuvrirPage(SFarlumeFenetre::OngletSession);
		// The size the window's first timer gives a floating window, without moving the clock, so
		// that the whole form is on screen.
		FSlateApplication::Get().FindWidgetWindow(Fenetre.ToSharedRef())->Resize(FVector2D(1500.0, 880.0));
		Image();
	}

	// Rebuilds the page from the kept reply and the form members, as the page's own choices do.
	void Reconstruire()
	{
		Fenetre->BoiteSession->SetContent(Fenetre->ConstruireOngletSession());
	}

	FWidgetDumpNode Page()
	{
		return ArbrePage(SFarlumeFenetre::OngletSession);
	}

	// The widget of a type holding this label on the page, or a failed test.
	const FWidgetDumpNode& Trouver(const FWidgetDumpNode& Racine, const FString& Type, const FString& Libelle)
	{
		const FWidgetDumpNode* Noeud = TrouverParLibelle(Racine, Type, Libelle);
		if (Noeud == nullptr)
		{
			ADD_FAILURE() << "no " << TCHAR_TO_UTF8(*Type) << " labelled \"" << TCHAR_TO_UTF8(*Libelle) << "\"";
			static const FWidgetDumpNode Vide;
			return Vide;
		}
		return *Noeud;
	}

	bool Coche(const FString& Libelle)
	{
		const FWidgetDumpNode Racine = Page();
		const FWidgetDumpNode& Boite = Trouver(Racine, TEXT("SCheckBox"), Libelle);
		return Boite.bHasChecked && Boite.bChecked;
	}

	bool Actif(const FString& Libelle)
	{
		const FWidgetDumpNode Racine = Page();
		return Trouver(Racine, TEXT("SButton"), Libelle).bEnabled;
	}
};

inline const FString ReserverLibelle = TEXT("Reserve the cards");
inline const FString ProlongationAutoLibelle = TEXT("If a render is still running at the end, extend automatically by 30 min");
