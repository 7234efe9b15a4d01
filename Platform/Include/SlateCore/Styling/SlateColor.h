#pragma once

#include "Math/Color.h"

// A colour that is either given or taken from the foreground colour the parent passes down.
struct FSlateColor
{
	FSlateColor() : bUseForeground(true) {}
	FSlateColor(const FLinearColor& InColor) : SpecifiedColor(InColor) {}
	explicit FSlateColor(const FColor& InColor) : SpecifiedColor(FLinearColor(InColor)) {}

	static FSlateColor UseForeground() { return FSlateColor(); }
	static FSlateColor UseSubduedForeground()
	{
		FSlateColor Result;
		Result.bSubdued = true;
		return Result;
	}

	bool IsColorSpecified() const { return !bUseForeground; }
	const FLinearColor& GetSpecifiedColor() const { return SpecifiedColor; }
	// The colour itself, or the foreground colour when this one follows the foreground.
	FLinearColor GetColor(const FLinearColor& InheritedForeground) const
	{
		if (!bUseForeground)
		{
			return SpecifiedColor;
		}
		return bSubdued ? InheritedForeground.CopyWithNewOpacity(InheritedForeground.A * 0.6f) : InheritedForeground;
	}
	bool operator==(const FSlateColor& Other) const
	{
		return bUseForeground == Other.bUseForeground && bSubdued == Other.bSubdued && (bUseForeground || SpecifiedColor == Other.SpecifiedColor);
	}
	bool operator!=(const FSlateColor& Other) const { return !(*this == Other); }

private:
	FLinearColor SpecifiedColor = FLinearColor::White;
	bool bUseForeground = false;
	bool bSubdued = false;
};
