#pragma once

#include "CoreMinimal.h"

#include <functional>

class IStandInHostEffects;
class SWindow;
class UWorld;

// What differs between the programs that start the stand-in editor (the host, the module's
// tests, the benchmarks). Everything else they share, in the editor's own order.
struct FStandInEditorSettings
{
	// The project folder, already made (with its Saved folder when the program needs one).
	FString ProjectDir;
	FString Culture = TEXT("en");
	// The host follows the wall clock; tests and benchmarks move the clock by hand.
	bool bRealTimeClock = false;
	// The outside effects' receiver for the editor's lifetime; null leaves the current one.
	IStandInHostEffects* Effects = nullptr;
	// Folders in front of the standard library on the editor's Python path.
	TArray<FString> PythonFolders;
	// Run once Python runs, before any module that may call it (a program's own back end).
	// False stops the start-up.
	std::function<bool()> OnPythonStarted;
	// The editor's open map, once the editor object exists; null for none. False stops the start-up.
	std::function<bool(UWorld*& OutWorld)> OpenMap;
	// The primary display's work area; the display is 40 units taller (the task bar).
	int32 WorkAreaWidth = 1920;
	int32 WorkAreaHeight = 1040;
	// The editor's own menus, registered after the engine's modules and before the plug-in's.
	std::function<void()> RegisterMenus;
	// The editor's main window, made once the plug-in's module has started; by default an
	// empty 1600 x 960 window titled "Unreal Editor".
	std::function<TSharedRef<SWindow>()> MakeMainWindow;
	// When set, a missing Python or plug-in module stops the start-up instead of being reported.
	bool bRequirePython = false;
	bool bRequireModule = false;
	// Receives the start-up's reports, one log line each.
	std::function<void(const FString& Line)> Log;
};

// The stand-in editor's one start-up and shut-down, for every program that runs it: project
// folder, culture, clock, effects, Python, the editor object and its map, the desktop, the
// widget application, the engine's modules, the editor's menus, the plug-in's module, the main
// window (the tab manager's root window), then the menus' start-up callbacks and the
// registrations delayed to the end of the engine's start.
namespace FStandInEditorStartup
{
	// False when a step stopped the start-up; Stop still undoes what was done.
	bool Start(const FStandInEditorSettings& Settings);
	// The plug-in's module first (it unregisters while Slate and the menus still run), then the
	// windows and Slate, then the map and the editor object.
	void Stop();

	TSharedPtr<SWindow> GetMainWindow();
	UWorld* GetWorld();
}
