// The window's own work against a back end that answers at once: opening the window (header
// and page 0, laid out and painted), each page switch, and the 10-second poll of an unchanged
// job list. Every iteration also replays, through the Python plug-in, the very calls that the
// window made, so the same run gives the back-end calls' own time beside the window's time.

#include "InMemoryBackEnd.h"
#include "CoreMinimal.h"
#include "Core/Langue.h"
#include "Core/PontPython.h"
#include "Editor.h"
#include "Framework/Application/SlateApplication.h"
#include "Framework/Docking/TabManager.h"
#include "HAL/IConsoleManager.h"
#include "IPythonScriptPlugin.h"
#include "Internationalization/Internationalization.h"
#include "Modules/ModuleManager.h"
#include "StandIn/Editor.h"
#include "StandIn/Project.h"
#include "ToolMenus.h"
#include "Widgets/Docking/SDockTab.h"
#include "Widgets/SWindow.h"
#include "Window/SFarlumeFenetre.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
	// A back end held in memory: every reply is ready before it is asked for; it notes the
	// names of the calls so that they can be replayed.
	const FString BackEnd = InMemoryBackEnd(TEXT(R"(
def encoder(objet):
    return base64.b64encode(json.dumps(objet, ensure_ascii=False).encode('utf-8')).decode('ascii')

reponses = {
    'entete': encoder({'connecte': True, 'solde_cents': 5000, 'reserve_cents': 1250}),
    'version_support': encoder({'prise_en_charge': True, 'message': 'Unreal Engine 5.9 is supported by the cloud.'}),
    'suivi': encoder({'etat': 'rendu', 'progression': 0.4, 'images_faites': 96, 'images_total': 240}),
    'dernier_recup': encoder({}),
    'compte': encoder({'connecte': True, 'disponible_cents': 3750, 'reserve_cents': 1250, 'mouvements': []}),
    'session': encoder({'connecte': True, 'active': False}),
}
vide = encoder({})
appels = []

def job(numero):
    plans = [{'id': 'Plan_%03d' % p, 'coche': True, 'images': '120'} for p in range(4)]
    return {'index': numero, 'coche': numero % 3 != 0, 'nom': 'Seq_%03d_Main' % numero,
            'detail': 'Seq_%03d · 4 shot(s) · 1920x1080 · map /Game/Maps/Studio' % numero,
            'dossier_sortie': '/Projects/Demo/Saved/MovieRenders/Seq_%03d' % numero,
            'couleur': 'ok' if numero % 2 else '', 'etat': 'Ready — not measured yet', 'plans': plans}

def regler_jobs(nombre):
    reponses['jobs'] = encoder({'jobs': [job(n) for n in range(nombre)], 'gpu_local': 'RTX 4070'})

def __getattr__(nom):
    if nom.startswith('_'):
        raise AttributeError(nom)
    texte = reponses.get(nom, vide)
    def appel(*arguments):
        appels.append(nom)
        return texte
    return appel

pont.__getattr__ = __getattr__
pont.regler_jobs = regler_jobs
pont.appels = appels
)"));

	constexpr double DureeImage = 1.0 / 60.0;

	bool Executer(const FString& Code, EPythonCommandExecutionMode Mode, FString* OutResultat = nullptr)
	{
		FPythonCommandEx Commande;
		Commande.ExecutionMode = Mode;
		Commande.Command = Code;
		const bool bReussi = IPythonScriptPlugin::Get()->ExecPythonCommandEx(Commande);
		if (OutResultat)
		{
			*OutResultat = Commande.CommandResult;
		}
		if (!bReussi)
		{
			std::fprintf(stderr, "%s\n", TCHAR_TO_UTF8(*Commande.CommandResult));
		}
		return bReussi;
	}

	// The editor with the module, made once: project folder, Python and its back end, the
	// widget application with the main window, the editor object, menus and the module.
	bool DemarrerEditeur()
	{
		static const bool bDemarre = []
		{
			char Modele[] = "/tmp/farlume-bench-XXXXXX";
			if (!mkdtemp(Modele))
			{
				return false;
			}
			FStandInProject::SetProjectDir(FString(Modele));
			FInternationalization::Get().SetCurrentCulture(TEXT("en"));

			FModuleManager::Get().LoadModule(TEXT("PythonScriptPlugin"));
			if (!IPythonScriptPlugin::Get() || !IPythonScriptPlugin::Get()->IsPythonAvailable()
				|| !Executer(BackEnd, EPythonCommandExecutionMode::ExecuteFile))
			{
				return false;
			}

			FSlateApplication::Create();
			const TSharedRef<SWindow> Principale = SNew(SWindow).Title(FText::FromString(TEXT("Unreal Editor"))).ClientSize(FVector2D(1600.0, 960.0));
			FSlateApplication::Get().AddWindow(Principale);
			FGlobalTabmanager::Get()->SetRootWindow(Principale);
			FStandInEditor::Start();
			FModuleManager::Get().LoadModule(TEXT("ToolMenus"));
			if (!FModuleManager::Get().LoadModule(TEXT("FarlumeEditor")))
			{
				return false;
			}
			UToolMenus::StandInRunStartupCallbacks();
			ReglageLangue() = 1;
			return true;
		}();
		return bDemarre;
	}

	void ReglerJobs(int64 Nombre)
	{
		Executer(FString::Printf(TEXT("__import__('farlume.pont', fromlist=['pont']).regler_jobs(%lld)"), static_cast<long long>(Nombre)), EPythonCommandExecutionMode::EvaluateStatement);
	}

	// The calls made since the last time, as the plug-in evaluated them; the list is emptied.
	TArray<FString> PrendreAppels()
	{
		FString Texte;
		Executer(TEXT("'\\n'.join(__import__('farlume.pont', fromlist=['pont']).appels)"), EPythonCommandExecutionMode::EvaluateStatement, &Texte);
		Executer(TEXT("__import__('farlume.pont', fromlist=['pont']).appels.clear()"), EPythonCommandExecutionMode::EvaluateStatement);
		Texte = Texte.Mid(1, Texte.Len() - 2);
		TArray<FString> Noms;
		Texte.ParseIntoArray(Noms, TEXT("\\n"), true);
		return Noms;
	}

	// The back end's own time for these calls: the same expressions through the plug-in,
	// without the window's decoding, building, layout or painting.
	double RejouerAppels(const TArray<FString>& Noms)
	{
		double Secondes = 0.0;
		for (const FString& Nom : Noms)
		{
			FPythonCommandEx Commande;
			Commande.ExecutionMode = EPythonCommandExecutionMode::EvaluateStatement;
			Commande.Command = FString::Printf(
				TEXT("__import__('farlume.langues', fromlist=['langues']).fixer('en') or __import__('farlume.pont', fromlist=['pont']).%s()"), *Nom);
			const auto Debut = std::chrono::steady_clock::now();
			IPythonScriptPlugin::Get()->ExecPythonCommandEx(Commande);
			Secondes += std::chrono::duration<double>(std::chrono::steady_clock::now() - Debut).count();
		}
		PrendreAppels();
		return Secondes;
	}

	TSharedPtr<SFarlumeFenetre> FenetreOuverte()
	{
		const TSharedPtr<SDockTab> Onglet = FGlobalTabmanager::Get()->FindExistingLiveTab(FTabId(TEXT("FarlumeFenetre")));
		return Onglet.IsValid() ? StaticCastSharedRef<SFarlumeFenetre>(Onglet->GetContent()).ToSharedPtr() : nullptr;
	}

	void FermerFenetre()
	{
		if (const TSharedPtr<SDockTab> Onglet = FGlobalTabmanager::Get()->FindExistingLiveTab(FTabId(TEXT("FarlumeFenetre"))))
		{
			Onglet->RequestCloseTab();
			FSlateApplication::Get().Tick();
		}
	}

	// Measures one operation per iteration and splits its time into the back end's and the window's.
	template <typename OperationType>
	void Mesurer(benchmark::State& State, OperationType&& Operation)
	{
		double Total = 0.0;
		double Appels = 0.0;
		int64 NombreAppels = 0;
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
		State.counters["backend_us"] = Appels / Iterations * 1e6;
		State.counters["window_us"] = Fenetre * 1e6;
		State.counters["window_frames"] = Fenetre / DureeImage;
	}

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
		Mesurer(State, [&State]
		{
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
		Mesurer(State, [&Fenetre, Page]
		{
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
		Mesurer(State, [&Fenetre]
		{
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

BENCHMARK_MAIN();
