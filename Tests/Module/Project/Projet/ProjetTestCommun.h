#pragma once

#include "PageTest.h"

#include "Containers/StringConv.h"
#include "Core/Palette.h"
#include "Misc/Base64.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/Layout/SScrollBox.h"

// A signed-in project as the back end reports it: a budget partly spent, a copy in the cloud
// within what is included, and a sync conflict on two files.
inline const TCHAR* const ProjetDemo = TEXT(R"({"connecte": true, "nom": "Harbour", "compat_etat": "pret",
	"compat_texte": "Ready: Unreal Engine 5.9 runs in the cloud for this project.",
	"intentions": ["rendu"], "rythme": "ponctuel", "confidentiel": false, "envoi_avance": false,
	"budget_cents": 1250, "budget_reste_cents": 250, "commandes": 3, "en_cours": 1, "depense_cents": 1000,
	"octets_stockes": 3400000000, "cout_stockage_mois_cents": 0, "copie": "garder",
	"derniere_utilisation": "2026-12-11 10:00"})");

inline const TCHAR* const PartageConflit = TEXT(R"({"texte": "Files differ between this computer and LAPTOP.", "couleur": "av",
	"moteur": "Unreal Engine 5.9 on both computers.", "ailleurs": "LAPTOP changed these files while you were working here.",
	"conflit": true, "fichiers": ["Content/Maps/Forest.umap", "Content/SEQ_Forest.uasset"],
	"garder": "Keep this computer's files", "prendre": "Take the files of LAPTOP",
	"aide": "Your projects follow you.", "agent": true})");

// Page 5 opened on replies given as JSON; the opening's own calls are forgotten.
class PageProjetTest : public FarlumePageTest
{
protected:
	void SetUp() override
	{
		FarlumePageTest::SetUp();
		FBackEndScripte::Repondre(TEXT("entete"), TEXT(R"({"connecte": true, "solde_cents": 5000, "reserve_cents": 0})"));
	}

	TSharedRef<SFarlumeFenetre> OuvrirProjet(const FString& Projet = ProjetDemo, const FString& Partage = PartageConflit)
	{
		FBackEndScripte::Repondre(TEXT("projet_etat"), Projet);
		FBackEndScripte::Repondre(TEXT("partage_etat"), Partage);
		OuvrirPage(SFarlumeFenetre::OngletProjet);
		// The floating window takes its working size, as the user sees it before clicking.
		Avancer(0.4);
		return Fenetre.ToSharedRef();
	}

	// Scrolls the page to its end, where the summary and the removal card are.
	void VoirBasDePage()
	{
		StaticCastSharedRef<SScrollBox>(Fenetre->BoiteProjet->GetContent())->ScrollToEnd();
		Image();
	}

	FWidgetDumpNode Page()
	{
		return ArbrePage(SFarlumeFenetre::OngletProjet);
	}

	// The check box of this label as the last frame showed it.
	const FWidgetDumpNode& Case(const FWidgetDumpNode& Racine, const FString& Libelle)
	{
		const FWidgetDumpNode* Noeud = TrouverParLibelle(Racine, TEXT("SCheckBox"), Libelle);
		check(Noeud != nullptr);
		return *Noeud;
	}
};

// The settings document that a "projet_enregistrer('...')" call carried, decoded.
inline FString DocumentEnvoye(const FString& Appel)
{
	const int32 Debut = Appel.Find(TEXT("('"), ESearchCase::CaseSensitive);
	if (Debut == INDEX_NONE || !Appel.EndsWith(TEXT("')")))
	{
		return FString();
	}
	const FString Base64 = Appel.Mid(Debut + 2).LeftChop(2);
	TArray<uint8> Octets;
	if (!FBase64::Decode(Base64, Octets))
	{
		return FString();
	}
	const FUTF8ToTCHAR Texte(reinterpret_cast<const ANSICHAR*>(Octets.GetData()), Octets.Num());
	return FString::ConstructFromPtrSize(Texte.Get(), Texte.Length());
}
