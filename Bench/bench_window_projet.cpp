// Page "This project" with a sync conflict of 200 files (and of none, for comparison): the page's
// loads, its build, then one frame that lays it out and paints it, beside the back end's own time
// for the same calls.

#include "BancFenetre.h"

#include "Framework/Application/SlateApplication.h"

#include <string>

namespace
{
	FString PartageConflit(int64 NombreFichiers)
	{
		FString Fichiers;
		for (int64 Numero = 0; Numero < NombreFichiers; ++Numero)
		{
			Fichiers += FString::Printf(TEXT("%s\"Content/Maps/District_%03lld/Street_Lights.umap\""), Numero == 0 ? TEXT("") : TEXT(", "), static_cast<long long>(Numero));
		}
		return FString::Printf(TEXT(R"({"texte": "Files differ between this computer and LAPTOP-ANNA.", "couleur": "av",
			"moteur": "Unreal Engine 5.9 on both computers.", "ailleurs": "LAPTOP-ANNA changed these files at 14:02 while you were working here.",
			"conflit": true, "fichiers": [%s], "garder": "Keep this computer's files", "prendre": "Take the files of LAPTOP-ANNA",
			"aide": "Your projects follow you: open one on another computer and its latest version is there.", "agent": true})"),
			*Fichiers);
	}

	const TCHAR* const ProjetDemo = TEXT(R"({"connecte": true, "nom": "Harbour", "compat_etat": "pret",
		"compat_texte": "Ready: Unreal Engine 5.9 runs in the cloud for this project.", "intentions": ["rendu"], "rythme": "ponctuel",
		"confidentiel": false, "envoi_avance": false, "budget_cents": 2500, "budget_reste_cents": 1500, "commandes": "1", "en_cours": "0",
		"depense_cents": 1000, "octets_stockes": 62000000000, "cout_stockage_mois_cents": 24, "copie": "garder",
		"derniere_utilisation": "2026-12-11 10:00"})");

	// A click on "This project" while the page shows: the header refresh, the project's two
	// loads and the page's build, then the frame that lays out and paints it.
	void BM_PageProjet(benchmark::State& State)
	{
		if (!DemarrerEditeur())
		{
			State.SkipWithError("the editor did not start");
			return;
		}
		Repondre(TEXT("projet_etat"), ProjetDemo);
		Repondre(TEXT("partage_etat"), PartageConflit(State.range(0)));
		const TSharedPtr<SFarlumeFenetre> Fenetre = OuvrirFenetre();
		Fenetre->ChangerOnglet(SFarlumeFenetre::OngletProjet);
		FSlateApplication::Get().Tick();
		PrendreAppels();
		Mesurer(State, [&Fenetre] {
			Fenetre->ChangerOnglet(SFarlumeFenetre::OngletProjet);
			FSlateApplication::Get().Tick();
		});
		State.SetLabel(std::to_string(State.range(0)) + " files in conflict");
	}
}

BENCHMARK(BM_PageProjet)->Arg(0)->Arg(200)->UseManualTime()->Unit(benchmark::kMillisecond);
