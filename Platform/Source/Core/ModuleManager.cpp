/*
 * Keeps a table from module name to a factory and, once loaded, its live instance. Loading creates
 * the instance on first request, numbers it in load order and starts it. Unloading shuts it down
 * but keeps the registration, and shutdown unloads every loaded module in reverse load order.
 */
#include "Modules/ModuleManager.h"

#include <algorithm>
#include <vector>

FModuleManager& FModuleManager::Get()
{
	static FModuleManager Manager;
	return Manager;
}

void FModuleManager::RegisterModule(const FName& Name, FModuleFactory Factory)
{
	auto Entry = std::make_shared<FModuleEntry>();
	Entry->Factory = std::move(Factory);
	Modules.Add(Name, Entry);
}

void FModuleManager::UnregisterModule(const FName& Name)
{
	UnloadModule(Name);
	Modules.Remove(Name);
}

IModuleInterface* FModuleManager::LoadModule(const FName& Name)
{
	std::shared_ptr<FModuleEntry>* Found = Modules.Find(Name);
	if (!Found)
	{
		return nullptr;
	}
	FModuleEntry& Entry = **Found;
	if (!Entry.Instance)
	{
		// The instance is stored before StartupModule runs, so a nested request for the same
		// module returns it instead of creating a second one. A module loaded from inside
		// another's startup gets the later number.
		Entry.Instance.reset(Entry.Factory());
		Entry.LoadOrder = ++NextLoadOrder;
		Entry.Instance->StartupModule();
	}
	return Entry.Instance.get();
}

IModuleInterface& FModuleManager::LoadModuleChecked(const FName& Name)
{
	IModuleInterface* Module = LoadModule(Name);
	check(Module);
	return *Module;
}

bool FModuleManager::UnloadModule(const FName& Name)
{
	std::shared_ptr<FModuleEntry>* Found = Modules.Find(Name);
	if (!Found || !(*Found)->Instance)
	{
		return false;
	}
	// Keep the entry alive while its module shuts down: shutting down may unload others.
	std::shared_ptr<FModuleEntry> Entry = *Found;
	Entry->Instance->ShutdownModule();
	Entry->Instance.reset();
	return true;
}

IModuleInterface* FModuleManager::GetModule(const FName& Name) const
{
	const std::shared_ptr<FModuleEntry>* Found = Modules.Find(Name);
	return Found ? (*Found)->Instance.get() : nullptr;
}

bool FModuleManager::IsModuleLoaded(const FName& Name) const
{
	return GetModule(Name) != nullptr;
}

bool FModuleManager::ModuleExists(const TCHAR* Name) const
{
	return Modules.Contains(FName(Name));
}

void FModuleManager::UnloadModulesAtShutdown()
{
	// Names are collected first because unloading one module may unload others while the map would
	// still be walked.
	std::vector<std::pair<int32, FName>> Loaded;
	for (const auto& Pair : Modules)
	{
		if (Pair.Value->Instance)
		{
			Loaded.emplace_back(Pair.Value->LoadOrder, Pair.Key);
		}
	}
	std::sort(Loaded.begin(), Loaded.end(), [](const auto& A, const auto& B) { return A.first > B.first; });
	for (const auto& Module : Loaded)
	{
		UnloadModule(Module.second);
	}
}
