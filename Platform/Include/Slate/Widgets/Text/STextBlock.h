/*
 * Displays text set through attributes. The setters store attributes, and the Cached fields hold
 * what was evaluated at the last refresh. MeasureContent and PaintContent work from those values
 * and from a text layout object. That layout sits in Layout, a mutable unique_ptr reached through
 * TextLayout(), so const code such as PaintContent and GetTextLayout can use it. SingleLineWidth
 * lets wrapping at any width wider than the text reuse the one-line result.
 */
#pragma once

#include "Fonts/SlateFontInfo.h"
#include "Styling/SlateTypes.h"
#include "Widgets/SLeafWidget.h"
#include <memory>

namespace FarlumeRender
{
	// Only declared here, so the layout's definition stays out of this header.
	class FTextLayout;
}

// Read-only text. With automatic wrapping on, the text wraps at the width its parent gives it.
class STextBlock : public SLeafWidget
{
public:
	// TextStyle defaults to the shared FTextBlockStyle default, held by pointer. Overflow defaults
	// to Clip and justification defaults to Left.
	SLATE_BEGIN_ARGS(STextBlock)
		: _Text(), _TextStyle(&FTextBlockStyle::GetDefault()), _Font(), _ColorAndOpacity(), _ShadowOffset(), _ShadowColorAndOpacity(),
		  _HighlightText(), _WrapTextAt(0.0f), _AutoWrapText(false), _WrappingPolicy(ETextWrappingPolicy::DefaultWrapping),
		  _TransformPolicy(ETextTransformPolicy::None), _Margin(), _LineHeightPercentage(1.0f), _Justification(ETextJustify::Left),
		  _MinDesiredWidth(0.0f), _OverflowPolicy(ETextOverflowPolicy::Clip), _SimpleTextMode(false)
		{}
		SLATE_ATTRIBUTE(FText, Text)
		SLATE_STYLE_ARGUMENT(FTextBlockStyle, TextStyle)
		SLATE_ATTRIBUTE(FSlateFontInfo, Font)
		SLATE_ATTRIBUTE(FSlateColor, ColorAndOpacity)
		SLATE_ATTRIBUTE(FVector2D, ShadowOffset)
		SLATE_ATTRIBUTE(FLinearColor, ShadowColorAndOpacity)
		SLATE_ATTRIBUTE(FText, HighlightText)
		SLATE_ATTRIBUTE(float, WrapTextAt)
		SLATE_ATTRIBUTE(bool, AutoWrapText)
		SLATE_ATTRIBUTE(ETextWrappingPolicy::Type, WrappingPolicy)
		SLATE_ATTRIBUTE(ETextTransformPolicy, TransformPolicy)
		SLATE_ATTRIBUTE(FMargin, Margin)
		SLATE_ATTRIBUTE(float, LineHeightPercentage)
		SLATE_ATTRIBUTE(ETextJustify::Type, Justification)
		SLATE_ATTRIBUTE(float, MinDesiredWidth)
		SLATE_ARGUMENT(ETextOverflowPolicy, OverflowPolicy)
		SLATE_ARGUMENT(bool, SimpleTextMode)
	SLATE_END_ARGS()

	STextBlock();
	// Declared out of line because Layout is a unique_ptr to a type that is incomplete here, and
	// its deleter needs the full type where the destructor is defined.
	~STextBlock() override;
	void Construct(const FArguments& InArgs);

	const FText& GetText() const;
	void SetText(const TAttribute<FText>& InText);
	void SetFont(const TAttribute<FSlateFontInfo>& InFont);
	void SetColorAndOpacity(const TAttribute<FSlateColor>& InColorAndOpacity);
	void SetAutoWrapText(const TAttribute<bool>& InAutoWrapText);
	void SetWrapTextAt(const TAttribute<float>& InWrapTextAt);
	void SetJustification(const TAttribute<ETextJustify::Type>& InJustification);
	void SetMargin(const TAttribute<FMargin>& InMargin);
	void SetMinDesiredWidth(const TAttribute<float>& InMinDesiredWidth);
	void SetTransformPolicy(const TAttribute<ETextTransformPolicy>& InTransformPolicy);
	// Takes a pointer and does not copy the style, so the style must outlive the block.
	void SetTextStyle(const FTextBlockStyle* InTextStyle);
	// The font and colour as last evaluated.
	FSlateFontInfo GetFont() const;
	FSlateColor GetColorAndOpacity() const;
	// The colour the text was last drawn in (the foreground colour when it follows it).
	FLinearColor GetLastPaintedColor() const { return LastPaintedColor; }
	// The shaped text, for tests that look at glyphs.
	const FarlumeRender::FTextLayout& GetTextLayout() const { return TextLayout(); }

	void DescribeForDump(FWidgetDumpNode& Node) const override;

protected:
	FVector2D MeasureContent(double AvailableWidth) override;
	void PaintContent(FSlatePaintContext& Context, const FGeometry& Geometry, bool bEnabled) const override;
	void RefreshAttributes(uint8& Changes) override;

private:
	// Turns the width offered by the parent into the width to wrap at.
	double WrapWidthFor(double AvailableWidth) const;
	FarlumeRender::FTextLayout& TextLayout() const;

	TAttribute<FText> BoundText;
	TAttribute<FSlateFontInfo> FontAttribute;
	TAttribute<FSlateColor> ColorAttribute;
	TAttribute<bool> AutoWrapText;
	TAttribute<float> WrapTextAt;
	TAttribute<ETextJustify::Type> Justification;
	TAttribute<FMargin> Margin;
	TAttribute<float> MinDesiredWidth;
	TAttribute<float> LineHeightPercentage;
	TAttribute<ETextTransformPolicy> TransformPolicy;
	// Points at a style owned elsewhere, and starts null until Construct sets it.
	const FTextBlockStyle* TextStyle = nullptr;

	// Values evaluated at the last refresh.
	FText CachedText;
	FSlateFontInfo CachedFont;
	FSlateColor CachedColor;
	bool bCachedAutoWrap = false;
	float CachedWrapAt = 0.0f;
	ETextJustify::Type CachedJustification = ETextJustify::Left;
	FMargin CachedMargin;
	float CachedMinWidth = 0.0f;
	// Mutable so that the const PaintContent can record the colour it drew with.
	mutable FLinearColor LastPaintedColor = FLinearColor::White;
	// Width of the text on one line, once known (-1 until then); any wider wrap changes nothing.
	double SingleLineWidth = -1.0;
	// Mutable so that the const TextLayout() can hand out a non-const layout.
	mutable std::unique_ptr<FarlumeRender::FTextLayout> Layout;
};
