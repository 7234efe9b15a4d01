#pragma once

#include "CoreMinimal.h"
#include "Framework/Docking/WorkspaceItem.h"
#include "Textures/SlateIcon.h"

class SDockTab;
class SWindow;

// A tab's identity: its type and, for tabs opened more than once, an instance number.
struct FTabId
{
	FName TabType;
	int32 InstanceId = INDEX_NONE;

	FTabId() = default;
	FTabId(const FName& InTabType, int32 InInstanceId = INDEX_NONE) : TabType(InTabType), InstanceId(InInstanceId) {}
	FTabId(const TCHAR* InTabType) : TabType(InTabType) {}

	bool operator==(const FTabId& Other) const { return TabType == Other.TabType && InstanceId == Other.InstanceId; }
	FString ToString() const { return InstanceId == INDEX_NONE ? TabType.ToString() : FString::Printf(TEXT("%s : %d"), *TabType.ToString(), InstanceId); }
};

// What a spawn function is told.
class FSpawnTabArgs
{
public:
	FSpawnTabArgs(const TSharedPtr<SWindow>& InOwnerWindow, const FTabId& InTabId) : OwnerWindow(InOwnerWindow), TabId(InTabId) {}
	const TSharedPtr<SWindow>& GetOwnerWindow() const { return OwnerWindow; }
	const FTabId& GetTabId() const { return TabId; }

private:
	TSharedPtr<SWindow> OwnerWindow;
	FTabId TabId;
};

DECLARE_DELEGATE_RetVal_OneParam(TSharedRef<SDockTab>, FOnSpawnTab, const FSpawnTabArgs&);
DECLARE_DELEGATE_RetVal_OneParam(bool, FCanSpawnTab, const FSpawnTabArgs&);

namespace ETabSpawnerMenuType
{
	enum Type
	{
		Enabled,
		Disabled,
		Hidden,
	};
}

// A registered way of making a tab, listed in the window menu under its group.
class FTabSpawnerEntry : public FWorkspaceItem
{
public:
	FTabSpawnerEntry(const FName& InTabType, const FOnSpawnTab& InSpawnTabMethod, const FCanSpawnTab& InCanSpawnTab);

	FTabSpawnerEntry& SetDisplayName(const FText& InLegibleName);
	FTabSpawnerEntry& SetTooltipText(const FText& InTooltipText);
	// Lists the entry under a group of the window menu (and under no other).
	FTabSpawnerEntry& SetGroup(const TSharedRef<FWorkspaceItem>& InGroup);
	FTabSpawnerEntry& SetIcon(const FSlateIcon& InIcon);
	FTabSpawnerEntry& SetMenuType(const TAttribute<ETabSpawnerMenuType::Type>& InMenuType);
	FTabSpawnerEntry& SetAutoGenerateMenuEntry(bool bInAutoGenerateMenuEntry);

	TSharedPtr<FTabSpawnerEntry> AsSpawnerEntry() override;
	FName GetTabType() const { return TabType; }
	TSharedPtr<FWorkspaceItem> GetGroup() const { return Group.Pin(); }
	ETabSpawnerMenuType::Type GetMenuType() const { return MenuType.Get(ETabSpawnerMenuType::Enabled); }

private:
	friend class FTabManager;
	friend class FGlobalTabmanager;

	FName TabType;
	FOnSpawnTab OnSpawnTab;
	FCanSpawnTab CanSpawnTab;
	TAttribute<ETabSpawnerMenuType::Type> MenuType;
	TWeakPtr<FWorkspaceItem> Group;
	// The tab this spawner made, while it is open.
	TWeakPtr<SDockTab> SpawnedTab;
};

class FTabManager : public TSharedFromThis<FTabManager>
{
public:
	virtual ~FTabManager() = default;
};

// The editor's tabs that are not part of any layout. A nomad tab opens in a floating window
// of its own (a tab strip with its label, over its content); closing that window closes the
// tab, and the tab and its content are destroyed.
class FGlobalTabmanager : public FTabManager
{
public:
	static const TSharedRef<FGlobalTabmanager>& Get();

	FTabSpawnerEntry& RegisterNomadTabSpawner(const FName TabId, const FOnSpawnTab& OnSpawnTab, const FCanSpawnTab& CanSpawnTab = FCanSpawnTab());
	bool UnregisterNomadTabSpawner(const FName TabId);
	bool HasTabSpawner(const FName TabId) const;
	TSharedPtr<FTabSpawnerEntry> FindTabSpawnerFor(const FName TabId) const;

	// Opens the tab: made by its spawner into a new floating window when it is not open,
	// else its window is brought to the front. Null when no spawner can make it.
	TSharedPtr<SDockTab> TryInvokeTab(const FTabId& TabId, bool bInvokeAsInactive = false);
	TSharedPtr<SDockTab> FindExistingLiveTab(const FTabId& TabId) const;

	// The editor's main window.
	void SetRootWindow(const TSharedRef<SWindow> InRootWindow);
	TSharedPtr<SWindow> GetRootWindow() const { return RootWindow.Pin(); }

	// Stand-in: the tabs open now, in the order they were opened.
	TArray<TSharedRef<SDockTab>> GetStandInLiveTabs() const;
	// Stand-in: forgets every spawner, tab and the root window (tests).
	void StandInReset();

	FGlobalTabmanager();

private:
	struct FLiveTab
	{
		FTabId TabId;
		TSharedRef<SDockTab> Tab;
		TWeakPtr<SWindow> Window;
	};

	void OnTabWindowClosed(const TSharedRef<SWindow>& Window);
	void CloseTab(const TSharedRef<SDockTab>& Tab);

	TMap<FName, TSharedRef<FTabSpawnerEntry>> NomadSpawners;
	TArray<FLiveTab> LiveTabs;
	TWeakPtr<SWindow> RootWindow;
};
