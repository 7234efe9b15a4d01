/*
 * Lays out a floating tab's window content: a dark strip holding the tab's label and a close
 * button, above the tab filling the rest of the height. The label and the close action are
 * late-bound. The label reads the tab through a weak pointer whenever its text is needed. The
 * button calls the OnCloseClicked delegate given at construction, so the area holds the tab only
 * through its content slot.
 */
#include "DockingArea.h"

#include "Styling/AppStyle.h"
#include "Styling/CoreStyle.h"
#include "Widgets/Docking/SDockTab.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/Text/STextBlock.h"

namespace
{
	// Strip, active-tab and label colors tint the white brush and the text; the tab is slightly
	// lighter than the strip around it.
	const FLinearColor StripColor(0.015f, 0.015f, 0.015f);
	const FLinearColor ActiveTabColor(0.05f, 0.05f, 0.05f);
	const FLinearColor LabelColor(0.9f, 0.9f, 0.9f);
}

void SDockingArea::Construct(const FArguments& InArgs, const TSharedRef<SDockTab>& InTab)
{
	// clang-format off
	const TWeakPtr<SDockTab> WeakTab = InTab;
	// Copied out because InArgs does not outlive Construct, while the click lambda does.
	const FSimpleDelegate OnCloseClicked = InArgs._OnCloseClicked;
	ChildSlot
	[
		SNew(SVerticalBox)
		+ SVerticalBox::Slot()
		.AutoHeight()
		[
			SNew(SBorder)
			.BorderImage(FAppStyle::GetBrush("WhiteBrush"))
			.BorderBackgroundColor(StripColor)
			.Padding(FMargin(4.0f, 4.0f, 4.0f, 0.0f))
			[
				SNew(SHorizontalBox)
				+ SHorizontalBox::Slot()
				.AutoWidth()
				[
					SNew(SBorder)
					.BorderImage(FAppStyle::GetBrush("WhiteBrush"))
					.BorderBackgroundColor(ActiveTabColor)
					.Padding(FMargin(12.0f, 5.0f, 6.0f, 5.0f))
					[
						SNew(SHorizontalBox)
						+ SHorizontalBox::Slot()
						.AutoWidth()
						.VAlign(VAlign_Center)
						.Padding(FMargin(0.0f, 0.0f, 10.0f, 0.0f))
						[
							SNew(STextBlock)
							.Text_Lambda([WeakTab]
							{
								TSharedPtr<SDockTab> Tab = WeakTab.Pin();
								// Shows empty text once the tab is gone, rather than the lambda
								// keeping it alive.
								return Tab ? Tab->GetTabLabel() : FText::GetEmpty();
							})
							.Font(FCoreStyle::GetDefaultFontStyle("Regular", 10))
							.ColorAndOpacity(LabelColor)
						]
						+ SHorizontalBox::Slot()
						.AutoWidth()
						.VAlign(VAlign_Center)
						[
							SNew(SButton)
							.ButtonStyle(&FAppStyle::Get().GetWidgetStyle<FButtonStyle>("SimpleButton"))
							.ContentPadding(FMargin(4.0f, 0.0f))
							.ToolTipText(FText::FromString(TEXT("Close Tab")))
							.OnClicked_Lambda([OnCloseClicked]
							{
								OnCloseClicked.ExecuteIfBound();
								// The click is reported handled whether or not a delegate is
								// bound.
								return FReply::Handled();
							})
							[
								SNew(STextBlock)
								.Text(FText::FromString(TEXT("\u2715")))
								.Font(FCoreStyle::GetDefaultFontStyle("Regular", 9))
								.ColorAndOpacity(LabelColor)
							]
						]
					]
				]
			]
		]
		+ SVerticalBox::Slot()
		.FillHeight(1.0f)
		[
			InTab
		]
	];
	// clang-format on
}
