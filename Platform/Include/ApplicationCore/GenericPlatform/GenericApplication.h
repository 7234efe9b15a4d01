/*
 * Plain value types for input and desktop geometry. FModifierKeysState records which side of each
 * modifier key was down. FPlatformRect and FMonitorInfo describe displays in whole pixels, and
 * FDisplayMetrics gathers them for the desktop, answering work-area questions from its primary
 * work-area rectangle.
 */
#pragma once

#include "CoreMinimal.h"

// Which modifier keys were down when an input event happened.
class FModifierKeysState
{
public:
	FModifierKeysState() = default;
	// Arguments go left before right for shift, control, alt and command, then caps lock; swapping
	// two of them gives a state that compares unequal.
	FModifierKeysState(bool bInIsLeftShiftDown, bool bInIsRightShiftDown, bool bInIsLeftControlDown, bool bInIsRightControlDown,
		bool bInIsLeftAltDown, bool bInIsRightAltDown, bool bInIsLeftCommandDown, bool bInIsRightCommandDown, bool bInAreCapsLocked)
		: bIsLeftShiftDown(bInIsLeftShiftDown), bIsRightShiftDown(bInIsRightShiftDown), bIsLeftControlDown(bInIsLeftControlDown),
		  bIsRightControlDown(bInIsRightControlDown), bIsLeftAltDown(bInIsLeftAltDown), bIsRightAltDown(bInIsRightAltDown),
		  bIsLeftCommandDown(bInIsLeftCommandDown), bIsRightCommandDown(bInIsRightCommandDown), bAreCapsLocked(bInAreCapsLocked)
	{
	}

	// The combined queries are true when either side is down; command has no per-side query.
	bool IsShiftDown() const { return bIsLeftShiftDown || bIsRightShiftDown; }
	bool IsLeftShiftDown() const { return bIsLeftShiftDown; }
	bool IsRightShiftDown() const { return bIsRightShiftDown; }
	bool IsControlDown() const { return bIsLeftControlDown || bIsRightControlDown; }
	bool IsLeftControlDown() const { return bIsLeftControlDown; }
	bool IsRightControlDown() const { return bIsRightControlDown; }
	bool IsAltDown() const { return bIsLeftAltDown || bIsRightAltDown; }
	bool IsLeftAltDown() const { return bIsLeftAltDown; }
	bool IsRightAltDown() const { return bIsRightAltDown; }
	bool IsCommandDown() const { return bIsLeftCommandDown || bIsRightCommandDown; }
	bool AreCapsLocked() const { return bAreCapsLocked; }
	// Caps lock does not count as a modifier here, so a state with only caps lock on gives false.
	bool AnyModifiersDown() const { return IsShiftDown() || IsControlDown() || IsAltDown() || IsCommandDown(); }
	// Compares each side separately, so left shift down and right shift down are different states
	// even though IsShiftDown agrees.
	bool operator==(const FModifierKeysState& Other) const
	{
		return bIsLeftShiftDown == Other.bIsLeftShiftDown && bIsRightShiftDown == Other.bIsRightShiftDown && bIsLeftControlDown == Other.bIsLeftControlDown
			&& bIsRightControlDown == Other.bIsRightControlDown && bIsLeftAltDown == Other.bIsLeftAltDown && bIsRightAltDown == Other.bIsRightAltDown
			&& bIsLeftCommandDown == Other.bIsLeftCommandDown && bIsRightCommandDown == Other.bIsRightCommandDown && bAreCapsLocked == Other.bAreCapsLocked;
	}

private:
	bool bIsLeftShiftDown = false;
	bool bIsRightShiftDown = false;
	bool bIsLeftControlDown = false;
	bool bIsRightControlDown = false;
	bool bIsLeftAltDown = false;
	bool bIsRightAltDown = false;
	bool bIsLeftCommandDown = false;
	bool bIsRightCommandDown = false;
	bool bAreCapsLocked = false;
};

// A rectangle of whole pixels on the desktop, by its edges.
struct FPlatformRect
{
	// Size follows as Right minus Left and Bottom minus Top, so (0, 0, 1920, 1040) gives 1920 by
	// 1040.
	int32 Left = 0;
	int32 Top = 0;
	int32 Right = 0;
	int32 Bottom = 0;

	FPlatformRect() = default;
	FPlatformRect(int32 InLeft, int32 InTop, int32 InRight, int32 InBottom) : Left(InLeft), Top(InTop), Right(InRight), Bottom(InBottom) {}
	bool operator==(const FPlatformRect& Other) const { return Left == Other.Left && Top == Other.Top && Right == Other.Right && Bottom == Other.Bottom; }
	bool operator!=(const FPlatformRect& Other) const { return !(*this == Other); }
};

struct FMonitorInfo
{
	FString Name;
	FString ID;
	int32 NativeWidth = 0;
	int32 NativeHeight = 0;
	FPlatformRect DisplayRect;
	FPlatformRect WorkArea;
	bool bIsPrimary = false;
	int32 DPI = 96;
};

// The desktop's displays: the stand-in has one primary display whose work area is a setting
// (see StandIn/SlateDesktop.h).
struct FDisplayMetrics
{
	int32 PrimaryDisplayWidth = 0;
	int32 PrimaryDisplayHeight = 0;
	TArray<FMonitorInfo> MonitorInfo;
	// GetMonitorWorkAreaFromPoint returns this rectangle for every point, without looking at the
	// point.
	FPlatformRect PrimaryDisplayWorkAreaRect;
	FPlatformRect VirtualDisplayRect;
	FVector2D TitleSafePaddingSize = FVector2D(0, 0);
	FVector2D ActionSafePaddingSize = FVector2D(0, 0);

	static void RebuildDisplayMetrics(FDisplayMetrics& OutDisplayMetrics);
	// The work area of the display that holds the point (the primary one in the stand-in).
	FPlatformRect GetMonitorWorkAreaFromPoint(const FVector2D& Point) const { return PrimaryDisplayWorkAreaRect; }
};
