#pragma once

#include "Widgets/SPanel.h"

// Children placed left to right; a child that would pass the wrap width starts the next line.
// The wrap width is the preferred size, or the width the box is given when it uses its
// allotted size. Each line sits at the left, centre or right of the box's width, or stretches its
// children to fill it (HAlign).
class SWrapBox : public SPanel
{
public:
	class FSlot : public TPaddingAlignmentSlot<FSlot>
	{
	public:
		// Takes the room left on its line (and ends the line).
		FSlot& FillEmptySpace(bool bInFillEmptySpace)
		{
			SetFillEmptySpace(bInFillEmptySpace);
			return *this;
		}
		// Always starts a line of its own.
		FSlot& ForceNewLine(bool bInForceNewLine)
		{
			SetForceNewLine(bInForceNewLine);
			return *this;
		}

		void SetFillEmptySpace(bool bInFillEmptySpace)
		{
			bSlotFillEmptySpace = bInFillEmptySpace;
			NotifyOwner();
		}
		bool GetFillEmptySpace() const { return bSlotFillEmptySpace; }
		void SetForceNewLine(bool bInForceNewLine)
		{
			bSlotForceNewLine = bInForceNewLine;
			NotifyOwner();
		}
		bool GetForceNewLine() const { return bSlotForceNewLine; }

	private:
		bool bSlotFillEmptySpace = false;
		bool bSlotForceNewLine = false;
	};
	using FSlotArguments = FSlot;
	static FSlot Slot() { return FSlot(); }

	using FScopedWidgetSlotArguments = TPanelChildren<FSlot>::FScopedWidgetSlotArguments;
	// Adds a slot at the end, set up in place: Box->AddSlot().Padding(...)[ Widget ].
	FScopedWidgetSlotArguments AddSlot();

	SLATE_BEGIN_ARGS(SWrapBox) : _PreferredSize(100.0f), _HAlign(HAlign_Left), _InnerSlotPadding(FVector2D(0, 0)), _UseAllottedSize(false) {}
		SLATE_SLOT_ARGUMENT(FSlot, Slots)
		SLATE_ATTRIBUTE(float, PreferredSize)
		SLATE_ATTRIBUTE(EHorizontalAlignment, HAlign)
		SLATE_ARGUMENT(FVector2D, InnerSlotPadding)
		SLATE_ARGUMENT(bool, UseAllottedSize)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs);

	FChildren* GetChildren() override { return &Children; }

protected:
	FVector2D MeasureContent(double AvailableWidth) override;
	void ArrangeContent(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;
	void RefreshAttributes(uint8& Changes) override;

private:
	struct FPlacement
	{
		int32 SlotIndex = 0;
		int32 Line = 0;
		double X = 0;
		double Y = 0;
		double Width = 0;
		double Height = 0;
	};
	// Where each shown child goes when lines are WrapWidth wide; returns the size taken.
	FVector2D PlaceChildren(double WrapWidth, TArray<FPlacement>* OutPlacements) const;
	double WrapWidthFor(double AvailableWidth) const;
	// Moves each line to its place across the box's width (HAlign).
	void AlignLines(double BoxWidth, TArray<FPlacement>& Placements) const;

	TPanelChildren<FSlot> Children;
	TAttribute<float> PreferredSize;
	float CachedPreferredSize = 100.0f;
	TAttribute<EHorizontalAlignment> HAlign;
	EHorizontalAlignment CachedHAlign = HAlign_Left;
	FVector2D InnerSlotPadding = FVector2D(0, 0);
	bool bUseAllottedSize = false;
};
