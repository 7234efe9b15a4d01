/*
 * Declares a border widget: one child slot drawn over a brush, with the brush tinted by the
 * background colour. The brush and colour are attributes, and RefreshAttributes keeps cached
 * copies of both for PaintContent. Padding and alignment live on the child slot. A mouse-down
 * handler can be supplied at construction or later and is used by the OnMouseButtonDown override.
 */
#pragma once

#include "Styling/AppStyle.h"
#include "Widgets/SCompoundWidget.h"

// A brush drawn behind one child, tinted by the background colour.
class SBorder : public SCompoundWidget
{
public:
	// Default padding is 2 on every side. The default brush is the "Border" entry of FAppStyle,
	// and the colours default to white.
	SLATE_BEGIN_ARGS(SBorder)
		: _HAlign(HAlign_Fill), _VAlign(VAlign_Fill), _Padding(FMargin(2.0f)), _BorderImage(FAppStyle::Get().GetBrush("Border")),
		  _ContentScale(FVector2D(1, 1)), _DesiredSizeScale(FVector2D(1, 1)), _ColorAndOpacity(FLinearColor::White),
		  _BorderBackgroundColor(FLinearColor::White), _ForegroundColor(FSlateColor::UseForeground()), _ShowEffectWhenDisabled(true)
		{}
		SLATE_DEFAULT_SLOT(FArguments, Content)
		SLATE_ARGUMENT(EHorizontalAlignment, HAlign)
		SLATE_ARGUMENT(EVerticalAlignment, VAlign)
		SLATE_ATTRIBUTE(FMargin, Padding)
		SLATE_ATTRIBUTE(const FSlateBrush*, BorderImage)
		SLATE_ATTRIBUTE(FVector2D, ContentScale)
		SLATE_ATTRIBUTE(FVector2D, DesiredSizeScale)
		SLATE_ATTRIBUTE(FLinearColor, ColorAndOpacity)
		SLATE_ATTRIBUTE(FSlateColor, BorderBackgroundColor)
		SLATE_ATTRIBUTE(FSlateColor, ForegroundColor)
		SLATE_ARGUMENT(bool, ShowEffectWhenDisabled)
		SLATE_EVENT(FPointerEventHandler, OnMouseButtonDown)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs);

	void SetContent(TSharedRef<SWidget> InContent) { ChildSlot[InContent]; }
	const TSharedRef<SWidget>& GetContent() const { return ChildSlot.GetWidget(); }
	// Detaching leaves the slot empty, so GetContent should not be relied on to hold the old child
	// afterwards.
	void ClearContent() { ChildSlot.DetachWidget(); }
	void SetBorderBackgroundColor(const TAttribute<FSlateColor>& InColorAndOpacity);
	// An unbound attribute reads as white.
	FSlateColor GetBorderBackgroundColor() const { return BorderBackgroundColor.Get(FLinearColor::White); }
	void SetBorderImage(const TAttribute<const FSlateBrush*>& InBorderImage);
	// Padding is stored on the slot, not on the border, so it sits between the brush edge and the
	// child.
	void SetPadding(const TAttribute<FMargin>& InPadding) { ChildSlot.SetPadding(InPadding); }
	void SetHAlign(EHorizontalAlignment HAlign) { ChildSlot.SetHorizontalAlignment(HAlign); }
	void SetVAlign(EVerticalAlignment VAlign) { ChildSlot.SetVerticalAlignment(VAlign); }
	// Replaces the handler given at construction; only one is held.
	void SetOnMouseButtonDown(FPointerEventHandler EventHandler) { MouseButtonDownHandler = EventHandler; }

	FReply OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	void DescribeForDump(FWidgetDumpNode& Node) const override;

protected:
	void PaintContent(FSlatePaintContext& Context, const FGeometry& Geometry, bool bEnabled) const override;
	void RefreshAttributes(uint8& Changes) override;

	TAttribute<const FSlateBrush*> BorderImage;
	TAttribute<FSlateColor> BorderBackgroundColor;
	FPointerEventHandler MouseButtonDownHandler;
	// Not owned; it points at a brush kept by the style and is refreshed from BorderImage.
	const FSlateBrush* CachedBrush = nullptr;
	FSlateColor CachedBackground = FLinearColor::White;
};
