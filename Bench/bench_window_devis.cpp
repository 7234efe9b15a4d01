// Page "Estimate and accept": the page built, laid out and painted with a quote of many renders,
// and one tick of the benchmark's 2-second poll while it runs (no rebuild), each beside the
// back end's own time for the calls it made.

#include "BancFenetre.h"
#include "Core/PontPython.h"
#include "Framework/Application/SlateApplication.h"
#include "Widgets/Layout/SBox.h"

#include <string>

namespace
{
	// A quote of every block: range, speed-up bars, local time, lines of the card, night start,
	// and one line per render.
	FString DevisDeRendus(int64 Rendus)
	{
		FString Lignes;
		for (int64 Rendu = 0; Rendu < Rendus; ++Rendu)
		{
			Lignes += FString::Printf(TEXT("%s{\"job\": \"SEQ_%03lld_Main\", \"duree_distante_s\": %lld, \"machines\": \"%lld\", \"prix_cents\": %lld}"),
				Rendu == 0 ? TEXT("") : TEXT(", "), static_cast<long long>(Rendu), static_cast<long long>(600 + Rendu * 37),
				static_cast<long long>(2 + Rendu % 6), static_cast<long long>(250 + Rendu * 113));
		}
		return FString::Printf(TEXT(R"({"niveau": "normal", "machines": "48", "duree_distante_s": 1900, "intervalle_s": [1615, 2470],
			"duree_1gpu_s": 91200, "acceleration": 48.0, "temps_local_s": 218880, "prix_cents": 24630, "solde_cents": 50000,
			"nuit_prix_cents": 19704, "nuit_rabais_pct": 20, "nuit_depart_texte": "at 22:00", "rabais_texte": "Promo code −10%%: −US$24.63",
			"espace_niveau": "ok", "espace_texte": "Disk space: 412.3 GB free for about 38.4 GB of frames.", "acc_psnr_db": 47.3,
			"acc_pixels_pct": 0.02, "acc_plans_texte": "SEQ_000_Main sh010, SEQ_001_Main sh010", "acc_sans_gain_texte": "SEQ_002_Main sh010",
			"credit_banc_cents": 49, "transfert_cents": 11, "expire_texte": "18:40", "disponibilite": "moyenne",
			"annulation": "cancel at any time: only delivered shots are charged.", "lignes": [%s]})"),
			*Lignes);
	}

	// A click of the quote page's button: the page built from the kept quote (its chooser's
	// call included), the header refreshed, then one frame that lays it out and paints it.
	void BM_PageDevis(benchmark::State& State)
	{
		if (!DemarrerEditeur())
		{
			State.SkipWithError("the editor did not start");
			return;
		}
		const TSharedPtr<SFarlumeFenetre> Fenetre = OuvrirFenetre();
		Repondre(TEXT("estimer"), DevisDeRendus(State.range(0)));
		Fenetre->ReponseDevis = AppelPython(TEXT("estimer()"));
		Fenetre->DevisAccepte = false;
		Fenetre->OptionNuit = false;
		PrendreAppels();
		Mesurer(State, [&Fenetre] {
			Fenetre->ChangerOnglet(SFarlumeFenetre::OngletDevis);
			FSlateApplication::Get().Tick();
		});
		State.SetLabel(std::to_string(State.range(0)) + " renders");
	}

	// One tick of the benchmark poll while the benchmark runs: the state call, and nothing
	// rebuilt (the bar and the sentence follow through their bindings at the next frame).
	void BM_SondageBenchmark(benchmark::State& State)
	{
		if (!DemarrerEditeur())
		{
			State.SkipWithError("the editor did not start");
			return;
		}
		const TSharedPtr<SFarlumeFenetre> Fenetre = OuvrirFenetre();
		Repondre(TEXT("estimer"), TEXT(R"({"code": "benchmark_requis", "erreur": "This project has never been measured on our machines."})"));
		Repondre(TEXT("etat_benchmark"), TEXT(R"({"en_cours": true, "fini": false, "pct": 0.525,
			"texte": "Rendering test frames on our machines: shot 3 of 6 (SEQ_Intro sh030)…"})"));
		Fenetre->ReponseDevis = AppelPython(TEXT("estimer()"));
		Fenetre->ReponseBenchmark = AppelPython(TEXT("etat_benchmark()"));
		Fenetre->ChangerOnglet(SFarlumeFenetre::OngletDevis);
		FSlateApplication::Get().Tick();
		const SWidget* Page = &Fenetre->BoiteDevis->GetContent().Get();
		PrendreAppels();
		Mesurer(State, [&Fenetre] {
			benchmark::DoNotOptimize(Fenetre->SuivreBenchmark(0.0, 2.0f));
		});
		if (&Fenetre->BoiteDevis->GetContent().Get() != Page)
		{
			State.SkipWithError("the running benchmark's poll rebuilt the page");
		}
	}
}

BENCHMARK(BM_PageDevis)->Arg(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SondageBenchmark)->UseManualTime()->Unit(benchmark::kMicrosecond);
