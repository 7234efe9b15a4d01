/*
 * Lays out a scrolling column or row of slots, with an optional scroll bar strip and a painted
 * thumb. ArrangeContent is the hub. It measures every slot along the scroll axis and decides
 * whether the bar takes room. It stores ViewExtent, ContentExtent and BarStrip, which the offset
 * getters, PaintChildren and OnMouseWheel then read. SetScrollOffset and the wheel change only
 * DesiredScrollOffset and invalidate layout; the next ArrangeContent clamps it and shifts the
 * children by it, so end and fraction values reflect the last arrangement.
 */
#include "PaintContext.h"
#include "SlateInternal.h"
#include "StandIn/WidgetDump.h"
#include "Widgets/Layout/SScrollBox.h"
#include <algorithm>

using namespace SlateLayout;

namespace
{
	// Slate units scrolled by one notch of the wheel.
	constexpr double WheelStep = 32.0;
}

void SScrollBox::Construct(const FArguments& InArgs)
{
	Children.AddSlots(this, InArgs._Slots);
	Orientation = InArgs._Orientation;
	ScrollBarVisibility = InArgs._ScrollBarVisibility;
	bScrollBarAlwaysVisible = InArgs._ScrollBarAlwaysVisible;
	WheelScrollMultiplier = InArgs._WheelScrollMultiplier;
	ConsumeMouseWheel = InArgs._ConsumeMouseWheel;
	OnUserScrolled = InArgs._OnUserScrolled;
	ScrollBarThickness = InArgs._ScrollBarThickness;
	ScrollBarPadding = InArgs._ScrollBarPadding;
}

SScrollBox::FSlot& SScrollBox::AddSlot()
{
	// Any change to the slots invalidates ChildOrder so the next layout measures and arranges the
	// children again.
	Invalidate(EInvalidateWidgetReason::ChildOrder);
	return Children.Add(this, FSlot());
}

void SScrollBox::RemoveSlot(const TSharedRef<SWidget>& WidgetToRemove)
{
	// Only the first slot holding the widget is removed; a widget that is not found changes
	// nothing and invalidates nothing.
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		if (Children[Index].GetWidget() == WidgetToRemove)
		{
			Children.RemoveAt(Index);
			Invalidate(EInvalidateWidgetReason::ChildOrder);
			return;
		}
	}
}

void SScrollBox::ClearChildren()
{
	Children.Empty();
	Invalidate(EInvalidateWidgetReason::ChildOrder);
}

double SScrollBox::MaxScrollOffset() const
{
	// Content 1000 long in a 300 view gives 700; content shorter than the view gives 0, so such a
	// box cannot scroll.
	return std::max(0.0, ContentExtent - ViewExtent);
}

double SScrollBox::ClampOffset(double Offset) const
{
	return std::clamp(Offset, 0.0, MaxScrollOffset());
}

float SScrollBox::GetScrollOffset() const
{
	return static_cast<float>(DesiredScrollOffset);
}

float SScrollBox::GetScrollOffsetOfEnd() const
{
	return static_cast<float>(MaxScrollOffset());
}

float SScrollBox::GetViewFraction() const
{
	// Content 1000 with view 300 gives 0.3; with no content the whole view counts as visible.
	return ContentExtent > 0 ? static_cast<float>(std::min(1.0, ViewExtent / ContentExtent)) : 1.0f;
}

float SScrollBox::GetViewOffsetFraction() const
{
	// An offset of 350 in content 1000 gives 0.35, the thumb's start as a fraction of the track.
	return ContentExtent > 0 ? static_cast<float>(DesiredScrollOffset / ContentExtent) : 0.0f;
}

void SScrollBox::SetScrollOffset(float NewScrollOffset)
{
	// Kept as asked until the next layout clamps it to the content.
	DesiredScrollOffset = std::max(0.0f, NewScrollOffset);
	// Layout rather than paint is invalidated because ArrangeContent places the children from the
	// offset.
	Invalidate(EInvalidateWidgetReason::Layout);
}

void SScrollBox::ScrollToStart()
{
	SetScrollOffset(0.0f);
}

void SScrollBox::ScrollToEnd()
{
	// MaxScrollOffset uses the extents of the last arrangement, so slots added since then are not
	// reached until a later call.
	SetScrollOffset(static_cast<float>(MaxScrollOffset()));
}

// Along the scroll axis the slot sizes add up, and across it the widest slot wins; collapsed slots
// count for nothing. A vertical box measures each child at the width inside its padding, and a
// horizontal one with no width limit.
FVector2D SScrollBox::MeasureContent(double AvailableWidth)
{
	const bool bVertical = Orientation == Orient_Vertical;
	double Along = 0;
	double Across = 0;
	for (const auto& Slot : Children)
	{
		if (Slot.GetWidget()->GetCachedVisibility() == EVisibility::Collapsed)
		{
			continue;
		}
		const FMargin Padding = Slot.GetPadding();
		const FVector2D Desired = Slot.GetWidget()->Measure(bVertical ? InnerWidth(AvailableWidth, Padding) : Unlimited) + Padding.GetDesiredSize();
		Along += bVertical ? Desired.Y : Desired.X;
		Across = std::max(Across, bVertical ? Desired.X : Desired.Y);
	}
	return bVertical ? FVector2D(Across, Along) : FVector2D(Along, Across);
}

double SScrollBox::ScrollBarStrip() const
{
	// The room the bar takes across the content is its thickness plus the padding on both sides of
	// it, on the axis that crosses the scroll direction.
	return Orientation == Orient_Vertical ? ScrollBarThickness.X + ScrollBarPadding.Left + ScrollBarPadding.Right
										  : ScrollBarThickness.Y + ScrollBarPadding.Top + ScrollBarPadding.Bottom;
}

// Unlike MeasureContent, a collapsed slot still gets a zero entry, so OutSizes lines up index for
// index with Children, which ArrangeContent relies on when it walks both together; the sum is
// returned.
double SScrollBox::MeasureSlots(double Across, std::vector<double>& OutSizes) const
{
	const bool bVertical = Orientation == Orient_Vertical;
	double Extent = 0;
	OutSizes.clear();
	for (const auto& Slot : Children)
	{
		double Size = 0;
		if (Slot.GetWidget()->GetCachedVisibility() != EVisibility::Collapsed)
		{
			const FMargin Padding = Slot.GetPadding();
			const FVector2D Desired = Slot.GetWidget()->Measure(bVertical ? InnerWidth(Across, Padding) : Unlimited) + Padding.GetDesiredSize();
			Size = bVertical ? Desired.Y : Desired.X;
		}
		OutSizes.push_back(Size);
		Extent += Size;
	}
	return Extent;
}

void SScrollBox::ArrangeContent(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	const bool bVertical = Orientation == Orient_Vertical;
	const FVector2D Area = AllottedGeometry.GetLocalSize();
	const double Across = bVertical ? Area.X : Area.Y;
	ViewExtent = bVertical ? Area.Y : Area.X;
	// Capped at Across so that a very narrow box never leaves the content negative room.
	const double Strip = std::min(ScrollBarStrip(), Across);
	const auto NeedsBar = [this](double Extent) {
		// The 0.5 margin keeps rounding from adding a bar: a 300 view with content 300.4 gets
		// none. A hidden bar never reserves a strip, while bScrollBarAlwaysVisible reserves one
		// even for short content.
		return ScrollBarVisibility.IsVisible() && (Extent > ViewExtent + 0.5 || bScrollBarAlwaysVisible);
	};
	// The bar's strip is taken from the content's room. The content is measured first as the
	// last arrangement left it (a new box assumes the bar, as most scrolling pages need it), and
	// again only when that measure decides the other way: a steady page is measured once.
	bool bBar = bArranged ? BarStrip > 0.0 : ScrollBarVisibility.IsVisible();
	std::vector<double> Sizes;
	double Extent = MeasureSlots(Across - (bBar ? Strip : 0.0), Sizes);
	// Taking or returning the strip changes the width the children are measured at, and so their
	// lengths, so the slots are measured again when the first guess was wrong.
	if (NeedsBar(Extent) != bBar)
	{
		bBar = !bBar;
		Extent = MeasureSlots(Across - (bBar ? Strip : 0.0), Sizes);
	}
	// bArranged and BarStrip carry this decision into the next arrangement's first guess and into
	// PaintChildren.
	bArranged = true;
	BarStrip = bBar ? Strip : 0.0;
	ContentExtent = Extent;
	// The offset can be clamped only once the extents are known, and it is written back so the
	// getters and the wheel see the clamped value; a requested 900 with a maximum of 700 becomes
	// 700.
	const double Offset = ClampOffset(DesiredScrollOffset);
	const_cast<SScrollBox*>(this)->DesiredScrollOffset = Offset;

	// Children start at minus the offset, so with offset 120 the first slot sits 120 units above
	// or left of the view.
	double Position = -Offset;
	size_t Index = 0;
	for (const auto& Slot : Children)
	{
		// Index advances before the collapsed check so Sizes stays in step with Children.
		const double Size = Sizes[Index++];
		if (Slot.GetWidget()->GetCachedVisibility() == EVisibility::Collapsed)
		{
			continue;
		}
		// Each slot spans the view's cross size less the bar strip, so no child lies under the
		// bar.
		const FGeometry SlotArea = bVertical ? AllottedGeometry.MakeChild(FVector2D(0, Position), FVector2D(Area.X - BarStrip, Size))
											 : AllottedGeometry.MakeChild(FVector2D(Position, 0), FVector2D(Size, Area.Y - BarStrip));
		ArrangedChildren.AddWidget(ArrangeChild(SlotArea, Slot.GetWidget(), Slot.GetPadding(), Slot.HAlignment, Slot.VAlignment));
		Position += Size;
	}
}

void SScrollBox::PaintChildren(FSlatePaintContext& Context, bool bEnabled) const
{
	const FSlateRect View = CachedGeometry.GetLayoutBoundingRect();
	// The clip keeps children that are shifted out of view from painting outside the box; it is
	// popped after the thumb, so the thumb is clipped too.
	Context.PushClip(View);
	SWidget::PaintChildren(Context, bEnabled);
	if (BarStrip > 0 && ContentExtent > 0)
	{
		const bool bVertical = Orientation == Orient_Vertical;
		// Vertical example: content 1000, view 300 and offset 350 give a thumb 90 long that starts
		// 105 below View.Top.
		const double Fraction = std::min(1.0, ViewExtent / ContentExtent);
		const double Start = DesiredScrollOffset / ContentExtent;
		const FLinearColor ThumbColor(0.12f, 0.12f, 0.12f, 1.0f);
		if (bVertical)
		{
			const double Top = View.Top + Start * ViewExtent;
			// The thumb sits in the strip at the far edge, inset by the bar's leading padding and
			// cut at the view edge.
			const double Left = View.Right - BarStrip + ScrollBarPadding.Left;
			Context.FillRect(FSlateRect(Left, Top, std::min(View.Right, Left + ScrollBarThickness.X), Top + Fraction * ViewExtent), ThumbColor);
		}
		else
		{
			const double Left = View.Left + Start * ViewExtent;
			const double Top = View.Bottom - BarStrip + ScrollBarPadding.Top;
			Context.FillRect(FSlateRect(Left, Top, Left + Fraction * ViewExtent, std::min(View.Bottom, Top + ScrollBarThickness.Y)), ThumbColor);
		}
	}
	Context.PopClip();
}

FReply SScrollBox::OnMouseWheel(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	if (ConsumeMouseWheel == EConsumeMouseWheel::Never)
	{
		return FReply::Unhandled();
	}
	const double Before = DesiredScrollOffset;
	// A positive wheel delta lowers the offset: one notch with multiplier 1 scrolls 32 units
	// toward the start, clamped to the last arrangement's range.
	const double After = ClampOffset(Before - MouseEvent.GetWheelDelta() * WheelStep * WheelScrollMultiplier);
	// When the clamp leaves the offset where it was, at either end, nothing changes and
	// OnUserScrolled is not called.
	if (After != Before)
	{
		DesiredScrollOffset = After;
		Invalidate(EInvalidateWidgetReason::Layout);
		OnUserScrolled.ExecuteIfBound(static_cast<float>(After));
		return FReply::Handled();
	}
	// At a limit only the Always setting still claims the event; otherwise it is returned
	// unhandled for other widgets to take.
	return ConsumeMouseWheel == EConsumeMouseWheel::Always ? FReply::Handled() : FReply::Unhandled();
}

void SScrollBox::DescribeForDump(FWidgetDumpNode& Node) const
{
	// A scroll box always reports its desired offset as its value, including 0 when it is not
	// scrolled.
	Node.bHasValue = true;
	Node.Value = DesiredScrollOffset;
}
