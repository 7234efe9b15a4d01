/*
 * Builds the main menu bar and the main window with the tool-menu system. RegisterHostMenus
 * registers the bar with File, Edit, Window and Help, plus one more when bFarlumeMenu is set.
 * AddTabsToWindowMenu later fills Window from the workspace groups' tab spawners.
 * CreateHostMainWindow generates the bar's widget from the menu registered under MainMenu, so the
 * registration comes first, and places it above a bordered viewport panel.
 */
#include "HostMainWindow.h"

#include "Engine/World.h"
#include "EngineUtils.h"
#include "Framework/Application/SlateApplication.h"
#include "Framework/Docking/TabManager.h"
#include "Styling/AppStyle.h"
#include "Styling/CoreStyle.h"
#include "ToolMenus.h"
#include "UObject/Package.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/SWindow.h"
#include "Widgets/Text/STextBlock.h"
#include "WorkspaceMenuStructureModule.h"

namespace
{
	const FLinearColor ViewportColor(0.008f, 0.008f, 0.01f);
	const FLinearColor ViewportTextColor(0.55f, 0.55f, 0.55f);
	const FLinearColor WarningColor(0.9f, 0.12f, 0.1f);
	// Submenus added to the bar are found under this name plus "." and their own name, which is
	// why the registrations below use "LevelEditor.MainMenu.File" and the like.
	const TCHAR* MainMenu = TEXT("LevelEditor.MainMenu");

	FText Label(const TCHAR* Text)
	{
		return FText::FromString(Text);
	}

	// Walks a workspace group recursively: spawner entries become menu items, and any other entry
	// is taken as a subgroup and walked the same way. Spawners whose menu type is not Enabled are
	// skipped.
	void AddSpawnersOf(UToolMenu* Menu, const TSharedRef<FWorkspaceItem>& Group)
	{
		for (const TSharedRef<FWorkspaceItem>& Item : Group->GetChildItems())
		{
			if (TSharedPtr<FTabSpawnerEntry> Spawner = Item->AsSpawnerEntry())
			{
				if (Spawner->GetMenuType() != ETabSpawnerMenuType::Enabled)
				{
					continue;
				}
				const FName TabType = Spawner->GetTabType();
				// FindOrAddSection reuses the section by name, so all spawners of one group share
				// one section; the lambda captures only the tab type and opens that tab through
				// the global tab manager when chosen.
				Menu->FindOrAddSection(FName(Group->GetDisplayName().ToString()), Group->GetDisplayName())
					.AddMenuEntry(TabType, Spawner->GetDisplayName(), Spawner->GetTooltipText(), FSlateIcon(),
						FUIAction(FExecuteAction::CreateLambda([TabType] { FGlobalTabmanager::Get()->TryInvokeTab(FTabId(TabType)); })));
			}
			else
			{
				AddSpawnersOf(Menu, Item);
			}
		}
	}

	// Counts the actors by iterating all of them on each call; a world whose outermost package is
	// named P and holds 12 actors gives "Level viewport — P (12 actors)".
	FText ViewportText(const UWorld* World)
	{
		if (World == nullptr)
		{
			return Label(TEXT("No map open"));
		}
		int32 Actors = 0;
		for (TActorIterator<AActor> It(World); It; ++It)
		{
			++Actors;
		}
		return FText::FromString(FString::Printf(TEXT("Level viewport \u2014 %s (%d actors)"), *World->GetOutermost()->GetName(), Actors));
	}

	FText LightingWarning(const UWorld* World)
	{
		// Empty text when there is no world or nothing is unbuilt; CreateHostMainWindow collapses
		// the warning line when the text is empty.
		if (World == nullptr || World->NumLightingUnbuiltObjects <= 0)
		{
			return FText();
		}
		return FText::FromString(FString::Printf(TEXT("LIGHTING NEEDS TO BE REBUILT (%d unbuilt object(s))"), World->NumLightingUnbuiltObjects));
	}
}

void RegisterHostMenus(bool bFarlumeMenu, std::function<void()> OnExit)
{
	// clang-format off
	UToolMenus* Menus = UToolMenus::Get();
	UToolMenu* Bar = Menus->RegisterMenu(MainMenu, NAME_None, EMultiBoxType::MenuBar);
	FToolMenuSection& BarSection = Bar->FindOrAddSection(TEXT("MainMenu"));
	BarSection.AddSubMenu(TEXT("File"), Label(TEXT("File")), Label(TEXT("Open the file menu")));
	BarSection.AddSubMenu(TEXT("Edit"), Label(TEXT("Edit")), Label(TEXT("Open the edit menu")));
	BarSection.AddSubMenu(TEXT("Window"), Label(TEXT("Window")), Label(TEXT("Open new windows or tabs")));
	if (bFarlumeMenu)
	{
		BarSection.AddSubMenu(TEXT("Farlume"), Label(TEXT("Farlume")), Label(TEXT("Farlume")));
		Menus->RegisterMenu(TEXT("LevelEditor.MainMenu.Farlume"));
	}
	BarSection.AddSubMenu(TEXT("Help"), Label(TEXT("Help")), Label(TEXT("Open the help menu")));

	UToolMenu* File = Menus->RegisterMenu(TEXT("LevelEditor.MainMenu.File"));
	// The lambda copies OnExit, so the caller's function object need not outlive this call;
	// choosing Exit calls the copy.
	File->FindOrAddSection(TEXT("Exit"), Label(TEXT("Exit"))).AddMenuEntry(TEXT("Exit"), Label(TEXT("Exit")), Label(TEXT("Close the editor")),
		FSlateIcon(), FUIAction(FExecuteAction::CreateLambda([OnExit] { OnExit(); })));
	Menus->RegisterMenu(TEXT("LevelEditor.MainMenu.Edit"));
	Menus->RegisterMenu(TEXT("LevelEditor.MainMenu.Window"));
	Menus->RegisterMenu(TEXT("LevelEditor.MainMenu.Help"));
	// clang-format on
}

void AddTabsToWindowMenu()
{
	UToolMenu* Window = UToolMenus::Get()->ExtendMenu(TEXT("LevelEditor.MainMenu.Window"));
	const IWorkspaceMenuStructure& Structure = WorkspaceMenu::GetMenuStructure();
	AddSpawnersOf(Window, Structure.GetStructureRoot());
	AddSpawnersOf(Window, Structure.GetToolsStructureRoot());
}

TSharedRef<SWindow> CreateHostMainWindow(const FString& Title, const UWorld* World)
{
	// clang-format off
	const FSlateRect WorkArea = FSlateApplication::Get().GetPreferredWorkArea();
	// Both texts are computed once here and set as fixed values, so the window does not follow
	// later changes to the world.
	const FText Viewport = ViewportText(World);
	const FText Warning = LightingWarning(World);
	// The editor's main frame shows its menu in its title area, and fills the work area with
	// its border.
	const TSharedRef<SWindow> Window = SNew(SWindow)
		.Title(FText::FromString(Title))
		.AutoCenter(EAutoCenter::None)
		.CreateTitleBar(false)
		[
			SNew(SVerticalBox)
			+ SVerticalBox::Slot()
			.AutoHeight()
			[
				UToolMenus::Get()->GenerateWidget(MainMenu, FToolMenuContext())
			]
			+ SVerticalBox::Slot()
			.FillHeight(1.0f)
			[
				SNew(SBorder)
				.BorderImage(FAppStyle::GetBrush("WhiteBrush"))
				.BorderBackgroundColor(ViewportColor)
				.Padding(FMargin(16.0f))
				[
					SNew(SVerticalBox)
					+ SVerticalBox::Slot()
					.AutoHeight()
					[
						SNew(STextBlock)
						.Text(Viewport)
						.Font(FCoreStyle::GetDefaultFontStyle("Regular", 11))
						.ColorAndOpacity(ViewportTextColor)
					]
					+ SVerticalBox::Slot()
					.AutoHeight()
					.Padding(FMargin(0.0f, 8.0f, 0.0f, 0.0f))
					[
						SNew(STextBlock)
						.Visibility(Warning.IsEmpty() ? EVisibility::Collapsed : EVisibility::Visible)
						.Text(Warning)
						.Font(FCoreStyle::GetDefaultFontStyle("Bold", 11))
						.ColorAndOpacity(WarningColor)
					]
				]
			]
		];
	// Gives the window the work area's position and size; AutoCenter None leaves the placement to
	// this call.
	Window->ReshapeWindow(WorkArea);
	return Window;
	// clang-format on
}
