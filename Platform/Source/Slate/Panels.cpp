/*
 * Lays out three kinds of panel in two passes. MeasureContent asks each child for its desired size
 * at a given width and sums or takes the maximum; ArrangeContent splits the allotted geometry into
 * per-slot areas and hands each one to ArrangeChild for padding and alignment. Box panels stack
 * children along one axis, sizing auto slots to their content and sharing the leftover room among
 * fill slots by weight. The widget switcher shows only the child at CachedIndex, which
 * RefreshAttributes copies from WidgetIndex, so a new index takes effect after the next refresh.
 * The uniform grid gives every cell the size of the largest child, and collapsed children are
 * skipped throughout.
 */
#include "PaintContext.h"
#include "SlateInternal.h"
#include "Widgets/Layout/SUniformGridPanel.h"
#include "Widgets/Layout/SWidgetSwitcher.h"
#include "Widgets/SBoxPanel.h"
#include <algorithm>
#include <cmath>
#include <memory>

using namespace SlateLayout;

namespace
{
	// Only Collapsed takes a child out of layout; other states still take room. The check reads
	// the visibility cached on the widget.
	bool IsCollapsed(const TSharedRef<SWidget>& Widget)
	{
		return Widget->GetCachedVisibility() == EVisibility::Collapsed;
	}

	double ClampToMax(double Size, float MaxSize)
	{
		// A MaxSize of zero or less means no cap; 150 capped at 100 becomes 100, while capped at 0
		// it stays 150.
		return MaxSize > 0 ? std::min(Size, static_cast<double>(MaxSize)) : Size;
	}
}

// ---- Box panels ----

SBoxPanel::FSlot& SBoxPanel::AddSlotAt(int32 Index)
{
	Invalidate(EInvalidateWidgetReason::ChildOrder);
	return Children.Add(this, FSlot(), Index);
}

void SBoxPanel::AddSlotsFromArguments(const TArray<FSlot>& InSlots)
{
	Children.AddSlots(this, InSlots);
	Invalidate(EInvalidateWidgetReason::ChildOrder);
}

int32 SBoxPanel::RemoveSlot(const TSharedRef<SWidget>& SlotWidget)
{
	// Removes only the first slot holding this widget and returns its former index, or INDEX_NONE
	// if no slot holds it.
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		if (Children[Index].GetWidget() == SlotWidget)
		{
			Children.RemoveAt(Index);
			Invalidate(EInvalidateWidgetReason::ChildOrder);
			return Index;
		}
	}
	return INDEX_NONE;
}

void SBoxPanel::ClearChildren()
{
	Children.Empty();
	Invalidate(EInvalidateWidgetReason::ChildOrder);
}

FVector2D SBoxPanel::MeasureContent(double AvailableWidth)
{
	double Along = 0;
	double Across = 0;
	// Vertical: heights plus vertical padding add up, with MaxSize capping only auto slots, and
	// the width is the widest child plus its horizontal padding.
	if (Orientation == Orient_Vertical)
	{
		for (const auto& Slot : Children)
		{
			if (IsCollapsed(Slot.GetWidget()))
			{
				continue;
			}
			const FMargin Padding = Slot.GetPadding();
			const FVector2D Desired = Slot.GetWidget()->Measure(InnerWidth(AvailableWidth, Padding));
			const double Height = Slot.SizeRule == FSlot::SizeRule_Auto ? ClampToMax(Desired.Y, Slot.GetMaxSize()) : Desired.Y;
			Along += Height + Padding.GetTotalSpaceAlongY();
			Across = std::max(Across, Desired.X + Padding.GetTotalSpaceAlongX());
		}
		return FVector2D(Across, Along);
	}

	// Horizontal: sized-to-content slots first, then the fill slots share what is left.
	double Used = 0;
	double FillPadding = 0;
	double TotalFill = 0;
	for (const auto& Slot : Children)
	{
		if (IsCollapsed(Slot.GetWidget()))
		{
			continue;
		}
		const FMargin Padding = Slot.GetPadding();
		if (Slot.SizeRule == FSlot::SizeRule_Auto)
		{
			const FVector2D Desired = Slot.GetWidget()->Measure(InnerWidth(AvailableWidth, Padding));
			const double Width = ClampToMax(Desired.X, Slot.GetMaxSize());
			Used += Width + Padding.GetTotalSpaceAlongX();
			Across = std::max(Across, Desired.Y + Padding.GetTotalSpaceAlongY());
		}
		else
		{
			// Fill slots are measured only after every auto slot, because their share depends on
			// the room the auto slots used.
			FillPadding += Padding.GetTotalSpaceAlongX();
			TotalFill += std::max(0.0f, Slot.GetSizeValue());
		}
	}
	Along = Used;
	// An unconstrained width gives every fill slot unlimited width too. Otherwise, for example,
	// width 300 with auto slots using 100 and no fill padding leaves 200, and weights 1 and 2 get
	// 66.7 and 133.3.
	const double Remaining = std::isinf(AvailableWidth) ? Unlimited : std::max(0.0, AvailableWidth - Used - FillPadding);
	for (const auto& Slot : Children)
	{
		if (IsCollapsed(Slot.GetWidget()) || Slot.SizeRule == FSlot::SizeRule_Auto)
		{
			continue;
		}
		const FMargin Padding = Slot.GetPadding();
		// Negative weights count as zero, and with no positive weight every fill slot is measured
		// at width 0.
		const double Share = std::isinf(Remaining) ? Unlimited : (TotalFill > 0 ? Remaining * std::max(0.0f, Slot.GetSizeValue()) / TotalFill : 0.0);
		const FVector2D Desired = Slot.GetWidget()->Measure(Share);
		// A fill slot adds the width it asks for at its share, not the share itself.
		Along += Desired.X + Padding.GetTotalSpaceAlongX();
		Across = std::max(Across, Desired.Y + Padding.GetTotalSpaceAlongY());
	}
	return FVector2D(Along, Across);
}

// Unlike MeasureContent, this subtracts every visible slot's padding, fill slots included, before
// sharing, and fill slots get exactly their share. Each slot spans the whole cross axis, and
// ArrangeChild aligns the child within it.
void SBoxPanel::ArrangeContent(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	const FVector2D Area = AllottedGeometry.GetLocalSize();
	const bool bVertical = Orientation == Orient_Vertical;
	const double AreaAlong = bVertical ? Area.Y : Area.X;

	// Room taken by sized-to-content slots, then shared by the fill slots.
	double Used = 0;
	double TotalFill = 0;
	// Sized-to-content slots' sizes, kept on the stack for the usual handful of slots: every
	// panel is arranged at every layout.
	constexpr int32 InlineSlots = 16;
	double InlineSizes[InlineSlots];
	std::unique_ptr<double[]> HeapSizes;
	double* Sizes = InlineSizes;
	// With more than 16 children, sizes move to a heap array holding one entry per child.
	if (Children.Num() > InlineSlots)
	{
		HeapSizes = std::make_unique<double[]>(static_cast<size_t>(Children.Num()));
		Sizes = HeapSizes.get();
	}
	int32 SlotCount = 0;
	for (const auto& Slot : Children)
	{
		// Collapsed and fill slots store 0, so Sizes stays indexed by child position and matches
		// Index in the second loop.
		double Size = 0;
		if (!IsCollapsed(Slot.GetWidget()))
		{
			const FMargin Padding = Slot.GetPadding();
			Used += bVertical ? Padding.GetTotalSpaceAlongY() : Padding.GetTotalSpaceAlongX();
			if (Slot.SizeRule == FSlot::SizeRule_Auto)
			{
				// Auto slots are measured at the panel's padded width in both orientations.
				const FVector2D Desired = Slot.GetWidget()->Measure(InnerWidth(Area.X, Padding));
				Size = ClampToMax(bVertical ? Desired.Y : Desired.X, Slot.GetMaxSize());
				Used += Size;
			}
			else
			{
				TotalFill += std::max(0.0f, Slot.GetSizeValue());
			}
		}
		Sizes[SlotCount++] = Size;
	}
	// If auto slots and padding already exceed the area, fill slots get 0 and later slots run past
	// the end.
	const double Remaining = std::max(0.0, AreaAlong - Used);

	double Position = 0;
	int32 Index = 0;
	for (const auto& Slot : Children)
	{
		const size_t SizeIndex = static_cast<size_t>(Index++);
		if (IsCollapsed(Slot.GetWidget()))
		{
			continue;
		}
		const FMargin Padding = Slot.GetPadding();
		double Size = Sizes[SizeIndex];
		if (Slot.SizeRule != FSlot::SizeRule_Auto)
		{
			// Example: 200 remaining with weights 1 and 3 gives 50 and 150.
			Size = TotalFill > 0 ? Remaining * std::max(0.0f, Slot.GetSizeValue()) / TotalFill : 0.0;
		}
		if (bVertical)
		{
			const double SlotHeight = Size + Padding.GetTotalSpaceAlongY();
			const FGeometry SlotArea = AllottedGeometry.MakeChild(FVector2D(0, Position), FVector2D(Area.X, SlotHeight));
			ArrangedChildren.AddWidget(ArrangeChild(SlotArea, Slot.GetWidget(), Padding, Slot.HAlignment, Slot.VAlignment));
			Position += SlotHeight;
		}
		else
		{
			const double SlotWidth = Size + Padding.GetTotalSpaceAlongX();
			const FGeometry SlotArea = AllottedGeometry.MakeChild(FVector2D(Position, 0), FVector2D(SlotWidth, Area.Y));
			ArrangedChildren.AddWidget(ArrangeChild(SlotArea, Slot.GetWidget(), Padding, Slot.HAlignment, Slot.VAlignment));
			Position += SlotWidth;
		}
	}
}

// ---- Widget switcher ----

void SWidgetSwitcher::Construct(const FArguments& InArgs)
{
	Children.AddSlots(this, InArgs._Slots);
	// Only RefreshAttributes copies this into CachedIndex, which layout reads.
	WidgetIndex = InArgs._WidgetIndex;
}

SWidgetSwitcher::FSlot& SWidgetSwitcher::AddSlot(int32 SlotIndex)
{
	Invalidate(EInvalidateWidgetReason::ChildOrder);
	return Children.Add(this, FSlot(), SlotIndex);
}

int32 SWidgetSwitcher::RemoveSlot(TSharedRef<SWidget> WidgetToRemove)
{
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		if (Children[Index].GetWidget() == WidgetToRemove)
		{
			Children.RemoveAt(Index);
			Invalidate(EInvalidateWidgetReason::ChildOrder);
			return Index;
		}
	}
	return INDEX_NONE;
}

int32 SWidgetSwitcher::GetActiveWidgetIndex() const
{
	// Reads the attribute directly, so right after a change it can differ from the CachedIndex
	// used by layout; an unset attribute gives 0.
	return WidgetIndex.Get(0);
}

TSharedPtr<SWidget> SWidgetSwitcher::GetActiveWidget() const
{
	return GetWidget(GetActiveWidgetIndex());
}

TSharedPtr<SWidget> SWidgetSwitcher::GetWidget(int32 SlotIndex) const
{
	// An out-of-range index, negative included, gives an empty pointer.
	if (SlotIndex < 0 || SlotIndex >= Children.Num())
	{
		return TSharedPtr<SWidget>();
	}
	return Children[SlotIndex].GetWidget();
}

int32 SWidgetSwitcher::GetWidgetIndex(TSharedRef<SWidget> Widget) const
{
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		if (Children[Index].GetWidget() == Widget)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

void SWidgetSwitcher::SetActiveWidgetIndex(int32 Index)
{
	// Replaces any binding with a fixed index.
	WidgetIndex = Index;
	Invalidate(EInvalidateWidgetReason::ChildOrder);
}

void SWidgetSwitcher::SetActiveWidget(TSharedRef<SWidget> Widget)
{
	const int32 Index = GetWidgetIndex(Widget);
	// A widget that is not among the slots leaves the active index unchanged.
	if (Index != INDEX_NONE)
	{
		SetActiveWidgetIndex(Index);
	}
}

void SWidgetSwitcher::ForEachDisplayedChild(FChildVisitor Visitor)
{
	// Only the displayed child is visited.
	if (CachedIndex >= 0 && CachedIndex < Children.Num())
	{
		Visitor(Children[CachedIndex].GetWidget().Get());
	}
}

void SWidgetSwitcher::RefreshAttributes(uint8& Changes)
{
	const int32 NewIndex = WidgetIndex.Get(0);
	if (NewIndex != CachedIndex)
	{
		CachedIndex = NewIndex;
		Changes |= ESlateChange::Layout | ESlateChange::Paint;
	}
}

FVector2D SWidgetSwitcher::MeasureContent(double AvailableWidth)
{
	// An index outside the slots shows nothing and asks for no room.
	if (CachedIndex < 0 || CachedIndex >= Children.Num())
	{
		return FVector2D(0, 0);
	}
	const FSlot& Slot = Children[CachedIndex];
	const FMargin Padding = Slot.GetPadding();
	return Slot.GetWidget()->Measure(InnerWidth(AvailableWidth, Padding)) + Padding.GetDesiredSize();
}

void SWidgetSwitcher::ArrangeContent(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	if (CachedIndex < 0 || CachedIndex >= Children.Num())
	{
		return;
	}
	const FSlot& Slot = Children[CachedIndex];
	if (!IsCollapsed(Slot.GetWidget()))
	{
		ArrangedChildren.AddWidget(ArrangeChild(AllottedGeometry, Slot.GetWidget(), Slot.GetPadding(), Slot.HAlignment, Slot.VAlignment));
	}
}

// ---- Uniform grid ----

void SUniformGridPanel::Construct(const FArguments& InArgs)
{
	SlotPadding = InArgs._SlotPadding;
	MinDesiredSlotWidth = InArgs._MinDesiredSlotWidth;
	MinDesiredSlotHeight = InArgs._MinDesiredSlotHeight;
	Children.AddSlots(this, InArgs._Slots);
}

SUniformGridPanel::FSlot& SUniformGridPanel::AddSlot(int32 Column, int32 Row)
{
	Invalidate(EInvalidateWidgetReason::ChildOrder);
	return Children.Add(this, FSlot(Column, Row));
}

bool SUniformGridPanel::RemoveSlot(const TSharedRef<SWidget>& SlotWidget)
{
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		if (Children[Index].GetWidget() == SlotWidget)
		{
			Children.RemoveAt(Index);
			Invalidate(EInvalidateWidgetReason::ChildOrder);
			return true;
		}
	}
	return false;
}

void SUniformGridPanel::ClearChildren()
{
	Children.Empty();
	Invalidate(EInvalidateWidgetReason::ChildOrder);
}

// The grid's extent comes from the highest column and row used by visible children, so unused
// indices below them still count: a single child at column 2 makes three columns.
void SUniformGridPanel::CountCells(int32& OutColumns, int32& OutRows) const
{
	OutColumns = 0;
	OutRows = 0;
	for (const auto& Slot : Children)
	{
		if (!IsCollapsed(Slot.GetWidget()))
		{
			OutColumns = std::max(OutColumns, Slot.Column + 1);
			OutRows = std::max(OutRows, Slot.Row + 1);
		}
	}
}

FVector2D SUniformGridPanel::MeasureContent(double AvailableWidth)
{
	int32 Columns = 0;
	int32 Rows = 0;
	CountCells(Columns, Rows);
	if (Columns == 0)
	{
		return FVector2D(0, 0);
	}
	const FMargin Padding = SlotPadding.Get(FMargin());
	// Each child is measured at an equal share of the width, and the slot padding is added
	// afterwards.
	const double CellWidth = std::isinf(AvailableWidth) ? Unlimited : AvailableWidth / Columns;
	double MaxWidth = MinDesiredSlotWidth.Get(0.0f);
	double MaxHeight = MinDesiredSlotHeight.Get(0.0f);
	for (const auto& Slot : Children)
	{
		if (IsCollapsed(Slot.GetWidget()))
		{
			continue;
		}
		const FVector2D Desired = Slot.GetWidget()->Measure(InnerWidth(CellWidth, Padding)) + Padding.GetDesiredSize();
		MaxWidth = std::max(MaxWidth, Desired.X);
		MaxHeight = std::max(MaxHeight, Desired.Y);
	}
	// Every cell takes the largest desired size seen, raised to the minimum slot sizes; two
	// columns whose children want 40 and 60 wide give 120.
	return FVector2D(MaxWidth * Columns, MaxHeight * Rows);
}

void SUniformGridPanel::ArrangeContent(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	int32 Columns = 0;
	int32 Rows = 0;
	CountCells(Columns, Rows);
	if (Columns == 0)
	{
		return;
	}
	const FMargin Padding = SlotPadding.Get(FMargin());
	// Cells divide the area evenly whatever their content wants. Rows is never zero here because
	// it is set together with Columns.
	const FVector2D CellSize(AllottedGeometry.GetLocalSize().X / Columns, AllottedGeometry.GetLocalSize().Y / Rows);
	for (const auto& Slot : Children)
	{
		if (IsCollapsed(Slot.GetWidget()))
		{
			continue;
		}
		// Two slots with the same column and row get the same cell and overlap.
		const FGeometry Cell = AllottedGeometry.MakeChild(FVector2D(CellSize.X * Slot.Column, CellSize.Y * Slot.Row), CellSize);
		ArrangedChildren.AddWidget(ArrangeChild(Cell, Slot.GetWidget(), Padding, Slot.HAlignment, Slot.VAlignment));
	}
}
