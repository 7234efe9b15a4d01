/*
 * Padding on four sides, stored as floats.
 */
#pragma once

#include "Math/Vector2D.h"

struct FMargin
{
	float Left = 0, Top = 0, Right = 0, Bottom = 0;

	constexpr FMargin() = default;
	constexpr FMargin(float Uniform) : Left(Uniform), Top(Uniform), Right(Uniform), Bottom(Uniform) {}
	/* A horizontal and vertical pair. For example, FMargin(4, 2) gives Left = Right = 4 and Top =
	   Bottom = 2. */
	constexpr FMargin(float Horizontal, float Vertical) : Left(Horizontal), Top(Vertical), Right(Horizontal), Bottom(Vertical) {}
	constexpr FMargin(float InLeft, float InTop, float InRight, float InBottom) : Left(InLeft), Top(InTop), Right(InRight), Bottom(InBottom) {}

	/* Total padding on each axis. For FMargin(4, 2) this gives (8, 4). */
	FVector2D GetDesiredSize() const { return FVector2D(Left + Right, Top + Bottom); }
	float GetTotalSpaceAlongX() const { return Left + Right; }
	float GetTotalSpaceAlongY() const { return Top + Bottom; }
	bool operator==(const FMargin& Other) const { return Left == Other.Left && Top == Other.Top && Right == Other.Right && Bottom == Other.Bottom; }
	bool operator!=(const FMargin& Other) const { return !(*this == Other); }
};
