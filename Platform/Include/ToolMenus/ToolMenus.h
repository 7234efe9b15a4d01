#pragma once

#include "CoreMinimal.h"
#include "ToolMenu.h"
#include "ToolMenuEntry.h"
#include "ToolMenuMisc.h"
#include "ToolMenuOwner.h"
#include "ToolMenuSection.h"
#include "UObject/Object.h"

class SWidget;

// The editor's menus by name. Menus are built from their sections each time they are opened,
// so an extension made after the menu bar was made still shows.
class UToolMenus : public UObject
{
public:
	// The menus, made on first use (null once ToolMenus shut down).
	static UToolMenus* Get();
	// The menus when they exist; never makes them.
	static UToolMenus* TryGet();
	static bool IsToolMenuUIEnabled();

	// Calls the delegate once the editor's menus can be extended: at once when they already
	// can, else when the editor says so.
	static FDelegateHandle RegisterStartupCallback(const FSimpleMulticastDelegate::FDelegate& InDelegate);
	static void UnRegisterStartupCallback(FDelegateHandle InHandle);
	// Removes every start-up callback bound to this object.
	static void UnRegisterStartupCallback(const void* UserPointer);
	// Takes out every entry (and section left empty) that this owner added.
	static void UnregisterOwner(FToolMenuOwner InOwner);

	UToolMenu* RegisterMenu(const FName Name, const FName Parent = NAME_None, EMultiBoxType Type = EMultiBoxType::Menu, bool bWarnIfAlreadyRegistered = true);
	UToolMenu* ExtendMenu(const FName Name);
	UToolMenu* FindMenu(const FName Name);
	bool IsMenuRegistered(const FName Name) const;
	void RemoveMenu(const FName Name);
	// The widget of a registered menu (a menu bar, or a menu's list of entries); the null
	// widget for a menu nobody registered.
	TSharedRef<SWidget> GenerateWidget(const FName Name, const FToolMenuContext& Context);

	// The owner that entries added now belong to (the innermost FToolMenuOwnerScoped).
	static FToolMenuOwner CurrentOwner();
	static void PushOwner(const FToolMenuOwner& Owner);
	static void PopOwner(const FToolMenuOwner& Owner);

	// Stand-in: the editor announces that its menus can be extended (runs the start-up callbacks).
	static void StandInRunStartupCallbacks();
	// Stand-in: ToolMenus shut down (menus gone, Get gives null) or back to a fresh state (tests).
	static void StandInShutdown();
	static void StandInReset();

private:
	TMap<FName, UToolMenu*> Menus;
};

// Entries added while this lives belong to the owner.
class FToolMenuOwnerScoped
{
public:
	FToolMenuOwnerScoped(const FToolMenuOwner& InOwner) : Owner(InOwner) { UToolMenus::PushOwner(Owner); }
	~FToolMenuOwnerScoped() { UToolMenus::PopOwner(Owner); }
	FToolMenuOwner GetOwner() const { return Owner; }

private:
	FToolMenuOwner Owner;
};
