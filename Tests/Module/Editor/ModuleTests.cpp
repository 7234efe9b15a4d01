/*
 * Tests how the FarlumeEditor module registers itself with the editor: the bilingual console
 * command, the nomad tab spawner in the Tools group, and the "OuvrirFenetre" entry in the
 * "Fenetre" section of the LevelEditor.MainMenu.Farlume menu. Texts are fixed in the language that
 * was set when the module started. Unloading the module removes its ticker, menu entry and spawner
 * but keeps the command. EntreeOuvrirFenetre walks from menu to section to entry, and
 * RedemarrerModule reloads the module so that its start-up runs again.
 */
#include "EnvironnementModule.h"

#include "Containers/Ticker.h"
#include "Core/Langue.h"
#include "Framework/Docking/TabManager.h"
#include "HAL/IConsoleManager.h"
#include "Modules/ModuleManager.h"
#include "StandIn/WidgetDump.h"
#include "ToolMenus.h"
#include "Widgets/Docking/SDockTab.h"
#include "Widgets/SNullWidget.h"
#include "Window/SFarlumeFenetre.h"
#include "WorkspaceMenuStructureModule.h"

namespace
{
	// The id the spawner registers and the id used to look up the live tab.
	const FName NomOnglet(TEXT("FarlumeFenetre"));
	const FName NomMenu(TEXT("LevelEditor.MainMenu.Farlume"));

	using ModuleTest = FarlumeModuleTest;

	// Returns null if the menu, the section or the entry is missing, for example after the module
	// is unloaded.
	FToolMenuEntry* EntreeOuvrirFenetre()
	{
		UToolMenu* Menu = UToolMenus::Get()->FindMenu(NomMenu);
		FToolMenuSection* Section = Menu ? Menu->FindSection(TEXT("Fenetre")) : nullptr;
		return Section ? Section->FindEntry(TEXT("OuvrirFenetre")) : nullptr;
	}

	// Unloads the module and loads it again (its start-up runs in the language set meanwhile;
	// the menus can already be extended, so its menu entry is added at once).
	void RedemarrerModule()
	{
		// An ASSERT failing here returns only from this helper; the calling test goes on.
		ASSERT_TRUE(FModuleManager::Get().UnloadModule(TEXT("FarlumeEditor")));
		ASSERT_NE(FModuleManager::Get().LoadModule(TEXT("FarlumeEditor")), nullptr);
	}

	TEST_F(ModuleTest, TheConsoleCommandHasItsBilingualHelpAndOpensTheWindow)
	{
		IConsoleObject* Commande = IConsoleManager::Get().FindConsoleObject(TEXT("Farlume.Ouvrir"));
		ASSERT_NE(Commande, nullptr);
		// The help text carries both languages, whatever the setting.
		EXPECT_TRUE(Commande->GetHelp().Equals(TEXT("Opens the Farlume window / Ouvre la fenêtre Farlume"), ESearchCase::CaseSensitive));

		EXPECT_TRUE(OuvrirFenetre().IsValid());
	}

	TEST_F(ModuleTest, TheTabSpawnerHasItsNameTooltipAndGroupAndMakesANomadTabHoldingTheWindow)
	{
		// The display name is a localized text with namespace "Farlume" and key "Titre", while the
		// tooltip is plain text that is not localizable.
		const TSharedPtr<FTabSpawnerEntry> Lanceur = FGlobalTabmanager::Get()->FindTabSpawnerFor(NomOnglet);
		ASSERT_TRUE(Lanceur.IsValid());
		EXPECT_TRUE(Lanceur->GetDisplayName().ToString().Equals(TEXT("Farlume"), ESearchCase::CaseSensitive));
		EXPECT_TRUE(Lanceur->GetDisplayName().GetNamespace().Equals(TEXT("Farlume"), ESearchCase::CaseSensitive));
		EXPECT_TRUE(Lanceur->GetDisplayName().GetKey().Equals(TEXT("Titre"), ESearchCase::CaseSensitive));
		EXPECT_TRUE(Lanceur->GetTooltipText().ToString().Equals(TEXT("Movie Render Queue renders on cloud GPUs, firm price before launch"), ESearchCase::CaseSensitive));
		EXPECT_FALSE(Lanceur->GetTooltipText().IsLocalizable());
		const IWorkspaceMenuStructure& Structure = WorkspaceMenu::GetMenuStructure();
		// The spawner sits in the Tools category of the workspace menu.
		EXPECT_EQ(Lanceur->GetGroup(), Structure.GetToolsCategory().ToSharedPtr());

		ASSERT_TRUE(OuvrirFenetre().IsValid());
		const TSharedPtr<SDockTab> Onglet = FGlobalTabmanager::Get()->FindExistingLiveTab(FTabId(NomOnglet));
		ASSERT_TRUE(Onglet.IsValid());
		EXPECT_EQ(Onglet->GetTabRole(), ETabRole::NomadTab);
		EXPECT_TRUE(Onglet->GetTabLabel().ToString().Equals(TEXT("Farlume"), ESearchCase::CaseSensitive));
		EXPECT_TRUE(Onglet->GetTabLabel().GetKey().Equals(TEXT("Titre"), ESearchCase::CaseSensitive));
		// The tab's content is the SFarlumeFenetre widget itself.
		EXPECT_EQ(Onglet->GetContent()->GetType(), FName(TEXT("SFarlumeFenetre")));
	}

	TEST_F(ModuleTest, TheMenuEntryExtendsTheFarlumeMenuButShowsOnlyWhereThatMenuExists)
	{
		FToolMenuEntry* Entree = EntreeOuvrirFenetre();
		ASSERT_NE(Entree, nullptr);
		EXPECT_TRUE(Entree->Label.Get().ToString().Equals(TEXT("Open the Farlume window…"), ESearchCase::CaseSensitive));
		EXPECT_TRUE(Entree->ToolTip.Get().ToString().Equals(TEXT("Prepare, estimate, accept, track and retrieve"), ESearchCase::CaseSensitive));
		EXPECT_EQ(Entree->UserInterfaceActionType, EUserInterfaceActionType::Button);

		// Nobody registered the menu: the module never makes it, so nothing shows.
		EXPECT_FALSE(UToolMenus::Get()->IsMenuRegistered(NomMenu));
		// An unregistered menu generates the shared null widget.
		EXPECT_EQ(&UToolMenus::Get()->GenerateWidget(NomMenu, FToolMenuContext()).Get(), &SNullWidget::NullWidget.Get());

		// The entry opens the window.
		ASSERT_TRUE(Entree->Action.ExecuteAction.IsBound());
		Entree->Action.ExecuteAction.Execute();
		Image();
		EXPECT_TRUE(FenetreOuverte().IsValid());

		// An editor that has the menu shows the entry.
		UToolMenus::Get()->RegisterMenu(NomMenu);
		const TSharedRef<SWidget> Menu = UToolMenus::Get()->GenerateWidget(NomMenu, FToolMenuContext());
		// The prepass computes desired sizes before the tree is dumped and searched.
		Menu->SlatePrepass();
		EXPECT_NE(TrouverTexte(DumpWidgetTree(Menu, false), TEXT("Open the Farlume window…")), nullptr);
	}

	TEST_F(ModuleTest, TextsRegisteredAtStartUpKeepTheirLanguage)
	{
		// The current setting is saved, so it can be restored and the module restarted at the end,
		// leaving later tests with texts in that language.
		const int32 Avant = ReglageLangue();
		ReglageLangue() = ELangue::Fr;
		RedemarrerModule();

		// A later change of the interface language changes none of them.
		ReglageLangue() = ELangue::Ko;
		// The tooltip stays in French after the switch to Korean, because it was built at
		// start-up.
		EXPECT_TRUE(FGlobalTabmanager::Get()->FindTabSpawnerFor(NomOnglet)->GetTooltipText().ToString().Equals(
			TEXT("Rendus Movie Render Queue sur des GPU distants, prix ferme avant le lancement"), ESearchCase::CaseSensitive));
		FToolMenuEntry* Entree = EntreeOuvrirFenetre();
		ASSERT_NE(Entree, nullptr);
		EXPECT_TRUE(Entree->Label.Get().ToString().Equals(TEXT("Ouvrir la fenêtre Farlume…"), ESearchCase::CaseSensitive));
		EXPECT_TRUE(Entree->ToolTip.Get().ToString().Equals(TEXT("Préparer, estimer, accepter, suivre et récupérer"), ESearchCase::CaseSensitive));

		// Restarting again rebuilds the texts in the restored language.
		ReglageLangue() = Avant;
		RedemarrerModule();
	}

	TEST_F(ModuleTest, ShutDownRemovesTheTickerTheMenuEntryAndTheSpawnerButNotTheCommand)
	{
		// The module holds one core ticker, so unloading takes the count down by one and reloading
		// brings it back.
		const int32 Tickers = FTSTicker::GetCoreTicker().Num();
		ASSERT_NE(EntreeOuvrirFenetre(), nullptr);

		ASSERT_TRUE(FModuleManager::Get().UnloadModule(TEXT("FarlumeEditor")));

		EXPECT_EQ(FTSTicker::GetCoreTicker().Num(), Tickers - 1);
		EXPECT_EQ(EntreeOuvrirFenetre(), nullptr);
		EXPECT_FALSE(FGlobalTabmanager::Get()->HasTabSpawner(NomOnglet));
		EXPECT_NE(IConsoleManager::Get().FindConsoleObject(TEXT("Farlume.Ouvrir")), nullptr);
		// Without a spawner the command finds nothing to open.
		EXPECT_FALSE(OuvrirFenetre().IsValid());

		// Reloading registers the ticker, the menu entry and the spawner again.
		ASSERT_NE(FModuleManager::Get().LoadModule(TEXT("FarlumeEditor")), nullptr);
		EXPECT_EQ(FTSTicker::GetCoreTicker().Num(), Tickers);
		EXPECT_NE(EntreeOuvrirFenetre(), nullptr);
		EXPECT_TRUE(OuvrirFenetre().IsValid());
	}
}
