// Page 0, "Prepare and analyze", at its largest: 200 render jobs of three shots and a kept
// analysis of 30 checks, rebuilt from the kept replies, laid out and painted in one frame, as
// the window does after each action of the page. The build's own calls ("accelere()" and the
// level chooser's "niveau()") are replayed for the back end's time beside the window's.

#include "BancFenetre.h"

#include "Core/PontPython.h"
#include "Framework/Application/SlateApplication.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/Layout/SWidgetSwitcher.h"

namespace
{
	FString JobsDeTroisPlans(int32 Nombre)
	{
		// clang-format off
		FString Jobs;
		for (int32 Numero = 0; Numero < Nombre; ++Numero)
		{
			FString Plans;
			for (int32 Plan = 0; Plan < 3; ++Plan)
			{
				Plans += FString::Printf(TEXT("%s{\"id\": \"sh%03d\", \"coche\": %s, \"images\": \"%d\"}"),
					Plan > 0 ? TEXT(", ") : TEXT(""), (Plan + 1) * 10, Plan != 1 ? TEXT("true") : TEXT("false"), 96 + 24 * Plan);
			}
			Jobs += FString::Printf(
				TEXT("%s{\"index\": %d, \"coche\": %s, \"nom\": \"SEQ_%03d_Main\", \"detail\": \"/Game/Cinematics/SEQ_%03d · 3 shot(s) · 1920×1080 · map /Game/Maps/Port\", ")
				TEXT("\"dossier_sortie\": \"/Projects/Demo/Saved/MovieRenders/SEQ_%03d_Main\", \"couleur\": \"%s\", \"etat\": \"Ready — not measured yet\", \"plans\": [%s]}"),
				Numero > 0 ? TEXT(", ") : TEXT(""), Numero, Numero % 3 != 0 ? TEXT("true") : TEXT("false"), Numero, Numero, Numero,
				Numero % 2 ? TEXT("ok") : TEXT(""), *Plans);
		}
		return FString::Printf(TEXT("{\"gpu_local\": \"NVIDIA GeForce RTX 3060 (12 GB)\", \"jobs\": [%s]}"), *Jobs);
		// clang-format on
	}

	FString AnalyseDeVerifications(int32 Nombre)
	{
		static const TCHAR* const Etats[] = {TEXT("ok"), TEXT("av"), TEXT("ko"), TEXT("attente")};
		FString Verifications;
		for (int32 Numero = 0; Numero < Nombre; ++Numero)
		{
			Verifications += FString::Printf(
				TEXT("%s{\"etat\": \"%s\", \"signe\": \"✓\", \"titre\": \"Check %d\", \"detail\": \"Movie Render Queue settings read for render %d: output, anti-aliasing and path tracer samples.\"}"),
				Numero > 0 ? TEXT(", ") : TEXT(""), Etats[Numero % 4], Numero, Numero);
		}
		return FString::Printf(
			TEXT("{\"octets\": 3400000000, \"octets_en_cache\": 1200000000, \"plans\": 600, \"images\": \"72000\", \"compatible\": true, \"verifs\": [%s]}"),
			*Verifications);
	}

	void BM_PagePreparer(benchmark::State& State)
	{
		if (!DemarrerEditeur())
		{
			State.SkipWithError("the editor did not start");
			return;
		}
		Repondre(TEXT("jobs"), JobsDeTroisPlans(static_cast<int32>(State.range(0))));
		Repondre(TEXT("analyser"), AnalyseDeVerifications(static_cast<int32>(State.range(1))));
		Repondre(TEXT("accelere"), TEXT("{\"offert\": true}"));
		Repondre(TEXT("niveau"), TEXT("{\"niveau\": \"rush\"}"));

		const TSharedPtr<SFarlumeFenetre> Fenetre = OuvrirFenetre();
		Fenetre->ChangerOnglet(SFarlumeFenetre::OngletPreparer);
		Fenetre->ReponseJobs = AppelPython(TEXT("jobs()"));
		Fenetre->ReponseAnalyse = AppelPython(TEXT("analyser()"));
		PrendreAppels();

		Mesurer(State, [&Fenetre] {
			Fenetre->BoitePreparer->SetContent(Fenetre->ConstruireOngletPreparer());
			FSlateApplication::Get().Tick();
		});

		// The page must have been the full one: the analysis kept, the offer asked.
		if (!Fenetre->ReponseAnalyse.IsValid() || ObjetsDuTableau(Fenetre->ReponseJobs, TEXT("jobs")).Num() != State.range(0))
		{
			State.SkipWithError("the page was not built from the large replies");
		}
		State.SetLabel(std::to_string(State.range(0)) + " jobs of 3 shots, " + std::to_string(State.range(1)) + " checks");
	}
}

BENCHMARK(BM_PagePreparer)->Args({200, 30})->UseManualTime()->Unit(benchmark::kMillisecond);
