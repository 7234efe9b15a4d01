#pragma once

#include "Widgets/SWidget.h"

// The widget that shows nothing and takes no room.
class SNullWidget
{
public:
	static TSharedRef<SWidget> NullWidget;
};
