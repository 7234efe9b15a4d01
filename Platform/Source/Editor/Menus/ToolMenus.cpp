/*
 * Keeps the registry of tool menus: named menus made of named sections of named entries. Each
 * section and entry is tagged with an owner, so all of one owner's additions can be removed later.
 * All shared state lives in one function-local FToolMenusState: the lazily made UToolMenus
 * singleton, the shutdown and startup flags, the pending startup callbacks and a stack of owners.
 * Code pushes an owner, adds entries and then pops it, and entries and sections added in between
 * take the owner on top of the stack. Menus may be extended before they are registered, and
 * RegisterMenu keeps what was already added.
 */
#include "ToolMenus.h"

#include "Modules/ModuleManager.h"

namespace
{
	struct FToolMenusState
	{
		UToolMenus* Singleton = nullptr;
		// Once this is set, Get no longer creates a singleton, so menus stay off until
		// StandInReset.
		bool bShutDown = false;
		bool bStartupDone = false;
		FSimpleMulticastDelegate StartupCallbacks;
		// The innermost owner is last, and CurrentOwner reads the last element.
		TArray<FToolMenuOwner> OwnerStack;
	};

	FToolMenusState& State()
	{
		static FToolMenusState Instance;
		return Instance;
	}

	class FToolMenusModule : public IModuleInterface
	{
	public:
		// Loading the module creates the singleton; unloading drops it and blocks it from being
		// made again.
		void StartupModule() override { UToolMenus::Get(); }
		void ShutdownModule() override { UToolMenus::StandInShutdown(); }
	};
}

IMPLEMENT_MODULE(FToolMenusModule, ToolMenus)

FToolMenuEntry FToolMenuEntry::InitMenuEntry(const FName InName, const TAttribute<FText>& InLabel, const TAttribute<FText>& InToolTip,
	const TAttribute<FSlateIcon>& InIcon, const FToolUIActionChoice& InAction, const EUserInterfaceActionType InUserInterfaceActionType,
	const FName InTutorialHighlightName)
{
	FToolMenuEntry Entry;
	Entry.Name = InName;
	Entry.Type = EMultiBlockType::MenuEntry;
	Entry.UserInterfaceActionType = InUserInterfaceActionType;
	Entry.TutorialHighlightName = InTutorialHighlightName;
	Entry.Label = InLabel;
	Entry.ToolTip = InToolTip;
	Entry.Icon = InIcon;
	Entry.Action = *InAction.GetUIAction();
	return Entry;
}

FToolMenuEntry FToolMenuEntry::InitSubMenu(const FName InName, const TAttribute<FText>& InLabel, const TAttribute<FText>& InToolTip)
{
	FToolMenuEntry Entry;
	Entry.Name = InName;
	Entry.Type = EMultiBlockType::MenuEntry;
	Entry.Label = InLabel;
	Entry.ToolTip = InToolTip;
	Entry.bIsSubMenu = true;
	return Entry;
}

FToolMenuEntry& FToolMenuSection::AddEntry(const FToolMenuEntry& InEntry)
{
	FToolMenuEntry Entry = InEntry;
	// An entry without an owner takes the one on top of the owner stack, or an unset owner if the
	// stack is empty.
	if (!Entry.Owner.IsSet())
	{
		Entry.Owner = UToolMenus::CurrentOwner();
	}
	// A named entry replaces the entry of the same name in place and keeps its position. Entries
	// named None never match, so each one is appended.
	if (FToolMenuEntry* Existing = FindEntry(Entry.Name))
	{
		*Existing = Entry;
		return *Existing;
	}
	// The returned reference points into Blocks and is valid only until the array grows or
	// shrinks.
	return Blocks[Blocks.Add(Entry)];
}

FToolMenuEntry& FToolMenuSection::AddMenuEntry(const FName InName, const TAttribute<FText>& InLabel, const TAttribute<FText>& InToolTip,
	const TAttribute<FSlateIcon>& InIcon, const FToolUIActionChoice& InAction, const EUserInterfaceActionType UserInterfaceActionType,
	const FName InTutorialHighlightName, const TAttribute<FText>& InInputBindingLabelOverride)
{
	FToolMenuEntry Entry = FToolMenuEntry::InitMenuEntry(InName, InLabel, InToolTip, InIcon, InAction, UserInterfaceActionType, InTutorialHighlightName);
	Entry.InputBindingLabel = InInputBindingLabelOverride;
	return AddEntry(Entry);
}

FToolMenuEntry& FToolMenuSection::AddSubMenu(const FName InName, const TAttribute<FText>& InLabel, const TAttribute<FText>& InToolTip)
{
	return AddEntry(FToolMenuEntry::InitSubMenu(InName, InLabel, InToolTip));
}

FToolMenuEntry* FToolMenuSection::FindEntry(const FName InName)
{
	return Blocks.FindByPredicate([&InName](const FToolMenuEntry& Entry) { return !InName.IsNone() && Entry.Name == InName; });
}

FToolMenuSection& UToolMenu::FindOrAddSection(const FName SectionName)
{
	if (FToolMenuSection* Existing = FindSection(SectionName))
	{
		return *Existing;
	}
	return AddSection(SectionName);
}

FToolMenuSection& UToolMenu::FindOrAddSection(const FName SectionName, const TAttribute<FText>& InLabel)
{
	FToolMenuSection& Section = FindOrAddSection(SectionName);
	// An unset label leaves the current label alone, unlike AddSection, which always overwrites
	// it.
	if (InLabel.IsSet())
	{
		Section.Label = InLabel;
	}
	return Section;
}

FToolMenuSection* UToolMenu::FindSection(const FName SectionName)
{
	return Sections.FindByPredicate([&SectionName](const FToolMenuSection& Section) { return Section.Name == SectionName; });
}

FToolMenuSection& UToolMenu::AddSection(const FName SectionName, const TAttribute<FText>& InLabel)
{
	if (FToolMenuSection* Existing = FindSection(SectionName))
	{
		Existing->Label = InLabel;
		return *Existing;
	}
	FToolMenuSection& Section = Sections[Sections.AddDefaulted()];
	Section.Name = SectionName;
	Section.Label = InLabel;
	// Only new sections take the current owner; an existing section keeps its own.
	Section.Owner = UToolMenus::CurrentOwner();
	return Section;
}

FToolMenuEntry& UToolMenu::AddMenuEntry(const FName SectionName, const FToolMenuEntry& Entry)
{
	return FindOrAddSection(SectionName).AddEntry(Entry);
}

FToolMenuEntry& UToolMenu::AddSubMenu(const FToolMenuOwner& InOwner, const FName SectionName, const FName InName, const TAttribute<FText>& InLabel,
	const TAttribute<FText>& InToolTip)
{
	FToolMenuEntry Entry = FToolMenuEntry::InitSubMenu(InName, InLabel, InToolTip);
	Entry.Owner = InOwner;
	return AddMenuEntry(SectionName, Entry);
}

UToolMenus* UToolMenus::Get()
{
	FToolMenusState& Menus = State();
	// The singleton is created on first use unless menus are shut down; after StandInShutdown this
	// returns null.
	if (Menus.Singleton == nullptr && !Menus.bShutDown)
	{
		Menus.Singleton = NewObject<UToolMenus>(nullptr, TEXT("ToolMenus"));
	}
	return Menus.Singleton;
}

UToolMenus* UToolMenus::TryGet()
{
	// This never creates the singleton.
	return State().Singleton;
}

bool UToolMenus::IsToolMenuUIEnabled()
{
	return !State().bShutDown;
}

FDelegateHandle UToolMenus::RegisterStartupCallback(const FSimpleMulticastDelegate::FDelegate& InDelegate)
{
	FToolMenusState& Menus = State();
	// Once startup has run, a new callback runs at once and gets an empty handle, because nothing
	// is stored to remove.
	if (Menus.bStartupDone)
	{
		InDelegate.ExecuteIfBound();
		return FDelegateHandle();
	}
	return Menus.StartupCallbacks.Add(InDelegate);
}

void UToolMenus::UnRegisterStartupCallback(FDelegateHandle InHandle)
{
	State().StartupCallbacks.Remove(InHandle);
}

void UToolMenus::UnRegisterStartupCallback(const void* UserPointer)
{
	State().StartupCallbacks.RemoveAll(UserPointer);
}

void UToolMenus::UnregisterOwner(FToolMenuOwner InOwner)
{
	UToolMenus* Menus = TryGet();
	// An unset owner is ignored, since it would otherwise match every unowned entry.
	if (Menus == nullptr || !InOwner.IsSet())
	{
		return;
	}
	for (auto& Pair : Menus->Menus)
	{
		TArray<FToolMenuSection>& Sections = Pair.Value->Sections;
		for (FToolMenuSection& Section : Sections)
		{
			Section.Blocks.RemoveAll([&InOwner](const FToolMenuEntry& Entry) { return Entry.Owner == InOwner; });
		}
		// A section is removed only if this owner made it and no entries remain; a section still
		// holding other owners' entries stays.
		Sections.RemoveAll([&InOwner](const FToolMenuSection& Section) { return Section.Owner == InOwner && Section.Blocks.IsEmpty(); });
	}
}

UToolMenu* UToolMenus::RegisterMenu(const FName Name, const FName Parent, EMultiBoxType Type, bool bWarnIfAlreadyRegistered)
{
	// Registration goes through ExtendMenu, so entries added before registration are kept.
	// Registering again overwrites the parent and type.
	UToolMenu* Menu = ExtendMenu(Name);
	Menu->MenuParent = Parent;
	Menu->MenuType = Type;
	Menu->bRegistered = true;
	return Menu;
}

UToolMenu* UToolMenus::ExtendMenu(const FName Name)
{
	if (UToolMenu* const* Existing = Menus.Find(Name))
	{
		return *Existing;
	}
	// A menu made here exists but stays unregistered, so the widgets show nothing for it until
	// RegisterMenu.
	UToolMenu* Menu = NewObject<UToolMenu>(this, Name);
	Menu->MenuName = Name;
	Menus.Add(Name, Menu);
	return Menu;
}

UToolMenu* UToolMenus::FindMenu(const FName Name)
{
	return Menus.FindRef(Name);
}

bool UToolMenus::IsMenuRegistered(const FName Name) const
{
	UToolMenu* const* Menu = Menus.Find(Name);
	return Menu != nullptr && (*Menu)->IsRegistered();
}

void UToolMenus::RemoveMenu(const FName Name)
{
	if (UToolMenu* const* Menu = Menus.Find(Name))
	{
		(*Menu)->bRegistered = false;
		(*Menu)->Sections.Empty();
	}
}

FToolMenuOwner UToolMenus::CurrentOwner()
{
	const TArray<FToolMenuOwner>& Stack = State().OwnerStack;
	return Stack.IsEmpty() ? FToolMenuOwner() : Stack.Last();
}

void UToolMenus::PushOwner(const FToolMenuOwner& Owner)
{
	State().OwnerStack.Add(Owner);
}

void UToolMenus::PopOwner(const FToolMenuOwner& Owner)
{
	TArray<FToolMenuOwner>& Stack = State().OwnerStack;
	// Pops must match pushes in reverse order.
	check(!Stack.IsEmpty() && Stack.Last() == Owner);
	Stack.Pop();
}

void UToolMenus::StandInRunStartupCallbacks()
{
	FToolMenusState& Menus = State();
	if (Menus.bStartupDone)
	{
		return;
	}
	Menus.bStartupDone = true;
	// The callbacks are copied and cleared before broadcasting. Because bStartupDone is already
	// set, a callback registered during the broadcast runs at once rather than being queued.
	const FSimpleMulticastDelegate Callbacks = Menus.StartupCallbacks;
	Menus.StartupCallbacks.Clear();
	Callbacks.Broadcast();
}

void UToolMenus::StandInShutdown()
{
	FToolMenusState& Menus = State();
	Menus.Singleton = nullptr;
	Menus.bShutDown = true;
}

void UToolMenus::StandInReset()
{
	FToolMenusState& Menus = State();
	// After StandInShutdown the singleton is null, so its menus are not emptied here, and Get then
	// makes a fresh one.
	if (Menus.Singleton)
	{
		Menus.Singleton->Menus.Empty();
	}
	Menus.bShutDown = false;
	Menus.bStartupDone = false;
	Menus.StartupCallbacks.Clear();
	Menus.OwnerStack.Reset();
}
