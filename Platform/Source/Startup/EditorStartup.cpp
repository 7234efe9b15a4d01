/*
 * Starts and stops an in-process editor for a host program. Start applies the settings in a fixed
 * order: project folder, culture, clock, effects, Python, editor, map, desktop size, Slate, engine
 * modules, menus, plug-in module and main window. It returns false at the first required step that
 * fails. Everything it sets up goes into one static record, and Stop uses that record's flags and
 * pointers to undo only what was reached, so Stop also cleans up after a Start that stopped
 * partway. GetMainWindow and GetWorld read the same record.
 */
#include "StandIn/EditorStartup.h"

#include "Engine/World.h"
#include "Framework/Application/SlateApplication.h"
#include "Framework/Docking/TabManager.h"
#include "Framework/Notifications/NotificationManager.h"
#include "IPythonScriptPlugin.h"
#include "Internationalization/Internationalization.h"
#include "Misc/DelayedAutoRegister.h"
#include "Modules/ModuleManager.h"
#include "StandIn/Clock.h"
#include "StandIn/Editor.h"
#include "StandIn/HostEffects.h"
#include "StandIn/Project.h"
#include "StandIn/Python.h"
#include "StandIn/SlateDesktop.h"
#include "ToolMenus.h"
#include "Widgets/SWindow.h"

namespace
{
	const TCHAR* const PluginModule = TEXT("FarlumeEditor");

	// The flags record how far Start got, so Stop undoes only those steps.
	struct FRunningEditor
	{
		bool bEffectsSet = false;
		bool bEditorStarted = false;
		UWorld* World = nullptr;
		TSharedPtr<SWindow> MainWindow;
	};

	FRunningEditor& Running()
	{
		// A function-local static: every call shares one record, created on first use.
		static FRunningEditor Editor;
		return Editor;
	}

	// The log callback is optional; lines are dropped when it is unset.
	void Report(const FStandInEditorSettings& Settings, const FString& Line)
	{
		if (Settings.Log)
		{
			Settings.Log(Line);
		}
	}

	bool StartPython(const FStandInEditorSettings& Settings)
	{
		FStandInPython::SetPathFolders(Settings.PythonFolders);
		FModuleManager::Get().LoadModule(TEXT("PythonScriptPlugin"));
		// A missing plug-in or an unavailable interpreter is only a warning, and it fails startup
		// only when bRequirePython is set.
		if (IPythonScriptPlugin::Get() == nullptr || !IPythonScriptPlugin::Get()->IsPythonAvailable())
		{
			Report(Settings, TEXT("LogHost: Warning: the editor's Python is not available"));
			return !Settings.bRequirePython;
		}
		// Without an OnPythonStarted callback this counts as success; otherwise the callback's
		// result decides.
		return !Settings.OnPythonStarted || Settings.OnPythonStarted();
	}

	bool StartPluginModule(const FStandInEditorSettings& Settings)
	{
		if (!FModuleManager::Get().ModuleExists(PluginModule))
		{
			Report(Settings, TEXT("LogHost: Warning: this build has no FarlumeEditor module"));
			// An absent module and a module that fails to load both fail startup only when
			// bRequireModule is set; a load failure logs nothing.
			return !Settings.bRequireModule;
		}
		if (FModuleManager::Get().LoadModule(PluginModule) == nullptr)
		{
			return !Settings.bRequireModule;
		}
		Report(Settings, TEXT("LogHost: Display: module FarlumeEditor started"));
		return true;
	}

	TSharedRef<SWindow> MakeMainWindow(const FStandInEditorSettings& Settings)
	{
		if (Settings.MakeMainWindow)
		{
			return Settings.MakeMainWindow();
		}
		// Used only when the settings supply no window factory.
		return SNew(SWindow)
			.Title(FText::FromString(TEXT("Unreal Editor")))
			.ClientSize(FVector2D(1600.0, 960.0));
	}
}

bool FStandInEditorStartup::Start(const FStandInEditorSettings& Settings)
{
	FRunningEditor& Editor = Running();
	FStandInProject::SetProjectDir(Settings.ProjectDir);
	// An unknown culture is reported but does not stop startup.
	if (!FInternationalization::Get().SetCurrentCulture(Settings.Culture))
	{
		Report(Settings, TEXT("LogHost: Warning: unknown culture ") + Settings.Culture + TEXT("; the editor keeps its own"));
	}
	FStandInClock::SetRealTime(Settings.bRealTimeClock);
	if (Settings.Effects != nullptr)
	{
		FStandInHostEffects::Set(Settings.Effects);
		Editor.bEffectsSet = true;
	}

	// An early return leaves the effects installed; Stop removes them because bEffectsSet is
	// already true.
	if (!StartPython(Settings))
	{
		return false;
	}

	FStandInEditor::Start();
	Editor.bEditorStarted = true;
	// OpenMap is optional. The record's world slot is passed to it and then handed to the editor,
	// and Stop destroys that world when it is not null.
	if (Settings.OpenMap && !Settings.OpenMap(Editor.World))
	{
		return false;
	}
	FStandInEditor::SetEditorWorld(Editor.World);

	FStandInDesktop::SetPrimaryWorkArea(FPlatformRect(0, 0, Settings.WorkAreaWidth, Settings.WorkAreaHeight));
	// For example, a 1920×1040 work area gives a 1920×1080 display size.
	FStandInDesktop::SetPrimaryDisplaySize(Settings.WorkAreaWidth, Settings.WorkAreaHeight + 40);
	FSlateApplication::Create();

	// The engine's modules first, then the plug-in's: shut-down goes the other way round.
	for (const TCHAR* Module : {TEXT("ToolMenus"), TEXT("WorkspaceMenuStructure"), TEXT("DesktopPlatform"), TEXT("ImageWrapper")})
	{
		FModuleManager::Get().LoadModule(Module);
	}
	// Menus are registered after ToolMenus has loaded and before the plug-in module starts.
	if (Settings.RegisterMenus)
	{
		Settings.RegisterMenus();
	}
	if (!StartPluginModule(Settings))
	{
		return false;
	}

	Editor.MainWindow = MakeMainWindow(Settings);
	FSlateApplication::Get().AddWindow(Editor.MainWindow.ToSharedRef());
	FGlobalTabmanager::Get()->SetRootWindow(Editor.MainWindow.ToSharedRef());
	// The editor announces that its menus can be extended once its modules are up.
	UToolMenus::StandInRunStartupCallbacks();
	// Delayed registrations run last, after the main window exists.
	FDelayedAutoRegisterHelper::RunAndClearDelayedAutoRegisterDelegates(EDelayedRegisterRunPhase::EndOfEngineInit);
	return true;
}

void FStandInEditorStartup::Stop()
{
	FRunningEditor& Editor = Running();
	// Modules are unloaded before Slate shuts down.
	FModuleManager::Get().UnloadModulesAtShutdown();
	// Notification and tab state are reset only while Slate exists.
	if (FSlateApplication::IsInitialized())
	{
		FSlateNotificationManager::Get().StandInReset();
		FGlobalTabmanager::Get()->StandInReset();
	}
	FSlateApplication::Shutdown();
	Editor.MainWindow.Reset();
	if (Editor.World != nullptr)
	{
		Editor.World->DestroyWorld(false);
		Editor.World = nullptr;
	}
	if (Editor.bEditorStarted)
	{
		FStandInEditor::Stop();
		Editor.bEditorStarted = false;
	}
	if (Editor.bEffectsSet)
	{
		FStandInHostEffects::Set(nullptr);
		Editor.bEffectsSet = false;
	}
}

TSharedPtr<SWindow> FStandInEditorStartup::GetMainWindow()
{
	return Running().MainWindow;
}

UWorld* FStandInEditorStartup::GetWorld()
{
	return Running().World;
}
