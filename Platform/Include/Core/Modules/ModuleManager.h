#pragma once

#include "CoreMinimal.h"
#include "Modules/ModuleInterface.h"
#include <functional>
#include <memory>

// Modules known by name (registered by IMPLEMENT_MODULE when their library is loaded),
// made and started on first load, shut down in reverse order of loading.
class FModuleManager
{
public:
	typedef std::function<IModuleInterface*()> FModuleFactory;

	static FModuleManager& Get();

	IModuleInterface* LoadModule(const FName& Name);
	IModuleInterface& LoadModuleChecked(const FName& Name);
	bool UnloadModule(const FName& Name);
	IModuleInterface* GetModule(const FName& Name) const;
	bool IsModuleLoaded(const FName& Name) const;
	bool ModuleExists(const TCHAR* Name) const;
	// Shuts down every loaded module, last loaded first.
	void UnloadModulesAtShutdown();

	template <typename ModuleType>
	static ModuleType* GetModulePtr(const FName& Name)
	{
		return static_cast<ModuleType*>(Get().GetModule(Name));
	}
	template <typename ModuleType>
	static ModuleType& GetModuleChecked(const FName& Name)
	{
		IModuleInterface* Module = Get().GetModule(Name);
		check(Module);
		return *static_cast<ModuleType*>(Module);
	}
	template <typename ModuleType>
	static ModuleType& LoadModuleChecked(const FName& Name)
	{
		return static_cast<ModuleType&>(Get().LoadModuleChecked(Name));
	}
	template <typename ModuleType>
	static ModuleType* LoadModulePtr(const FName& Name)
	{
		return static_cast<ModuleType*>(Get().LoadModule(Name));
	}

	// Stand-in: what IMPLEMENT_MODULE calls when the module's library is loaded.
	void RegisterModule(const FName& Name, FModuleFactory Factory);
	// Stand-in: forgets a registration (a test that wants a module to be missing).
	void UnregisterModule(const FName& Name);

private:
	struct FModuleEntry
	{
		FModuleFactory Factory;
		std::unique_ptr<IModuleInterface> Instance;
		int32 LoadOrder = 0;
	};
	TMap<FName, std::shared_ptr<FModuleEntry>> Modules;
	int32 NextLoadOrder = 0;
};

struct FModuleRegistrant
{
	FModuleRegistrant(const TCHAR* Name, FModuleManager::FModuleFactory Factory)
	{
		FModuleManager::Get().RegisterModule(FName(Name), std::move(Factory));
	}
};

#define IMPLEMENT_MODULE(ModuleImplClass, ModuleName) \
	static FModuleRegistrant ModuleRegistrant##ModuleName(TEXT(#ModuleName), [] { return static_cast<IModuleInterface*>(new ModuleImplClass()); });
