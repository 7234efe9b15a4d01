/*
 * Declares the multi-line text box. It reuses the whole editing core of SEditableTextBoxBase and
 * adds automatic wrapping and a fixed wrap width, both stored in the base's protected attributes.
 */
#pragma once

#include "Widgets/Input/SEditableTextBox.h"

// A text box of several lines; Enter starts a new line, and the text can wrap at the box's width.
class SMultiLineEditableTextBox : public SEditableTextBoxBase
{
public:
	// Wrapping is off by default, and a WrapTextAt of 0 sets no fixed width.
	SLATE_BEGIN_ARGS(SMultiLineEditableTextBox)
		: _Style(&FAppStyle::Get().GetWidgetStyle<FEditableTextBoxStyle>("NormalEditableTextBox")), _Text(), _HintText(), _Font(), _ForegroundColor(),
		  _IsReadOnly(false), _AutoWrapText(false), _WrapTextAt(0.0f), _Justification(ETextJustify::Left)
		{}
		SLATE_STYLE_ARGUMENT(FEditableTextBoxStyle, Style)
		SLATE_ATTRIBUTE(FText, Text)
		SLATE_ATTRIBUTE(FText, HintText)
		SLATE_ATTRIBUTE(FSlateFontInfo, Font)
		SLATE_ATTRIBUTE(FSlateColor, ForegroundColor)
		SLATE_ATTRIBUTE(bool, IsReadOnly)
		SLATE_ATTRIBUTE(bool, AutoWrapText)
		SLATE_ATTRIBUTE(float, WrapTextAt)
		SLATE_ATTRIBUTE(ETextJustify::Type, Justification)
		SLATE_ATTRIBUTE(FMargin, Padding)
		SLATE_ATTRIBUTE(bool, SelectAllTextWhenFocused)
		SLATE_ATTRIBUTE(bool, ClearKeyboardFocusOnCommit)
		SLATE_EVENT(FOnTextChanged, OnTextChanged)
		SLATE_EVENT(FOnTextCommitted, OnTextCommitted)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs);
	// Wrapping changes the line count and so the height, which is why the layout is invalidated
	// and not only the paint.
	void SetAutoWrapText(const TAttribute<bool>& InAutoWrapText)
	{
		AutoWrapText = InAutoWrapText;
		Invalidate(EInvalidateWidgetReason::Layout);
	}
	// Same reason as above: a new wrap width can move line breaks and change the desired height.
	void SetWrapTextAt(const TAttribute<float>& InWrapTextAt)
	{
		WrapTextAt = InWrapTextAt;
		Invalidate(EInvalidateWidgetReason::Layout);
	}
};
