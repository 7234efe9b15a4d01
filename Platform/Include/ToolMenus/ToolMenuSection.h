#pragma once

#include "CoreMinimal.h"
#include "ToolMenuEntry.h"

// A named group of entries in a menu, with an optional heading.
struct FToolMenuSection
{
	FName Name;
	TAttribute<FText> Label;
	FToolMenuOwner Owner;
	TArray<FToolMenuEntry> Blocks;

	// Adds the entry, or replaces an entry of the same name.
	FToolMenuEntry& AddEntry(const FToolMenuEntry& Entry);
	FToolMenuEntry& AddMenuEntry(const FName InName, const TAttribute<FText>& InLabel, const TAttribute<FText>& InToolTip,
		const TAttribute<FSlateIcon>& InIcon, const FToolUIActionChoice& InAction,
		const EUserInterfaceActionType UserInterfaceActionType = EUserInterfaceActionType::Button,
		const FName InTutorialHighlightName = NAME_None, const TAttribute<FText>& InInputBindingLabelOverride = TAttribute<FText>());
	FToolMenuEntry& AddSubMenu(const FName InName, const TAttribute<FText>& InLabel, const TAttribute<FText>& InToolTip);
	FToolMenuEntry* FindEntry(const FName InName);
};
