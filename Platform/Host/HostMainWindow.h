#pragma once

#include "CoreMinimal.h"

#include <functional>

class SWindow;
class UWorld;

// The editor's menus as the host offers them: the main menu bar "LevelEditor.MainMenu" with
// File, Edit, Window and Help, and "Farlume" when asked for. Registered before the module's
// menu callbacks run, so that their extensions land in menus that exist.
void RegisterHostMenus(bool bFarlumeMenu, std::function<void()> OnExit);
// Lists the tabs registered so far in the Window menu, by their workspace groups.
void AddTabsToWindowMenu();

// The editor's main window: the menu bar over the level viewport, which tells which map is
// open and whether its lighting needs building. It covers the whole work area and is the tab
// manager's root window.
TSharedRef<SWindow> CreateHostMainWindow(const FString& Title, const UWorld* World);
