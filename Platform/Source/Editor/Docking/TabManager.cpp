/*
 * Registers tab spawners by tab type in the process-wide FGlobalTabmanager and opens each spawned
 * tab in its own floating window. TryInvokeTab first looks for a live tab of the same type and
 * instance and brings it forward. Otherwise it asks the spawner, wraps the tab in an SDockingArea
 * inside a new window, and records the id, tab and window in LiveTabs. Closing runs in order: the
 * close button asks the tab to close, and the tab's close request calls CloseTab, which asks Slate
 * to destroy the window. The window-closed callback then removes the record and tells the tab it
 * closed.
 */
#include "Framework/Docking/TabManager.h"

#include "DockingArea.h"
#include "Framework/Application/SlateApplication.h"
#include "Widgets/Docking/SDockTab.h"
#include "Widgets/SWindow.h"

namespace
{
	// A new floating tab window's size, before its content asks for more.
	const FVector2D FloatingTabWindowSize(800.0, 600.0);
}

FTabSpawnerEntry::FTabSpawnerEntry(const FName& InTabType, const FOnSpawnTab& InSpawnTabMethod, const FCanSpawnTab& InCanSpawnTab)
	: FWorkspaceItem(FText::FromName(InTabType)), TabType(InTabType), OnSpawnTab(InSpawnTabMethod), CanSpawnTab(InCanSpawnTab)
{
}

FTabSpawnerEntry& FTabSpawnerEntry::SetDisplayName(const FText& InLegibleName)
{
	DisplayName = InLegibleName;
	return *this;
}

FTabSpawnerEntry& FTabSpawnerEntry::SetTooltipText(const FText& InTooltipText)
{
	TooltipText = InTooltipText;
	return *this;
}

FTabSpawnerEntry& FTabSpawnerEntry::SetGroup(const TSharedRef<FWorkspaceItem>& InGroup)
{
	const TSharedRef<FWorkspaceItem> Self = AsShared();
	// An entry belongs to one group at a time, leaving its previous group before joining the new
	// one; AsShared needs the entry held by a shared reference, as RegisterNomadTabSpawner makes
	// it.
	if (TSharedPtr<FWorkspaceItem> Previous = Group.Pin())
	{
		Previous->RemoveItem(Self);
	}
	Group = InGroup;
	InGroup->AddItem(Self);
	return *this;
}

FTabSpawnerEntry& FTabSpawnerEntry::SetIcon(const FSlateIcon& InIcon)
{
	Icon = InIcon;
	return *this;
}

FTabSpawnerEntry& FTabSpawnerEntry::SetMenuType(const TAttribute<ETabSpawnerMenuType::Type>& InMenuType)
{
	MenuType = InMenuType;
	return *this;
}

FTabSpawnerEntry& FTabSpawnerEntry::SetAutoGenerateMenuEntry(bool bInAutoGenerateMenuEntry)
{
	// true shows the spawner in menus, false hides it.
	MenuType = bInAutoGenerateMenuEntry ? ETabSpawnerMenuType::Enabled : ETabSpawnerMenuType::Hidden;
	return *this;
}

TSharedPtr<FTabSpawnerEntry> FTabSpawnerEntry::AsSpawnerEntry()
{
	return StaticCastSharedRef<FTabSpawnerEntry>(AsShared()).ToSharedPtr();
}

FGlobalTabmanager::FGlobalTabmanager() = default;

const TSharedRef<FGlobalTabmanager>& FGlobalTabmanager::Get()
{
	static const TSharedRef<FGlobalTabmanager> Instance = MakeShared<FGlobalTabmanager>();
	return Instance;
}

FTabSpawnerEntry& FGlobalTabmanager::RegisterNomadTabSpawner(const FName TabId, const FOnSpawnTab& OnSpawnTab, const FCanSpawnTab& CanSpawnTab)
{
	// Registering a type again replaces the earlier spawner.
	UnregisterNomadTabSpawner(TabId);
	TSharedRef<FTabSpawnerEntry> Entry = MakeShared<FTabSpawnerEntry>(TabId, OnSpawnTab, CanSpawnTab);
	// Returns the stored entry so callers can chain its setters.
	return NomadSpawners.Add(TabId, Entry).Get();
}

bool FGlobalTabmanager::UnregisterNomadTabSpawner(const FName TabId)
{
	const TSharedRef<FTabSpawnerEntry>* Entry = NomadSpawners.Find(TabId);
	if (Entry == nullptr)
	{
		return false;
	}
	// The entry leaves its group first, so the group keeps no item for a type that no longer has a
	// spawner.
	if (TSharedPtr<FWorkspaceItem> Group = (*Entry)->GetGroup())
	{
		Group->RemoveItem(*Entry);
	}
	NomadSpawners.Remove(TabId);
	return true;
}

bool FGlobalTabmanager::HasTabSpawner(const FName TabId) const
{
	return NomadSpawners.Contains(TabId);
}

TSharedPtr<FTabSpawnerEntry> FGlobalTabmanager::FindTabSpawnerFor(const FName TabId) const
{
	const TSharedRef<FTabSpawnerEntry>* Entry = NomadSpawners.Find(TabId);
	return Entry ? Entry->ToSharedPtr() : nullptr;
}

TSharedPtr<SDockTab> FGlobalTabmanager::TryInvokeTab(const FTabId& TabId, bool bInvokeAsInactive)
{
	// clang-format off
	if (!FSlateApplication::IsInitialized())
	{
		// With no Slate application there is nowhere to put a window, so nothing opens.
		return nullptr;
	}
	if (TSharedPtr<SDockTab> Existing = FindExistingLiveTab(TabId))
	{
		// An inactive invoke returns the live tab without raising its window or activating it.
		if (!bInvokeAsInactive)
		{
			if (TSharedPtr<SWindow> Window = Existing->GetParentWindow())
			{
				FSlateApplication::Get().ArrangeWindowToFront(Window.ToSharedRef());
			}
			Existing->ActivateInParent();
		}
		return Existing;
	}

	TSharedPtr<FTabSpawnerEntry> Spawner = FindTabSpawnerFor(TabId.TabType);
	const FSpawnTabArgs Arguments(nullptr, TabId);
	// A missing or unbound spawner yields null; CanSpawnTab is asked only when bound, and its
	// refusal also yields null.
	if (!Spawner.IsValid() || !Spawner->OnSpawnTab.IsBound() || (Spawner->CanSpawnTab.IsBound() && !Spawner->CanSpawnTab.Execute(Arguments)))
	{
		return nullptr;
	}
	const TSharedRef<SDockTab> Tab = Spawner->OnSpawnTab.Execute(Arguments);
	Spawner->SpawnedTab = Tab;

	const TSharedRef<SWindow> Window = SNew(SWindow)
		.Title(TAttribute<FText>::CreateLambda([WeakTab = TWeakPtr<SDockTab>(Tab)]
		{
			// The title follows the tab's label through a weak pointer, so the window does not
			// keep the tab alive through it.
			TSharedPtr<SDockTab> Pinned = WeakTab.Pin();
			return Pinned ? Pinned->GetTabLabel() : FText::GetEmpty();
		}))
		.ClientSize(FloatingTabWindowSize)
		.AutoCenter(EAutoCenter::PreferredWorkArea)
		// The docking area is the window's title: it holds the tab and its close button.
		.CreateTitleBar(false)
		[
			SNew(SDockingArea, Tab)
			.OnCloseClicked_Lambda([this, WeakTab = TWeakPtr<SDockTab>(Tab)]
			{
				if (TSharedPtr<SDockTab> Pinned = WeakTab.Pin())
				{
					Pinned->RequestCloseTab();
				}
			})
		];
	// Both callbacks are set before AddWindow, so they are in place before the window appears.
	Window->SetOnWindowClosed(FOnWindowClosed::CreateLambda([this](const TSharedRef<SWindow>& Closed) { OnTabWindowClosed(Closed); }));
	Tab->SetOnCloseRequested(SDockTab::FOnCloseRequested::CreateLambda([this](const TSharedRef<SDockTab>& Closing) { CloseTab(Closing); }));
	// The record holds the tab by shared reference and the window only weakly.
	LiveTabs.Add(FLiveTab{TabId, Tab, Window});
	FSlateApplication::Get().AddWindow(Window, true);
	if (!bInvokeAsInactive)
	{
		Tab->ActivateInParent();
	}
	return Tab;
	// clang-format on
}

TSharedPtr<SDockTab> FGlobalTabmanager::FindExistingLiveTab(const FTabId& TabId) const
{
	for (const FLiveTab& Live : LiveTabs)
	{
		// An InstanceId of INDEX_NONE matches any instance of the type; the first match in
		// LiveTabs wins.
		if (Live.TabId.TabType == TabId.TabType && (TabId.InstanceId == INDEX_NONE || Live.TabId.InstanceId == TabId.InstanceId))
		{
			return Live.Tab.ToSharedPtr();
		}
	}
	return nullptr;
}

void FGlobalTabmanager::SetRootWindow(const TSharedRef<SWindow> InRootWindow)
{
	RootWindow = InRootWindow;
}

TArray<TSharedRef<SDockTab>> FGlobalTabmanager::GetStandInLiveTabs() const
{
	TArray<TSharedRef<SDockTab>> Tabs;
	for (const FLiveTab& Live : LiveTabs)
	{
		Tabs.Add(Live.Tab);
	}
	return Tabs;
}

void FGlobalTabmanager::StandInReset()
{
	// Drops registrations and records without closing any window that is still open.
	NomadSpawners.Empty();
	LiveTabs.Empty();
	RootWindow.Reset();
}

void FGlobalTabmanager::CloseTab(const TSharedRef<SDockTab>& Tab)
{
	for (const FLiveTab& Live : LiveTabs)
	{
		if (Live.Tab == Tab)
		{
			// Only asks Slate to destroy the window; the record is removed later, when
			// OnTabWindowClosed runs.
			if (TSharedPtr<SWindow> Window = Live.Window.Pin(); Window && FSlateApplication::IsInitialized())
			{
				FSlateApplication::Get().RequestDestroyWindow(Window.ToSharedRef());
			}
			return;
		}
	}
}

void FGlobalTabmanager::OnTabWindowClosed(const TSharedRef<SWindow>& Window)
{
	// Matched by object identity against the weak window pointer in each record.
	const int32 Index = LiveTabs.IndexOfByPredicate([&Window](const FLiveTab& Live) { return Live.Window.HasSameObject(&Window.Get()); });
	if (Index == INDEX_NONE)
	{
		return;
	}
	// Held in a local before RemoveAt so the tab stays alive until NotifyTabClosed has run.
	const TSharedRef<SDockTab> Tab = LiveTabs[Index].Tab;
	LiveTabs.RemoveAt(Index);
	// The window lets go of its content, so the tab and what it holds go with the last reference.
	Window->SetContent(SNullWidget::NullWidget);
	Tab->NotifyTabClosed();
}
