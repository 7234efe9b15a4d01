#pragma once

#include "Fonts/SlateFontInfo.h"
#include "Layout/Geometry.h"
#include "Render/Canvas.h"
#include "Render/TextLayout.h"
#include "Styling/SlateBrush.h"
#include <string>

// What painting a window needs: the canvas of its image, where the window sits on the desktop,
// the current clip, and the tint and foreground colour passed down to children.
struct FSlatePaintContext
{
	FSlatePaintContext(FarlumeRender::FCanvas& InCanvas, const FVector2D& InOrigin, const FSlateRect& InClip)
		: Canvas(InCanvas), Origin(InOrigin), Clip(InClip)
	{
	}

	// The colour as the surface stores it: tinted, then converted from linear to sRGB.
	FarlumeRender::FRgba ToSurfaceColor(const FLinearColor& Color) const;
	// A brush over a rectangle in screen units, tinted by Color (the brush's own tint included).
	void DrawBrush(const FSlateBrush* Brush, const FSlateRect& ScreenRect, const FLinearColor& Color);
	void FillRect(const FSlateRect& ScreenRect, const FLinearColor& Color);
	void DrawText(const FarlumeRender::FTextLayout& Layout, const FVector2D& ScreenPosition, const FLinearColor& Color);
	void PushClip(const FSlateRect& ScreenRect);
	void PopClip();
	bool IsCulled(const FGeometry& Geometry) const;

	FarlumeRender::FCanvas& Canvas;
	FVector2D Origin;
	FSlateRect Clip;
	FLinearColor Tint = FLinearColor::White;
	FLinearColor Foreground = DefaultForeground();

	static FLinearColor DefaultForeground() { return FLinearColor(0.8f, 0.8f, 0.8f, 1.0f); }

private:
	TArray<FSlateRect> ClipStack;
};

// Helpers shared by the text widgets.
FarlumeRender::FFontKey FontKeyFor(const FSlateFontInfo& Font);
std::string ToUtf8(const FString& Text);
