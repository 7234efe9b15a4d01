#include "NotificationList.h"

#include "Framework/Application/SlateApplication.h"
#include "HAL/PlatformTime.h"
#include "NotificationItem.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/SWindow.h"

namespace
{
	// Distance of the stack from the work area's right and bottom edges, and between toasts.
	const double EdgeMargin = 16.0;
	const float ToastSpacing = 8.0f;
}

void SNotificationList::Construct(const FArguments& InArgs)
{
	// clang-format off
	OnEmptied = InArgs._OnEmptied;
	ChildSlot
	[
		SAssignNew(Box, SVerticalBox)
	];
	RegisterActiveTimer(0.0f, FWidgetActiveTimerDelegate::CreateSP(this, &SNotificationList::Update));
	// clang-format on
}

void SNotificationList::AddItem(const TSharedRef<SNotificationItemImpl>& Item)
{
	// clang-format off
	Items.Add(Item);
	Box->AddSlot()
		.AutoHeight()
		.Padding(FMargin(0.0f, Items.Num() > 1 ? ToastSpacing : 0.0f, 0.0f, 0.0f))
		[
			Item
		];
	PlaceWindow();
	// clang-format on
}

void SNotificationList::PlaceWindow()
{
	TSharedPtr<SWindow> Pinned = Window.Pin();
	if (!Pinned || !FSlateApplication::IsInitialized())
	{
		return;
	}
	SlatePrepass();
	// The measure above took this frame's changes of the toasts (their fading, their texts);
	// the window must still lay them out and paint them.
	Invalidate(EInvalidateWidgetReason::Layout);
	const FVector2D Size = GetDesiredSize();
	const FSlateRect WorkArea = FSlateApplication::Get().GetPreferredWorkArea();
	const FVector2D Position(WorkArea.Right - EdgeMargin - Size.X, WorkArea.Bottom - EdgeMargin - Size.Y);
	const FVector2D CurrentPosition = Pinned->GetPositionInScreen();
	const FVector2D CurrentSize = Pinned->GetSizeInScreen();
	if (CurrentPosition != Position || CurrentSize != Size)
	{
		Pinned->ReshapeWindow(Position, Size);
	}
}

EActiveTimerReturnType SNotificationList::Update(double CurrentTime, float DeltaTime)
{
	const double Now = FPlatformTime::Seconds();
	bool bRemoved = false;
	for (int32 Index = Items.Num() - 1; Index >= 0; --Index)
	{
		if (Items[Index]->IsFinishedAt(Now))
		{
			Box->RemoveSlot(Items[Index]);
			Items.RemoveAt(Index);
			bRemoved = true;
		}
	}
	if (Items.IsEmpty())
	{
		OnEmptied.ExecuteIfBound();
		return EActiveTimerReturnType::Stop;
	}
	if (bRemoved)
	{
		// The first toast left has no spacing above it.
		Box->GetSlot(0).SetPadding(FMargin(0.0f));
	}
	PlaceWindow();
	return EActiveTimerReturnType::Continue;
}
