#pragma once

#include "Widgets/Input/SButton.h"

// A text that runs its delegate when clicked, drawn as a link.
class SHyperlink : public SButton
{
public:
	SLATE_BEGIN_ARGS(SHyperlink)
		{}
		SLATE_ATTRIBUTE(FText, Text)
		SLATE_EVENT(FSimpleDelegate, OnNavigate)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs);
};
