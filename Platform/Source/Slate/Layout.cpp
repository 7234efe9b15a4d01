/*
 * Places a child inside a slot area. AlignAxis works out the offset and size along one axis from
 * the padding and alignment, and ArrangeChild applies it to both axes after measuring the child at
 * the padded width.
 */
#include "SlateInternal.h"

#include <algorithm>

namespace SlateLayout
{
	// Align 0 stretches the child over all the room; 2 centres it, 3 pushes it to the far end, and
	// any other value puts it at the start. Example: available 100, padding 10 and 10, desired 30,
	// align 2 gives room 80, size 30 and offset 10 + 25 = 35.
	FAxisPlacement AlignAxis(double Available, double Desired, int Align, double PaddingStart, double PaddingEnd)
	{
		const double Room = std::max(0.0, Available - PaddingStart - PaddingEnd);
		FAxisPlacement Result;
		if (Align == 0)
		{
			Result.Offset = PaddingStart;
			Result.Size = Room;
			return Result;
		}
		Result.Size = std::min(Desired, Room);
		switch (Align)
		{
		case 2:
			Result.Offset = PaddingStart + (Room - Result.Size) / 2;
			break;
		case 3:
			Result.Offset = PaddingStart + Room - Result.Size;
			break;
		default:
			Result.Offset = PaddingStart;
			break;
		}
		return Result;
	}

	FArrangedWidget ArrangeChild(const FGeometry& Area, const TSharedRef<SWidget>& Child, const FMargin& Padding, EHorizontalAlignment HAlign, EVerticalAlignment VAlign)
	{
		const FVector2D AreaSize = Area.GetLocalSize();
		const FVector2D Desired = Child->Measure(InnerWidth(AreaSize.X, Padding));
		const FAxisPlacement X = AlignAxis(AreaSize.X, Desired.X, static_cast<int>(HAlign), Padding.Left, Padding.Right);
		const FAxisPlacement Y = AlignAxis(AreaSize.Y, Desired.Y, static_cast<int>(VAlign), Padding.Top, Padding.Bottom);
		// Fill alignment never needs a second measure, because the child then gets the whole room.
		if (HAlign != HAlign_Fill && X.Size < Desired.X)
		{
			// Narrower than asked: measure again at the width it really gets (wrapped text).
			Child->Measure(X.Size);
		}
		return FArrangedWidget(Child, Area.MakeChild(FVector2D(X.Offset, Y.Offset), FVector2D(X.Size, Y.Size)));
	}
}
