/*
 * Owns several children but treats only one as active, chosen by the WidgetIndex attribute.
 * ForEachDisplayedChild is overridden, so walks over displayed children can be narrowed to the
 * active one, while GetChildren still exposes every slot. CachedIndex holds the index in use
 * between attribute refreshes.
 */
#pragma once

#include "Widgets/SPanel.h"

// Shows one of its slots (the active one); the others are neither laid out nor drawn.
class SWidgetSwitcher : public SPanel
{
public:
	class FSlot : public TPaddingAlignmentSlot<FSlot>
	{
	};
	using FSlotArguments = FSlot;
	static FSlot Slot() { return FSlot(); }

	// With the default index 0, the first slot added is the active one.
	SLATE_BEGIN_ARGS(SWidgetSwitcher) : _WidgetIndex(0) {}
		SLATE_SLOT_ARGUMENT(FSlot, Slots)
		SLATE_ATTRIBUTE(int32, WidgetIndex)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs);

	FSlot& AddSlot(int32 SlotIndex = INDEX_NONE);
	int32 RemoveSlot(TSharedRef<SWidget> WidgetToRemove);
	int32 GetActiveWidgetIndex() const;
	TSharedPtr<SWidget> GetActiveWidget() const;
	TSharedPtr<SWidget> GetWidget(int32 SlotIndex) const;
	int32 GetWidgetIndex(TSharedRef<SWidget> Widget) const;
	int32 GetNumWidgets() const { return Children.Num(); }
	void SetActiveWidgetIndex(int32 Index);
	void SetActiveWidget(TSharedRef<SWidget> Widget);

	FChildren* GetChildren() override { return &Children; }
	void ForEachDisplayedChild(FChildVisitor Visitor) override;

protected:
	FVector2D MeasureContent(double AvailableWidth) override;
	void ArrangeContent(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;
	void RefreshAttributes(uint8& Changes) override;

private:
	TPanelChildren<FSlot> Children;
	TAttribute<int32> WidgetIndex;
	// Starts at 0, the same as the WidgetIndex default.
	int32 CachedIndex = 0;
};
