/*
 * Lays out children in a grid in which each slot names its own column and row and every cell has
 * the same size. The slots live in Children. Each slot setter calls NotifyOwner, and each panel
 * setter invalidates layout, so any change leads to a new measure and arrange. SlotPadding and the
 * two minimum slot sizes are attributes read during layout.
 */
#pragma once

#include "Widgets/SPanel.h"

// A grid whose cells all have the same size: the panel's width shared equally by the columns.
class SUniformGridPanel : public SPanel
{
public:
	class FSlot : public TSlotBase<FSlot>
	{
	public:
		FSlot() = default;
		FSlot(int32 InColumn, int32 InRow) : Column(InColumn), Row(InRow) {}
		// Returns the slot itself so that calls chain, as in Slot(1,
		// 0).HAlign(HAlign_Center).VAlign(VAlign_Top).
		FSlot& HAlign(EHorizontalAlignment InAlignment)
		{
			HAlignment = InAlignment;
			NotifyOwner();
			return *this;
		}
		FSlot& VAlign(EVerticalAlignment InAlignment)
		{
			VAlignment = InAlignment;
			NotifyOwner();
			return *this;
		}
		int32 GetColumn() const { return Column; }
		int32 GetRow() const { return Row; }
		// Column and Row are also public fields, but assigning them directly skips NotifyOwner, so
		// a slot that is already added should be moved through SetColumn and SetRow.
		void SetColumn(int32 InColumn)
		{
			Column = InColumn;
			NotifyOwner();
		}
		void SetRow(int32 InRow)
		{
			Row = InRow;
			NotifyOwner();
		}

		int32 Column = 0;
		int32 Row = 0;
		EHorizontalAlignment HAlignment = HAlign_Fill;
		EVerticalAlignment VAlignment = VAlign_Fill;
	};
	using FSlotArguments = FSlot;
	// Returns the slot by value for use in the declarative Slots argument.
	static FSlot Slot(int32 Column, int32 Row) { return FSlot(Column, Row); }

	// By default there is no padding and no minimum cell width or height.
	SLATE_BEGIN_ARGS(SUniformGridPanel) : _SlotPadding(FMargin(0.0f)), _MinDesiredSlotWidth(0.0f), _MinDesiredSlotHeight(0.0f) {}
		SLATE_SLOT_ARGUMENT(FSlot, Slots)
		SLATE_ATTRIBUTE(FMargin, SlotPadding)
		SLATE_ATTRIBUTE(float, MinDesiredSlotWidth)
		SLATE_ATTRIBUTE(float, MinDesiredSlotHeight)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs);
	FSlot& AddSlot(int32 Column, int32 Row);
	bool RemoveSlot(const TSharedRef<SWidget>& SlotWidget);
	void ClearChildren();
	// Padding and the minimum slot sizes change every cell's size, so each of these setters
	// invalidates Layout rather than only paint.
	void SetSlotPadding(TAttribute<FMargin> InSlotPadding)
	{
		SlotPadding = InSlotPadding;
		Invalidate(EInvalidateWidgetReason::Layout);
	}
	void SetMinDesiredSlotWidth(TAttribute<float> InMin)
	{
		MinDesiredSlotWidth = InMin;
		Invalidate(EInvalidateWidgetReason::Layout);
	}
	void SetMinDesiredSlotHeight(TAttribute<float> InMin)
	{
		MinDesiredSlotHeight = InMin;
		Invalidate(EInvalidateWidgetReason::Layout);
	}
	FChildren* GetChildren() override { return &Children; }

protected:
	FVector2D MeasureContent(double AvailableWidth) override;
	void ArrangeContent(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;

private:
	void CountCells(int32& OutColumns, int32& OutRows) const;

	TPanelChildren<FSlot> Children;
	TAttribute<FMargin> SlotPadding;
	TAttribute<float> MinDesiredSlotWidth;
	TAttribute<float> MinDesiredSlotHeight;
};
