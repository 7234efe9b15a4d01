/*
 * Tests a menu bar built through UToolMenus and shown in a real Slate window. ShowMenuBar
 * registers "LevelEditor.MainMenu" with a File submenu, and optionally a Farlume submenu, then
 * generates the bar's widget into an 800×600 window at the screen origin and runs one frame.
 * ExtendFarlumeMenu adds an entry under "LevelEditor.MainMenu.Farlume" whose action increments
 * Runs, recording this fixture as the entry's owner. The tests check four behaviours: an extension
 * of a menu that was never registered shows nothing; a present menu shows its entry and runs it on
 * click; a second click on the button closes the menu; and unregistering the owner removes its
 * entries.
 */
#include "EditorSlateTest.h"

namespace
{
	class MenuBarTest : public FEditorSlateTest
	{
	protected:
		// A main window holding the menu bar, with File always and Farlume when asked for.
		TSharedRef<SWindow> ShowMenuBar(bool bWithFarlume)
		{
			// clang-format off
			UToolMenus* Menus = UToolMenus::Get();
			// Each submenu added to this section becomes one button on the bar, in the order it
			// was added.
			FToolMenuSection& Bar = Menus->RegisterMenu(TEXT("LevelEditor.MainMenu"), NAME_None, EMultiBoxType::MenuBar)->FindOrAddSection(TEXT("MainMenu"));
			Bar.AddSubMenu(TEXT("File"), FText::FromString(TEXT("File")), FText());
			// The submenu's own menu is registered under the parent's name plus "." plus the
			// submenu name, which is the name ExtendMenu targets.
			Menus->RegisterMenu(TEXT("LevelEditor.MainMenu.File"));
			if (bWithFarlume)
			{
				Bar.AddSubMenu(TEXT("Farlume"), FText::FromString(TEXT("Farlume")), FText());
				Menus->RegisterMenu(TEXT("LevelEditor.MainMenu.Farlume"));
			}
			// The window is pinned at the screen origin, so positions read in screen space can be
			// compared directly, as the test checks the menu's Y against its button.
			const TSharedRef<SWindow> Main = SNew(SWindow)
				.Title(FText::FromString(TEXT("Principale")))
				.AutoCenter(EAutoCenter::None)
				.ScreenPosition(FVector2D(0, 0))
				.ClientSize(FVector2D(800, 600))
				[
					Menus->GenerateWidget(TEXT("LevelEditor.MainMenu"), FToolMenuContext())
				];
			FSlateApplication::Get().AddWindow(Main);
			// One frame runs before returning, so the bar is laid out before tests read its texts
			// or click it.
			Frame();
			return Main;
			// clang-format on
		}

		// What a module does once the editor's menus can be extended.
		void ExtendFarlumeMenu()
		{
			// clang-format off
			FToolMenuOwnerScoped Owner(this);
			// Because of the owner scope, this entry is recorded under this fixture, which lets
			// UnregisterOwner(this) remove it later.
			UToolMenus::Get()->ExtendMenu(TEXT("LevelEditor.MainMenu.Farlume"))->FindOrAddSection(TEXT("Fenetre"))
				.AddMenuEntry(TEXT("OuvrirFenetre"), FText::FromString(TEXT("Open the window")), FText::FromString(TEXT("Opens")), FSlateIcon(),
					FUIAction(FExecuteAction::CreateLambda([this] { ++Runs; })));
			// clang-format on
		}

		// Counts executions of the Farlume entry's action; it starts at zero for each test's
		// fixture.
		int32 Runs = 0;
	};

	// Farlume is never registered here, so the extension shows in no menu, and the test checks the
	// bar, the File menu and direct generation.
	TEST_F(MenuBarTest, ExtensionOfAMissingMenuShowsNothing)
	{
		const TSharedRef<SWindow> Main = ShowMenuBar(false);
		ExtendFarlumeMenu();
		Frame();
		EXPECT_EQ(Texts(Main), TArray<FString>({TEXT("File")}));
		EXPECT_TRUE(ClickText(Main, TEXT("File")));
		const TSharedPtr<SWindow> Menu = WindowOfType(EWindowType::Menu);
		ASSERT_TRUE(Menu.IsValid());
		EXPECT_FALSE(Texts(Menu.ToSharedRef()).Contains(TEXT("Open the window")));
		// Generating a menu name that was only extended, never registered, yields the null widget
		// rather than an empty menu.
		EXPECT_TRUE(UToolMenus::Get()->GenerateWidget(TEXT("LevelEditor.MainMenu.Farlume"), FToolMenuContext()) == SNullWidget::NullWidget);
	}

	TEST_F(MenuBarTest, EntryOfAPresentMenuShowsAndItsClickRunsItsAction)
	{
		const TSharedRef<SWindow> Main = ShowMenuBar(true);
		ExtendFarlumeMenu();
		EXPECT_EQ(Texts(Main), TArray<FString>({TEXT("File"), TEXT("Farlume")}));

		EXPECT_TRUE(ClickText(Main, TEXT("Farlume")));
		const TSharedPtr<SWindow> Menu = WindowOfType(EWindowType::Menu);
		ASSERT_TRUE(Menu.IsValid());
		// The menu opens under its button.
		EXPECT_GE(Menu->GetPositionInScreen().Y, CentreOfText(Main, TEXT("Farlume"))->Y);
		EXPECT_EQ(Texts(Menu.ToSharedRef()), TArray<FString>({TEXT("Open the window")}));

		EXPECT_TRUE(ClickText(Menu.ToSharedRef(), TEXT("Open the window")));
		EXPECT_EQ(Runs, 1);
		// Running the entry also dismisses the menu window.
		EXPECT_FALSE(WindowOfType(EWindowType::Menu).IsValid());
	}

	TEST_F(MenuBarTest, SecondClickOnTheMenuButtonClosesItsMenu)
	{
		const TSharedRef<SWindow> Main = ShowMenuBar(true);
		ExtendFarlumeMenu();
		EXPECT_TRUE(ClickText(Main, TEXT("Farlume")));
		EXPECT_TRUE(WindowOfType(EWindowType::Menu).IsValid());
		EXPECT_TRUE(ClickText(Main, TEXT("Farlume")));
		// A frame runs before the check, and Runs stays 0, because toggling the menu closed never
		// fires its entry.
		Frame();
		EXPECT_FALSE(WindowOfType(EWindowType::Menu).IsValid());
		EXPECT_EQ(Runs, 0);
	}

	TEST_F(MenuBarTest, EntriesOfAnUnregisteredOwnerAreGoneFromTheOpenedMenu)
	{
		const TSharedRef<SWindow> Main = ShowMenuBar(true);
		ExtendFarlumeMenu();
		// The owner is dropped after the extension but before the menu opens, so the menu still
		// opens, but with no entries.
		UToolMenus::UnregisterOwner(this);
		EXPECT_TRUE(ClickText(Main, TEXT("Farlume")));
		const TSharedPtr<SWindow> Menu = WindowOfType(EWindowType::Menu);
		ASSERT_TRUE(Menu.IsValid());
		EXPECT_TRUE(Texts(Menu.ToSharedRef()).IsEmpty());
	}
}
