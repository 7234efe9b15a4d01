#pragma once

#include "Layout/SlateRect.h"
#include "Math/Vector2D.h"

// Where a widget was placed: its size and its top-left corner on the desktop (screen units).
// The stand-in lays out at scale 1, so local and absolute sizes are the same.
struct FGeometry
{
	FGeometry() = default;
	FGeometry(const FVector2D& InAbsolutePosition, const FVector2D& InSize) : Size(InSize), AbsolutePosition(InAbsolutePosition) {}

	static FGeometry MakeRoot(const FVector2D& InSize, const FVector2D& InAbsolutePosition = FVector2D(0, 0)) { return FGeometry(InAbsolutePosition, InSize); }

	const FVector2D& GetLocalSize() const { return Size; }
	FVector2D GetAbsoluteSize() const { return Size * Scale; }
	const FVector2D& GetAbsolutePosition() const { return AbsolutePosition; }
	FVector2D GetAbsolutePositionAtCoordinates(const FVector2D& Normal) const { return AbsolutePosition + Size * Normal; }
	FVector2D AbsoluteToLocal(const FVector2D& AbsoluteCoordinate) const { return AbsoluteCoordinate - AbsolutePosition; }
	FVector2D LocalToAbsolute(const FVector2D& LocalCoordinate) const { return AbsolutePosition + LocalCoordinate; }
	bool IsUnderLocation(const FVector2D& AbsoluteCoordinate) const { return GetLayoutBoundingRect().ContainsPoint(AbsoluteCoordinate); }
	FSlateRect GetLayoutBoundingRect() const { return FSlateRect(AbsolutePosition, AbsolutePosition + Size); }
	FSlateRect GetRenderBoundingRect() const { return GetLayoutBoundingRect(); }
	// A child placed at a local offset with a size.
	FGeometry MakeChild(const FVector2D& LocalOffset, const FVector2D& ChildSize) const { return FGeometry(AbsolutePosition + LocalOffset, ChildSize); }
	bool operator==(const FGeometry& Other) const { return Size == Other.Size && AbsolutePosition == Other.AbsolutePosition; }
	bool operator!=(const FGeometry& Other) const { return !(*this == Other); }

	FVector2D Size;
	FVector2D AbsolutePosition;
	float Scale = 1.0f;
};
