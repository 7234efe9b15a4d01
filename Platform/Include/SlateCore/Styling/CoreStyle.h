#pragma once

#include "Styling/ISlateStyle.h"

// The core style of Slate; also the source of the default fonts.
class FCoreStyle
{
public:
	static const ISlateStyle& Get();
	// The engine's default font at a typeface ("Regular", "Bold", ...) and a size in points.
	static FSlateFontInfo GetDefaultFontStyle(const FSlateStyleName& TypefaceFontName, const float Size, const FFontOutlineSettings& OutlineSettings = FFontOutlineSettings());
	static bool IsStarshipStyle() { return true; }
};
