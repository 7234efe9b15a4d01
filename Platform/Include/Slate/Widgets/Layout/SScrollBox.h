#pragma once

#include "Styling/SlateTypes.h"
#include "Widgets/SPanel.h"
#include <vector>

// Children stacked vertically (or horizontally) inside a view that scrolls with the wheel and
// clips what lies outside it. While the content is longer than the view, the scroll bar takes
// a strip of its own beside it (its thickness and padding), so it never covers the content.
class SScrollBox : public SPanel
{
public:
	class FSlot : public TPaddingAlignmentSlot<FSlot>
	{
	public:
		FSlot& AutoSize() { return *this; }
		FSlot& FillSize(float) { return *this; }
		FSlot& MaxSize(float) { return *this; }
	};
	using FSlotArguments = FSlot;
	static FSlot Slot() { return FSlot(); }

	SLATE_BEGIN_ARGS(SScrollBox)
		: _Style(&FScrollBoxStyle::GetDefault()), _ScrollBarStyle(&FScrollBarStyle::GetDefault()), _Orientation(Orient_Vertical),
		  _ScrollBarVisibility(EVisibility::Visible), _ScrollBarAlwaysVisible(false), _ScrollBarThickness(FVector2D(8, 8)),
		  _ScrollBarPadding(FMargin(2.0f)), _AllowOverscroll(false), _WheelScrollMultiplier(1.0f), _ConsumeMouseWheel(EConsumeMouseWheel::WhenScrollingPossible)
		{}
		SLATE_SLOT_ARGUMENT(FSlot, Slots)
		SLATE_STYLE_ARGUMENT(FScrollBoxStyle, Style)
		SLATE_STYLE_ARGUMENT(FScrollBarStyle, ScrollBarStyle)
		SLATE_ARGUMENT(EOrientation, Orientation)
		SLATE_ARGUMENT(EVisibility, ScrollBarVisibility)
		SLATE_ARGUMENT(bool, ScrollBarAlwaysVisible)
		SLATE_ARGUMENT(FVector2D, ScrollBarThickness)
		SLATE_ARGUMENT(FMargin, ScrollBarPadding)
		SLATE_ARGUMENT(bool, AllowOverscroll)
		SLATE_ARGUMENT(float, WheelScrollMultiplier)
		SLATE_ARGUMENT(EConsumeMouseWheel, ConsumeMouseWheel)
		SLATE_EVENT(TDelegate<void(float)>, OnUserScrolled)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs);

	FSlot& AddSlot();
	void RemoveSlot(const TSharedRef<SWidget>& WidgetToRemove);
	void ClearChildren();
	int32 NumSlots() const { return Children.Num(); }

	// Scroll offset in slate units from the start of the content.
	float GetScrollOffset() const;
	float GetScrollOffsetOfEnd() const;
	float GetViewFraction() const;
	float GetViewOffsetFraction() const;
	void SetScrollOffset(float NewScrollOffset);
	void ScrollToStart();
	void ScrollToEnd();
	void SetOrientation(EOrientation InOrientation)
	{
		Orientation = InOrientation;
		Invalidate(EInvalidateWidgetReason::Layout);
	}
	void SetScrollBarVisibility(EVisibility InVisibility)
	{
		ScrollBarVisibility = InVisibility;
		Invalidate(EInvalidateWidgetReason::Paint);
	}

	FChildren* GetChildren() override { return &Children; }
	FReply OnMouseWheel(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	void DescribeForDump(FWidgetDumpNode& Node) const override;

protected:
	FVector2D MeasureContent(double AvailableWidth) override;
	void ArrangeContent(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;
	void PaintChildren(FSlatePaintContext& Context, bool bEnabled) const override;

private:
	double MaxScrollOffset() const;
	double ClampOffset(double Offset) const;
	// The slots' sizes along the scrolling axis when the content is Across wide (or high); returns their sum.
	double MeasureSlots(double Across, std::vector<double>& OutSizes) const;
	double ScrollBarStrip() const;

	TPanelChildren<FSlot> Children;
	EOrientation Orientation = Orient_Vertical;
	EVisibility ScrollBarVisibility = EVisibility::Visible;
	bool bScrollBarAlwaysVisible = false;
	float WheelScrollMultiplier = 1.0f;
	EConsumeMouseWheel ConsumeMouseWheel = EConsumeMouseWheel::WhenScrollingPossible;
	FVector2D ScrollBarThickness = FVector2D(8, 8);
	FMargin ScrollBarPadding = FMargin(2.0f);
	TDelegate<void(float)> OnUserScrolled;
	// Asked for offset; clamped to the content once it is laid out.
	double DesiredScrollOffset = 0.0;
	mutable double ContentExtent = 0.0;
	mutable double ViewExtent = 0.0;
	// Width (or height) of the scroll bar's strip at the last layout; 0 while the bar is hidden.
	mutable double BarStrip = 0.0;
	mutable bool bArranged = false;
};
