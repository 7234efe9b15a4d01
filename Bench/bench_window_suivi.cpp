// Page 2, "Track and retrieve", with a large order: 50 shots and 200 events. Its build with the
// frame that lays it out and paints it, and its 10-second poll (four calls and a rebuild), each
// beside the back end's own time for the same calls.

#include "BancFenetre.h"
#include "Framework/Application/SlateApplication.h"
#include "Widgets/Layout/SBox.h"

#include <string>

namespace
{
	constexpr int32 NombrePlans = 50;
	constexpr int32 NombreEvenements = 200;

	FString SuiviVolumineux()
	{
		// clang-format off
		static const TCHAR* const Etats[] = {TEXT("livre"), TEXT("commence"), TEXT("attente"), TEXT("echec")};
		FString Plans;
		for (int32 Plan = 0; Plan < NombrePlans; ++Plan)
		{
			Plans += FString::Printf(TEXT("%s\"SEQ_%02d sh%03d0\": \"%s\""), Plan ? TEXT(", ") : TEXT(""), Plan / 10, Plan, Etats[Plan % 4]);
		}
		FString Evenements;
		for (int32 Evenement = 0; Evenement < NombreEvenements; ++Evenement)
		{
			Evenements += FString::Printf(TEXT("%s{\"heure\": \"2026-12-16 %02d:%02d:00\", \"texte\": \"Shot SEQ_%02d sh%03d0 delivered to the output folder\"}"),
				Evenement ? TEXT(", ") : TEXT(""), 10 + Evenement / 60, Evenement % 60, Evenement / 40, Evenement % 50);
		}
		return FString::Printf(TEXT(R"({"commande_id": "C-1042", "etat": "Rendering on 8 machines", "etat_code": "rendu", )")
			TEXT(R"("etat_detail": "Expected end around 14:05", "progression": {"livres": "12", "total": "50"}, "progression_pct": 0.42, )")
			TEXT(R"("plans": {%s}, "evenements": [%s], "envoi": {"en_cours": false, "fait": 0, "total": 1500000000}, "prix_cents": 18450})"),
			*Plans, *Evenements);
		// clang-format on
	}

	// The window open on page 2 with the large order; the calls of getting there are dropped.
	TSharedPtr<SFarlumeFenetre> OuvrirSuivi()
	{
		Repondre(TEXT("suivi"), SuiviVolumineux());
		Repondre(TEXT("options"), TEXT(R"({"auto_recup": true})"));
		Repondre(TEXT("dernier_recup"), TEXT(R"({"commande": "C-1042", "images": "412", "attendues": "1200", "dossier": "/Projects/Demo/Saved/MovieRenders", "empreintes_fausses": 2})"));
		const TSharedPtr<SFarlumeFenetre> Fenetre = OuvrirFenetre();
		if (Fenetre.IsValid())
		{
			Fenetre->ChangerOnglet(SFarlumeFenetre::OngletSuivi);
			FSlateApplication::Get().Tick();
		}
		PrendreAppels();
		return Fenetre;
	}

	// The page built from the kept replies (with its "options()" call), then one frame.
	void BM_PageSuivi(benchmark::State& State)
	{
		if (!DemarrerEditeur())
		{
			State.SkipWithError("the editor did not start");
			return;
		}
		const TSharedPtr<SFarlumeFenetre> Fenetre = OuvrirSuivi();
		if (!Fenetre.IsValid())
		{
			State.SkipWithError("the window did not open");
			return;
		}
		Mesurer(State, [&Fenetre] {
			Fenetre->BoiteSuivi->SetContent(Fenetre->ConstruireOngletSuivi());
			FSlateApplication::Get().Tick();
		});
		State.SetLabel(std::to_string(NombrePlans) + " shots, " + std::to_string(NombreEvenements) + " events");
	}

	// The 10-second poll on page 2: "suivi()", "entete()", "dernier_recup()", the rebuild with its
	// "options()", then one frame.
	void BM_SondageSuivi(benchmark::State& State)
	{
		if (!DemarrerEditeur())
		{
			State.SkipWithError("the editor did not start");
			return;
		}
		const TSharedPtr<SFarlumeFenetre> Fenetre = OuvrirSuivi();
		if (!Fenetre.IsValid())
		{
			State.SkipWithError("the window did not open");
			return;
		}
		Mesurer(State, [&Fenetre] {
			Fenetre->TickFenetre(0.0, 10.0f);
			FSlateApplication::Get().Tick();
		});
		State.SetLabel(std::to_string(NombrePlans) + " shots, " + std::to_string(NombreEvenements) + " events");
	}
}

BENCHMARK(BM_PageSuivi)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SondageSuivi)->UseManualTime()->Unit(benchmark::kMillisecond);
