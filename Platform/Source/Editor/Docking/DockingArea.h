#pragma once

#include "Widgets/SCompoundWidget.h"

class SDockTab;

// What a floating tab window shows: a tab strip with the tab's label and a close button,
// over the tab itself.
class SDockingArea : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SDockingArea)
		{}
		SLATE_EVENT(FSimpleDelegate, OnCloseClicked)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs, const TSharedRef<SDockTab>& InTab);
};
