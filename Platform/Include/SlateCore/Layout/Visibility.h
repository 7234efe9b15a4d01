/*
 * Packs a widget's visibility into one byte of four flag bits: drawn, hidden, self hit-testable
 * and children hit-testable. The named constants are fixed combinations of these bits, each query
 * tests a single bit, and equality compares the whole byte.
 */
#pragma once

#include "Containers/UnrealString.h"

// Whether a widget is drawn, takes room, and can be hit by the cursor.
struct EVisibility
{
	static const EVisibility Visible;
	static const EVisibility Collapsed;
	static const EVisibility Hidden;
	static const EVisibility HitTestInvisible;
	static const EVisibility SelfHitTestInvisible;
	static const EVisibility All;

	constexpr EVisibility() : Value(VIS_Visible) {}

	bool IsVisible() const { return (Value & VISPRIVATE_Visible) != 0; }
	bool IsHitTestVisible() const { return (Value & VISPRIVATE_SelfHitTestVisible) != 0; }
	bool AreChildrenHitTestVisible() const { return (Value & VISPRIVATE_ChildrenHitTestVisible) != 0; }
	bool operator==(const EVisibility& Other) const { return Value == Other.Value; }
	bool operator!=(const EVisibility& Other) const { return Value != Other.Value; }
	FString ToString() const;

	enum Private : uint8
	{
		VISPRIVATE_Visible = 1 << 0,
		VISPRIVATE_Hidden = 1 << 1,
		VISPRIVATE_SelfHitTestVisible = 1 << 2,
		VISPRIVATE_ChildrenHitTestVisible = 1 << 3,
		VIS_Visible = VISPRIVATE_Visible | VISPRIVATE_SelfHitTestVisible | VISPRIVATE_ChildrenHitTestVisible,
		VIS_Collapsed = 0,
		VIS_Hidden = VISPRIVATE_Hidden,
		VIS_HitTestInvisible = VISPRIVATE_Visible,
		// Example: this value is 1|8 = 9, so IsVisible and AreChildrenHitTestVisible are true
		// while IsHitTestVisible is false.
		VIS_SelfHitTestInvisible = VISPRIVATE_Visible | VISPRIVATE_ChildrenHitTestVisible,
		VIS_All = VIS_Visible | VISPRIVATE_Hidden,
	};

	// Takes any byte unchecked, so callers must pass one of the combinations above.
	constexpr explicit EVisibility(uint8 InValue) : Value(InValue) {}
	uint8 Value;
};
