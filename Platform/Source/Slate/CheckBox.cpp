/*
 * Implements a check box that draws either as a toggle button filling its area or as a fixed-size
 * square mark to the left of its content. RefreshAttributes copies the checked-state attribute
 * into CachedState, and painting and dumping read only that cache. A left press marks the box
 * pressed and captures the mouse, and a release over the enabled box toggles it. The toggle-button
 * decision is made on each call, from the type override or else the style. The padding follows the
 * attribute only when one was supplied, and otherwise comes from the style.
 */
#include "PaintContext.h"
#include "SlateInternal.h"
#include "StandIn/WidgetDump.h"
#include "Widgets/Input/SCheckBox.h"
#include <algorithm>

using namespace SlateLayout;

namespace
{
	// Side length of the square mark, and also the minimum height of a mark-style box.
	constexpr double MarkSize = 16.0;
}

void SCheckBox::Construct(const FArguments& InArgs)
{
	Style = InArgs._Style ? InArgs._Style : &FCheckBoxStyle::GetDefault();
	TypeOverride = InArgs._Type;
	IsCheckboxChecked = InArgs._IsChecked;
	PaddingAttribute = InArgs._Padding;
	OnCheckStateChanged = InArgs._OnCheckStateChanged;
	bIsFocusable = InArgs._IsFocusable;
	if (InArgs._ForegroundColor.IsSet())
	{
		// The foreground is replaced only when one was supplied, so the base default stays
		// otherwise.
		ForegroundColorAttribute = InArgs._ForegroundColor;
	}
	// Content is always centered vertically, whatever vertical alignment the arguments ask for.
	ChildSlot.HAlign(InArgs._HAlign).VAlign(VAlign_Center)[InArgs._Content.Widget];
}

void SCheckBox::SetIsChecked(TAttribute<ECheckBoxState> InIsChecked)
{
	IsCheckboxChecked = InIsChecked;
	Invalidate(EInvalidateWidgetReason::Paint);
}

void SCheckBox::SetStyle(const FCheckBoxStyle* InStyle)
{
	Style = InStyle ? InStyle : &FCheckBoxStyle::GetDefault();
	Invalidate(EInvalidateWidgetReason::Layout);
}

void SCheckBox::ToggleCheckedState()
{
	// Anything other than Checked becomes Checked, so Undetermined toggles to Checked.
	const ECheckBoxState NewState = GetCheckedState() == ECheckBoxState::Checked ? ECheckBoxState::Unchecked : ECheckBoxState::Checked;
	// An unbound state is kept by the box itself; a bound one follows its binding.
	if (!IsCheckboxChecked.IsBound())
	{
		IsCheckboxChecked.Set(NewState);
	}
	Invalidate(EInvalidateWidgetReason::Paint);
	// The callback fires in both cases. For a bound box it is the only report of the new state,
	// since the attribute is left as it is.
	OnCheckStateChanged.ExecuteIfBound(NewState);
}

bool SCheckBox::IsToggleButton() const
{
	const ESlateCheckBoxType::Type Type = TypeOverride.IsSet() ? TypeOverride.GetValue() : Style->CheckBoxType;
	return Type == ESlateCheckBoxType::ToggleButton;
}

FMargin SCheckBox::ContentPadding() const
{
	// CachedPadding is used whenever an attribute was supplied, so an explicit zero padding still
	// overrides the style.
	return PaddingAttribute.IsSet() ? CachedPadding : Style->Padding;
}

void SCheckBox::RefreshAttributes(uint8& Changes)
{
	SCompoundWidget::RefreshAttributes(Changes);
	// An unset state reads as Unchecked.
	const ECheckBoxState NewState = IsCheckboxChecked.Get(ECheckBoxState::Unchecked);
	if (NewState != CachedState)
	{
		CachedState = NewState;
		Changes |= ESlateChange::Paint;
	}
	const FMargin NewPadding = PaddingAttribute.Get(FMargin());
	if (NewPadding != CachedPadding)
	{
		CachedPadding = NewPadding;
		Changes |= ESlateChange::Layout | ESlateChange::Paint;
	}
}

// Example for the mark form: available width 200, padding 2 on every side, content of 100 by 10.
// The content is measured with InnerWidth(184, padding) and padded to 104 by 14. The result is 116
// by 16, because the height never drops below the mark. With no content, the size is just the mark
// and the padding is ignored.
FVector2D SCheckBox::MeasureContent(double AvailableWidth)
{
	const FMargin Padding = ContentPadding();
	if (IsToggleButton())
	{
		return ChildSlot.GetWidget()->Measure(InnerWidth(AvailableWidth, Padding)) + Padding.GetDesiredSize();
	}
	const TSharedRef<SWidget>& Content = ChildSlot.GetWidget();
	if (Content == SNullWidget::NullWidget)
	{
		return FVector2D(MarkSize, MarkSize);
	}
	const FVector2D Child = Content->Measure(InnerWidth(AvailableWidth - MarkSize, Padding)) + Padding.GetDesiredSize();
	return FVector2D(MarkSize + Child.X, std::max(MarkSize, Child.Y));
}

void SCheckBox::ArrangeContent(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	const TSharedRef<SWidget>& Content = ChildSlot.GetWidget();
	if (Content->GetCachedVisibility() == EVisibility::Collapsed)
	{
		return;
	}
	if (IsToggleButton())
	{
		ArrangedChildren.AddWidget(ArrangeChild(AllottedGeometry, Content, ContentPadding(), ChildSlot.GetHorizontalAlignment(), VAlign_Center));
		return;
	}
	const FVector2D Size = AllottedGeometry.GetLocalSize();
	// The content area starts after the mark, and its width is clamped to zero when the box is
	// narrower than the mark.
	const FGeometry ContentArea = AllottedGeometry.MakeChild(FVector2D(MarkSize, 0), FVector2D(std::max(0.0, Size.X - MarkSize), Size.Y));
	ArrangedChildren.AddWidget(ArrangeChild(ContentArea, Content, ContentPadding(), ChildSlot.GetHorizontalAlignment(), VAlign_Center));
}

void SCheckBox::PaintContent(FSlatePaintContext& Context, const FGeometry& Geometry, bool bEnabled) const
{
	const bool bChecked = CachedState == ECheckBoxState::Checked;
	const bool bHovered = IsHovered() && bEnabled;
	// Pressed wins over hovered, and hover counts only while the box is enabled.
	const FSlateBrush* Brush = bChecked ? (bIsPressed ? &Style->CheckedPressedImage : (bHovered ? &Style->CheckedHoveredImage : &Style->CheckedImage))
										: (bIsPressed ? &Style->UncheckedPressedImage : (bHovered ? &Style->UncheckedHoveredImage : &Style->UncheckedImage));
	if (IsToggleButton())
	{
		// A toggle button's brush covers the whole area. The mark form draws only a MarkSize
		// square at the left edge, centered vertically.
		Context.DrawBrush(Brush, Geometry.GetLayoutBoundingRect(), FLinearColor::White);
	}
	else
	{
		const FVector2D Position = Geometry.GetAbsolutePosition();
		const double Top = Position.Y + (Geometry.GetLocalSize().Y - MarkSize) / 2;
		const FSlateRect Box(Position.X, Top, Position.X + MarkSize, Top + MarkSize);
		Context.DrawBrush(Brush, Box, FLinearColor::White);
		const FLinearColor Mark = Style->CheckMarkColor.GetColor(Context.Foreground);
		// A style whose unchecked corner radius is at least half the mark size less 0.5 is treated
		// as a radio button and gets a dot instead of a tick. Example: MarkSize 16 gives a
		// threshold of 7.5.
		const bool bRadio = Style->UncheckedImage.OutlineSettings.CornerRadius >= MarkSize / 2 - 0.5;
		if (bChecked)
		{
			if (bRadio)
			{
				// Canvas calls take positions offset by the context origin, unlike DrawBrush and
				// FillRect, which take the rectangle as it is.
				Context.Canvas.FillCircle(Box.Left + MarkSize / 2 - Context.Origin.X, Box.Top + MarkSize / 2 - Context.Origin.Y, 3.5, Context.ToSurfaceColor(Mark));
			}
			else
			{
				Context.Canvas.DrawCheckMark(Box.Left - Context.Origin.X, Box.Top - Context.Origin.Y, MarkSize, 2.0, Context.ToSurfaceColor(Mark));
			}
		}
		else if (CachedState == ECheckBoxState::Undetermined)
		{
			// Undetermined draws a bar 2 high, inset 4 from each side.
			Context.FillRect(FSlateRect(Box.Left + 4, Box.Top + 7, Box.Right - 4, Box.Top + 9), Mark);
		}
	}
	// Children paint with the checked or unchecked foreground, resolved against the inherited one.
	Context.Foreground = (bChecked ? Style->CheckedForeground : Style->ForegroundColor).GetColor(Context.Foreground);
	SCompoundWidget::PaintContent(Context, Geometry, bEnabled);
}

FReply SCheckBox::OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	if (MouseEvent.GetEffectingButton() != EKeys::LeftMouseButton || !IsEnabled())
	{
		return FReply::Unhandled();
	}
	bIsPressed = true;
	// Only paint is invalidated, because the check box's padding does not depend on the press.
	Invalidate(EInvalidateWidgetReason::Paint);
	return FReply::Handled().CaptureMouse(AsShared());
}

FReply SCheckBox::OnMouseButtonDoubleClick(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	return OnMouseButtonDown(MyGeometry, MouseEvent);
}

FReply SCheckBox::OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	if (MouseEvent.GetEffectingButton() != EKeys::LeftMouseButton || !bIsPressed)
	{
		return FReply::Unhandled();
	}
	bIsPressed = false;
	Invalidate(EInvalidateWidgetReason::Paint);
	if (IsEnabled() && MyGeometry.IsUnderLocation(MouseEvent.GetScreenSpacePosition()))
	{
		ToggleCheckedState();
	}
	// After a matching press, capture is released whether or not the box toggled.
	return FReply::Handled().ReleaseMouseCapture();
}

void SCheckBox::OnMouseCaptureLost()
{
	if (bIsPressed)
	{
		bIsPressed = false;
		Invalidate(EInvalidateWidgetReason::Paint);
	}
}

FReply SCheckBox::OnKeyDown(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent)
{
	// Space and Enter toggle directly, without going through the pressed state.
	if ((InKeyEvent.GetKey() == EKeys::SpaceBar || InKeyEvent.GetKey() == EKeys::Enter) && IsEnabled())
	{
		ToggleCheckedState();
		return FReply::Handled();
	}
	return FReply::Unhandled();
}

// The dump reports the cached state, so an attribute change appears only after a refresh, and
// Undetermined reports as not checked.
void SCheckBox::DescribeForDump(FWidgetDumpNode& Node) const
{
	Node.bHasChecked = true;
	Node.bChecked = CachedState == ECheckBoxState::Checked;
}
