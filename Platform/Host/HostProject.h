#pragma once

#include <filesystem>
#include <string>

// The project folder the editor works in, with its Saved folder.
struct FHostProject
{
	std::filesystem::path Directory;
	// The project's name: its .uproject file's name, else its folder's.
	std::string Name;
};

// Uses the requested folder (a missing or empty one receives a copy of the demo project) or,
// when none is requested, a copy of the demo project in a new temporary folder. Makes the
// Saved folder. False with the reason when the folder cannot be made.
bool PrepareHostProject(const std::string& RequestedDirectory, const std::filesystem::path& DemoProject, FHostProject& OutProject, std::string& OutError);

// The project's map description: the first Content/Maps/*.map.json by name; empty when none.
std::filesystem::path FindProjectMap(const FHostProject& Project);
