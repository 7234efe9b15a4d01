// The back-end bridge against a back end that returns a fixed reply of about 100 bytes, 10 KB
// and 1 MB of JSON, beside a raw CPython evaluation of the same expression. The bridge's own
// cost (Base64, UTF-8, JSON reading) is AppelPython less the plug-in's command, and the
// decoding alone; both are read against the raw evaluation.

#include "Core/Langue.h"
#include "Core/PontPython.h"
#include "CoreMinimal.h"
#include "IPythonScriptPlugin.h"
#include "InMemoryBackEnd.h"
#include "StandIn/Python.h"

#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace
{
	// A back end held in memory: farlume.langues.fixer answers None, and farlume.pont has one
	// function per size returning the Base64 of a JSON object shaped like the pages' replies.
	const FString BackEnd = InMemoryBackEnd(TEXT(R"(
def travail(numero):
    return {"id": numero, "nom": "Séquence %d" % numero, "plans": 12, "prix_cents": 123456,
            "actif": numero % 2 == 0, "duree_s": 3600.5, "etat": "en_cours", "progression": 0.25}

def reponse(taille):
    if taille <= 100:
        objet = {"solde_cents": 12345, "connecte": True, "courriel": "a@exemple.fr", "message": "Bonjour"}
    else:
        un = len(json.dumps(travail(0), ensure_ascii=False).encode("utf-8")) + 2
        jobs = [travail(numero) for numero in range(max(1, taille // un))]
        objet = {"total": len(jobs), "jobs": jobs}
    texte = base64.b64encode(json.dumps(objet, ensure_ascii=False).encode("utf-8")).decode("ascii")
    return lambda: texte

pont.fixe_100 = reponse(100)
pont.fixe_10k = reponse(10 * 1024)
pont.fixe_1m = reponse(1024 * 1024)
)"));

	const TCHAR* const Calls[3] = {TEXT("fixe_100()"), TEXT("fixe_10k()"), TEXT("fixe_1m()")};

	FString Expression(int64 Size)
	{
		return FString(TEXT("__import__('farlume.langues', fromlist=['langues']).fixer('en') or __import__('farlume.pont', fromlist=['pont']).")) + Calls[Size];
	}

	bool StartPython()
	{
		static const bool bStarted = [] {
			FModuleManager::Get().LoadModule(TEXT("PythonScriptPlugin"));
			IPythonScriptPlugin* Python = IPythonScriptPlugin::Get();
			if (!Python || !Python->IsPythonAvailable())
			{
				return false;
			}
			FPythonCommandEx Command;
			Command.ExecutionMode = EPythonCommandExecutionMode::ExecuteFile;
			Command.Command = BackEnd;
			if (!Python->ExecPythonCommandEx(Command))
			{
				std::fprintf(stderr, "%s\n", TCHAR_TO_UTF8(*Command.CommandResult));
				return false;
			}
			ReglageLangue() = 1;
			return true;
		}();
		return bStarted;
	}

	FString PrintedResult(int64 Size)
	{
		FPythonCommandEx Command;
		Command.ExecutionMode = EPythonCommandExecutionMode::EvaluateStatement;
		Command.Command = Expression(Size);
		IPythonScriptPlugin::Get()->ExecPythonCommandEx(Command);
		return Command.CommandResult;
	}

	void SetSizeLabel(benchmark::State& State)
	{
		static const char* const Labels[3] = {"100 B", "10 KB", "1 MB"};
		State.SetLabel(Labels[State.range(0)]);
	}

	// CPython alone: compiles and evaluates the expression with the GIL, as an embedding would.
	void BM_RawEvaluation(benchmark::State& State)
	{
		if (!StartPython())
		{
			State.SkipWithError("Python did not start");
			return;
		}
		const std::string Source = TCHAR_TO_UTF8(*Expression(State.range(0)));
		for (auto _ : State)
		{
			const PyGILState_STATE Gil = PyGILState_Ensure();
			PyObject* Globals = PyModule_GetDict(PyImport_AddModule("__main__"));
			PyObject* Result = PyRun_String(Source.c_str(), Py_eval_input, Globals, Globals);
			benchmark::DoNotOptimize(Result);
			Py_XDECREF(Result);
			PyGILState_Release(Gil);
		}
		SetSizeLabel(State);
	}

	// The plug-in's evaluate-statement command: the result as printed text.
	void BM_PluginCommand(benchmark::State& State)
	{
		if (!StartPython())
		{
			State.SkipWithError("Python did not start");
			return;
		}
		for (auto _ : State)
		{
			benchmark::DoNotOptimize(PrintedResult(State.range(0)));
		}
		SetSizeLabel(State);
	}

	// The whole bridge: language code, expression, command, decoding.
	void BM_AppelPython(benchmark::State& State)
	{
		if (!StartPython())
		{
			State.SkipWithError("Python did not start");
			return;
		}
		const FString Call = Calls[State.range(0)];
		for (auto _ : State)
		{
			const ReponsePont Reponse = AppelPython(Call);
			benchmark::DoNotOptimize(Reponse.Get());
		}
		if (AppelPython(Call)->HasField(TEXT("erreur")))
		{
			State.SkipWithError("the reply did not decode");
		}
		SetSizeLabel(State);
	}

	// The bridge's own decoding of the printed result: quotes, Base64, UTF-8, JSON.
	void BM_DecodingOnly(benchmark::State& State)
	{
		if (!StartPython())
		{
			State.SkipWithError("Python did not start");
			return;
		}
		const FString Printed = PrintedResult(State.range(0));
		State.SetBytesProcessed(0);
		for (auto _ : State)
		{
			const ReponsePont Reponse = DecoderResultatPython(Printed);
			benchmark::DoNotOptimize(Reponse.Get());
		}
		State.SetBytesProcessed(State.iterations() * Printed.Len());
		SetSizeLabel(State);
	}
}

BENCHMARK(BM_RawEvaluation)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PluginCommand)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AppelPython)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodingOnly)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
