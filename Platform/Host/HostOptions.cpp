/*
 * Turns the command line into FHostOptions. ParseHostOptions walks the arguments once, accepts
 * both "--name value" and "--name=value", and stops with a message at the first bad one. ParseSize
 * and ParseSeconds check the numeric values, and HostUsage is the text printed for --help or after
 * an error.
 */
#include "HostOptions.h"

#include <cstdlib>
#include <cstring>

namespace
{
	// Accepts WIDTHxHEIGHT where the width ends exactly at the first "x", nothing follows the
	// height, and each side is within 200..16384. For example, "1920x1040" gives 1920 and 1040,
	// "1920x1040px" fails on trailing text, and "100x800" fails on range; the outputs are written
	// only on success.
	bool ParseSize(const std::string& Text, int& OutWidth, int& OutHeight)
	{
		const std::size_t Cross = Text.find('x');
		if (Cross == std::string::npos)
		{
			return false;
		}
		char* End = nullptr;
		const long Width = std::strtol(Text.c_str(), &End, 10);
		if (End != Text.c_str() + Cross)
		{
			return false;
		}
		const long Height = std::strtol(Text.c_str() + Cross + 1, &End, 10);
		if (*End != 0 || Width < 200 || Height < 200 || Width > 16384 || Height > 16384)
		{
			return false;
		}
		OutWidth = static_cast<int>(Width);
		OutHeight = static_cast<int>(Height);
		return true;
	}

	bool ParseSeconds(const std::string& Text, double& OutSeconds)
	{
		char* End = nullptr;
		const double Value = std::strtod(Text.c_str(), &End);
		// The check !(Value >= 0.0) also rejects NaN, which fails every comparison. The empty
		// check is needed because strtod stops at the end of an empty text and returns 0 as if
		// valid. "2.5" passes, while "2.5s" and "-1" fail.
		if (Text.empty() || *End != 0 || !(Value >= 0.0) || Value > 1e7)
		{
			return false;
		}
		OutSeconds = Value;
		return true;
	}
}

const char* HostUsage()
{
	return "usage: farlume-host [options]\n"
		   "  --project DIR          the project folder (a copy of the demo project when DIR is missing or empty;\n"
		   "                         default: a copy in a new temporary folder)\n"
		   "  --python-path DIR      a folder for the editor's Python (repeatable; default: the simulated service)\n"
		   "  --culture CODE         the editor's culture (default: en)\n"
		   "  --work-area WxH        the desktop's work area in screen units (default: 1920x1040)\n"
		   "  --world FILE|none      the editor world from a JSON map description (default: the project's map)\n"
		   "  --farlume-menu         the main menu bar has the menu LevelEditor.MainMenu.Farlume\n"
		   "  --exec COMMAND         a console command to run after start-up (repeatable)\n"
		   "  --seconds S            run S seconds of editor time, then exit (default: until interrupted)\n"
		   "  --virtual-time         advance the clock frame by frame without waiting\n"
		   "  --screenshots DIR      on exit, write one PNG per visible window\n"
		   "  --dump-widgets FILE    on exit, write the visible windows' widget trees as JSON\n"
		   "  --log FILE             write the editor's log and outside effects to FILE\n"
		   "  --dialog-file FILE     the file the desktop's file dialog returns (default: cancelled)\n"
		   "  --scenario NAME        a starting state of the simulated service (repeatable;\n"
		   "                         list them with: python3 -m farlume.scenarios)\n"
		   "  --control DIR          virtual time moved only on a driver's request in DIR, with the widget trees\n"
		   "                         written there after each request (for tours and end-to-end tests)\n"
		   "  --help                 this text\n";
}

bool ParseHostOptions(int ArgumentCount, char** Arguments, FHostOptions& OutOptions, std::string& OutError)
{
	for (int Index = 1; Index < ArgumentCount; ++Index)
	{
		std::string Name = Arguments[Index];
		// Only arguments starting with "--" are split at their first "=": "--seconds=5" gives the
		// name "--seconds" and the inline value "5", and any later "=" stays in the value.
		std::optional<std::string> Inline;
		const std::size_t Equals = Name.find('=');
		if (Name.rfind("--", 0) == 0 && Equals != std::string::npos)
		{
			Inline = Name.substr(Equals + 1);
			Name = Name.substr(0, Equals);
		}
		// Value takes the inline value when there is one; otherwise it consumes the next argument
		// by advancing Index, so the loop skips it. Flag refuses an inline value.
		auto Value = [&](std::string& Out) -> bool {
			if (Inline)
			{
				Out = *Inline;
				return true;
			}
			if (Index + 1 >= ArgumentCount)
			{
				OutError = Name + " needs a value";
				return false;
			}
			Out = Arguments[++Index];
			return true;
		};
		auto Flag = [&]() -> bool {
			if (Inline)
			{
				OutError = Name + " takes no value";
				return false;
			}
			return true;
		};

		std::string Text;
		// --help only sets bHelp, and parsing continues, so a bad argument after it still fails.
		if (Name == "--help" || Name == "-h")
		{
			OutOptions.bHelp = true;
		}
		else if (Name == "--project")
		{
			// Single-valued options keep their last occurrence, so "--culture fr --culture de"
			// leaves "de"; the list options append instead.
			if (!Value(OutOptions.ProjectDir))
			{
				return false;
			}
		}
		else if (Name == "--python-path")
		{
			if (!Value(Text))
			{
				return false;
			}
			OutOptions.PythonPaths.push_back(Text);
		}
		else if (Name == "--culture")
		{
			if (!Value(OutOptions.Culture))
			{
				return false;
			}
		}
		else if (Name == "--work-area")
		{
			if (!Value(Text))
			{
				return false;
			}
			if (!ParseSize(Text, OutOptions.WorkAreaWidth, OutOptions.WorkAreaHeight))
			{
				OutError = "--work-area wants WIDTHxHEIGHT, each from 200 to 16384, such as 1920x1040";
				return false;
			}
		}
		else if (Name == "--world")
		{
			if (!Value(OutOptions.WorldFile))
			{
				return false;
			}
		}
		else if (Name == "--farlume-menu")
		{
			if (!Flag())
			{
				return false;
			}
			OutOptions.bFarlumeMenu = true;
		}
		else if (Name == "--exec")
		{
			if (!Value(Text))
			{
				return false;
			}
			OutOptions.Commands.push_back(Text);
		}
		else if (Name == "--seconds")
		{
			double Seconds = 0.0;
			if (!Value(Text))
			{
				return false;
			}
			if (!ParseSeconds(Text, Seconds))
			{
				OutError = "--seconds wants a number of seconds from 0";
				return false;
			}
			OutOptions.Seconds = Seconds;
		}
		else if (Name == "--virtual-time")
		{
			if (!Flag())
			{
				return false;
			}
			OutOptions.bVirtualTime = true;
		}
		else if (Name == "--screenshots")
		{
			if (!Value(OutOptions.ScreenshotDir))
			{
				return false;
			}
		}
		else if (Name == "--dump-widgets")
		{
			if (!Value(OutOptions.DumpWidgetsFile))
			{
				return false;
			}
		}
		else if (Name == "--log")
		{
			if (!Value(OutOptions.LogFile))
			{
				return false;
			}
		}
		else if (Name == "--dialog-file")
		{
			if (!Value(OutOptions.DialogFile))
			{
				return false;
			}
		}
		else if (Name == "--scenario")
		{
			if (!Value(Text))
			{
				return false;
			}
			// Commas are refused so that each --scenario carries one name; several are given by
			// repeating the option.
			if (Text.empty() || Text.find(',') != std::string::npos)
			{
				OutError = "--scenario wants one name";
				return false;
			}
			OutOptions.Scenarios.push_back(Text);
		}
		else if (Name == "--control")
		{
			if (!Value(OutOptions.ControlDir))
			{
				return false;
			}
			// Virtual time is switched on whatever the order of --control and --virtual-time.
			OutOptions.bVirtualTime = true;
		}
		else
		{
			OutError = "unknown option " + Name;
			return false;
		}
	}
	return true;
}
