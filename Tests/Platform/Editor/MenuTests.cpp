/*
 * Checks the editor menu registry: startup callbacks that wait for the editor and then run at
 * once, menu extensions kept until their menu is registered, removal by owner, guarded actions,
 * the module's shutdown and the workspace's Tools group. FMenuUser acts as a module that adds one
 * "Ouvrir" entry under its own owner and counts both its registrations and the entry's runs; the
 * fixture resets the menus before and after each test so registrations don't leak from one test
 * into the next.
 */
#include "Modules/ModuleManager.h"
#include "ToolMenus.h"
#include "WorkspaceMenuStructureModule.h"

#include <gtest/gtest.h>

namespace
{
	class FMenuUser
	{
	public:
		void Register()
		{
			// clang-format off
			FToolMenuOwnerScoped OwnerScope(this);
			UToolMenu* Menu = UToolMenus::Get()->ExtendMenu(TEXT("LevelEditor.MainMenu.Essai"));
			Menu->FindOrAddSection(TEXT("Fenetre")).AddMenuEntry(TEXT("Ouvrir"), FText::FromString(TEXT("Open")), FText::FromString(TEXT("Opens")),
				FSlateIcon(), FUIAction(FExecuteAction::CreateLambda([this] { ++Runs; })));
			++Registrations;
			// clang-format on
		}
		int32 Registrations = 0;
		int32 Runs = 0;
	};

	class ToolMenusTest : public ::testing::Test
	{
	protected:
		void SetUp() override { UToolMenus::StandInReset(); }
		void TearDown() override { UToolMenus::StandInReset(); }
	};

	TEST_F(ToolMenusTest, StartupCallbackWaitsForTheEditorThenRunsAtOnce)
	{
		FMenuUser Early;
		FMenuUser Late;
		UToolMenus::RegisterStartupCallback(FSimpleMulticastDelegate::FDelegate::CreateRaw(&Early, &FMenuUser::Register));
		EXPECT_EQ(Early.Registrations, 0);
		UToolMenus::StandInRunStartupCallbacks();
		EXPECT_EQ(Early.Registrations, 1);
		// Once the callbacks have run, a newly registered one runs at once, inside
		// RegisterStartupCallback.
		UToolMenus::RegisterStartupCallback(FSimpleMulticastDelegate::FDelegate::CreateRaw(&Late, &FMenuUser::Register));
		EXPECT_EQ(Late.Registrations, 1);
		UToolMenus::StandInRunStartupCallbacks();
		// A second run doesn't call Early again.
		EXPECT_EQ(Early.Registrations, 1);
	}

	TEST_F(ToolMenusTest, StartupCallbacksOfAnObjectAreRemovedByThatObject)
	{
		FMenuUser Removed;
		FMenuUser Kept;
		UToolMenus::RegisterStartupCallback(FSimpleMulticastDelegate::FDelegate::CreateRaw(&Removed, &FMenuUser::Register));
		UToolMenus::RegisterStartupCallback(FSimpleMulticastDelegate::FDelegate::CreateRaw(&Kept, &FMenuUser::Register));
		// Removal matches the callback's bound object, so only Removed's callback is dropped.
		UToolMenus::UnRegisterStartupCallback(&Removed);
		UToolMenus::StandInRunStartupCallbacks();
		EXPECT_EQ(Removed.Registrations, 0);
		EXPECT_EQ(Kept.Registrations, 1);
	}

	TEST_F(ToolMenusTest, ExtensionOfAMenuNobodyRegisteredIsKeptUntilTheMenuExists)
	{
		FMenuUser User;
		User.Register();
		UToolMenus* Menus = UToolMenus::Get();
		// Extending a menu doesn't register it.
		EXPECT_FALSE(Menus->IsMenuRegistered(TEXT("LevelEditor.MainMenu.Essai")));

		// Registering the menu brings in the extension made earlier, with its section and entry.
		UToolMenu* Menu = Menus->RegisterMenu(TEXT("LevelEditor.MainMenu.Essai"));
		EXPECT_TRUE(Menus->IsMenuRegistered(TEXT("LevelEditor.MainMenu.Essai")));
		FToolMenuSection* Section = Menu->FindSection(TEXT("Fenetre"));
		ASSERT_NE(Section, nullptr);
		ASSERT_EQ(Section->Blocks.Num(), 1);
		const FToolMenuEntry& Entry = Section->Blocks[0];
		EXPECT_EQ(Entry.Name, FName(TEXT("Ouvrir")));
		EXPECT_TRUE(Entry.Label.Get().ToString().Equals(TEXT("Open")));
		// AddMenuEntry with an FUIAction makes a Button entry.
		EXPECT_EQ(Entry.UserInterfaceActionType, EUserInterfaceActionType::Button);
		EXPECT_TRUE(Entry.Action.Execute());
		EXPECT_EQ(User.Runs, 1);
	}

	TEST_F(ToolMenusTest, UnregisteringAnOwnerTakesOutOnlyWhatItAdded)
	{
		FMenuUser User;
		User.Register();
		UToolMenu* Menu = UToolMenus::Get()->RegisterMenu(TEXT("LevelEditor.MainMenu.Essai"));
		Menu->FindOrAddSection(TEXT("Fenetre")).AddMenuEntry(TEXT("Autre"), FText::FromString(TEXT("Other")), FText(), FSlateIcon(), FUIAction());
		{
			FToolMenuOwnerScoped OwnerScope(TEXT("Voisin"));
			Menu->FindOrAddSection(TEXT("Voisinage")).AddMenuEntry(TEXT("Voisin"), FText::FromString(TEXT("Neighbour")), FText(), FSlateIcon(), FUIAction());
		}

		// Only Ouvrir, added under &User, is removed; Autre was added outside any owner scope and
		// stays.
		UToolMenus::UnregisterOwner(&User);
		ASSERT_NE(Menu->FindSection(TEXT("Fenetre")), nullptr);
		EXPECT_EQ(Menu->FindSection(TEXT("Fenetre"))->FindEntry(TEXT("Ouvrir")), nullptr);
		EXPECT_NE(Menu->FindSection(TEXT("Fenetre"))->FindEntry(TEXT("Autre")), nullptr);

		UToolMenus::UnregisterOwner(TEXT("Voisin"));
		// A section whose only entry was removed is removed as well.
		EXPECT_EQ(Menu->FindSection(TEXT("Voisinage")), nullptr);
	}

	TEST_F(ToolMenusTest, ActionRunsOnlyWhenItMay)
	{
		int32 Runs = 0;
		bool bMay = false;
		const FUIAction Action(FExecuteAction::CreateLambda([&Runs] { ++Runs; }), FCanExecuteAction::CreateLambda([&bMay] { return bMay; }));
		// Execute returns false and runs nothing while the can-execute check says no; an action
		// with no delegates returns false too.
		EXPECT_FALSE(Action.Execute());
		bMay = true;
		EXPECT_TRUE(Action.Execute());
		EXPECT_EQ(Runs, 1);
		EXPECT_FALSE(FUIAction().Execute());
	}

	TEST_F(ToolMenusTest, ShutDownMenusAreGoneForTryGet)
	{
		FModuleManager::Get().LoadModule(TEXT("ToolMenus"));
		EXPECT_TRUE(FModuleManager::Get().IsModuleLoaded(TEXT("ToolMenus")));
		EXPECT_NE(UToolMenus::TryGet(), nullptr);
		FModuleManager::Get().UnloadModule(TEXT("ToolMenus"));
		EXPECT_EQ(UToolMenus::TryGet(), nullptr);
		EXPECT_EQ(UToolMenus::Get(), nullptr);
	}

	TEST(WorkspaceMenu, ToolsCategoryIsAGroupOfTheWindowMenu)
	{
		const IWorkspaceMenuStructure& Structure = WorkspaceMenu::GetMenuStructure();
		const TSharedRef<FWorkspaceItem> Tools = Structure.GetToolsCategory();
		EXPECT_TRUE(Tools->GetDisplayName().ToString().Equals(TEXT("Tools")));
		EXPECT_TRUE(Tools->GetParent() == Structure.GetToolsStructureRoot().ToSharedPtr());
		// GetLevelEditorCategory gives back the same item on each call, compared as shared
		// pointers.
		EXPECT_TRUE(Structure.GetLevelEditorCategory() == Structure.GetLevelEditorCategory());
	}
}
