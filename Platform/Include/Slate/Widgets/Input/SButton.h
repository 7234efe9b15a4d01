/*
 * Declares a button widget that holds one child slot, a style pointer and delegates for click,
 * press, release and hover. The mouse, key and capture overrides track the pressed state that
 * IsPressed reports, and SimulateClick triggers a click without input. Measuring, arranging and
 * painting work from the style and from padding and colour values that RefreshAttributes copies
 * out of the bound attributes.
 */
#pragma once

#include "Framework/SlateDelegates.h"
#include "Styling/AppStyle.h"
#include "Styling/SlateTypes.h"
#include "Widgets/SCompoundWidget.h"

DECLARE_DELEGATE(FSimpleNoReplyPointerEventHandler);

// A clickable widget. A click is a left press on the button then a release over it; a
// disabled button takes no click.
class SButton : public SCompoundWidget
{
public:
	// The default style and text style come from the "Button" and "ButtonText" entries of
	// FAppStyle. The default content padding is 4 on the left and right and 2 on the top and
	// bottom. The click, touch and press methods all default to DownAndUp.
	SLATE_BEGIN_ARGS(SButton)
		: _Content(), _ButtonStyle(&FAppStyle::Get().GetWidgetStyle<FButtonStyle>("Button")), _TextStyle(&FAppStyle::Get().GetWidgetStyle<FTextBlockStyle>("ButtonText")),
		  _HAlign(HAlign_Fill), _VAlign(VAlign_Fill), _ContentPadding(FMargin(4.0f, 2.0f)), _Text(), _ClickMethod(EButtonClickMethod::DownAndUp),
		  _TouchMethod(EButtonTouchMethod::DownAndUp), _PressMethod(EButtonPressMethod::DownAndUp), _DesiredSizeScale(FVector2D(1, 1)),
		  _ContentScale(FVector2D(1, 1)), _ButtonColorAndOpacity(FLinearColor::White), _ForegroundColor(FSlateColor::UseForeground()), _IsFocusable(true)
		{}
		SLATE_DEFAULT_SLOT(FArguments, Content)
		SLATE_STYLE_ARGUMENT(FButtonStyle, ButtonStyle)
		SLATE_STYLE_ARGUMENT(FTextBlockStyle, TextStyle)
		SLATE_ARGUMENT(EHorizontalAlignment, HAlign)
		SLATE_ARGUMENT(EVerticalAlignment, VAlign)
		SLATE_ATTRIBUTE(FMargin, ContentPadding)
		SLATE_ATTRIBUTE(FText, Text)
		SLATE_EVENT(FOnClicked, OnClicked)
		SLATE_EVENT(FSimpleDelegate, OnPressed)
		SLATE_EVENT(FSimpleDelegate, OnReleased)
		SLATE_EVENT(FSimpleDelegate, OnHovered)
		SLATE_EVENT(FSimpleDelegate, OnUnhovered)
		SLATE_ARGUMENT(EButtonClickMethod, ClickMethod)
		SLATE_ARGUMENT(EButtonTouchMethod, TouchMethod)
		SLATE_ARGUMENT(EButtonPressMethod, PressMethod)
		SLATE_ATTRIBUTE(FVector2D, DesiredSizeScale)
		SLATE_ATTRIBUTE(FVector2D, ContentScale)
		SLATE_ATTRIBUTE(FSlateColor, ButtonColorAndOpacity)
		SLATE_ATTRIBUTE(FSlateColor, ForegroundColor)
		SLATE_ARGUMENT(bool, IsFocusable)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs);

	bool IsPressed() const { return bIsPressed; }
	void SetContent(const TSharedRef<SWidget>& InContent) { ChildSlot[InContent]; }
	// Padding changes the desired size, so the layout is invalidated rather than only the paint.
	void SetContentPadding(const TAttribute<FMargin>& InContentPadding)
	{
		ContentPadding = InContentPadding;
		Invalidate(EInvalidateWidgetReason::Layout);
	}
	// Replaces any earlier handler; only one click handler is held.
	void SetOnClicked(FOnClicked InOnClicked) { OnClicked = InOnClicked; }
	void SetButtonStyle(const FButtonStyle* InButtonStyle);
	// Alignment is stored on the child slot itself, so ArrangeContent reads it from there.
	void SetHAlign(EHorizontalAlignment HAlign) { ChildSlot.SetHorizontalAlignment(HAlign); }
	void SetVAlign(EVerticalAlignment VAlign) { ChildSlot.SetVerticalAlignment(VAlign); }
	// Only the stored method changes. It affects input, not size or looks, so nothing is
	// invalidated.
	void SetClickMethod(EButtonClickMethod InClickMethod) { ClickMethod = InClickMethod; }
	// Runs the click as if the user had clicked (when enabled); returns what the handler answered.
	FReply SimulateClick();

	// Keyboard focus follows the IsFocusable argument given at construction.
	bool SupportsKeyboardFocus() const override { return bIsFocusable; }
	FReply OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	FReply OnMouseButtonDoubleClick(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	FReply OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	FReply OnMouseMove(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	void OnMouseEnter(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	void OnMouseLeave(const FPointerEvent& MouseEvent) override;
	void OnMouseCaptureLost() override;
	FReply OnKeyDown(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent) override;
	void DescribeForDump(FWidgetDumpNode& Node) const override;

protected:
	FVector2D MeasureContent(double AvailableWidth) override;
	void ArrangeContent(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;
	void PaintContent(FSlatePaintContext& Context, const FGeometry& Geometry, bool bEnabled) const override;
	void RefreshAttributes(uint8& Changes) override;

private:
	FMargin TotalPadding() const;
	FReply ExecuteClick();

	// Not owned: it points at a style kept elsewhere, such as the FAppStyle entry, which must stay
	// alive as long as the button.
	const FButtonStyle* Style = nullptr;
	TAttribute<FMargin> ContentPadding;
	TAttribute<FSlateColor> ButtonColorAndOpacity;
	FOnClicked OnClicked;
	FSimpleDelegate OnPressed;
	FSimpleDelegate OnReleased;
	FSimpleDelegate OnHovered;
	FSimpleDelegate OnUnhovered;
	EButtonClickMethod ClickMethod = EButtonClickMethod::DownAndUp;
	// Copies of the attribute values, kept so that measuring and painting need not evaluate the
	// attributes each time.
	FMargin CachedContentPadding;
	FLinearColor CachedButtonColor = FLinearColor::White;
	bool bIsFocusable = true;
	// Reported by IsPressed.
	bool bIsPressed = false;
};
