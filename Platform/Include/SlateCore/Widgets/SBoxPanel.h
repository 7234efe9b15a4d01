/*
 * Lays children out in a single row or column. SVerticalBox and SHorizontalBox only choose the
 * orientation given to SBoxPanel. Both add slots through AddSlotAt, or through
 * AddSlotsFromArguments for the slots declared at construction. Each slot setter records a size
 * rule, fill share or maximum, then notifies its owning panel. MeasureContent and ArrangeContent
 * read these values back through the slot getters.
 */
#pragma once

#include "Widgets/SPanel.h"

// Children stacked along one axis; each slot is sized to its content (Auto) or takes a share of
// the remaining room (Fill, the default, with a share of 1).
class SBoxPanel : public SPanel
{
public:
	class FSlot : public TPaddingAlignmentSlot<FSlot>
	{
	public:
		// SizeRule_Stretch is the default given in SizeRule below, so a slot that is never set up
		// fills with a share of 1.
		enum ESizeRule
		{
			SizeRule_Auto,
			SizeRule_Stretch,
		};

		// The Width, Height and Size variants do the same thing regardless of orientation, so one
		// slot type serves both boxes.
		FSlot& AutoWidth() { return SetAuto(); }
		FSlot& AutoHeight() { return SetAuto(); }
		FSlot& AutoSize() { return SetAuto(); }
		FSlot& FillWidth(const TAttribute<float>& InFill) { return SetFill(InFill); }
		FSlot& FillHeight(const TAttribute<float>& InFill) { return SetFill(InFill); }
		FSlot& FillSize(const TAttribute<float>& InFill) { return SetFill(InFill); }
		// MaxWidth and MaxHeight write the same MaxSize field and leave the size rule unchanged.
		FSlot& MaxWidth(const TAttribute<float>& InMax)
		{
			MaxSize = InMax;
			NotifyOwner();
			return *this;
		}
		FSlot& MaxHeight(const TAttribute<float>& InMax)
		{
			MaxSize = InMax;
			NotifyOwner();
			return *this;
		}

		// These setters return nothing, for changing a slot after it is placed; each one still
		// notifies the owner.
		void SetAutoWidth() { SetAuto(); }
		void SetAutoHeight() { SetAuto(); }
		void SetFillWidth(const TAttribute<float>& InFill) { SetFill(InFill); }
		void SetFillHeight(const TAttribute<float>& InFill) { SetFill(InFill); }
		void SetMaxWidth(const TAttribute<float>& InMax)
		{
			MaxSize = InMax;
			NotifyOwner();
		}
		void SetMaxHeight(const TAttribute<float>& InMax)
		{
			MaxSize = InMax;
			NotifyOwner();
		}
		ESizeRule GetSizeRule() const { return SizeRule; }
		// The fallback of 1 is used when the attribute holds no value.
		float GetSizeValue() const { return SizeValue.Get(1.0f); }
		// The fallback here is 0.
		float GetMaxSize() const { return MaxSize.Get(0.0f); }

		ESizeRule SizeRule = SizeRule_Stretch;
		TAttribute<float> SizeValue = 1.0f;
		TAttribute<float> MaxSize = 0.0f;

	private:
		// SetAuto keeps the old SizeValue; only SetFill replaces the share.
		FSlot& SetAuto()
		{
			SizeRule = SizeRule_Auto;
			NotifyOwner();
			return *this;
		}
		FSlot& SetFill(const TAttribute<float>& InFill)
		{
			SizeRule = SizeRule_Stretch;
			SizeValue = InFill;
			NotifyOwner();
			return *this;
		}
	};

	using FSlotArguments = FSlot;

	FChildren* GetChildren() override { return &Children; }
	int32 NumSlots() const { return Children.Num(); }
	// There is no bounds check, so the index must be from 0 to NumSlots() - 1. The returned
	// reference goes stale after the next slot is added or removed.
	FSlot& GetSlot(int32 SlotIndex) { return Children[SlotIndex]; }
	// Removes the slot holding the widget; returns its index, or -1 when it is not a child.
	int32 RemoveSlot(const TSharedRef<SWidget>& SlotWidget);
	void ClearChildren();

protected:
	explicit SBoxPanel(EOrientation InOrientation) : Orientation(InOrientation) {}
	FSlot& AddSlotAt(int32 Index);
	void AddSlotsFromArguments(const TArray<FSlot>& InSlots);

	FVector2D MeasureContent(double AvailableWidth) override;
	void ArrangeContent(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;

	// Slots are stored side by side in one array, so every add or remove may move the slots that
	// follow.
	TPanelChildren<FSlot> Children;
	EOrientation Orientation;
};

class SVerticalBox : public SBoxPanel
{
public:
	using FSlot = SBoxPanel::FSlot;
	// Makes a detached slot for the declarative Slots argument; it joins the panel when Construct
	// runs.
	static FSlot Slot() { return FSlot(); }

	SLATE_BEGIN_ARGS(SVerticalBox)
		{}
		SLATE_SLOT_ARGUMENT(FSlot, Slots)
	SLATE_END_ARGS()

	SVerticalBox() : SBoxPanel(Orient_Vertical) {}
	// Declared slots are appended in the order they were written.
	void Construct(const FArguments& InArgs) { AddSlotsFromArguments(InArgs._Slots); }
	// Adds a slot at the end; set it up in place: Box->AddSlot().AutoHeight()[ Widget ].
	FSlot& AddSlot() { return AddSlotAt(INDEX_NONE); }
	// With its default index, InsertSlot behaves exactly like AddSlot.
	FSlot& InsertSlot(int32 Index = INDEX_NONE) { return AddSlotAt(Index); }
};

// Same as SVerticalBox, except that the orientation is horizontal.
class SHorizontalBox : public SBoxPanel
{
public:
	using FSlot = SBoxPanel::FSlot;
	static FSlot Slot() { return FSlot(); }

	SLATE_BEGIN_ARGS(SHorizontalBox)
		{}
		SLATE_SLOT_ARGUMENT(FSlot, Slots)
	SLATE_END_ARGS()

	SHorizontalBox() : SBoxPanel(Orient_Horizontal) {}
	void Construct(const FArguments& InArgs) { AddSlotsFromArguments(InArgs._Slots); }
	FSlot& AddSlot() { return AddSlotAt(INDEX_NONE); }
	FSlot& InsertSlot(int32 Index = INDEX_NONE) { return AddSlotAt(Index); }
};
