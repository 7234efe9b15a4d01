/*
 * Tests nomad tab spawners on FGlobalTabmanager. RegisterCounted registers EssaiTab with a spawner
 * that counts spawns, counts closings through OnTabClosed, and keeps only a weak pointer to the
 * tab's content, so tests can see when the tab is destroyed. The tests check that a second
 * invocation reuses and raises the live tab, that closing the tab or its window destroys it so the
 * next invocation spawns anew, that a spawner entry carries its names and group until
 * unregistered, that a refused spawn opens nothing, and that the root window is set.
 */
#include "EditorSlateTest.h"

#include "Widgets/Docking/SDockTab.h"
#include "Widgets/Text/STextBlock.h"
#include "WorkspaceMenuStructureModule.h"

namespace
{
	// Every test registers its spawner under this one id.
	const FName EssaiTab(TEXT("EssaiOnglet"));

	class TabManagerTest : public FEditorSlateTest
	{
	protected:
		// Registers a nomad tab whose spawns are counted and whose content is watched.
		FTabSpawnerEntry& RegisterCounted()
		{
			// clang-format off
			return FGlobalTabmanager::Get()->RegisterNomadTabSpawner(EssaiTab, FOnSpawnTab::CreateLambda([this](const FSpawnTabArgs& Arguments)
			{
				// Runs once per real spawn; reusing a live tab does not come through here.
				++Spawns;
				TSharedRef<STextBlock> Content = SNew(STextBlock).Text(FText::FromString(TEXT("Contenu")));
				// Held weakly so that the fixture never keeps the content alive; it becomes
				// invalid once the tab is destroyed.
				LastContent = Content;
				return SNew(SDockTab)
					.TabRole(ETabRole::NomadTab)
					.Label(FText::FromString(TEXT("Essai")))
					.OnTabClosed_Lambda([this](TSharedRef<SDockTab>) { ++Closings; })
					[
						Content
					];
			}));
			// clang-format on
		}

		int32 Spawns = 0;
		int32 Closings = 0;
		TWeakPtr<SWidget> LastContent;
	};

	TEST_F(TabManagerTest, TabInvokedTwiceGivesOneWindowBroughtForward)
	{
		RegisterCounted();
		const TSharedPtr<SDockTab> First = FGlobalTabmanager::Get()->TryInvokeTab(FTabId(EssaiTab), false);
		ASSERT_TRUE(First.IsValid());
		Frame();
		const TSharedRef<SWindow> Other = SNew(SWindow).Title(FText::FromString(TEXT("Autre")));
		FSlateApplication::Get().AddWindow(Other);
		Frame();
		// VisibleTitles ends with the front window, as the later check against
		// VisibleWindows().Last() shows.
		EXPECT_EQ(VisibleTitles(), TArray<FString>({TEXT("Essai"), TEXT("Autre")}));

		const TSharedPtr<SDockTab> Second = FGlobalTabmanager::Get()->TryInvokeTab(FTabId(EssaiTab), false);
		Frame();
		// The second invocation returns the same live tab without calling the spawner, and moves
		// its window to the front.
		EXPECT_TRUE(Second == First);
		EXPECT_EQ(Spawns, 1);
		EXPECT_EQ(VisibleTitles(), TArray<FString>({TEXT("Autre"), TEXT("Essai")}));
		EXPECT_EQ(First->GetParentWindow(), VisibleWindows().Last().ToSharedPtr());
		EXPECT_EQ(FGlobalTabmanager::Get()->FindExistingLiveTab(FTabId(EssaiTab)), First);
	}

	TEST_F(TabManagerTest, ClosedTabIsDestroyedAndTheNextInvocationMakesANewOne)
	{
		RegisterCounted();
		TWeakPtr<SDockTab> First = FGlobalTabmanager::Get()->TryInvokeTab(FTabId(EssaiTab));
		Frame();
		ASSERT_EQ(VisibleWindows().Num(), 1);
		{
			const TSharedRef<SWindow> Window = VisibleWindows()[0];
			EXPECT_TRUE(Texts(Window).Contains(TEXT("Contenu")));
			// The close button of the tab strip.
			EXPECT_TRUE(ClickText(Window, TEXT("\u2715")));
		}
		Frame();
		EXPECT_TRUE(VisibleWindows().IsEmpty());
		EXPECT_EQ(Closings, 1);
		// Both weak pointers expire, which shows that the tab and its content were destroyed, not
		// just hidden.
		EXPECT_FALSE(First.IsValid());
		EXPECT_FALSE(LastContent.IsValid());
		EXPECT_FALSE(FGlobalTabmanager::Get()->FindExistingLiveTab(FTabId(EssaiTab)).IsValid());

		EXPECT_TRUE(FGlobalTabmanager::Get()->TryInvokeTab(FTabId(EssaiTab)).IsValid());
		Frame();
		// With no live tab left, the invocation calls the spawner again.
		EXPECT_EQ(Spawns, 2);
		EXPECT_EQ(VisibleTitles(), TArray<FString>({TEXT("Essai")}));
	}

	TEST_F(TabManagerTest, ClosingTheTabWindowClosesTheTab)
	{
		RegisterCounted();
		FGlobalTabmanager::Get()->TryInvokeTab(FTabId(EssaiTab));
		Frame();
		// Destroying the tab's window alone fires the tab's OnTabClosed and frees its content.
		FSlateApplication::Get().RequestDestroyWindow(VisibleWindows()[0]);
		Frame();
		EXPECT_EQ(Closings, 1);
		EXPECT_FALSE(LastContent.IsValid());
		FGlobalTabmanager::Get()->TryInvokeTab(FTabId(EssaiTab));
		// No frame is needed, because the spawn happens inside TryInvokeTab.
		EXPECT_EQ(Spawns, 2);
	}

	TEST_F(TabManagerTest, SpawnerEntryCarriesItsNamesAndSitsInItsGroup)
	{
		const TSharedRef<FWorkspaceItem> Tools = WorkspaceMenu::GetMenuStructure().GetToolsCategory();
		// The group's child count is taken first, because other entries may already sit in the
		// tools category.
		const int32 Before = Tools->GetChildItems().Num();
		RegisterCounted()
			.SetDisplayName(NSLOCTEXT("Essai", "Titre", "Essai"))
			.SetTooltipText(FText::FromString(TEXT("Une bulle")))
			.SetGroup(Tools);
		const TSharedPtr<FTabSpawnerEntry> Entry = FGlobalTabmanager::Get()->FindTabSpawnerFor(EssaiTab);
		ASSERT_TRUE(Entry.IsValid());
		// The display name keeps its localisation key, "Titre".
		EXPECT_EQ(Entry->GetDisplayName().GetKey(), TEXT("Titre"));
		EXPECT_TRUE(Entry->GetTooltipText().ToString().Equals(TEXT("Une bulle")));
		ASSERT_EQ(Tools->GetChildItems().Num(), Before + 1);
		EXPECT_TRUE(Tools->GetChildItems().Last()->AsSpawnerEntry() == Entry);

		// Unregistering removes the entry from its group and returns true once; a second call
		// returns false, and the id can no longer be invoked.
		EXPECT_TRUE(FGlobalTabmanager::Get()->UnregisterNomadTabSpawner(EssaiTab));
		EXPECT_EQ(Tools->GetChildItems().Num(), Before);
		EXPECT_FALSE(FGlobalTabmanager::Get()->UnregisterNomadTabSpawner(EssaiTab));
		EXPECT_FALSE(FGlobalTabmanager::Get()->TryInvokeTab(FTabId(EssaiTab)).IsValid());
	}

	TEST_F(TabManagerTest, TabThatMayNotSpawnIsNotOpened)
	{
		FGlobalTabmanager::Get()->RegisterNomadTabSpawner(EssaiTab,
			FOnSpawnTab::CreateLambda([](const FSpawnTabArgs&) { return SNew(SDockTab); }),
			FCanSpawnTab::CreateLambda([](const FSpawnTabArgs&) { return false; }));
		EXPECT_FALSE(FGlobalTabmanager::Get()->TryInvokeTab(FTabId(EssaiTab)).IsValid());
		EXPECT_TRUE(VisibleWindows().IsEmpty());
	}

	TEST_F(TabManagerTest, RootWindowIsTheMainWindowOnceSet)
	{
		// The root window stays empty until SetRootWindow is called.
		EXPECT_FALSE(FGlobalTabmanager::Get()->GetRootWindow().IsValid());
		const TSharedRef<SWindow> Main = SNew(SWindow).Title(FText::FromString(TEXT("Principale")));
		FSlateApplication::Get().AddWindow(Main);
		FGlobalTabmanager::Get()->SetRootWindow(Main);
		EXPECT_EQ(FGlobalTabmanager::Get()->GetRootWindow(), Main.ToSharedPtr());
	}
}
