#pragma once

#include "Layout/ArrangedChildren.h"

class SWindow;

// The widgets under a point, from the window (first) to the innermost widget (last).
class FWidgetPath
{
public:
	FWidgetPath() = default;
	FWidgetPath(const TSharedRef<SWindow>& InWindow, const FArrangedChildren& InWidgets);

	bool IsValid() const { return Widgets.Num() > 0; }
	TSharedRef<SWindow> GetWindow() const;
	TSharedPtr<SWindow> GetDeepestWindow() const { return TopLevelWindow; }
	const TSharedRef<SWidget>& GetLastWidget() const { return Widgets.Last().Widget; }
	bool ContainsWidget(const SWidget* WidgetToFind) const;
	FString ToString() const;

	FArrangedChildren Widgets;
	TSharedPtr<SWindow> TopLevelWindow;
};
