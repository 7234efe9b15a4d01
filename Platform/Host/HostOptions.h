#pragma once

#include <optional>
#include <string>
#include <vector>

// The command line of farlume-host.
struct FHostOptions
{
	// Empty: a copy of the demo project in a new temporary folder.
	std::string ProjectDir;
	// Empty: the simulated service shipped with the repository.
	std::vector<std::string> PythonPaths;
	std::string Culture = "en";
	int WorkAreaWidth = 1920;
	int WorkAreaHeight = 1040;
	// Empty: the project's own map; "none": no world.
	std::string WorldFile;
	bool bFarlumeMenu = false;
	std::vector<std::string> Commands;
	// Stand-in seconds to run; none: until interrupted.
	std::optional<double> Seconds;
	bool bVirtualTime = false;
	std::string ScreenshotDir;
	std::string DumpWidgetsFile;
	std::string LogFile;
	// The file the desktop's file dialog answers with; empty: the dialog is cancelled.
	std::string DialogFile;
	// Starting states of the simulated service (see `python3 -m farlume.scenarios`).
	std::vector<std::string> Scenarios;
	// Lock-step driving folder (see FFrameLoopSettings::ControlDir); implies virtual time.
	std::string ControlDir;
	bool bHelp = false;
};

// Reads the arguments; false with a message for the user on a bad command line.
bool ParseHostOptions(int ArgumentCount, char** Arguments, FHostOptions& OutOptions, std::string& OutError);
const char* HostUsage();
