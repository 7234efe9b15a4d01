/*
 * Registers the editor module's pieces at start-up and takes them down at shutdown. It adds a
 * nomad tab that builds the Farlume window, a console command and a main-menu entry that both open
 * that tab through AfficherFenetre, and a core ticker that polls for notifications every 20
 * seconds. The menu entry is added from a ToolMenus start-up callback, so it waits until the menu
 * system is ready. Shutdown removes the ticker, stops the test pilot, then the menu owner and the
 * tab spawner, each only while its system still exists.
 */
#include "FarlumeEditorModule.h"

#include "Core/Langue.h"
#include "Framework/Application/SlateApplication.h"
#include "Framework/Docking/TabManager.h"
#include "HAL/IConsoleManager.h"
#include "Modules/ModuleManager.h"
#include "PiloteTest.h"
#include "ToolMenus.h"
#include "Widgets/Docking/SDockTab.h"
#include "Window/SFarlumeFenetre.h"
#include "WorkspaceMenuStructure.h"
#include "WorkspaceMenuStructureModule.h"

// The one tab identifier used by the spawner registration, its removal at shutdown and
// AfficherFenetre; all three must use the same name or the tab cannot be found.
static const FName NomOngletFenetre(TEXT("FarlumeFenetre"));

// A static object, so the command is registered when the module's code is loaded and removed when
// it is unloaded, apart from StartupModule.
static FAutoConsoleCommand CommandeOuvrirFenetre(
	TEXT("Farlume.Ouvrir"),
	TEXT("Opens the Farlume window / Ouvre la fenêtre Farlume"),
	FConsoleCommandDelegate::CreateStatic(&AfficherFenetre),
	ECVF_Default);

IMPLEMENT_MODULE(FFarlumeEditorModule, FarlumeEditor)

void AfficherFenetre()
{
	// Spawns the tab through CreerOngletFenetre when none is open, or brings the open one forward;
	// false asks for it active rather than in the background.
	FGlobalTabmanager::Get()->TryInvokeTab(FTabId(NomOngletFenetre), false);
}

void FFarlumeEditorModule::StartupModule()
{
	// clang-format off
	PoigneeNotifications = FTSTicker::GetCoreTicker().AddTicker(
		FTickerDelegate::CreateRaw(this, &FFarlumeEditorModule::VerifierNotifications), 20.0f);

	const FString InfoBulleOnglet = TexteLangue(
		TEXT("Rendus Movie Render Queue sur des GPU distants, prix ferme avant le lancement"),
		TEXT("Movie Render Queue renders on cloud GPUs, firm price before launch"),
		TEXT("Renders de Movie Render Queue en GPU en la nube, precio firme antes del lanzamiento"),
		TEXT("Movie-Render-Queue-Renderings auf Cloud-GPUs, Festpreis vor dem Start"),
		TEXT("クラウド GPU で Movie Render Queue をレンダリング、開始前に価格確定"),
		TEXT("在云端 GPU 上渲染 Movie Render Queue，开始前确定价格"),
		TEXT("클라우드 GPU에서 Movie Render Queue 렌더링, 시작 전 가격 확정"));

	FGlobalTabmanager::Get()->RegisterNomadTabSpawner(NomOngletFenetre, FOnSpawnTab::CreateStatic(&FFarlumeEditorModule::CreerOngletFenetre))
		.SetDisplayName(NSLOCTEXT("Farlume", "Titre", "Farlume"))
		.SetTooltipText(FText::FromString(InfoBulleOnglet))
		.SetGroup(WorkspaceMenu::GetMenuStructure().GetToolsCategory());

	// The callback may run after this function returns, once ToolMenus is ready; it is bound to
	// this, which lets UnRegisterStartupCallback(this) cancel it at shutdown.
	UToolMenus::RegisterStartupCallback(FSimpleMulticastDelegate::FDelegate::CreateRaw(this, &FFarlumeEditorModule::EnregistrerMenu));
	// clang-format on
}

void FFarlumeEditorModule::ShutdownModule()
{
	FTSTicker::GetCoreTicker().RemoveTicker(PoigneeNotifications);
	// The pilot's ticker also lives in the core ticker, and its code goes away with the module.
	ArreterPilote();

	UToolMenus::UnRegisterStartupCallback(this);

	// At editor exit ToolMenus may already be unloaded; both checks keep UnregisterOwner from
	// reaching a menu system that is gone.
	if (FModuleManager::Get().IsModuleLoaded(TEXT("ToolMenus")) && UToolMenus::TryGet())
	{
		UToolMenus::UnregisterOwner(this);
	}

	if (FSlateApplication::IsInitialized())
	{
		FGlobalTabmanager::Get()->UnregisterNomadTabSpawner(NomOngletFenetre);
	}
}

void FFarlumeEditorModule::EnregistrerMenu()
{
	// Every entry added while this scope lives belongs to the module, so UnregisterOwner(this) in
	// ShutdownModule takes it away.
	FToolMenuOwnerScoped ProprietaireMenu(this);

	// Named for extension only: the entry shows only in an editor that has this menu.
	UToolMenu* Menu = UToolMenus::Get()->ExtendMenu(TEXT("LevelEditor.MainMenu.Farlume"));
	FToolMenuSection& Section = Menu->FindOrAddSection(TEXT("Fenetre"));

	const FString Libelle = TexteLangue(
		TEXT("Ouvrir la fenêtre Farlume…"),
		TEXT("Open the Farlume window…"),
		TEXT("Abrir la ventana de Farlume…"),
		TEXT("Farlume-Fenster öffnen…"),
		TEXT("Farlume ウィンドウを開く…"),
		TEXT("打开 Farlume 窗口…"),
		TEXT("Farlume 창 열기…"));
	const FString InfoBulle = TexteLangue(
		TEXT("Préparer, estimer, accepter, suivre et récupérer"),
		TEXT("Prepare, estimate, accept, track and retrieve"),
		TEXT("Preparar, estimar, aceptar, seguir y descargar"),
		TEXT("Vorbereiten, schätzen, annehmen, verfolgen und abrufen"),
		TEXT("準備・見積もり・承認・追跡・受け取り"),
		TEXT("准备、估价、确认、跟踪和取回"),
		TEXT("준비, 견적, 승인, 추적, 받기"));

	// No icon; the action opens the same tab as the console command.
	Section.AddMenuEntry(
		TEXT("OuvrirFenetre"),
		FText::FromString(Libelle),
		FText::FromString(InfoBulle),
		FSlateIcon(),
		FUIAction(FExecuteAction::CreateStatic(&AfficherFenetre)));
}

// Every spawn builds a new SFarlumeFenetre, so a closed and reopened tab starts from a fresh
// window widget.
TSharedRef<SDockTab> FFarlumeEditorModule::CreerOngletFenetre(const FSpawnTabArgs& Arguments)
{
	// clang-format off
	return SNew(SDockTab)
		.TabRole(ETabRole::NomadTab)
		.Label(NSLOCTEXT("Farlume", "Titre", "Farlume"))
		[
			SNew(SFarlumeFenetre)
		];
	// clang-format on
}
