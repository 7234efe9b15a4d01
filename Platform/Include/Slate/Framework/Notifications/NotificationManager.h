#pragma once

#include "CoreMinimal.h"

// Only named here, as in the engine: code that fills a notification's info, or acts on the toast
// it gets back, includes Widgets/Notifications/SNotificationList.h itself.
struct FNotificationInfo;
class SNotificationItem;
class SNotificationList;
class SWindow;

// The editor's toasts: they stack in a window at the bottom-right corner of the work area and
// go away by themselves on the clock of the editor (fade in, expire, fade out).
class FSlateNotificationManager
{
public:
	static FSlateNotificationManager& Get();

	// Shows a toast; null while notifications are not allowed or Slate is not running.
	TSharedPtr<SNotificationItem> AddNotification(const FNotificationInfo& Info);
	void SetAllowNotifications(bool bInAllowNotifications) { bAllowNotifications = bInAllowNotifications; }
	bool AreNotificationsAllowed() const { return bAllowNotifications; }
	// The windows that show toasts now.
	void GetWindows(TArray<TSharedRef<SWindow>>& OutWindows) const;

	// Stand-in: the toasts shown now, oldest first.
	TArray<TSharedRef<SNotificationItem>> GetStandInNotifications() const;
	// Stand-in: removes every toast and their window at once (tests).
	void StandInReset();

	// The list calls this when its last toast went away.
	void OnListEmptied();

private:
	TSharedPtr<SNotificationList> List;
	TWeakPtr<SWindow> ListWindow;
	bool bAllowNotifications = true;
};
