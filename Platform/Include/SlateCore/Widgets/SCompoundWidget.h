#pragma once

#include "Widgets/DeclarativeSyntaxSupport.h"

// A widget made of other widgets: its one child goes into ChildSlot, with padding and alignment.
class SCompoundWidget : public SWidget
{
public:
	FChildren* GetChildren() override { return &ChildSlotChildren; }

	// Tints the whole content (colour and opacity multiply what the children draw).
	void SetColorAndOpacity(const TAttribute<FLinearColor>& InColorAndOpacity);
	FLinearColor GetColorAndOpacity() const { return ColorAndOpacityAttribute.Get(FLinearColor::White); }
	// The colour that content using the foreground colour (most text) inherits.
	void SetForegroundColor(const TAttribute<FSlateColor>& InForegroundColor);
	FSlateColor GetForegroundColor() const { return ForegroundColorAttribute.Get(FSlateColor::UseForeground()); }

protected:
	SCompoundWidget();

	FVector2D MeasureContent(double AvailableWidth) override;
	void ArrangeContent(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;
	void PaintContent(FSlatePaintContext& Context, const FGeometry& Geometry, bool bEnabled) const override;
	void RefreshAttributes(uint8& Changes) override;

	FSimpleSlot ChildSlot;
	TAttribute<FLinearColor> ColorAndOpacityAttribute;
	TAttribute<FSlateColor> ForegroundColorAttribute;

private:
	FSingleSlotChildren ChildSlotChildren;
	FLinearColor CachedColorAndOpacity = FLinearColor::White;
	FSlateColor CachedForeground = FSlateColor::UseForeground();
};
