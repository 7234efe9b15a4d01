/*
 * A rectangle stored by its four edges in doubles. The helpers give its corners and size, test
 * whether a point lies inside, and intersect two rectangles, clamping the result so that it never
 * has negative extent.
 */
#pragma once

#include "Math/Vector2D.h"

// An axis-aligned rectangle by its edges.
struct FSlateRect
{
	// Every edge starts at -1, so a default rectangle has zero size and still passes IsValid.
	double Left = -1, Top = -1, Right = -1, Bottom = -1;

	FSlateRect() = default;
	FSlateRect(double InLeft, double InTop, double InRight, double InBottom) : Left(InLeft), Top(InTop), Right(InRight), Bottom(InBottom) {}
	FSlateRect(const FVector2D& TopLeft, const FVector2D& BottomRight) : Left(TopLeft.X), Top(TopLeft.Y), Right(BottomRight.X), Bottom(BottomRight.Y) {}

	FVector2D GetTopLeft() const { return FVector2D(Left, Top); }
	FVector2D GetBottomRight() const { return FVector2D(Right, Bottom); }
	FVector2D GetSize() const { return FVector2D(Right - Left, Bottom - Top); }
	bool IsValid() const { return Right >= Left && Bottom >= Top; }
	// The left and top edges count as inside, but the right and bottom edges do not. For example,
	// (0, 0, 10, 10) contains (9.5, 0) but not (10, 0).
	bool ContainsPoint(const FVector2D& Point) const { return Point.X >= Left && Point.X < Right && Point.Y >= Top && Point.Y < Bottom; }
	FSlateRect IntersectionWith(const FSlateRect& Other) const
	{
		FSlateRect Result(Left > Other.Left ? Left : Other.Left, Top > Other.Top ? Top : Other.Top,
			Right < Other.Right ? Right : Other.Right, Bottom < Other.Bottom ? Bottom : Other.Bottom);
		// When the rectangles do not overlap, the far edge is pulled back to the near one. For
		// example, (0, 0, 10, 10) with (20, 0, 30, 10) gives Left 20 and Right 10, so Right
		// becomes 20 and the width is 0.
		if (Result.Right < Result.Left)
		{
			Result.Right = Result.Left;
		}
		if (Result.Bottom < Result.Top)
		{
			Result.Bottom = Result.Top;
		}
		return Result;
	}
	bool operator==(const FSlateRect& Other) const { return Left == Other.Left && Top == Other.Top && Right == Other.Right && Bottom == Other.Bottom; }
};
