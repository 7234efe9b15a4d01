/*
 * Chooses and prepares the project folder. PrepareHostProject makes a new temporary folder or
 * turns the requested path into an absolute one, then copies the demo project into it when it is
 * missing or empty. It also makes Saved and names the project, and FindProjectMap picks the map
 * description inside it.
 */
#include "HostProject.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace
{
	bool IsMissingOrEmpty(const fs::path& Directory)
	{
		std::error_code Error;
		// Error codes are ignored, so a path whose existence cannot be read counts as missing.
		return !fs::exists(Directory, Error) || (fs::is_directory(Directory, Error) && fs::is_empty(Directory, Error));
	}

	std::string ProjectName(const fs::path& Directory)
	{
		std::error_code Error;
		for (const fs::directory_entry& Entry : fs::directory_iterator(Directory, Error))
		{
			if (Entry.path().extension() == ".uproject")
			{
				return Entry.path().stem().string();
			}
		}
		// With no .uproject file or an unreadable folder, the folder's own name is used; when
		// there are several, the first one the iterator yields wins, in no set order.
		return Directory.filename().string();
	}
}

bool PrepareHostProject(const std::string& RequestedDirectory, const fs::path& DemoProject, FHostProject& OutProject, std::string& OutError)
{
	std::error_code Error;
	fs::path Directory;
	if (RequestedDirectory.empty())
	{
		const char* Temporary = std::getenv("TMPDIR");
		std::string Template = (fs::path(Temporary && *Temporary ? Temporary : "/tmp") / "farlume-host-XXXXXX").string();
		std::vector<char> Buffer(Template.begin(), Template.end());
		Buffer.push_back(0);
		// mkdtemp fills in the trailing XXXXXX in place and creates the folder; the project then
		// goes into a subfolder named after the demo folder.
		if (mkdtemp(Buffer.data()) == nullptr)
		{
			OutError = "cannot make a temporary folder for the project";
			return false;
		}
		Directory = fs::path(Buffer.data()) / DemoProject.filename();
	}
	else
	{
		Directory = fs::absolute(RequestedDirectory, Error).lexically_normal();
		if (Error)
		{
			OutError = "cannot use the project folder " + RequestedDirectory;
			return false;
		}
	}

	if (IsMissingOrEmpty(Directory))
	{
		fs::create_directories(Directory, Error);
		fs::copy(DemoProject, Directory, fs::copy_options::recursive, Error);
		if (Error)
		{
			OutError = "cannot copy the demo project to " + Directory.string() + ": " + Error.message();
			return false;
		}
	}
	else if (!fs::is_directory(Directory, Error))
	{
		OutError = "the project path is not a folder: " + Directory.string();
		return false;
	}

	fs::create_directories(Directory / "Saved", Error);
	if (Error)
	{
		OutError = "cannot make the Saved folder in " + Directory.string();
		return false;
	}
	OutProject.Directory = Directory;
	OutProject.Name = ProjectName(Directory);
	return true;
}

fs::path FindProjectMap(const FHostProject& Project)
{
	std::vector<fs::path> Maps;
	std::error_code Error;
	for (const fs::directory_entry& Entry : fs::directory_iterator(Project.Directory / "Content" / "Maps", Error))
	{
		const std::string Name = Entry.path().filename().string();
		// Requiring more than 9 characters excludes a file named just ".map.json"; sorting makes
		// the pick independent of directory order.
		if (Entry.is_regular_file() && Name.size() > 9 && Name.ends_with(".map.json"))
		{
			Maps.push_back(Entry.path());
		}
	}
	std::sort(Maps.begin(), Maps.end());
	return Maps.empty() ? fs::path() : Maps.front();
}
