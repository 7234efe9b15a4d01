/*
 * Declares a box widget that wraps one child and shapes its desired size. Fixed width and height
 * overrides and min and max limits are optional attributes, each unset by default. Each setter
 * stores its attribute and invalidates layout. RefreshAttributes evaluates the attributes into a
 * snapshot, and MeasureContent and ArrangeContent size and place the child from it, with padding
 * and alignment kept on the child slot.
 */
#pragma once

#include "Types/SlateStructs.h"
#include "Widgets/SCompoundWidget.h"

// One child with size overrides, limits, padding and alignment.
class SBox : public SCompoundWidget
{
public:
	// Defaults fill both ways with no padding. An FOptionalSize left unset imposes nothing.
	SLATE_BEGIN_ARGS(SBox) : _HAlign(HAlign_Fill), _VAlign(VAlign_Fill), _Padding(FMargin(0)) {}
		SLATE_DEFAULT_SLOT(FArguments, Content)
		SLATE_ARGUMENT(EHorizontalAlignment, HAlign)
		SLATE_ARGUMENT(EVerticalAlignment, VAlign)
		SLATE_ATTRIBUTE(FMargin, Padding)
		SLATE_ATTRIBUTE(FOptionalSize, WidthOverride)
		SLATE_ATTRIBUTE(FOptionalSize, HeightOverride)
		SLATE_ATTRIBUTE(FOptionalSize, MinDesiredWidth)
		SLATE_ATTRIBUTE(FOptionalSize, MinDesiredHeight)
		SLATE_ATTRIBUTE(FOptionalSize, MaxDesiredWidth)
		SLATE_ATTRIBUTE(FOptionalSize, MaxDesiredHeight)
		SLATE_ATTRIBUTE(FOptionalSize, MinAspectRatio)
		SLATE_ATTRIBUTE(FOptionalSize, MaxAspectRatio)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs);

	void SetContent(const TSharedRef<SWidget>& InContent) { ChildSlot[InContent]; }
	const TSharedRef<SWidget>& GetContent() const { return ChildSlot.GetWidget(); }
	void SetHAlign(EHorizontalAlignment HAlign) { ChildSlot.SetHorizontalAlignment(HAlign); }
	void SetVAlign(EVerticalAlignment VAlign) { ChildSlot.SetVerticalAlignment(VAlign); }
	void SetPadding(const TAttribute<FMargin>& InPadding) { ChildSlot.SetPadding(InPadding); }
	// Each size setter invalidates layout, because any override or limit can change the desired
	// size.
	void SetWidthOverride(const TAttribute<FOptionalSize>& InWidthOverride)
	{
		WidthOverride = InWidthOverride;
		Invalidate(EInvalidateWidgetReason::Layout);
	}
	void SetHeightOverride(const TAttribute<FOptionalSize>& InHeightOverride)
	{
		HeightOverride = InHeightOverride;
		Invalidate(EInvalidateWidgetReason::Layout);
	}
	void SetMinDesiredWidth(const TAttribute<FOptionalSize>& InMin)
	{
		MinDesiredWidth = InMin;
		Invalidate(EInvalidateWidgetReason::Layout);
	}
	void SetMinDesiredHeight(const TAttribute<FOptionalSize>& InMin)
	{
		MinDesiredHeight = InMin;
		Invalidate(EInvalidateWidgetReason::Layout);
	}
	void SetMaxDesiredWidth(const TAttribute<FOptionalSize>& InMax)
	{
		MaxDesiredWidth = InMax;
		Invalidate(EInvalidateWidgetReason::Layout);
	}
	void SetMaxDesiredHeight(const TAttribute<FOptionalSize>& InMax)
	{
		MaxDesiredHeight = InMax;
		Invalidate(EInvalidateWidgetReason::Layout);
	}

protected:
	FVector2D MeasureContent(double AvailableWidth) override;
	void ArrangeContent(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;
	void RefreshAttributes(uint8& Changes) override;

	// Optional attributes; an unset value leaves that dimension to the child.
	TAttribute<FOptionalSize> WidthOverride;
	TAttribute<FOptionalSize> HeightOverride;
	TAttribute<FOptionalSize> MinDesiredWidth;
	TAttribute<FOptionalSize> MinDesiredHeight;
	TAttribute<FOptionalSize> MaxDesiredWidth;
	TAttribute<FOptionalSize> MaxDesiredHeight;

private:
	// A snapshot of the six evaluated sizes. Equality requires every field to match, so a change
	// in any one override or limit makes two snapshots differ.
	struct FSizes
	{
		FOptionalSize Width, Height, MinWidth, MinHeight, MaxWidth, MaxHeight;
		bool operator==(const FSizes& Other) const
		{
			return Width == Other.Width && Height == Other.Height && MinWidth == Other.MinWidth && MinHeight == Other.MinHeight && MaxWidth == Other.MaxWidth && MaxHeight == Other.MaxHeight;
		}
	};
	// The sizes evaluated at the last refresh.
	FSizes Cached;
};
