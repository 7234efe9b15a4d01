/*
 * Displays one text attribute through a layout object that is created on first use and can wrap
 * its lines. The setters store attributes and invalidate the widget. RefreshAttributes runs during
 * the tree refresh and resolves those attributes into cached values. It pushes text, font,
 * alignment and line spacing into the layout and reports Layout or Paint changes. MeasureContent
 * then wraps the layout at a width derived from the cached wrap settings, and PaintContent draws
 * it offset by the margin. SingleLineWidth holds -1 whenever the width of the one-line layout is
 * unknown.
 */
#include "PaintContext.h"
#include "Render/TextLayout.h"
#include "SlateInternal.h"
#include "StandIn/WidgetDump.h"
#include "Widgets/Text/STextBlock.h"
#include <algorithm>
#include <cmath>

STextBlock::STextBlock() = default;

STextBlock::~STextBlock() = default;

void STextBlock::Construct(const FArguments& InArgs)
{
	// A null style falls back to the default style. The font and colour come from the style only
	// when the arguments leave them unset.
	TextStyle = InArgs._TextStyle ? InArgs._TextStyle : &FTextBlockStyle::GetDefault();
	BoundText = InArgs._Text;
	FontAttribute = InArgs._Font.IsSet() ? InArgs._Font : TAttribute<FSlateFontInfo>(TextStyle->Font);
	ColorAttribute = InArgs._ColorAndOpacity.IsSet() ? InArgs._ColorAndOpacity : TAttribute<FSlateColor>(TextStyle->ColorAndOpacity);
	AutoWrapText = InArgs._AutoWrapText;
	WrapTextAt = InArgs._WrapTextAt;
	Justification = InArgs._Justification;
	Margin = InArgs._Margin;
	MinDesiredWidth = InArgs._MinDesiredWidth;
	LineHeightPercentage = InArgs._LineHeightPercentage;
	TransformPolicy = InArgs._TransformPolicy;
}

const FText& STextBlock::GetText() const
{
	// An unset attribute yields the empty text.
	return BoundText.Get(FText::GetEmpty());
}

void STextBlock::SetText(const TAttribute<FText>& InText)
{
	BoundText = InText;
	Invalidate(EInvalidateWidgetReason::Layout);
}

void STextBlock::SetFont(const TAttribute<FSlateFontInfo>& InFont)
{
	FontAttribute = InFont;
	Invalidate(EInvalidateWidgetReason::Layout);
}

void STextBlock::SetColorAndOpacity(const TAttribute<FSlateColor>& InColorAndOpacity)
{
	ColorAttribute = InColorAndOpacity;
	// Colour does not change the desired size, so only a repaint is requested.
	Invalidate(EInvalidateWidgetReason::Paint);
}

void STextBlock::SetAutoWrapText(const TAttribute<bool>& InAutoWrapText)
{
	AutoWrapText = InAutoWrapText;
	Invalidate(EInvalidateWidgetReason::Layout);
}

void STextBlock::SetWrapTextAt(const TAttribute<float>& InWrapTextAt)
{
	WrapTextAt = InWrapTextAt;
	Invalidate(EInvalidateWidgetReason::Layout);
}

void STextBlock::SetJustification(const TAttribute<ETextJustify::Type>& InJustification)
{
	Justification = InJustification;
	Invalidate(EInvalidateWidgetReason::Layout);
}

void STextBlock::SetMargin(const TAttribute<FMargin>& InMargin)
{
	Margin = InMargin;
	Invalidate(EInvalidateWidgetReason::Layout);
}

void STextBlock::SetMinDesiredWidth(const TAttribute<float>& InMinDesiredWidth)
{
	MinDesiredWidth = InMinDesiredWidth;
	Invalidate(EInvalidateWidgetReason::Layout);
}

void STextBlock::SetTransformPolicy(const TAttribute<ETextTransformPolicy>& InTransformPolicy)
{
	TransformPolicy = InTransformPolicy;
	Invalidate(EInvalidateWidgetReason::Layout);
}

void STextBlock::SetTextStyle(const FTextBlockStyle* InTextStyle)
{
	TextStyle = InTextStyle ? InTextStyle : &FTextBlockStyle::GetDefault();
	// Replacing the style overwrites any font or colour set or bound earlier with the style's own
	// values.
	FontAttribute = TextStyle->Font;
	ColorAttribute = TextStyle->ColorAndOpacity;
	Invalidate(EInvalidateWidgetReason::Layout);
}

FSlateFontInfo STextBlock::GetFont() const
{
	return FontAttribute.Get(FSlateFontInfo());
}

FSlateColor STextBlock::GetColorAndOpacity() const
{
	return ColorAttribute.Get(FSlateColor::UseForeground());
}

void STextBlock::RefreshAttributes(uint8& Changes)
{
	// clang-format off
	// Every setter invalidates the widget, so an attribute that is not bound can only have
	// changed when something is pending; bound ones are evaluated every frame.
	const bool bInvalidated = Changes != ESlateChange::None;
	// Any transform other than None forces the text to be re-evaluated on every refresh, because
	// the transformed text is rebuilt from the bound value each time.
	const ETextTransformPolicy Transform = TransformPolicy.Get(ETextTransformPolicy::None);
	if (bInvalidated || BoundText.IsBound() || Transform != ETextTransformPolicy::None)
	{
		const FText& BoundValue = BoundText.Get(FText::GetEmpty());
		FText Transformed;
		if (Transform == ETextTransformPolicy::ToUpper)
		{
			Transformed = BoundValue.ToUpper();
		}
		else if (Transform == ETextTransformPolicy::ToLower)
		{
			Transformed = BoundValue.ToLower();
		}
		const FText& NewText = Transform == ETextTransformPolicy::None ? BoundValue : Transformed;
		// The emptiness test re-pushes the text when the layout and the cache disagree about being
		// empty, a case that IdenticalTo alone does not cover.
		if (!NewText.IdenticalTo(CachedText) || TextLayout().GetText().empty() != NewText.IsEmpty())
		{
			CachedText = NewText;
			// Only a layout that reports a real change resets the single-line width and flags
			// layout and paint.
			if (TextLayout().SetText(ToUtf8(CachedText.ToString())))
			{
				SingleLineWidth = -1.0;
				Changes |= ESlateChange::Layout | ESlateChange::Paint;
			}
		}
	}

	if (bInvalidated || FontAttribute.IsBound())
	{
		static const FSlateFontInfo DefaultFont;
		const FSlateFontInfo& NewFont = FontAttribute.Get(DefaultFont);
		if (NewFont != CachedFont)
		{
			CachedFont = NewFont;
			TextLayout().SetFont(FontKeyFor(CachedFont));
			SingleLineWidth = -1.0;
			Changes |= ESlateChange::Layout | ESlateChange::Paint;
		}
	}
	if (bInvalidated || ColorAttribute.IsBound())
	{
		static const FSlateColor DefaultColor = FSlateColor::UseForeground();
		const FSlateColor& NewColor = ColorAttribute.Get(DefaultColor);
		if (NewColor != CachedColor)
		{
			CachedColor = NewColor;
			Changes |= ESlateChange::Paint;
		}
	}

	if (bInvalidated || AutoWrapText.IsBound() || WrapTextAt.IsBound() || Justification.IsBound() || Margin.IsBound() || MinDesiredWidth.IsBound())
	{
		const bool bNewAutoWrap = AutoWrapText.Get(false);
		const float NewWrapAt = WrapTextAt.Get(0.0f);
		const ETextJustify::Type NewJustification = Justification.Get(ETextJustify::Left);
		const FMargin NewMargin = Margin.Get(FMargin());
		const float NewMinWidth = MinDesiredWidth.Get(0.0f);
		// If any one of the five settings differs, all cached copies and the alignment are
		// rewritten together.
		if (bNewAutoWrap != bCachedAutoWrap || NewWrapAt != CachedWrapAt || NewJustification != CachedJustification || NewMargin != CachedMargin || NewMinWidth != CachedMinWidth)
		{
			bCachedAutoWrap = bNewAutoWrap;
			CachedWrapAt = NewWrapAt;
			CachedJustification = NewJustification;
			CachedMargin = NewMargin;
			CachedMinWidth = NewMinWidth;
			// Every justification other than Center and Right maps to left alignment.
			TextLayout().SetAlignment(CachedJustification == ETextJustify::Center ? FarlumeRender::ETextAlign::Center
				: (CachedJustification == ETextJustify::Right ? FarlumeRender::ETextAlign::Right : FarlumeRender::ETextAlign::Left));
			Changes |= ESlateChange::Layout | ESlateChange::Paint;
		}
	}
	if (bInvalidated || LineHeightPercentage.IsBound())
	{
		const float LineHeight = LineHeightPercentage.Get(1.0f);
		// A percentage of exactly 1 is passed as 0. Any other value is passed unchanged, so 1.5 is
		// sent as 1.5.
		if (TextLayout().SetLineSpacing(LineHeight == 1.0f ? 0.0 : LineHeight))
		{
			SingleLineWidth = -1.0;
			Changes |= ESlateChange::Layout | ESlateChange::Paint;
		}
	}
	// clang-format on
}

FarlumeRender::FTextLayout& STextBlock::TextLayout() const
{
	// Made when the text is first laid out: a block of a page that is never shown needs none.
	if (!Layout)
	{
		Layout = std::make_unique<FarlumeRender::FTextLayout>();
	}
	return *Layout;
}

double STextBlock::WrapWidthFor(double AvailableWidth) const
{
	// A result of -1 means no wrapping. For example, with auto-wrap on, an available width of 300
	// and margins of 10 and 10 give 280, and a WrapTextAt of 200 then narrows that to 200. With
	// auto-wrap off and WrapTextAt at 0 the result stays -1. An infinite available width never
	// wraps unless WrapTextAt is positive.
	double Width = -1;
	if (bCachedAutoWrap && !std::isinf(AvailableWidth))
	{
		Width = std::max(1.0, AvailableWidth - CachedMargin.GetTotalSpaceAlongX());
	}
	if (CachedWrapAt > 0)
	{
		Width = Width < 0 ? CachedWrapAt : std::min(Width, static_cast<double>(CachedWrapAt));
	}
	return Width;
}

FVector2D STextBlock::MeasureContent(double AvailableWidth)
{
	const double WrapWidth = WrapWidthFor(AvailableWidth);
	// A text that fits on one line at this width keeps its shaped layout: wrapping it anew at
	// another wide enough width would give the same line. Centred or right-aligned text aligns
	// within the wrap width, so it always takes the new one.
	const bool bFitsOnOneLine = SingleLineWidth >= 0 && (WrapWidth < 0 || WrapWidth >= SingleLineWidth) && CachedJustification == ETextJustify::Left;
	// Even when the cached width says the text fits, a layout that does not hold exactly one line
	// is wrapped again.
	if (!(bFitsOnOneLine && TextLayout().GetLineCount() == 1))
	{
		TextLayout().SetWrapWidth(WrapWidth);
		if (TextLayout().GetLineCount() == 1)
		{
			// Only a one-line result records its width. A multi-line result leaves the previous
			// value in place.
			SingleLineWidth = TextLayout().GetSize().Width;
		}
	}
	const FarlumeRender::FTextSize Size = TextLayout().GetSize();
	// For example, text 50 wide with a MinDesiredWidth of 80 and margins of 4 and 4 gives a
	// desired width of 88.
	return FVector2D(std::max(Size.Width, static_cast<double>(CachedMinWidth)) + CachedMargin.GetTotalSpaceAlongX(), Size.Height + CachedMargin.GetTotalSpaceAlongY());
}

void STextBlock::PaintContent(FSlatePaintContext& Context, const FGeometry& Geometry, bool bEnabled) const
{
	// The resolved colour is kept so that a dump can report what was last drawn.
	LastPaintedColor = CachedColor.GetColor(Context.Foreground);
	FVector2D Position = Geometry.GetAbsolutePosition() + FVector2D(CachedMargin.Left, CachedMargin.Top);
	// Wrapped text is aligned by the layout within its wrap width, so only unwrapped text is
	// shifted here.
	const bool bWrapped = bCachedAutoWrap || CachedWrapAt > 0;
	if (!bWrapped && CachedJustification != ETextJustify::Left)
	{
		const double Room = Geometry.GetLocalSize().X - CachedMargin.GetTotalSpaceAlongX() - TextLayout().GetSize().Width;
		// For example, a local width of 200, margins of 4 and 4 and text 50 wide leave 142 of
		// room. Right justification shifts the text by 142 and centring shifts it by 71.
		Position.X += CachedJustification == ETextJustify::Right ? Room : Room / 2;
	}
	Context.DrawText(TextLayout(), Position, LastPaintedColor);
}

void STextBlock::DescribeForDump(FWidgetDumpNode& Node) const
{
	Node.bHasText = true;
	// The dump reports the cached, possibly transformed text, not the raw bound value.
	Node.Text = CachedText.ToString();
	Node.bHasTextColor = true;
	Node.TextColor = LastPaintedColor;
}
