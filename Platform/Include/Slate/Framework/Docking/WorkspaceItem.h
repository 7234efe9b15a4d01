/*
 * Builds the tree behind a window menu. Each item owns its children through shared references and
 * points back to its parent through a weak pointer, so a parent and its child never keep each
 * other alive. Groups come from NewGroup or AddGroup, and AddItem links any item by setting its
 * parent and then appending it. Subclasses can override the display getters and AsSpawnerEntry.
 */
#pragma once

#include "CoreMinimal.h"
#include "Textures/SlateIcon.h"

class FTabSpawnerEntry;

// A node of the editor's window menu: a group of items, or a tab that can be opened from it.
class FWorkspaceItem : public TSharedFromThis<FWorkspaceItem>
{
public:
	FWorkspaceItem(const FText& InDisplayName, const FSlateIcon& InIcon = FSlateIcon(), bool bInSortChildren = false)
		: DisplayName(InDisplayName), Icon(InIcon), bSortChildren(bInSortChildren) {}
	virtual ~FWorkspaceItem() = default;

	static TSharedRef<FWorkspaceItem> NewGroup(const FText& DisplayName, const FSlateIcon& Icon = FSlateIcon(), bool bSortChildren = false)
	{
		return MakeShared<FWorkspaceItem>(DisplayName, Icon, bSortChildren);
	}
	// Creates the group and attaches it in one step, and returns it so the caller can fill it.
	// Like AddItem, it needs this item to be owned by a shared pointer.
	TSharedRef<FWorkspaceItem> AddGroup(const FText& InDisplayName, const FSlateIcon& InIcon = FSlateIcon(), bool bInSortChildren = false)
	{
		TSharedRef<FWorkspaceItem> Group = NewGroup(InDisplayName, InIcon, bInSortChildren);
		AddItem(Group);
		return Group;
	}
	// AsWeak yields a usable pointer only while this item is held by a shared pointer. Adding the
	// same item twice appends it twice. Adding it under a second parent repoints ParentItem but
	// leaves it in the first parent's list.
	void AddItem(const TSharedRef<FWorkspaceItem>& ItemToAdd)
	{
		ItemToAdd->ParentItem = AsWeak();
		ChildItems.Add(ItemToAdd);
	}
	// Drops every entry equal to the item, duplicates included. The removed item's ParentItem is
	// left as it was.
	void RemoveItem(const TSharedRef<FWorkspaceItem>& ItemToRemove)
	{
		ChildItems.RemoveAll([&ItemToRemove](const TSharedRef<FWorkspaceItem>& Child) { return Child == ItemToRemove; });
	}
	// The children's own ParentItem pointers are left untouched.
	void ClearItems() { ChildItems.Reset(); }

	virtual const FText& GetDisplayName() const { return DisplayName; }
	virtual const FText& GetTooltipText() const { return TooltipText; }
	virtual const FSlateIcon& GetIcon() const { return Icon; }
	const TArray<TSharedRef<FWorkspaceItem>>& GetChildItems() const { return ChildItems; }
	// Null when the item was never added or its parent has been destroyed.
	TSharedPtr<FWorkspaceItem> GetParent() const { return ParentItem.Pin(); }
	// The base item answers null, so callers can tell a tab entry from a group.
	virtual TSharedPtr<FTabSpawnerEntry> AsSpawnerEntry() { return nullptr; }

protected:
	FText DisplayName;
	FText TooltipText;
	FSlateIcon Icon;
	bool bSortChildren = false;

private:
	TArray<TSharedRef<FWorkspaceItem>> ChildItems;
	TWeakPtr<FWorkspaceItem> ParentItem;
};
