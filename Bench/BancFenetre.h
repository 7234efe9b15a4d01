#pragma once

#include "CoreMinimal.h"
#include "IPythonScriptPlugin.h"
#include "Render/TextLayout.h"
#include "Window/SFarlumeFenetre.h"

#include <benchmark/benchmark.h>

#include <chrono>

// The editor with the module and a back end held in memory, for the window's benchmarks (every
// Bench/bench_window*.cpp joins the one bench_window program).

inline constexpr double DureeImage = 1.0 / 60.0;

// Runs Python code in the editor's Python; false (and the report on stderr) when it raised.
bool Executer(const FString& Code, EPythonCommandExecutionMode Mode, FString* OutResultat = nullptr);

// The editor with the module, made once by the stand-in's start-up as the host makes it, with
// the back end in memory in place of the service. English.
bool DemarrerEditeur();

// The job list the back end answers: that many jobs of four shots.
void ReglerJobs(int64 Nombre);

// Every later call of this name answers this JSON object.
void Repondre(const FString& Nom, const FString& Json);

// The calls made since the last time, as the plug-in evaluated them; the list is emptied.
TArray<FString> PrendreAppels();

// The back end's own time for these calls: the same expressions through the plug-in, without
// the window's decoding, building, layout or painting.
double RejouerAppels(const TArray<FString>& Noms);

TSharedPtr<SFarlumeFenetre> FenetreOuverte();
// The open window, opened by its console command when there is none.
TSharedPtr<SFarlumeFenetre> OuvrirFenetre();
void FermerFenetre();

// Measures one operation per iteration and splits its time into the back end's and the window's.
template <typename OperationType>
inline void Mesurer(benchmark::State& State, OperationType&& Operation)
{
	double Total = 0.0;
	double Appels = 0.0;
	int64 NombreAppels = 0;
	const long long FormesAvant = FarlumeRender::FTextLayout::GetTotalShapeCount();
	for (auto _ : State)
	{
		const auto Debut = std::chrono::steady_clock::now();
		Operation();
		const double Duree = std::chrono::duration<double>(std::chrono::steady_clock::now() - Debut).count();
		State.SetIterationTime(Duree);
		Total += Duree;

		State.PauseTiming();
		const TArray<FString> Noms = PrendreAppels();
		NombreAppels += Noms.Num();
		Appels += RejouerAppels(Noms);
		State.ResumeTiming();
	}
	const double Iterations = static_cast<double>(State.iterations());
	const double Fenetre = (Total - Appels) / Iterations;
	State.counters["calls"] = static_cast<double>(NombreAppels) / Iterations;
	// Texts shaped anew per operation (the others came from the shared cache of shaped texts).
	State.counters["shapes"] = static_cast<double>(FarlumeRender::FTextLayout::GetTotalShapeCount() - FormesAvant) / Iterations;
	State.counters["backend_us"] = Appels / Iterations * 1e6;
	State.counters["window_us"] = Fenetre * 1e6;
	State.counters["window_frames"] = Fenetre / DureeImage;
}
