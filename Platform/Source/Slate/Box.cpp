/*
 * Implements two single-child container widgets. SBox resolves its size attributes into a cached
 * FSizes record during RefreshAttributes, and MeasureContent and ArrangeContent read only that
 * cache, so a changed attribute takes effect only after a refresh. SBorder likewise caches its
 * brush and background color and draws them beneath its content before the base compound-widget
 * painting runs. Both report what changed by OR-ing bits into the caller's Changes flags.
 */
#include "PaintContext.h"
#include "SlateInternal.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/Layout/SBox.h"
#include <algorithm>
#include <cmath>

using namespace SlateLayout;

// ---- Box ----

void SBox::Construct(const FArguments& InArgs)
{
	ChildSlot.HAlign(InArgs._HAlign).VAlign(InArgs._VAlign).Padding(InArgs._Padding)[InArgs._Content.Widget];
	WidthOverride = InArgs._WidthOverride;
	HeightOverride = InArgs._HeightOverride;
	MinDesiredWidth = InArgs._MinDesiredWidth;
	MinDesiredHeight = InArgs._MinDesiredHeight;
	MaxDesiredWidth = InArgs._MaxDesiredWidth;
	MaxDesiredHeight = InArgs._MaxDesiredHeight;
}

// The base call runs first so its paint bit lands in the same Changes. Every size attribute is
// then read once, with an unset optional as fallback, and layout and paint are flagged only when
// the resolved set differs from the cache.
void SBox::RefreshAttributes(uint8& Changes)
{
	SCompoundWidget::RefreshAttributes(Changes);
	FSizes Now;
	Now.Width = WidthOverride.Get(FOptionalSize());
	Now.Height = HeightOverride.Get(FOptionalSize());
	Now.MinWidth = MinDesiredWidth.Get(FOptionalSize());
	Now.MinHeight = MinDesiredHeight.Get(FOptionalSize());
	Now.MaxWidth = MaxDesiredWidth.Get(FOptionalSize());
	Now.MaxHeight = MaxDesiredHeight.Get(FOptionalSize());
	if (!(Now == Cached))
	{
		Cached = Now;
		Changes |= ESlateChange::Layout | ESlateChange::Paint;
	}
}

// The child's width limit is the width override if one is set, otherwise the available width
// capped by MaxWidth. The padded child size is then clamped by min and then max, and any override
// replaces the result last. So an override beats both bounds, and MaxWidth beats MinWidth.
// Example: available 300, MaxWidth 200, padding 10 on each side, and a child that wants 250. The
// limit is 200, the padded size is 270, and it is clamped to 200.
FVector2D SBox::MeasureContent(double AvailableWidth)
{
	const FMargin Padding = ChildSlot.GetPadding();
	double Limit = AvailableWidth;
	if (Cached.Width.IsSet())
	{
		Limit = Cached.Width.Get();
	}
	else if (Cached.MaxWidth.IsSet())
	{
		Limit = std::min(Limit, static_cast<double>(Cached.MaxWidth.Get()));
	}
	const FVector2D Child = ChildSlot.GetWidget()->Measure(InnerWidth(Limit, Padding)) + Padding.GetDesiredSize();

	double Width = Child.X;
	double Height = Child.Y;
	if (Cached.MinWidth.IsSet())
	{
		Width = std::max(Width, static_cast<double>(Cached.MinWidth.Get()));
	}
	if (Cached.MaxWidth.IsSet())
	{
		Width = std::min(Width, static_cast<double>(Cached.MaxWidth.Get()));
	}
	if (Cached.MinHeight.IsSet())
	{
		Height = std::max(Height, static_cast<double>(Cached.MinHeight.Get()));
	}
	if (Cached.MaxHeight.IsSet())
	{
		Height = std::min(Height, static_cast<double>(Cached.MaxHeight.Get()));
	}
	if (Cached.Width.IsSet())
	{
		Width = Cached.Width.Get();
	}
	if (Cached.Height.IsSet())
	{
		Height = Cached.Height.Get();
	}
	return FVector2D(Width, Height);
}

// A collapsed child gets no arranged entry at all.
void SBox::ArrangeContent(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	const TSharedRef<SWidget>& Child = ChildSlot.GetWidget();
	if (Child->GetCachedVisibility() == EVisibility::Collapsed)
	{
		return;
	}
	const FMargin Padding = ChildSlot.GetPadding();
	const FVector2D Area = AllottedGeometry.GetLocalSize();
	const double Inner = InnerWidth(Area.X, Padding);
	double Limit = Inner;
	if (Cached.MaxWidth.IsSet())
	{
		// MaxWidth caps the child here too, with the padding removed from it first, just as it is
		// from the allotted width.
		Limit = std::min(Limit, InnerWidth(Cached.MaxWidth.Get(), Padding));
	}
	const EHorizontalAlignment HAlign = ChildSlot.GetHorizontalAlignment();
	// A filling child is measured against the whole inner width, and any other child against the
	// capped limit.
	const FVector2D Desired = Child->Measure(HAlign == HAlign_Fill ? Inner : Limit);
	FAxisPlacement X = AlignAxis(Area.X, std::min(Desired.X, Limit), static_cast<int>(HAlign), Padding.Left, Padding.Right);
	const FAxisPlacement Y = AlignAxis(Area.Y, Desired.Y, static_cast<int>(ChildSlot.GetVerticalAlignment()), Padding.Top, Padding.Bottom);
	// When alignment grants less width than the child asked for, the child is measured again at
	// the granted width. The returned size is discarded, so this call matters only for its effect
	// on the child.
	if (HAlign != HAlign_Fill && X.Size < Desired.X)
	{
		Child->Measure(X.Size);
	}
	ArrangedChildren.AddWidget(FArrangedWidget(Child, AllottedGeometry.MakeChild(FVector2D(X.Offset, Y.Offset), FVector2D(X.Size, Y.Size))));
}

// ---- Border ----

void SBorder::Construct(const FArguments& InArgs)
{
	ChildSlot.HAlign(InArgs._HAlign).VAlign(InArgs._VAlign).Padding(InArgs._Padding)[InArgs._Content.Widget];
	BorderImage = InArgs._BorderImage;
	BorderBackgroundColor = InArgs._BorderBackgroundColor;
	ColorAndOpacityAttribute = InArgs._ColorAndOpacity;
	ForegroundColorAttribute = InArgs._ForegroundColor;
	MouseButtonDownHandler = InArgs._OnMouseButtonDown;
}

void SBorder::SetBorderBackgroundColor(const TAttribute<FSlateColor>& InColorAndOpacity)
{
	BorderBackgroundColor = InColorAndOpacity;
	Invalidate(EInvalidateWidgetReason::Paint);
}

void SBorder::SetBorderImage(const TAttribute<const FSlateBrush*>& InBorderImage)
{
	BorderImage = InBorderImage;
	Invalidate(EInvalidateWidgetReason::Paint);
}

// The fallbacks are a null brush and a white background. A change in either raises only the paint
// flag, since neither affects size.
void SBorder::RefreshAttributes(uint8& Changes)
{
	SCompoundWidget::RefreshAttributes(Changes);
	const FSlateBrush* NewBrush = BorderImage.Get(nullptr);
	const FSlateColor NewBackground = BorderBackgroundColor.Get(FLinearColor::White);
	if (NewBrush != CachedBrush || NewBackground != CachedBackground)
	{
		CachedBrush = NewBrush;
		CachedBackground = NewBackground;
		Changes |= ESlateChange::Paint;
	}
}

void SBorder::PaintContent(FSlatePaintContext& Context, const FGeometry& Geometry, bool bEnabled) const
{
	// The background spans the whole layout rectangle. It resolves against the incoming
	// foreground, before the base call replaces that foreground for the children.
	Context.DrawBrush(CachedBrush, Geometry.GetLayoutBoundingRect(), CachedBackground.GetColor(Context.Foreground));
	SCompoundWidget::PaintContent(Context, Geometry, bEnabled);
}

// Only a bound handler can claim the press; otherwise the event stays unhandled.
FReply SBorder::OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	if (MouseButtonDownHandler.IsBound())
	{
		return MouseButtonDownHandler.Execute(MyGeometry, MouseEvent);
	}
	return FReply::Unhandled();
}

void SBorder::DescribeForDump(FWidgetDumpNode& Node) const
{
}
