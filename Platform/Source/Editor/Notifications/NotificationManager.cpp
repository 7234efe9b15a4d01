/*
 * Keeps one lazily created notification window, holding a list of toasts, for the whole process.
 * AddNotification builds the list and its window together on first use, or when either is gone,
 * and then appends each new toast to the list. When the list reports it has emptied, OnListEmptied
 * asks Slate to close the window and drops both, so the next toast starts a fresh pair.
 * StandInReset does the same teardown and turns notifications back on.
 */
#include "Framework/Notifications/NotificationManager.h"

#include "Framework/Application/SlateApplication.h"
#include "NotificationItem.h"
#include "NotificationList.h"
#include "Widgets/SWindow.h"

FSlateNotificationManager& FSlateNotificationManager::Get()
{
	static FSlateNotificationManager Instance;
	return Instance;
}

TSharedPtr<SNotificationItem> FSlateNotificationManager::AddNotification(const FNotificationInfo& Info)
{
	// clang-format off
	if (!bAllowNotifications || !FSlateApplication::IsInitialized())
	{
		return nullptr;
	}
	// ListWindow only weakly points at the window, so a window closed elsewhere also lands here
	// and gets a new list.
	if (!List.IsValid() || !ListWindow.IsValid())
	{
		List = SNew(SNotificationList)
			.OnEmptied_Lambda([this] { OnListEmptied(); });
		const TSharedRef<SWindow> Window = SNew(SWindow)
			.Type(EWindowType::Notification)
			.IsPopupWindow(true)
			.IsTopmostWindow(true)
			.FocusWhenFirstShown(false)
			.CreateTitleBar(false)
			.SupportsMaximize(false)
			.SupportsMinimize(false)
			.SizingRule(ESizingRule::FixedSize)
			.AutoCenter(EAutoCenter::None)
			[
				List.ToSharedRef()
			];
		// The list must know its window before AddItem, which calls PlaceWindow; otherwise the
		// first toast would not size or move the window.
		List->SetWindow(Window);
		ListWindow = Window;
		FSlateApplication::Get().AddWindow(Window, true);
	}
	const TSharedRef<SNotificationItemImpl> Item = SNew(SNotificationItemImpl, Info);
	List->AddItem(Item);
	return Item;
	// clang-format on
}

void FSlateNotificationManager::GetWindows(TArray<TSharedRef<SWindow>>& OutWindows) const
{
	if (TSharedPtr<SWindow> Window = ListWindow.Pin())
	{
		OutWindows.Add(Window.ToSharedRef());
	}
}

TArray<TSharedRef<SNotificationItem>> FSlateNotificationManager::GetStandInNotifications() const
{
	TArray<TSharedRef<SNotificationItem>> Result;
	if (List.IsValid())
	{
		for (const TSharedRef<SNotificationItemImpl>& Item : List->GetItems())
		{
			Result.Add(Item);
		}
	}
	return Result;
}

void FSlateNotificationManager::OnListEmptied()
{
	if (TSharedPtr<SWindow> Window = ListWindow.Pin(); Window && FSlateApplication::IsInitialized())
	{
		FSlateApplication::Get().RequestDestroyWindow(Window.ToSharedRef());
	}
	// Both are reset so the next AddNotification rebuilds them rather than adding to a closing
	// window.
	ListWindow.Reset();
	List.Reset();
}

void FSlateNotificationManager::StandInReset()
{
	OnListEmptied();
	bAllowNotifications = true;
}
