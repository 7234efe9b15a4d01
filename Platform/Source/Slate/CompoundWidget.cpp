/*
 * Provides the single-slot base behavior the other widgets build on. It caches its color and
 * foreground attributes on refresh, measures and places its one child inside the slot padding, and
 * applies its tint and foreground to the paint context. Subclasses call its RefreshAttributes and
 * PaintContent from their own overrides, so these effects combine with theirs.
 */
#include "Widgets/SCompoundWidget.h"

#include "PaintContext.h"
#include "SlateInternal.h"

SCompoundWidget::SCompoundWidget() : ColorAndOpacityAttribute(FLinearColor::White), ForegroundColorAttribute(FSlateColor::UseForeground()), ChildSlotChildren(ChildSlot)
{
	// The slot learns its owner at construction, before any arguments fill it.
	ChildSlot.SetOwnerWidget(this);
}

void SCompoundWidget::SetColorAndOpacity(const TAttribute<FLinearColor>& InColorAndOpacity)
{
	ColorAndOpacityAttribute = InColorAndOpacity;
	Invalidate(EInvalidateWidgetReason::Paint);
}

void SCompoundWidget::SetForegroundColor(const TAttribute<FSlateColor>& InForegroundColor)
{
	ForegroundColorAttribute = InForegroundColor;
	Invalidate(EInvalidateWidgetReason::Paint);
}

void SCompoundWidget::RefreshAttributes(uint8& Changes)
{
	const FLinearColor NewColor = ColorAndOpacityAttribute.Get(FLinearColor::White);
	const FSlateColor NewForeground = ForegroundColorAttribute.Get(FSlateColor::UseForeground());
	// A change raises only the paint flag, because neither color affects size.
	if (NewColor != CachedColorAndOpacity || NewForeground != CachedForeground)
	{
		CachedColorAndOpacity = NewColor;
		CachedForeground = NewForeground;
		Changes |= ESlateChange::Paint;
	}
}

FVector2D SCompoundWidget::MeasureContent(double AvailableWidth)
{
	const FMargin Padding = ChildSlot.GetPadding();
	const FVector2D Child = ChildSlot.GetWidget()->Measure(SlateLayout::InnerWidth(AvailableWidth, Padding));
	return Child + Padding.GetDesiredSize();
}

void SCompoundWidget::ArrangeContent(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	const TSharedRef<SWidget>& Child = ChildSlot.GetWidget();
	if (Child->GetCachedVisibility() == EVisibility::Collapsed)
	{
		return;
	}
	ArrangedChildren.AddWidget(SlateLayout::ArrangeChild(AllottedGeometry, Child, ChildSlot.GetPadding(), ChildSlot.GetHorizontalAlignment(), ChildSlot.GetVerticalAlignment()));
}

void SCompoundWidget::PaintContent(FSlatePaintContext& Context, const FGeometry& Geometry, bool bEnabled) const
{
	// The tint multiplies into the context, so nested widgets compound their opacity. The
	// foreground is resolved against the inherited one.
	Context.Tint = Context.Tint * CachedColorAndOpacity;
	Context.Foreground = CachedForeground.GetColor(Context.Foreground);
}
