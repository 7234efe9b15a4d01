#pragma once

#include "CoreMinimal.h"
#include "Textures/SlateIcon.h"
#include "ToolMenuMisc.h"
#include "ToolMenuOwner.h"

// One entry of a menu: a button that runs an action, or a sub-menu.
struct FToolMenuEntry
{
	FName Name;
	FToolMenuOwner Owner;
	EMultiBlockType Type = EMultiBlockType::None;
	EUserInterfaceActionType UserInterfaceActionType = EUserInterfaceActionType::Button;
	FName TutorialHighlightName;
	TAttribute<FText> Label;
	TAttribute<FText> ToolTip;
	TAttribute<FSlateIcon> Icon;
	TAttribute<FText> InputBindingLabel;
	FUIAction Action;
	// A sub-menu entry opens the menu "<parent menu>.<Name>".
	bool bIsSubMenu = false;

	static FToolMenuEntry InitMenuEntry(const FName InName, const TAttribute<FText>& InLabel, const TAttribute<FText>& InToolTip,
		const TAttribute<FSlateIcon>& InIcon, const FToolUIActionChoice& InAction,
		const EUserInterfaceActionType InUserInterfaceActionType = EUserInterfaceActionType::Button, const FName InTutorialHighlightName = NAME_None);
	static FToolMenuEntry InitSubMenu(const FName InName, const TAttribute<FText>& InLabel, const TAttribute<FText>& InToolTip);
};
