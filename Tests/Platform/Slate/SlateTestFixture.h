#pragma once

#include "Framework/Application/SlateApplication.h"
#include "StandIn/Clock.h"
#include "StandIn/SlateDesktop.h"
#include "Widgets/SWindow.h"
#include <gtest/gtest.h>

// A running Slate application on a fresh virtual clock, and helpers to show content in a
// window and drive it with synthetic input in screen units.
class FSlateTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		FStandInClock::Reset();
		FStandInDesktop::Reset();
		FSlateApplication::Create();
	}

	void TearDown() override
	{
		FSlateApplication::Shutdown();
	}

	// A window of the given size at (100, 50) showing the content, laid out and painted once.
	TSharedRef<SWindow> Show(const TSharedRef<SWidget>& Content, FVector2D Size = FVector2D(400, 300))
	{
		// clang-format off
		// Without a border or title bar: the content starts at the window's corner.
		TSharedRef<SWindow> Window = SNew(SWindow).Title(FText::FromString(TEXT("Test"))).ClientSize(Size).AutoCenter(EAutoCenter::None).ScreenPosition(FVector2D(100, 50))
			.LayoutBorder(FMargin(0)).CreateTitleBar(false)
			[
				Content
			];
		FSlateApplication::Get().AddWindow(Window);
		FSlateApplication::Get().Tick();
		return Window;
		// clang-format on
	}

	static FPointerEvent Mouse(FVector2D Point, bool bPressed, FKey Button = EKeys::LeftMouseButton, float Wheel = 0.0f)
	{
		TSet<FKey> Pressed;
		if (bPressed)
		{
			Pressed.Add(Button);
		}
		return FPointerEvent(FSlateApplicationBase::CursorUserIndex, FSlateApplicationBase::CursorPointerIndex, Point, Point, Pressed, Button, Wheel, FModifierKeysState());
	}

	// Where the widget was laid out, in screen units.
	static FSlateRect Rect(const TSharedPtr<SWidget>& Widget)
	{
		return Widget->GetCachedGeometry().GetLayoutBoundingRect();
	}

	static FVector2D Centre(const TSharedRef<SWidget>& Widget)
	{
		const FGeometry& Geometry = Widget->GetCachedGeometry();
		return Geometry.GetAbsolutePosition() + Geometry.GetLocalSize() * 0.5;
	}

	// Returns whether the release was handled.
	static bool Click(FVector2D Point)
	{
		FSlateApplication& App = FSlateApplication::Get();
		App.ProcessMouseMoveEvent(Mouse(Point, false));
		App.ProcessMouseButtonDownEvent(nullptr, Mouse(Point, true));
		return App.ProcessMouseButtonUpEvent(Mouse(Point, false));
	}

	static void Type(const TCHAR* Text)
	{
		for (const TCHAR* Character = Text; *Character; ++Character)
		{
			FSlateApplication::Get().ProcessKeyCharEvent(FCharacterEvent(*Character, FModifierKeysState(), 0, false));
		}
	}

	static bool Press(const FKey& Key)
	{
		const FKeyEvent Event(Key, FModifierKeysState(), 0, false, 0, 0);
		const bool bHandled = FSlateApplication::Get().ProcessKeyDownEvent(Event);
		FSlateApplication::Get().ProcessKeyUpEvent(Event);
		return bHandled;
	}
};
