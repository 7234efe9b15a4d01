#pragma once

#include "Layout/Margin.h"
#include "Math/Vector2D.h"
#include "Styling/SlateColor.h"
#include "UObject/NameTypes.h"

namespace ESlateBrushDrawType
{
	enum Type : uint8
	{
		NoDrawType,
		Box,
		Border,
		Image,
		RoundedBox,
	};
}

// How a rounded box brush looks: corner radius and an optional outline.
struct FSlateBrushOutlineSettings
{
	float CornerRadius = 0.0f;
	FSlateColor Color = FLinearColor::Transparent;
	float Width = 0.0f;
};

// What to draw over a rectangle. The stand-in has no image resources: every brush is a
// solid fill tinted by its colour, optionally rounded and outlined.
struct FSlateBrush
{
	FSlateBrush() = default;

	const FSlateColor& GetTint() const { return TintColor; }
	ESlateBrushDrawType::Type GetDrawType() const { return DrawAs; }

	FVector2D ImageSize = FVector2D(32, 32);
	FMargin Margin;
	FSlateColor TintColor = FLinearColor::White;
	ESlateBrushDrawType::Type DrawAs = ESlateBrushDrawType::Box;
	FSlateBrushOutlineSettings OutlineSettings;
	FName ResourceName;
};

// A plain coloured brush, as the engine's colour brush.
struct FSlateColorBrush : public FSlateBrush
{
	FSlateColorBrush(const FLinearColor& Color)
	{
		TintColor = Color;
		ImageSize = FVector2D(8, 8);
	}
};

struct FSlateNoResource : public FSlateBrush
{
	FSlateNoResource() { DrawAs = ESlateBrushDrawType::NoDrawType; }
};
