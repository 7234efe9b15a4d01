// Speed of the test pilot's idle poll: with an empty pilot folder, and with a large command file
// left in place and already read, which must cost about the same (the file is not read again).

#include "Containers/Ticker.h"
#include "Framework/Application/SlateApplication.h"
#include "Misc/DateTime.h"
#include "Misc/DelayedAutoRegister.h"
#include "StandIn/Clock.h"
#include "StandIn/Project.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
	std::filesystem::path DossierPilote()
	{
		static const std::filesystem::path Projet = std::filesystem::temp_directory_path() / ("farlume-bench-pilote-" + std::to_string(getpid()));
		return Projet / "Saved" / "Farlume" / "pilote";
	}

	// The pilot switched on in a project of its own, as at the editor's start.
	void DemarrerPilote()
	{
		static bool bDemarre = false;
		if (bDemarre)
		{
			return;
		}
		bDemarre = true;
		const std::filesystem::path Projet = DossierPilote().parent_path().parent_path().parent_path();
		std::filesystem::remove_all(Projet);
		std::filesystem::create_directories(DossierPilote());
		std::ofstream(DossierPilote() / "ACTIF") << "";
		FStandInProject::SetProjectDir(FString(Projet.wstring()));
		FSlateApplication::Create();
		FDelayedAutoRegisterHelper::RunAndClearDelayedAutoRegisterDelegates(EDelayedRegisterRunPhase::EndOfEngineInit);
		std::atexit([] { std::error_code Erreur; std::filesystem::remove_all(DossierPilote().parent_path().parent_path().parent_path(), Erreur); });
	}

	// One idle poll: the clock passes the pilot's next poll and the core ticker runs.
	void UnePoll()
	{
		FStandInClock::Advance(0.2);
		FTSTicker::GetCoreTicker().Tick(0.2f);
	}

	// A command of about this many bytes, left in place for an hour.
	void PoserCommande(int64 Octets, int32 Id)
	{
		const std::filesystem::path Chemin = DossierPilote() / "commande.json";
		const std::string Debut = "{\"id\": " + std::to_string(Id) + ", \"actions\": [{\"t\": \"attendre\", \"s\": 0}], \"bourrage\": [";
		std::string Texte = Debut;
		while (static_cast<int64>(Texte.size()) + 40 < Octets)
		{
			Texte += "\"a note the tool left for its own use\", ";
		}
		Texte += "\"fin\"]}";
		std::ofstream(Chemin, std::ios::binary | std::ios::trunc) << Texte;
		const time_t Ancienne = static_cast<time_t>(FDateTime::UtcNow().ToUnixTimestamp() - 3600);
		const struct timespec Temps[2] = {{Ancienne, 0}, {Ancienne, 0}};
		::utimensat(AT_FDCWD, Chemin.c_str(), Temps, 0);
	}

	void BM_PollPilote(benchmark::State& State)
	{
		DemarrerPilote();
		static int32 Id = 0;
		std::error_code Erreur;
		std::filesystem::remove(DossierPilote() / "commande.json", Erreur);
		const int64 Octets = State.range(0);
		if (Octets > 0)
		{
			PoserCommande(Octets, ++Id);
		}
		// Read (and, below the size limit, run and acknowledged) before the polls measured.
		for (int32 Tour = 0; Tour < 10; ++Tour)
		{
			UnePoll();
		}
		for (auto _ : State)
		{
			UnePoll();
		}
		State.SetLabel(Octets == 0 ? "empty folder" : std::to_string(Octets / 1000) + " kB command left in place");
	}
	BENCHMARK(BM_PollPilote)->Arg(0)->Arg(1000 * 1000)->Arg(3 * 1000 * 1000)->Unit(benchmark::kMicrosecond);
}

BENCHMARK_MAIN();
