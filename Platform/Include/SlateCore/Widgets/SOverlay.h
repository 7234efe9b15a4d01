/*
 * Stacks every child in the same area, and each slot places its widget with padding and alignment.
 * Declared slots and slots added later are kept in the same TPanelChildren array. GetChildren
 * exposes that array for tree walks.
 */
#pragma once

#include "Widgets/SPanel.h"

// Children drawn on top of each other, each aligned in the whole area.
class SOverlay : public SPanel
{
public:
	// Adds nothing to the padding and alignment slot; it only gives the overlay its own slot type.
	class FOverlaySlot : public TPaddingAlignmentSlot<FOverlaySlot>
	{
	};
	using FSlot = FOverlaySlot;
	using FSlotArguments = FOverlaySlot;
	static FOverlaySlot Slot() { return FOverlaySlot(); }

	SLATE_BEGIN_ARGS(SOverlay) {}
		SLATE_SLOT_ARGUMENT(FOverlaySlot, Slots)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs);
	FOverlaySlot& AddSlot(int32 ZOrder = INDEX_NONE);
	int32 RemoveSlot(TSharedRef<SWidget> Widget);
	void ClearChildren();
	// Counts slots, so this is also the number of children.
	int32 GetNumWidgets() const { return Children.Num(); }
	FChildren* GetChildren() override { return &Children; }

protected:
	FVector2D MeasureContent(double AvailableWidth) override;
	void ArrangeContent(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;

private:
	TPanelChildren<FOverlaySlot> Children;
};
