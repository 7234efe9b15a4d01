/*
 * Gives childless widgets an empty children list that traversals can walk.
 */
#pragma once

#include "Widgets/DeclarativeSyntaxSupport.h"

// A widget without children.
class SLeafWidget : public SWidget
{
public:
	FChildren* GetChildren() override { return &NoChildren; }

private:
	FNoChildren NoChildren;
};
