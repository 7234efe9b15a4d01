/*
 * Draws a bar from the brushes of a FProgressBarStyle. Percent and FillColorAndOpacity are
 * attributes, and their evaluated values are kept in CachedPercent and CachedFill. Every setter
 * invalidates Paint only, because MeasureContent returns a fixed size that no value changes.
 */
#pragma once

#include "Styling/AppStyle.h"
#include "Styling/SlateTypes.h"
#include "Widgets/SLeafWidget.h"

// A bar filled to a fraction (0 to 1, clamped when drawn) in its fill colour.
class SProgressBar : public SLeafWidget
{
public:
	// The style defaults to the app style's "ProgressBar" entry. Percent starts unset and the fill
	// type starts as LeftToRight. The three brush arguments start as null.
	SLATE_BEGIN_ARGS(SProgressBar)
		: _Style(&FAppStyle::Get().GetWidgetStyle<FProgressBarStyle>("ProgressBar")), _BarFillType(EProgressBarFillType::LeftToRight), _Percent(TOptional<float>()),
		  _FillColorAndOpacity(FLinearColor(0.02f, 0.33f, 0.94f, 1.0f)), _BorderPadding(FVector2D(1, 0)), _BackgroundImage(nullptr), _FillImage(nullptr), _MarqueeImage(nullptr)
		{}
		SLATE_STYLE_ARGUMENT(FProgressBarStyle, Style)
		SLATE_ARGUMENT(EProgressBarFillType, BarFillType)
		SLATE_ATTRIBUTE(TOptional<float>, Percent)
		SLATE_ATTRIBUTE(FSlateColor, FillColorAndOpacity)
		SLATE_ATTRIBUTE(FVector2D, BorderPadding)
		SLATE_ARGUMENT(const FSlateBrush*, BackgroundImage)
		SLATE_ARGUMENT(const FSlateBrush*, FillImage)
		SLATE_ARGUMENT(const FSlateBrush*, MarqueeImage)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs);

	// Paint is enough here: the fraction never changes the 20 by 12 size that MeasureContent
	// reports.
	void SetPercent(TAttribute<TOptional<float>> InPercent)
	{
		Percent = InPercent;
		Invalidate(EInvalidateWidgetReason::Paint);
	}
	void SetFillColorAndOpacity(TAttribute<FSlateColor> InFillColorAndOpacity)
	{
		FillColorAndOpacity = InFillColorAndOpacity;
		Invalidate(EInvalidateWidgetReason::Paint);
	}
	// Only the pointer is stored, so the style must outlive the bar.
	void SetStyle(const FProgressBarStyle* InStyle)
	{
		Style = InStyle;
		Invalidate(EInvalidateWidgetReason::Paint);
	}
	// The fraction last evaluated (unset for an indeterminate bar).
	TOptional<float> GetPercent() const { return CachedPercent; }

	void DescribeForDump(FWidgetDumpNode& Node) const override;

protected:
	// The desired size is always 20 by 12, whatever width is offered.
	FVector2D MeasureContent(double AvailableWidth) override { return FVector2D(20, 12); }
	void PaintContent(FSlatePaintContext& Context, const FGeometry& Geometry, bool bEnabled) const override;
	void RefreshAttributes(uint8& Changes) override;

private:
	// Null until Construct or SetStyle sets it.
	const FProgressBarStyle* Style = nullptr;
	EProgressBarFillType BarFillType = EProgressBarFillType::LeftToRight;
	TAttribute<TOptional<float>> Percent;
	TAttribute<FSlateColor> FillColorAndOpacity;
	TOptional<float> CachedPercent;
	// Starts as white until a fill colour has been evaluated.
	FLinearColor CachedFill = FLinearColor::White;
};
