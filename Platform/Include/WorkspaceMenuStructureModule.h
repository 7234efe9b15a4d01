/*
 * Declares the module interface that owns the workspace menu structure, and an inline helper that
 * reaches that structure through the module manager.
 */
#pragma once

#include "CoreMinimal.h"
#include "Modules/ModuleInterface.h"
#include "Modules/ModuleManager.h"
#include "WorkspaceMenuStructure.h"

// The engine module "WorkspaceMenuStructure".
class IWorkspaceMenuStructureModule : public IModuleInterface
{
public:
	virtual const IWorkspaceMenuStructure& GetWorkspaceMenuStructure() const = 0;
};

namespace WorkspaceMenu
{
	inline const IWorkspaceMenuStructure& GetMenuStructure()
	{
		// The module is looked up by its registered name, started on first request and reused
		// afterwards.
		return FModuleManager::LoadModuleChecked<IWorkspaceMenuStructureModule>(TEXT("WorkspaceMenuStructure")).GetWorkspaceMenuStructure();
	}
}
