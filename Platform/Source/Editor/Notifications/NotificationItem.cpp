/*
 * Draws a notification toast and computes its fade from the time it was shown. Construct records
 * the info and the start time, then binds each changing part (opacity, completion glyph, subtext
 * and link) to lambdas that read the item's current state on every evaluation, so the setters only
 * need to change fields. Opacity rises over FadeInDuration and, once a fade-out start is
 * scheduled, falls over FadeOutDuration, and IsFinishedAt reports when that fade has ended.
 * Fire-and-forget items schedule their fade at construction; others wait for ExpireAndFadeout or
 * Fadeout.
 */
#include "NotificationItem.h"

#include "HAL/PlatformTime.h"
#include "Hyperlink.h"
#include "Styling/AppStyle.h"
#include "Styling/CoreStyle.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/Text/STextBlock.h"

#include <algorithm>

namespace
{
	const FLinearColor ToastColor(0.03f, 0.03f, 0.03f);
	const FLinearColor MainTextColor(0.92f, 0.92f, 0.92f);
	const FLinearColor SubTextColor(0.6f, 0.6f, 0.6f);
	const FLinearColor SuccessColor(0.12f, 0.75f, 0.3f);
	const FLinearColor FailColor(0.9f, 0.15f, 0.12f);
	const FLinearColor PendingColor(0.7f, 0.7f, 0.7f);
}

void SNotificationItemImpl::Construct(const FArguments& InArgs, const FNotificationInfo& InInfo)
{
	// clang-format off
	Info = InInfo;
	ShownAt = FPlatformTime::Seconds();
	if (Info.bFireAndForget)
	{
		// For example, an item shown at 100 s with a 0.5 s fade-in and a 3 s expiry starts fading
		// out at 103.5 s.
		FadeOutStart = ShownAt + Info.FadeInDuration + Info.ExpireDuration;
		bFadeOutScheduled = true;
	}

	// The lambdas are stored in this widget and its children, so they hold it weakly to avoid
	// keeping it alive through itself.
	const TWeakPtr<SNotificationItemImpl> Weak = StaticCastSharedRef<SNotificationItemImpl>(AsShared());
	SetColorAndOpacity(TAttribute<FLinearColor>::CreateLambda([Weak]
	{
		TSharedPtr<SNotificationItemImpl> Self = Weak.Pin();
		// This alpha multiplies the whole toast, children included.
		return FLinearColor(1.0f, 1.0f, 1.0f, Self ? Self->OpacityAt(FPlatformTime::Seconds()) : 0.0f);
	}));

	// Without a width override the toast is 320 wide.
	const float Width = Info.WidthOverride.IsSet() ? Info.WidthOverride.GetValue() : 320.0f;
	ChildSlot
	[
		SNew(SBox)
		.WidthOverride(Width)
		[
			SNew(SBorder)
			.BorderImage(FAppStyle::GetBrush("WhiteBrush"))
			.BorderBackgroundColor(ToastColor)
			.Padding(FMargin(16.0f, 12.0f))
			[
				SNew(SHorizontalBox)
				+ SHorizontalBox::Slot()
				.AutoWidth()
				.VAlign(VAlign_Center)
				.Padding(FMargin(0.0f, 0.0f, 12.0f, 0.0f))
				[
					SNew(STextBlock)
					.Visibility_Lambda([Weak] { TSharedPtr<SNotificationItemImpl> Self = Weak.Pin(); return Self ? Self->CompletionVisibility() : EVisibility::Collapsed; })
					.Text_Lambda([Weak] { TSharedPtr<SNotificationItemImpl> Self = Weak.Pin(); return Self ? Self->CompletionGlyph() : FText(); })
					.ColorAndOpacity_Lambda([Weak] { TSharedPtr<SNotificationItemImpl> Self = Weak.Pin(); return Self ? Self->CompletionColor() : FSlateColor(); })
					.Font(FCoreStyle::GetDefaultFontStyle("Bold", 16))
				]
				+ SHorizontalBox::Slot()
				.FillWidth(1.0f)
				.VAlign(VAlign_Center)
				[
					SNew(SVerticalBox)
					+ SVerticalBox::Slot()
					.AutoHeight()
					[
						SNew(STextBlock)
						.Text_Lambda([Weak] { TSharedPtr<SNotificationItemImpl> Self = Weak.Pin(); return Self ? Self->Info.Text.Get(FText()) : FText(); })
						.Font(FCoreStyle::GetDefaultFontStyle("Regular", Info.bUseLargeFont ? 14 : 10))
						.ColorAndOpacity(MainTextColor)
						.AutoWrapText(true)
					]
					+ SVerticalBox::Slot()
					.AutoHeight()
					.Padding(FMargin(0.0f, 4.0f, 0.0f, 0.0f))
					[
						SNew(STextBlock)
						.Visibility_Lambda([Weak]
						{
							TSharedPtr<SNotificationItemImpl> Self = Weak.Pin();
							// The subtext line collapses while its text is empty.
							return Self && !Self->Info.SubText.Get(FText()).IsEmpty() ? EVisibility::Visible : EVisibility::Collapsed;
						})
						.Text_Lambda([Weak] { TSharedPtr<SNotificationItemImpl> Self = Weak.Pin(); return Self ? Self->Info.SubText.Get(FText()) : FText(); })
						.Font(FCoreStyle::GetDefaultFontStyle("Regular", 10))
						.ColorAndOpacity(SubTextColor)
						.AutoWrapText(true)
					]
					+ SVerticalBox::Slot()
					.AutoHeight()
					.HAlign(HAlign_Left)
					.Padding(FMargin(0.0f, 6.0f, 0.0f, 0.0f))
					[
						SNew(SHyperlink)
						.Visibility_Lambda([Weak]
						{
							TSharedPtr<SNotificationItemImpl> Self = Weak.Pin();
							// The link shows only while a delegate is bound.
							return Self && Self->Info.Hyperlink.IsBound() ? EVisibility::Visible : EVisibility::Collapsed;
						})
						.Text_Lambda([Weak]
						{
							TSharedPtr<SNotificationItemImpl> Self = Weak.Pin();
							if (!Self)
							{
								return FText();
							}
							// A link without a text of its own reads as the engine's default.
							const FText LinkText = Self->Info.HyperlinkText.Get(FText());
							return LinkText.IsEmpty() ? FText::FromString(TEXT("Show")) : LinkText;
						})
						.OnNavigate_Lambda([Weak]
						{
							if (TSharedPtr<SNotificationItemImpl> Self = Weak.Pin())
							{
								// A copy, so the link may replace itself while it runs.
								const FSimpleDelegate Link = Self->Info.Hyperlink;
								Link.ExecuteIfBound();
							}
						})
					]
				]
			]
		]
	];
	// clang-format on
}

void SNotificationItemImpl::SetText(const TAttribute<FText>& InText)
{
	Info.Text = InText;
}

void SNotificationItemImpl::SetSubText(const TAttribute<FText>& InSubText)
{
	Info.SubText = InSubText;
}

void SNotificationItemImpl::SetHyperlink(const FSimpleDelegate& InHyperlink, const TAttribute<FText>& InHyperlinkText)
{
	Info.Hyperlink = InHyperlink;
	Info.HyperlinkText = InHyperlinkText;
}

void SNotificationItemImpl::SetExpireDuration(float InExpireDuration)
{
	Info.ExpireDuration = InExpireDuration;
	// This moves a fire-and-forget fade only while the fade has not begun, and it counts from the
	// show time. For example, an item shown at 100 with a 0.5 s fade-in and a new 10 s expiry
	// starts fading at 110.5.
	if (Info.bFireAndForget && bFadeOutScheduled && FPlatformTime::Seconds() < FadeOutStart)
	{
		FadeOutStart = ShownAt + Info.FadeInDuration + Info.ExpireDuration;
	}
}

void SNotificationItemImpl::SetCompletionState(ECompletionState State)
{
	CompletionState = State;
}

void SNotificationItemImpl::ExpireAndFadeout()
{
	const double Start = FPlatformTime::Seconds() + Info.ExpireDuration;
	// Taking the minimum means this never postpones a fade already scheduled earlier.
	FadeOutStart = bFadeOutScheduled ? std::min(FadeOutStart, Start) : Start;
	bFadeOutScheduled = true;
}

void SNotificationItemImpl::Fadeout()
{
	const double Now = FPlatformTime::Seconds();
	// A fade already begun or scheduled earlier is kept; otherwise the fade starts now.
	FadeOutStart = bFadeOutScheduled ? std::min(FadeOutStart, Now) : Now;
	bFadeOutScheduled = true;
}

float SNotificationItemImpl::OpacityAt(double Time) const
{
	// With a FadeInDuration of 0.5 and a show time of 100, time 100.25 gives 0.5. A zero fade-in
	// is fully opaque at once.
	double Opacity = Info.FadeInDuration > 0.0f ? (Time - ShownAt) / Info.FadeInDuration : 1.0;
	if (bFadeOutScheduled && Time >= FadeOutStart)
	{
		// The lower of the two values wins. With a fade-out start of 103.5 and a FadeOutDuration
		// of 1, time 104 gives 0.5, and a zero fade-out drops to 0 at the start.
		Opacity = std::min(Opacity, Info.FadeOutDuration > 0.0f ? 1.0 - (Time - FadeOutStart) / Info.FadeOutDuration : 0.0);
	}
	return static_cast<float>(std::clamp(Opacity, 0.0, 1.0));
}

bool SNotificationItemImpl::IsFinishedAt(double Time) const
{
	// This becomes true once the fade-out has run its full length after a scheduled start, so an
	// item never scheduled never finishes.
	return bFadeOutScheduled && Time >= FadeOutStart + Info.FadeOutDuration;
}

FText SNotificationItemImpl::CompletionGlyph() const
{
	switch (CompletionState)
	{
	case CS_Success: return FText::FromString(TEXT("\u2714"));
	case CS_Fail: return FText::FromString(TEXT("\u2716"));
	case CS_Pending: return FText::FromString(TEXT("\u2026"));
	default: return FText();
	}
}

FSlateColor SNotificationItemImpl::CompletionColor() const
{
	switch (CompletionState)
	{
	case CS_Success: return SuccessColor;
	case CS_Fail: return FailColor;
	default: return PendingColor;
	}
}

EVisibility SNotificationItemImpl::CompletionVisibility() const
{
	// The pending glyph needs bUseThrobber, and the success and fail glyphs need
	// bUseSuccessFailIcons; any other state collapses the glyph.
	const bool bShown = (CompletionState == CS_Pending && Info.bUseThrobber)
		|| ((CompletionState == CS_Success || CompletionState == CS_Fail) && Info.bUseSuccessFailIcons);
	return bShown ? EVisibility::Visible : EVisibility::Collapsed;
}
