#pragma once

#include "CoreMinimal.h"
#include "ToolMenuSection.h"
#include "UObject/Object.h"

// A menu known to ToolMenus by its name: registered by whoever shows it, extended by anyone.
// An extension of a menu nobody registered is kept but shown nowhere.
class UToolMenu : public UObject
{
public:
	FName MenuName;
	FName MenuParent;
	EMultiBoxType MenuType = EMultiBoxType::Menu;
	TArray<FToolMenuSection> Sections;

	FName GetMenuName() const { return MenuName; }
	bool IsRegistered() const { return bRegistered; }

	FToolMenuSection& FindOrAddSection(const FName SectionName);
	FToolMenuSection& FindOrAddSection(const FName SectionName, const TAttribute<FText>& InLabel);
	FToolMenuSection* FindSection(const FName SectionName);
	FToolMenuSection& AddSection(const FName SectionName, const TAttribute<FText>& InLabel = TAttribute<FText>());
	FToolMenuEntry& AddMenuEntry(const FName SectionName, const FToolMenuEntry& Entry);
	FToolMenuEntry& AddSubMenu(const FToolMenuOwner& InOwner, const FName SectionName, const FName InName, const TAttribute<FText>& InLabel,
		const TAttribute<FText>& InToolTip = TAttribute<FText>());

private:
	friend class UToolMenus;
	bool bRegistered = false;
};
