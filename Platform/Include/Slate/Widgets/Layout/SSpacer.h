/*
 * A leaf widget that only takes up room. MeasureContent returns CachedSize rather than reading the
 * Size attribute, so a new Size counts for layout only once that cached value changes.
 */
#pragma once

#include "Widgets/SLeafWidget.h"

// Empty room of a given size.
class SSpacer : public SLeafWidget
{
public:
	SLATE_BEGIN_ARGS(SSpacer) : _Size(FVector2D(0, 0)) {}
		SLATE_ATTRIBUTE(FVector2D, Size)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs);
	FVector2D GetSize() const { return SpacerSize.Get(FVector2D(0, 0)); }
	// Invalidates Layout because the spacer's size is the only thing it reports to its parent.
	void SetSize(const TAttribute<FVector2D>& InSize) { SpacerSize = InSize; Invalidate(EInvalidateWidgetReason::Layout); }

protected:
	FVector2D MeasureContent(double AvailableWidth) override { return CachedSize; }
	void RefreshAttributes(uint8& Changes) override;

private:
	TAttribute<FVector2D> SpacerSize;
	FVector2D CachedSize;
};
