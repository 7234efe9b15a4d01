/*
 * Builds, once per module instance, a fixed tree of workspace menu groups and hands out its nodes
 * so that tabs can register under shared categories. The module's constructor makes one
 * FWorkspaceMenuStructure, and that constructor creates every group. After that the getters only
 * return stored nodes and never create anything. WorkspaceMenu::GetMenuStructure reaches the tree
 * through the module manager, which loads the module on first use.
 */
#include "WorkspaceMenuStructureModule.h"

#include "Modules/ModuleManager.h"

// The engine's structure, with the groups that the editor's own tabs use.
class FWorkspaceMenuStructure : public IWorkspaceMenuStructure
{
public:
	FWorkspaceMenuStructure()
		: Root(FWorkspaceItem::NewGroup(FText::FromString(TEXT("Window")))), ToolsRoot(FWorkspaceItem::NewGroup(FText::FromString(TEXT("Tools"))))
	{
		// There are two roots. Level Editor, with its Viewports, Details and Modes groups, hangs
		// under Window, while Tools, Developer Tools and Automation hang under Tools.
		LevelEditor = Root->AddGroup(FText::FromString(TEXT("Level Editor")));
		Viewports = LevelEditor->AddGroup(FText::FromString(TEXT("Viewports")));
		Details = LevelEditor->AddGroup(FText::FromString(TEXT("Details")));
		Modes = LevelEditor->AddGroup(FText::FromString(TEXT("Modes")));
		Tools = ToolsRoot->AddGroup(FText::FromString(TEXT("Tools")));
		// Developer Tools has no getter of its own; it is reached only as the parent of Debug, Log
		// and Miscellaneous.
		TSharedRef<FWorkspaceItem> Developer = ToolsRoot->AddGroup(FText::FromString(TEXT("Developer Tools")));
		Debug = Developer->AddGroup(FText::FromString(TEXT("Debug")));
		Log = Developer->AddGroup(FText::FromString(TEXT("Log")));
		Misc = Developer->AddGroup(FText::FromString(TEXT("Miscellaneous")));
		Automation = ToolsRoot->AddGroup(FText::FromString(TEXT("Automation")));
		// Edit is a third root of its own and is attached to neither Window nor Tools.
		EditOptions = FWorkspaceItem::NewGroup(FText::FromString(TEXT("Edit")));
	}

	TSharedRef<FWorkspaceItem> GetStructureRoot() const override { return Root; }
	TSharedRef<FWorkspaceItem> GetToolsStructureRoot() const override { return ToolsRoot; }
	// The constructor fills every one of these shared pointers, so converting them to references
	// in the getters never meets a null.
	TSharedRef<FWorkspaceItem> GetLevelEditorCategory() const override { return LevelEditor.ToSharedRef(); }
	TSharedRef<FWorkspaceItem> GetLevelEditorViewportsCategory() const override { return Viewports.ToSharedRef(); }
	TSharedRef<FWorkspaceItem> GetLevelEditorDetailsCategory() const override { return Details.ToSharedRef(); }
	TSharedRef<FWorkspaceItem> GetLevelEditorModesCategory() const override { return Modes.ToSharedRef(); }
	TSharedRef<FWorkspaceItem> GetToolsCategory() const override { return Tools.ToSharedRef(); }
	TSharedRef<FWorkspaceItem> GetDeveloperToolsDebugCategory() const override { return Debug.ToSharedRef(); }
	TSharedRef<FWorkspaceItem> GetDeveloperToolsLogCategory() const override { return Log.ToSharedRef(); }
	TSharedRef<FWorkspaceItem> GetDeveloperToolsMiscCategory() const override { return Misc.ToSharedRef(); }
	TSharedRef<FWorkspaceItem> GetAutomationToolsCategory() const override { return Automation.ToSharedRef(); }
	TSharedRef<FWorkspaceItem> GetEditOptions() const override { return EditOptions.ToSharedRef(); }

private:
	TSharedRef<FWorkspaceItem> Root;
	TSharedRef<FWorkspaceItem> ToolsRoot;
	TSharedPtr<FWorkspaceItem> LevelEditor, Viewports, Details, Modes, Tools, Debug, Log, Misc, Automation, EditOptions;
};

FWorkspaceMenuStructureModule::FWorkspaceMenuStructureModule()
	: WorkspaceMenuStructure(MakeShared<FWorkspaceMenuStructure>())
{
}

FWorkspaceMenuStructureModule::~FWorkspaceMenuStructureModule() = default;

const IWorkspaceMenuStructure& FWorkspaceMenuStructureModule::GetWorkspaceMenuStructure() const
{
	return *WorkspaceMenuStructure;
}

FWorkspaceMenuStructureModule& WorkspaceMenu::GetModule()
{
	// LoadModuleChecked loads the module on the first call and asserts if it cannot.
	return FModuleManager::LoadModuleChecked<FWorkspaceMenuStructureModule>(TEXT("WorkspaceMenuStructure"));
}

const IWorkspaceMenuStructure& WorkspaceMenu::GetMenuStructure()
{
	return GetModule().GetWorkspaceMenuStructure();
}

IMPLEMENT_MODULE(FWorkspaceMenuStructureModule, WorkspaceMenuStructure)
