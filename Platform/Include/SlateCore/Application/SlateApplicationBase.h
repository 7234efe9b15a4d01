#pragma once

#include "CoreMinimal.h"
#include "GenericPlatform/GenericApplication.h"
#include "Layout/SlateRect.h"

class SWidget;
class SWindow;

// What the rest of Slate reads from the application: the display metrics and the cursor's user.
class FSlateApplicationBase
{
public:
	static constexpr uint32 CursorPointerIndex = 10;
	static constexpr uint32 CursorUserIndex = 0;

	virtual ~FSlateApplicationBase() = default;

	static bool IsInitialized();
	static FSlateApplicationBase& Get();

	void GetCachedDisplayMetrics(FDisplayMetrics& OutDisplayMetrics) const;
	void GetInitialDisplayMetrics(FDisplayMetrics& OutDisplayMetrics) const { GetCachedDisplayMetrics(OutDisplayMetrics); }
	FSlateRect GetPreferredWorkArea() const;
	FSlateRect GetWorkArea(const FSlateRect& InRect) const { return GetPreferredWorkArea(); }
	// The stand-in clock, in seconds.
	double GetCurrentTime() const;
	float GetApplicationScale() const { return 1.0f; }

	virtual TSharedPtr<SWindow> FindWidgetWindow(TSharedRef<const SWidget> InWidget) const = 0;
};
