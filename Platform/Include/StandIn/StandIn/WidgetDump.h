#pragma once

#include "CoreMinimal.h"

class SWidget;

// One widget as the last frame showed it, for the host to write out (as JSON, for example).
struct FWidgetDumpNode
{
	// Engine type name ("STextBlock", "SButton", ...).
	FString Type;
	// Cached geometry in screen units.
	double X = 0, Y = 0, Width = 0, Height = 0;
	// Shown in the last frame (visible, and laid out in a visible window).
	bool bVisible = false;
	// Enabled, itself and through its parents.
	bool bEnabled = true;

	// Text shown by a text block, a button's label, a text box's content (absent for a password).
	bool bHasText = false;
	FString Text;
	// A text box's hint.
	bool bHasHint = false;
	FString Hint;
	// Text colour as evaluated in that frame.
	bool bHasTextColor = false;
	FLinearColor TextColor;
	// A check box's state.
	bool bHasChecked = false;
	bool bChecked = false;
	bool bIsPassword = false;
	// A progress bar's fraction or a scroll box's offset, when the widget has one.
	bool bHasValue = false;
	double Value = 0.0;

	TArray<FWidgetDumpNode> Children;
};

// The tree under a widget. With bOnlyDisplayed, children that were not shown in the last frame
// (collapsed ones, inactive pages of a switcher) are left out.
FWidgetDumpNode DumpWidgetTree(const TSharedRef<SWidget>& Root, bool bOnlyDisplayed = true);
