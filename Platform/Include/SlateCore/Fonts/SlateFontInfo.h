#pragma once

#include "Math/Color.h"
#include "UObject/NameTypes.h"

struct FFontOutlineSettings
{
	int32 OutlineSize = 0;
	FLinearColor OutlineColor = FLinearColor::Black;
	bool operator==(const FFontOutlineSettings& Other) const { return OutlineSize == Other.OutlineSize && OutlineColor == Other.OutlineColor; }
};

namespace SlateFontPrivate
{
	// Made once: every default font takes it.
	const FName& RegularTypeface();
}

// A font: the engine's default family at a typeface ("Regular", "Bold", "Italic", "Light",
// "BoldItalic", "Mono") and a size in points.
struct FSlateFontInfo
{
	FSlateFontInfo() = default;
	FSlateFontInfo(const FName& InTypefaceFontName, float InSize) : TypefaceFontName(InTypefaceFontName), Size(InSize) {}

	bool IsBold() const;
	bool IsItalic() const;
	bool IsMonospace() const;
	bool operator==(const FSlateFontInfo& Other) const
	{
		return TypefaceFontName == Other.TypefaceFontName && Size == Other.Size && LetterSpacing == Other.LetterSpacing && OutlineSettings == Other.OutlineSettings;
	}
	bool operator!=(const FSlateFontInfo& Other) const { return !(*this == Other); }

	FName TypefaceFontName = SlateFontPrivate::RegularTypeface();
	float Size = 10.0f;
	int32 LetterSpacing = 0;
	FFontOutlineSettings OutlineSettings;
};
