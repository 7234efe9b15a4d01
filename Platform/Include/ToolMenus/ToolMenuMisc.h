#pragma once

#include "CoreMinimal.h"
#include "Framework/Commands/UIAction.h"

// The kind of a generated menu.
enum class EMultiBoxType : uint8
{
	MenuBar,
	ToolBar,
	VerticalToolBar,
	SlimHorizontalToolBar,
	UniformToolBar,
	Menu,
	ButtonRow,
};

enum class EMultiBlockType : uint8
{
	None,
	ButtonRow,
	EditableText,
	Heading,
	MenuEntry,
	Separator,
	ToolBarButton,
	ToolBarComboButton,
	Widget,
};

// The action of an entry, from any of the forms callers give it.
struct FToolUIActionChoice
{
	FToolUIActionChoice() = default;
	FToolUIActionChoice(const FUIAction& InAction) : Action(InAction) {}
	FToolUIActionChoice(const FExecuteAction& InExecuteAction) : Action(InExecuteAction) {}

	const FUIAction* GetUIAction() const { return &Action; }

private:
	FUIAction Action;
};

struct FToolMenuContext
{
};
