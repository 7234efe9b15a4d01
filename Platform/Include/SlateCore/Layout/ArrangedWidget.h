/*
 * Pairs a widget with the geometry it was given. The shared reference keeps the widget alive for
 * as long as the pair exists.
 */
#pragma once

#include "Layout/Geometry.h"
#include "Templates/SharedPointer.h"

class SWidget;

// A widget and where it was placed.
struct FArrangedWidget
{
	FArrangedWidget(const TSharedRef<SWidget>& InWidget, const FGeometry& InGeometry) : Geometry(InGeometry), Widget(InWidget) {}

	const TSharedRef<SWidget>& GetWidgetPtr() const { return Widget; }
	FGeometry Geometry;
	TSharedRef<SWidget> Widget;
};
