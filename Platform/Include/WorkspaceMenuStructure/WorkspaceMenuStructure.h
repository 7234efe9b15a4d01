/*
 * Declares the read-only interface through which code finds the nodes of the editor's window menu:
 * one root for the whole structure, a separate root for tools, and fixed categories under them.
 * Each node is returned as a shared reference to an FWorkspaceItem that tab spawners can attach
 * themselves to, so an implementation can never hand back null.
 */
#pragma once

#include "CoreMinimal.h"
#include "Framework/Docking/WorkspaceItem.h"

// The categories of the editor's window menu, under which tabs are listed.
class IWorkspaceMenuStructure
{
public:
	virtual ~IWorkspaceMenuStructure() = default;

	virtual TSharedRef<FWorkspaceItem> GetStructureRoot() const = 0;
	virtual TSharedRef<FWorkspaceItem> GetToolsStructureRoot() const = 0;
	virtual TSharedRef<FWorkspaceItem> GetLevelEditorCategory() const = 0;
	virtual TSharedRef<FWorkspaceItem> GetLevelEditorViewportsCategory() const = 0;
	virtual TSharedRef<FWorkspaceItem> GetLevelEditorDetailsCategory() const = 0;
	virtual TSharedRef<FWorkspaceItem> GetLevelEditorModesCategory() const = 0;
	virtual TSharedRef<FWorkspaceItem> GetToolsCategory() const = 0;
	virtual TSharedRef<FWorkspaceItem> GetDeveloperToolsDebugCategory() const = 0;
	virtual TSharedRef<FWorkspaceItem> GetDeveloperToolsLogCategory() const = 0;
	virtual TSharedRef<FWorkspaceItem> GetDeveloperToolsMiscCategory() const = 0;
	virtual TSharedRef<FWorkspaceItem> GetAutomationToolsCategory() const = 0;
	virtual TSharedRef<FWorkspaceItem> GetEditOptions() const = 0;
};
