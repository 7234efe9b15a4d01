/*
 * Implements a push button whose bIsPressed flag drives both painting and padding. A left press
 * sets the flag and, depending on ClickMethod, either clicks at once or captures the mouse and
 * waits. The matching release clears the flag and clicks only if the pointer is still over an
 * enabled button. Losing capture clears the flag without clicking. Layout reads TotalPadding,
 * which depends on the pressed state, so press changes invalidate layout and not just paint.
 */
#include "PaintContext.h"
#include "SlateInternal.h"
#include "StandIn/WidgetDump.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Text/STextBlock.h"

using namespace SlateLayout;

void SButton::Construct(const FArguments& InArgs)
{
	// A null style falls back to the default one.
	Style = InArgs._ButtonStyle ? InArgs._ButtonStyle : &FButtonStyle::GetDefault();
	ContentPadding = InArgs._ContentPadding;
	ButtonColorAndOpacity = InArgs._ButtonColorAndOpacity;
	ForegroundColorAttribute = InArgs._ForegroundColor;
	OnClicked = InArgs._OnClicked;
	OnPressed = InArgs._OnPressed;
	OnReleased = InArgs._OnReleased;
	OnHovered = InArgs._OnHovered;
	OnUnhovered = InArgs._OnUnhovered;
	ClickMethod = InArgs._ClickMethod;
	bIsFocusable = InArgs._IsFocusable;

	TSharedRef<SWidget> Content = InArgs._Content.Widget;
	EHorizontalAlignment HAlign = InArgs._HAlign;
	EVerticalAlignment VAlign = InArgs._VAlign;
	if (Content == SNullWidget::NullWidget && InArgs._Text.IsSet())
	{
		// A label alone sits in the middle of the button.
		Content = SNew(STextBlock).Text(InArgs._Text).TextStyle(InArgs._TextStyle);
		// Only Fill is replaced, so an explicit Left or Right alignment given together with the
		// text is kept.
		HAlign = HAlign == HAlign_Fill ? HAlign_Center : HAlign;
		VAlign = VAlign == VAlign_Fill ? VAlign_Center : VAlign;
	}
	ChildSlot.HAlign(HAlign).VAlign(VAlign)[Content];
}

void SButton::SetButtonStyle(const FButtonStyle* InButtonStyle)
{
	Style = InButtonStyle ? InButtonStyle : &FButtonStyle::GetDefault();
	Invalidate(EInvalidateWidgetReason::Layout);
}

// Padding affects size, so a change flags layout and paint, while a color change flags paint only.
// The button color is resolved against white, not against the inherited foreground.
void SButton::RefreshAttributes(uint8& Changes)
{
	SCompoundWidget::RefreshAttributes(Changes);
	const FMargin NewPadding = ContentPadding.Get(FMargin());
	if (NewPadding != CachedContentPadding)
	{
		CachedContentPadding = NewPadding;
		Changes |= ESlateChange::Layout | ESlateChange::Paint;
	}
	const FLinearColor NewColor = ButtonColorAndOpacity.Get(FLinearColor::White).GetColor(FLinearColor::White);
	if (NewColor != CachedButtonColor)
	{
		CachedButtonColor = NewColor;
		Changes |= ESlateChange::Paint;
	}
}

// Example: content padding of 4 on every side plus a pressed style padding of 2,3,2,1 gives
// 6,7,6,5 while the button is pressed.
FMargin SButton::TotalPadding() const
{
	const FMargin& StylePadding = bIsPressed ? Style->PressedPadding : Style->NormalPadding;
	return FMargin(CachedContentPadding.Left + StylePadding.Left, CachedContentPadding.Top + StylePadding.Top,
		CachedContentPadding.Right + StylePadding.Right, CachedContentPadding.Bottom + StylePadding.Bottom);
}

FVector2D SButton::MeasureContent(double AvailableWidth)
{
	const FMargin Padding = TotalPadding();
	return ChildSlot.GetWidget()->Measure(InnerWidth(AvailableWidth, Padding)) + Padding.GetDesiredSize();
}

void SButton::ArrangeContent(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	const TSharedRef<SWidget>& Child = ChildSlot.GetWidget();
	if (Child->GetCachedVisibility() != EVisibility::Collapsed)
	{
		ArrangedChildren.AddWidget(ArrangeChild(AllottedGeometry, Child, TotalPadding(), ChildSlot.GetHorizontalAlignment(), ChildSlot.GetVerticalAlignment()));
	}
}

// Disabled wins over pressed, and pressed wins over hovered. The chosen foreground is written into
// the context before the base call, which then resolves the widget's own foreground on top of it.
void SButton::PaintContent(FSlatePaintContext& Context, const FGeometry& Geometry, bool bEnabled) const
{
	const FSlateBrush* Brush = &Style->Normal;
	const FSlateColor* Foreground = &Style->NormalForeground;
	if (!bEnabled)
	{
		Brush = &Style->Disabled;
		Foreground = &Style->DisabledForeground;
	}
	else if (bIsPressed)
	{
		Brush = &Style->Pressed;
		Foreground = &Style->PressedForeground;
	}
	else if (IsHovered())
	{
		Brush = &Style->Hovered;
		Foreground = &Style->HoveredForeground;
	}
	Context.DrawBrush(Brush, Geometry.GetLayoutBoundingRect(), CachedButtonColor);
	Context.Foreground = Foreground->GetColor(Context.Foreground);
	SCompoundWidget::PaintContent(Context, Geometry, bEnabled);
}

// With no click handler bound, the click still counts as handled.
FReply SButton::ExecuteClick()
{
	if (OnClicked.IsBound())
	{
		return OnClicked.Execute();
	}
	return FReply::Handled();
}

// Triggers a click without any input event; a disabled button returns unhandled and runs nothing.
FReply SButton::SimulateClick()
{
	return IsEnabled() ? ExecuteClick() : FReply::Unhandled();
}

FReply SButton::OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	if (MouseEvent.GetEffectingButton() != EKeys::LeftMouseButton || !IsEnabled())
	{
		return FReply::Unhandled();
	}
	bIsPressed = true;
	Invalidate(EInvalidateWidgetReason::Layout);
	OnPressed.ExecuteIfBound();
	// In MouseDown mode the click fires at once and the flag is cleared again, so no capture is
	// taken and the later release is ignored because bIsPressed is false.
	if (ClickMethod == EButtonClickMethod::MouseDown)
	{
		bIsPressed = false;
		return ExecuteClick();
	}
	// Capture keeps the release coming here even when the pointer has left the button. Focus is
	// requested only for focusable buttons.
	FReply Reply = FReply::Handled().CaptureMouse(AsShared());
	if (bIsFocusable)
	{
		Reply.SetUserFocus(AsShared(), EFocusCause::Mouse);
	}
	return Reply;
}

// A double click is handled as another press, so the second click of a fast pair is not lost.
FReply SButton::OnMouseButtonDoubleClick(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	return OnMouseButtonDown(MyGeometry, MouseEvent);
}

FReply SButton::OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	// A release with no matching press on this button is ignored.
	if (MouseEvent.GetEffectingButton() != EKeys::LeftMouseButton || !bIsPressed)
	{
		return FReply::Unhandled();
	}
	bIsPressed = false;
	Invalidate(EInvalidateWidgetReason::Layout);
	OnReleased.ExecuteIfBound();
	FReply Reply = FReply::Handled();
	// A click needs the release over the button, and the button still enabled.
	if (IsEnabled() && MyGeometry.IsUnderLocation(MouseEvent.GetScreenSpacePosition()))
	{
		Reply = ExecuteClick();
	}
	// Capture is released whether or not the click fired, and this includes the reply returned by
	// the click handler.
	Reply.ReleaseMouseCapture();
	return Reply;
}

FReply SButton::OnMouseMove(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	// While the button is pressed, moves are reported as handled.
	return bIsPressed ? FReply::Handled() : FReply::Unhandled();
}

void SButton::OnMouseEnter(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	OnHovered.ExecuteIfBound();
}

void SButton::OnMouseLeave(const FPointerEvent& MouseEvent)
{
	OnUnhovered.ExecuteIfBound();
}

void SButton::OnMouseCaptureLost()
{
	// Clearing the flag here stops the button from staying drawn as pressed when capture ends
	// without a release; no click fires.
	if (bIsPressed)
	{
		bIsPressed = false;
		Invalidate(EInvalidateWidgetReason::Layout);
	}
}

FReply SButton::OnKeyDown(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent)
{
	// Enter and space click at once, with no pressed phase, so OnPressed and OnReleased do not
	// run.
	if ((InKeyEvent.GetKey() == EKeys::Enter || InKeyEvent.GetKey() == EKeys::SpaceBar) && IsEnabled())
	{
		return ExecuteClick();
	}
	return FReply::Unhandled();
}

void SButton::DescribeForDump(FWidgetDumpNode& Node) const
{
}
