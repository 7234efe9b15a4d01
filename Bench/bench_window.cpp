// The window's own work against a back end that answers at once: opening the window (header
// and page 0, laid out and painted), each page switch, and the 10-second poll of an unchanged
// job list. Every iteration also replays, through the Python plug-in, the very calls that the
// window made, so the same run gives the back-end calls' own time beside the window's time.

#include "BancFenetre.h"
#include "Core/PontPython.h"
#include "Framework/Application/SlateApplication.h"
#include "HAL/IConsoleManager.h"

#include <malloc.h>
#include <string>

namespace
{
	// "Farlume.Ouvrir": the window's construction (header, page 0 and its three calls) and the
	// first frame that lays out and paints it.
	void BM_OuvrirFenetre(benchmark::State& State)
	{
		if (!DemarrerEditeur())
		{
			State.SkipWithError("the editor did not start");
			return;
		}
		ReglerJobs(State.range(0));
		FermerFenetre();
		PrendreAppels();
		Mesurer(State, [&State] {
			IConsoleManager::Get().ProcessUserConsoleInput(TEXT("Farlume.Ouvrir"));
			FSlateApplication::Get().Tick();
			State.PauseTiming();
			FermerFenetre();
			State.ResumeTiming();
		});
		State.SetLabel(std::to_string(State.range(0)) + " jobs");
	}

	// A page button's click: the page's loads and build, the header refresh, then one frame.
	void BM_ChangerOnglet(benchmark::State& State)
	{
		if (!DemarrerEditeur())
		{
			State.SkipWithError("the editor did not start");
			return;
		}
		ReglerJobs(200);
		if (!FenetreOuverte().IsValid())
		{
			IConsoleManager::Get().ProcessUserConsoleInput(TEXT("Farlume.Ouvrir"));
			FSlateApplication::Get().Tick();
		}
		const TSharedPtr<SFarlumeFenetre> Fenetre = FenetreOuverte();
		const int32 Page = static_cast<int32>(State.range(0));
		PrendreAppels();
		Mesurer(State, [&Fenetre, Page] {
			Fenetre->ChangerOnglet(Page);
			FSlateApplication::Get().Tick();
		});
		static const char* const Pages[6] = {"prepare", "quote", "tracking", "account", "reserved cards", "this project"};
		State.SetLabel(Pages[Page]);
	}

	// The 10-second poll on page 0 when the job list did not change: one call, a comparison,
	// no rebuild.
	void BM_SondageJobsInchanges(benchmark::State& State)
	{
		if (!DemarrerEditeur())
		{
			State.SkipWithError("the editor did not start");
			return;
		}
		ReglerJobs(State.range(0));
		FermerFenetre();
		IConsoleManager::Get().ProcessUserConsoleInput(TEXT("Farlume.Ouvrir"));
		FSlateApplication::Get().Tick();
		const TSharedPtr<SFarlumeFenetre> Fenetre = FenetreOuverte();
		const ReponsePont Jobs = Fenetre->ReponseJobs;
		PrendreAppels();
		Mesurer(State, [&Fenetre] {
			Fenetre->TickFenetre(0.0, 10.0f);
		});
		if (Fenetre->ReponseJobs != Jobs)
		{
			State.SkipWithError("the unchanged list was taken as a change");
		}
		State.SetLabel(std::to_string(State.range(0)) + " jobs");
	}

	// The poll's two parts on the window's side, apart: the bridge's reading of the reply
	// ("jobs()" through AppelPython, the back end's time included), and the comparison of the
	// new reply's text with the kept one's.
	void BM_SondageJobsParties(benchmark::State& State)
	{
		if (!DemarrerEditeur())
		{
			State.SkipWithError("the editor did not start");
			return;
		}
		ReglerJobs(State.range(1));
		const FString Garde = JsonVersTexte(AppelPython(TEXT("jobs()")));
		const ReponsePont Nouvelle = AppelPython(TEXT("jobs()"));
		for (auto _ : State)
		{
			if (State.range(0) == 0)
			{
				benchmark::DoNotOptimize(AppelPython(TEXT("jobs()")).Get());
			}
			else
			{
				benchmark::DoNotOptimize(Garde.Equals(JsonVersTexte(Nouvelle), ESearchCase::IgnoreCase));
			}
		}
		PrendreAppels();
		State.SetLabel(std::string(State.range(0) == 0 ? "bridge" : "comparison") + ", " + std::to_string(State.range(1)) + " jobs");
	}
}

BENCHMARK(BM_OuvrirFenetre)->Arg(200)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChangerOnglet)->DenseRange(0, 5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SondageJobsInchanges)->Arg(200)->Arg(500)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SondageJobsParties)->ArgsProduct({{0, 1}, {500}})->Unit(benchmark::kMicrosecond);

// The host's allocator setting (freed small blocks merged at once), so that page switches are
// measured as the editor runs them.
int main(int ArgumentCount, char** Arguments)
{
	mallopt(M_MXFAST, 0);
	benchmark::Initialize(&ArgumentCount, Arguments);
	if (benchmark::ReportUnrecognizedArguments(ArgumentCount, Arguments))
	{
		return 1;
	}
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	return 0;
}
