// The editor with the module and a back end held in memory, shared by the window's benchmarks:
// every reply is ready before it is asked for, and the back end notes the calls so that they can
// be replayed for the back end's own time beside the window's.

#include "BancFenetre.h"

#include "Core/Langue.h"
#include "Framework/Application/SlateApplication.h"
#include "Framework/Docking/TabManager.h"
#include "HAL/IConsoleManager.h"
#include "InMemoryBackEnd.h"
#include "StandIn/EditorStartup.h"
#include "Widgets/Docking/SDockTab.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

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
pont.repondre = lambda nom, objet: reponses.__setitem__(nom, encoder(objet))
pont.appels = appels
)"));
}

bool Executer(const FString& Code, EPythonCommandExecutionMode Mode, FString* OutResultat)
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

// The editor with the module, made once by the stand-in's start-up as the host makes it, with
// the back end held in memory in place of the service on Python's path.
bool DemarrerEditeur()
{
	static const bool bDemarre = [] {
		char Modele[] = "/tmp/farlume-bench-XXXXXX";
		if (!mkdtemp(Modele))
		{
			return false;
		}
		FStandInEditorSettings Reglages;
		Reglages.ProjectDir = FString(Modele);
		Reglages.OnPythonStarted = [] {
			return Executer(BackEnd, EPythonCommandExecutionMode::ExecuteFile);
		};
		Reglages.bRequirePython = true;
		Reglages.bRequireModule = true;
		if (!FStandInEditorStartup::Start(Reglages))
		{
			return false;
		}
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

void Repondre(const FString& Nom, const FString& Json)
{
	Executer(FString::Printf(TEXT("__import__('farlume.pont', fromlist=['pont']).repondre('%s', __import__('json').loads(r\'\'\'%s\'\'\'))"), *Nom, *Json),
		EPythonCommandExecutionMode::EvaluateStatement);
}

TSharedPtr<SFarlumeFenetre> OuvrirFenetre()
{
	if (!FenetreOuverte().IsValid())
	{
		IConsoleManager::Get().ProcessUserConsoleInput(TEXT("Farlume.Ouvrir"));
		FSlateApplication::Get().Tick();
	}
	return FenetreOuverte();
}
