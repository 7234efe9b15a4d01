#pragma once

#include "CoreMinimal.h"
#include "Modules/ModuleInterface.h"
#include "WorkspaceMenuStructure.h"

// The engine module "WorkspaceMenuStructure": the structure of the workspace menu, in whose
// groups tab spawners place themselves.
class FWorkspaceMenuStructureModule : public IModuleInterface
{
public:
	FWorkspaceMenuStructureModule();
	virtual ~FWorkspaceMenuStructureModule();

	virtual const IWorkspaceMenuStructure& GetWorkspaceMenuStructure() const;

protected:
	TSharedPtr<class FWorkspaceMenuStructure> WorkspaceMenuStructure;
};

namespace WorkspaceMenu
{
	// The module, loaded when needed.
	FWorkspaceMenuStructureModule& GetModule();
	const IWorkspaceMenuStructure& GetMenuStructure();
}
