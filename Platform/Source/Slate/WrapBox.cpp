/*
 * Lays child widgets out left to right in lines that wrap at a chosen width, then aligns each line
 * horizontally. MeasureContent and ArrangeContent both run PlaceChildren with the same wrap-width
 * rule, so the measured size and the arranged positions come from one algorithm; only
 * ArrangeContent collects placements and passes them through AlignLines. Construct and
 * RefreshAttributes keep cached copies of the preferred size and alignment, and layout reads only
 * those copies.
 */
#include "SlateInternal.h"
#include "Widgets/Layout/SWrapBox.h"
#include <algorithm>
#include <cmath>

using namespace SlateLayout;

void SWrapBox::Construct(const FArguments& InArgs)
{
	Children.AddSlots(this, InArgs._Slots);
	PreferredSize = InArgs._PreferredSize;
	// Layout reads these cached values, not the attributes; RefreshAttributes compares against
	// them to detect changes.
	CachedPreferredSize = PreferredSize.Get(100.0f);
	HAlign = InArgs._HAlign;
	CachedHAlign = HAlign.Get(HAlign_Left);
	InnerSlotPadding = InArgs._InnerSlotPadding;
	bUseAllottedSize = InArgs._UseAllottedSize;
}

SWrapBox::FScopedWidgetSlotArguments SWrapBox::AddSlot()
{
	return FScopedWidgetSlotArguments(this, Children, INDEX_NONE);
}

void SWrapBox::RefreshAttributes(uint8& Changes)
{
	const float Now = PreferredSize.Get(100.0f);
	const EHorizontalAlignment AlignNow = HAlign.Get(HAlign_Left);
	// Layout and paint are flagged only when a value actually changes, so polling an unchanged
	// attribute triggers no relayout.
	if (Now != CachedPreferredSize || AlignNow != CachedHAlign)
	{
		CachedPreferredSize = Now;
		CachedHAlign = AlignNow;
		Changes |= ESlateChange::Layout | ESlateChange::Paint;
	}
}

double SWrapBox::WrapWidthFor(double AvailableWidth) const
{
	// For example, with an allotted width of 500 this returns 500 when bUseAllottedSize is set,
	// and the cached preferred size (100 by default) otherwise.
	return bUseAllottedSize ? AvailableWidth : static_cast<double>(CachedPreferredSize);
}

// Places children in one greedy pass and returns the widest line and the total height; with a null
// OutPlacements it only measures.
FVector2D SWrapBox::PlaceChildren(double WrapWidth, TArray<FPlacement>* OutPlacements) const
{
	double LineTop = 0;
	double LineHeight = 0;
	double X = 0;
	double Widest = 0;
	bool bLineEmpty = true;
	// Starting at the array's current count means only entries added by this call are back-filled
	// with line heights.
	int32 LineStart = OutPlacements ? OutPlacements->Num() : 0;
	bool bAnyLine = false;
	int32 Line = 0;

	// Gives every placement on the closing line that line's tallest height, so children in one
	// line share a row height.
	auto EndLine = [&]() {
		if (OutPlacements)
		{
			for (int32 Index = LineStart; Index < OutPlacements->Num(); ++Index)
			{
				(*OutPlacements)[Index].Height = LineHeight;
			}
			LineStart = OutPlacements->Num();
		}
		Widest = std::max(Widest, X);
		LineTop += LineHeight + InnerSlotPadding.Y;
		++Line;
		LineHeight = 0;
		X = 0;
		bLineEmpty = true;
	};

	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		const FSlot& Slot = Children[Index];
		// Collapsed children take no space and add no gap.
		if (Slot.GetWidget()->GetCachedVisibility() == EVisibility::Collapsed)
		{
			continue;
		}
		const FMargin Padding = Slot.GetPadding();
		FVector2D Desired = Slot.GetWidget()->Measure(InnerWidth(WrapWidth, Padding)) + Padding.GetDesiredSize();
		const double Gap = bLineEmpty ? 0.0 : InnerSlotPadding.X;
		// A child wraps only if its line already holds something, so a child wider than the wrap
		// width still gets its own line and overflows. For example, with a wrap width of 200, X of
		// 150 and a gap of 10, a child 50 wide needs 210 and starts a new line.
		if (!bLineEmpty && (Slot.GetForceNewLine() || X + Gap + Desired.X > WrapWidth))
		{
			EndLine();
		}
		const double Left = bLineEmpty ? 0.0 : X + InnerSlotPadding.X;
		double Width = Desired.X;
		// The infinity check keeps an unbounded wrap width from producing an infinite slot width;
		// a fill child is only ever widened, never shrunk.
		if (Slot.GetFillEmptySpace() && !std::isinf(WrapWidth) && WrapWidth - Left > Width)
		{
			// The room left on the line is what it gets: measured again there (wrapped text).
			Width = WrapWidth - Left;
			Desired.Y = Slot.GetWidget()->Measure(InnerWidth(Width, Padding)).Y + Padding.GetTotalSpaceAlongY();
		}
		if (OutPlacements)
		{
			FPlacement Placement;
			Placement.SlotIndex = Index;
			Placement.Line = Line;
			Placement.X = Left;
			Placement.Y = LineTop;
			Placement.Width = Width;
			OutPlacements->Add(Placement);
		}
		X = Left + Width;
		LineHeight = std::max(LineHeight, Desired.Y);
		bLineEmpty = false;
		bAnyLine = true;
		// A filling child closes its line, so the next child starts a fresh one.
		if (Slot.GetFillEmptySpace())
		{
			EndLine();
		}
	}
	if (!bLineEmpty)
	{
		EndLine();
	}
	// With no visible child the height is 0 and no gap is subtracted.
	const double Height = bAnyLine ? LineTop - InnerSlotPadding.Y : 0.0;
	return FVector2D(Widest, Height);
}

void SWrapBox::AlignLines(double BoxWidth, TArray<FPlacement>& Placements) const
{
	// Left alignment keeps the positions PlaceChildren computed.
	if (CachedHAlign == HAlign_Left)
	{
		return;
	}
	for (int32 First = 0; First < Placements.Num();)
	{
		int32 End = First + 1;
		// A line's placements are contiguous because PlaceChildren appends them in order.
		while (End < Placements.Num() && Placements[End].Line == Placements[First].Line)
		{
			++End;
		}
		// A line that ends in a child filling the rest of it is as wide as the wrap width.
		const double LineWidth = Placements[End - 1].X + Placements[End - 1].Width;
		if (CachedHAlign == HAlign_Fill)
		{
			// Every child grows in proportion to its width; the gaps between them stay as they are.
			const double Scale = LineWidth > 0 ? BoxWidth / LineWidth : 1.0;
			double Shift = 0;
			for (int32 Index = First; Index < End; ++Index)
			{
				const double NewWidth = Placements[Index].Width * Scale;
				Placements[Index].X += Shift;
				Shift += NewWidth - Placements[Index].Width;
				Placements[Index].Width = NewWidth;
			}
		}
		else
		{
			const double Room = BoxWidth - LineWidth;
			// Flooring keeps offsets whole; for example, 101 spare units centred give an offset of
			// 50.
			const double Left = std::floor(CachedHAlign == HAlign_Right ? Room : Room / 2);
			for (int32 Index = First; Index < End; ++Index)
			{
				Placements[Index].X += Left;
			}
		}
		First = End;
	}
}

FVector2D SWrapBox::MeasureContent(double AvailableWidth)
{
	return PlaceChildren(WrapWidthFor(AvailableWidth), nullptr);
}

void SWrapBox::ArrangeContent(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	const double BoxWidth = AllottedGeometry.GetLocalSize().X;
	TArray<FPlacement> Placements;
	PlaceChildren(WrapWidthFor(BoxWidth), &Placements);
	AlignLines(BoxWidth, Placements);
	for (const FPlacement& Placement : Placements)
	{
		const FSlot& Slot = Children[Placement.SlotIndex];
		const FGeometry SlotArea = AllottedGeometry.MakeChild(FVector2D(Placement.X, Placement.Y), FVector2D(Placement.Width, Placement.Height));
		// ArrangeChild positions the widget inside its slot rectangle using the slot's padding and
		// alignment.
		ArrangedChildren.AddWidget(ArrangeChild(SlotArea, Slot.GetWidget(), Slot.GetPadding(), Slot.HAlignment, Slot.VAlignment));
	}
}
