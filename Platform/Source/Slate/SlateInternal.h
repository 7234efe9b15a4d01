#pragma once

#include "Layout/ArrangedChildren.h"
#include "Layout/Margin.h"
#include "Types/SlateEnums.h"
#include "Widgets/SWidget.h"
#include <limits>

// Runs the active timers that are due at Now (stand-in clock seconds).
void RunActiveTimers(double Now);

namespace SlateLayout
{
	constexpr double Unlimited = std::numeric_limits<double>::infinity();

	struct FAxisPlacement
	{
		double Offset = 0;
		double Size = 0;
	};

	// Places a child along one axis: Align is 0 fill, 1 start, 2 centre, 3 end.
	FAxisPlacement AlignAxis(double Available, double Desired, int Align, double PaddingStart, double PaddingEnd);

	// Places one child inside an area with padding and alignment (the child is measured at the
	// width it can use).
	FArrangedWidget ArrangeChild(const FGeometry& Area, const TSharedRef<SWidget>& Child, const FMargin& Padding, EHorizontalAlignment HAlign, EVerticalAlignment VAlign);

	// Width left for a child inside padding.
	inline double InnerWidth(double AvailableWidth, const FMargin& Padding)
	{
		const double Inner = AvailableWidth - Padding.Left - Padding.Right;
		return Inner > 0 ? Inner : 0;
	}
}
