/*
 * Draws widget shapes and text onto a canvas. Screen-space rectangles are shifted by Origin and
 * rounded to whole pixels, colours are tinted and converted for the surface, and a clip stack
 * narrows drawing as widgets nest. PushClip and PopClip must be called in pairs; each push
 * intersects with the current clip, so nested clips can only shrink. Also holds the font-key and
 * UTF-8 helpers used by the text widgets.
 */
#include "PaintContext.h"

#include "CoreMinimal.h"

FarlumeRender::FRgba FSlatePaintContext::ToSurfaceColor(const FLinearColor& Color) const
{
	// Alpha comes from the tinted linear value clamped to 0..1, while red, green and blue pass
	// through the 8-bit sRGB FColor, so they land on steps of 1/255.
	const FLinearColor Tinted = Color * Tint;
	const FColor Encoded = Tinted.ToFColor(true);
	FarlumeRender::FRgba Result;
	Result.R = Encoded.R / 255.0;
	Result.G = Encoded.G / 255.0;
	Result.B = Encoded.B / 255.0;
	Result.A = FMath::Clamp(static_cast<double>(Tinted.A), 0.0, 1.0);
	return Result;
}

namespace
{
	// Edges land on whole pixels, as the engine snaps its draw elements, so shapes stay crisp.
	FSlateRect SnapToPixels(const FSlateRect& Rect, const FVector2D& Origin)
	{
		return FSlateRect(FMath::RoundToDouble(Rect.Left - Origin.X), FMath::RoundToDouble(Rect.Top - Origin.Y), FMath::RoundToDouble(Rect.Right - Origin.X),
			FMath::RoundToDouble(Rect.Bottom - Origin.Y));
	}
}

void FSlatePaintContext::FillRect(const FSlateRect& ScreenRect, const FLinearColor& Color)
{
	const FSlateRect Pixels = SnapToPixels(ScreenRect, Origin);
	Canvas.FillRect(Pixels.Left, Pixels.Top, Pixels.Right - Pixels.Left, Pixels.Bottom - Pixels.Top, ToSurfaceColor(Color));
}

void FSlatePaintContext::DrawBrush(const FSlateBrush* Brush, const FSlateRect& ScreenRect, const FLinearColor& Color)
{
	// A null brush or a NoDrawType brush draws nothing.
	if (!Brush || Brush->DrawAs == ESlateBrushDrawType::NoDrawType)
	{
		return;
	}
	const FLinearColor Final = Brush->TintColor.GetColor(Foreground) * Color;
	const FSlateRect Pixels = SnapToPixels(ScreenRect, Origin);
	const double X = Pixels.Left;
	const double Y = Pixels.Top;
	const double W = Pixels.Right - Pixels.Left;
	const double H = Pixels.Bottom - Pixels.Top;
	switch (Brush->DrawAs)
	{
	// Border brushes draw a one-unit outline and no fill.
	case ESlateBrushDrawType::Border:
		Canvas.StrokeRect(X, Y, W, H, 1.0, ToSurfaceColor(Final));
		break;
	case ESlateBrushDrawType::RoundedBox:
	{
		const FSlateBrushOutlineSettings& Outline = Brush->OutlineSettings;
		Canvas.FillRoundedRect(X, Y, W, H, Outline.CornerRadius, ToSurfaceColor(Final));
		// The outline is tinted by Color but not by the brush's own tint.
		if (Outline.Width > 0)
		{
			Canvas.StrokeRoundedRect(X, Y, W, H, Outline.CornerRadius, Outline.Width, ToSurfaceColor(Outline.Color.GetColor(Foreground) * Color));
		}
		break;
	}
	default:
		Canvas.FillRect(X, Y, W, H, ToSurfaceColor(Final));
		break;
	}
}

void FSlatePaintContext::DrawText(const FarlumeRender::FTextLayout& Layout, const FVector2D& ScreenPosition, const FLinearColor& Color)
{
	Canvas.DrawText(Layout, FMath::RoundToDouble(ScreenPosition.X - Origin.X), FMath::RoundToDouble(ScreenPosition.Y - Origin.Y), ToSurfaceColor(Color));
}

void FSlatePaintContext::PushClip(const FSlateRect& ScreenRect)
{
	// The previous clip is saved for PopClip to restore. The canvas receives the intersected clip
	// in unrounded units relative to Origin.
	ClipStack.Add(Clip);
	Clip = Clip.IntersectionWith(ScreenRect);
	Canvas.PushClip(Clip.Left - Origin.X, Clip.Top - Origin.Y, Clip.Right - Clip.Left, Clip.Bottom - Clip.Top);
}

void FSlatePaintContext::PopClip()
{
	// A pop with no matching push is ignored rather than emptying the stack.
	if (ClipStack.Num() > 0)
	{
		Clip = ClipStack.Pop();
		Canvas.PopClip();
	}
}

bool FSlatePaintContext::IsCulled(const FGeometry& Geometry) const
{
	const FSlateRect Rect = Geometry.GetLayoutBoundingRect();
	// Touching edges count as outside, so a widget whose right edge equals the clip's left edge is
	// culled.
	return Rect.Right <= Clip.Left || Rect.Left >= Clip.Right || Rect.Bottom <= Clip.Top || Rect.Top >= Clip.Bottom;
}

FarlumeRender::FFontKey FontKeyFor(const FSlateFontInfo& Font)
{
	FarlumeRender::FFontKey Key;
	Key.bBold = Font.IsBold();
	Key.bItalic = Font.IsItalic();
	Key.bMonospace = Font.IsMonospace();
	// A size of zero or less falls back to 10 points.
	Key.SizePoints = Font.Size > 0 ? Font.Size : 10.0;
	return Key;
}

std::string ToUtf8(const FString& Text)
{
	return StringConvPrivate::ToUtf8(*Text, Text.Len());
}
