#include "Host.h"

#include "Engine/World.h"
#include "EngineUtils.h"
#include "HAL/IConsoleManager.h"
#include "HostEffects.h"
#include "HostFrameLoop.h"
#include "HostLog.h"
#include "HostMainWindow.h"
#include "HostOutput.h"
#include "HostProject.h"
#include "StandIn/Clock.h"
#include "StandIn/EditorStartup.h"
#include "StandIn/FileSystemPath.h"
#include "StandIn/WorldDescription.h"
#include "UObject/Package.h"
#include "Widgets/SWindow.h"

#include <cstdlib>
#include <filesystem>

namespace
{
	// Overload for command-line text and names, which are taken as UTF-8.
	FString ToEngine(const std::string& Utf8)
	{
		return FString(UTF8_TO_TCHAR(Utf8.c_str()));
	}

	// A path keeps its bytes, UTF-8 or not, through the editor to the file system.
	FString ToEngine(const std::filesystem::path& Path)
	{
		return FStandInFileSystem::ToText(Path);
	}

	// The editor world: the requested map description, the project's map, or none.
	UWorld* LoadEditorWorld(const FHostOptions& Options, const FHostProject& Project, FHostLog& Log, bool& bOutFailed)
	{
		// Both "no map" outcomes leave bOutFailed false, so only a map that fails to load makes
		// OpenMap report failure.
		bOutFailed = false;
		if (Options.WorldFile == "none")
		{
			Log.Line(TEXT("LogHost: Display: no map open"));
			return nullptr;
		}
		// An empty WorldFile means the project's own map; FindProjectMap can still return an empty
		// path, handled below.
		const std::filesystem::path File = Options.WorldFile.empty() ? FindProjectMap(Project) : std::filesystem::path(Options.WorldFile);
		if (File.empty())
		{
			Log.Line(TEXT("LogHost: Display: the project has no map; no map open"));
			return nullptr;
		}
		FString Error;
		UWorld* World = FStandInWorldDescription::LoadWorldFromFile(ToEngine(File), Error);
		if (World == nullptr)
		{
			Log.Line(TEXT("LogHost: Error: cannot load the map ") + ToEngine(File) + TEXT(": ") + Error);
			bOutFailed = true;
			return nullptr;
		}
		// The actor count is only reported in the log line.
		int32 Actors = 0;
		for (TActorIterator<AActor> It(World); It; ++It)
		{
			++Actors;
		}
		Log.Line(FString::Printf(TEXT("LogHost: Display: map %s open with %d actors"), *World->GetOutermost()->GetName(), Actors));
		return World;
	}

	// Each given folder is made absolute against the current directory at start-up; with none
	// given, the built-in folder is the only one.
	TArray<FString> PythonFolders(const FHostOptions& Options)
	{
		TArray<FString> Folders;
		for (const std::string& Folder : Options.PythonPaths)
		{
			Folders.Add(ToEngine(std::filesystem::absolute(Folder)));
		}
		if (Folders.IsEmpty())
		{
			Folders.Add(TEXT(FARLUME_HOST_PYTHON_DIR));
		}
		return Folders;
	}

	void RunConsoleCommands(const FHostOptions& Options, FHostLog& Log)
	{
		for (const std::string& Command : Options.Commands)
		{
			const FString Line = ToEngine(Command);
			Log.Line(TEXT("Cmd: ") + Line);
			// An unknown command is logged as a warning and the remaining commands still run.
			if (!IConsoleManager::Get().ProcessUserConsoleInput(*Line))
			{
				Log.Line(TEXT("LogHost: Warning: unknown command: ") + Line);
			}
		}
	}
}

int RunHost(const FHostOptions& Options, std::atomic<bool>& bStopRequested)
{
	FHostLog Log;
	// The log is not open yet, so this failure goes to stderr and gets its own exit code, 2.
	if (!Options.LogFile.empty() && !Log.OpenFile(Options.LogFile))
	{
		std::fprintf(stderr, "farlume-host: cannot write the log %s\n", Options.LogFile.c_str());
		return 2;
	}
	Log.CaptureEngineLog();

	FHostProject Project;
	std::string ProjectError;
	if (!PrepareHostProject(Options.ProjectDir, FARLUME_HOST_DEMO_PROJECT, Project, ProjectError))
	{
		Log.Line(TEXT("LogHost: Error: ") + ToEngine(ProjectError));
		return 1;
	}
	// The simulated service keeps its state in the project's Saved folder; Python reads its
	// environment when it starts, and takes a name that is not UTF-8 as the same bytes.
	setenv("FARLUME_SAVED_DIR", ((Project.Directory / "Saved").string() + "/").c_str(), 1);
	// Scenarios are joined with commas: "a" and "b" give "a,b".
	std::string Scenarios;
	for (const std::string& Scenario : Options.Scenarios)
	{
		Scenarios += (Scenarios.empty() ? "" : ",") + Scenario;
	}
	setenv("FARLUME_SCENARIO", Scenarios.c_str(), 1);
	Log.Line(TEXT("LogHost: Display: project ") + ToEngine(Project.Name) + TEXT(" in ") + ToEngine(Project.Directory));

	// With no dialog file, every file dialog answers as cancelled.
	FHostEffects Effects(Log, Options.DialogFile.empty() ? FString() : ToEngine(std::filesystem::absolute(Options.DialogFile)));
	FStandInEditorSettings Settings;
	Settings.ProjectDir = ToEngine(Project.Directory);
	Settings.Culture = ToEngine(Options.Culture);
	Settings.bRealTimeClock = !Options.bVirtualTime;
	Settings.Effects = &Effects;
	Settings.PythonFolders = PythonFolders(Options);
	// These callbacks capture locals by reference; the locals live until RunHost returns, after
	// Stop.
	Settings.OpenMap = [&Options, &Project, &Log](UWorld*& OutWorld) {
		bool bFailed = false;
		OutWorld = LoadEditorWorld(Options, Project, Log, bFailed);
		return !bFailed;
	};
	Settings.WorkAreaWidth = Options.WorkAreaWidth;
	Settings.WorkAreaHeight = Options.WorkAreaHeight;
	// The host's quit menu item sets the same flag that the frame loop and the caller watch.
	Settings.RegisterMenus = [&Options, &bStopRequested] {
		RegisterHostMenus(Options.bFarlumeMenu, [&bStopRequested] { bStopRequested.store(true); });
	};
	Settings.MakeMainWindow = [&Project] {
		AddTabsToWindowMenu();
		return CreateHostMainWindow(ToEngine(Project.Name) + TEXT(" - Unreal Editor"), FStandInEditorStartup::GetWorld());
	};
	Settings.Log = [&Log](const FString& Line) {
		Log.Line(Line);
	};
	// Stop runs even when Start fails, before returning 1.
	if (!FStandInEditorStartup::Start(Settings))
	{
		FStandInEditorStartup::Stop();
		return 1;
	}
	Log.Line(TEXT("LogHost: Display: editor ready"));

	RunConsoleCommands(Options, Log);

	FFrameLoopSettings Loop;
	Loop.bVirtualTime = Options.bVirtualTime;
	Loop.Seconds = Options.Seconds;
	// A failure to create the control folder is not checked here. After each driven step, the
	// widget trees are rewritten to fenetres.json in that folder.
	if (!Options.ControlDir.empty())
	{
		std::error_code Error;
		std::filesystem::create_directories(Options.ControlDir, Error);
		Loop.ControlDir = Options.ControlDir;
		const std::string Trees = (std::filesystem::path(Options.ControlDir) / "fenetres.json").string();
		Loop.AfterStep = [Trees, &Log] {
			WriteWidgetDump(Trees, Log);
		};
	}
	const long Frames = RunFrameLoop(Loop, bStopRequested);
	Log.Line(FString::Printf(TEXT("LogHost: Display: %ld frames in %.3f s of editor time"), Frames, FStandInClock::Seconds()));

	// Both outputs are attempted even if the first one fails; either failure gives exit code 1.
	int ExitCode = 0;
	if (!Options.ScreenshotDir.empty() && !WriteWindowScreenshots(Options.ScreenshotDir, Log))
	{
		ExitCode = 1;
	}
	if (!Options.DumpWidgetsFile.empty() && !WriteWidgetDump(Options.DumpWidgetsFile, Log))
	{
		ExitCode = 1;
	}

	// The outputs above are written while the editor is still running; Stop comes after them.
	FStandInEditorStartup::Stop();
	Log.Line(TEXT("LogHost: Display: editor closed"));
	Log.ReleaseEngineLog();
	return ExitCode;
}
