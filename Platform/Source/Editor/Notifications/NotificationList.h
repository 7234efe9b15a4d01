#pragma once

#include "Widgets/SCompoundWidget.h"

class SNotificationItemImpl;
class SVerticalBox;
class SWindow;

// The stack of toasts in the notification window, oldest at the top. Every frame it drops
// the toasts that faded out and keeps its window in the bottom-right corner of the work area.
class SNotificationList : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SNotificationList)
		{}
		SLATE_EVENT(FSimpleDelegate, OnEmptied)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs);

	void AddItem(const TSharedRef<SNotificationItemImpl>& Item);
	const TArray<TSharedRef<SNotificationItemImpl>>& GetItems() const { return Items; }
	void SetWindow(const TSharedRef<SWindow>& InWindow) { Window = InWindow; }
	// Moves and sizes the window around the toasts.
	void PlaceWindow();

private:
	EActiveTimerReturnType Update(double CurrentTime, float DeltaTime);

	TSharedPtr<SVerticalBox> Box;
	TArray<TSharedRef<SNotificationItemImpl>> Items;
	TWeakPtr<SWindow> Window;
	FSimpleDelegate OnEmptied;
};
