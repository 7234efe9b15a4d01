/*
 * Builds the link as a borderless button whose only content is colored text.
 */
#include "Hyperlink.h"

#include "Styling/CoreStyle.h"
#include "Widgets/Text/STextBlock.h"

namespace
{
	const FLinearColor LinkColor(0.13f, 0.53f, 1.0f);
}

void SHyperlink::Construct(const FArguments& InArgs)
{
	// clang-format off
	const FSimpleDelegate OnNavigate = InArgs._OnNavigate;
	SButton::FArguments ButtonArgs;
	ButtonArgs
		.ButtonStyle(&FAppStyle::Get().GetWidgetStyle<FButtonStyle>("NoBorder"))
		.ContentPadding(FMargin(0.0f))
		.OnClicked_Lambda([OnNavigate]
		{
			// Clicking with an unbound OnNavigate does nothing but still marks the click handled.
			OnNavigate.ExecuteIfBound();
			return FReply::Handled();
		})
		[
			SNew(STextBlock)
			.Text(InArgs._Text)
			.Font(FCoreStyle::GetDefaultFontStyle("Regular", 10))
			.ColorAndOpacity(LinkColor)
		];
	// The button is built from these arguments rather than from the link's own.
	SButton::Construct(ButtonArgs);
	// clang-format on
}
