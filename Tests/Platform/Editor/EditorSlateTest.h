#pragma once

#include "Containers/Ticker.h"
#include "Framework/Application/SlateApplication.h"
#include "Framework/Docking/TabManager.h"
#include "Framework/Notifications/NotificationManager.h"
#include "StandIn/Clock.h"
#include "StandIn/SlateDesktop.h"
#include "StandIn/WidgetDump.h"
#include "ToolMenus.h"
#include "Widgets/SWindow.h"

#include <gtest/gtest.h>

#include <optional>

// A running widget application on a fresh clock, with the editor's tab manager, menus and
// notifications emptied before and after each test.
class FEditorSlateTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		FStandInClock::Reset();
		FSlateApplication::Create();
		UToolMenus::StandInReset();
	}

	void TearDown() override
	{
		FGlobalTabmanager::Get()->StandInReset();
		FSlateNotificationManager::Get().StandInReset();
		UToolMenus::StandInReset();
		FSlateApplication::Shutdown();
	}

	// Moves the clock and runs one editor frame: core ticker, then the widgets' frame step.
	static void Frame(double Seconds = 1.0 / 60.0)
	{
		FStandInClock::Advance(Seconds);
		FTSTicker::GetCoreTicker().Tick(static_cast<float>(Seconds));
		FSlateApplication::Get().Tick(static_cast<float>(Seconds));
	}

	// Runs frames of 0.1 s until the clock moved by Seconds.
	static void RunFor(double Seconds)
	{
		for (double Done = 0.0; Done < Seconds - 1e-9; Done += 0.1)
		{
			Frame(0.1);
		}
	}

	static TArray<TSharedRef<SWindow>> VisibleWindows()
	{
		TArray<TSharedRef<SWindow>> Windows;
		FSlateApplication::Get().GetAllVisibleWindowsOrdered(Windows);
		return Windows;
	}

	static TArray<FString> VisibleTitles()
	{
		TArray<FString> Titles;
		for (const TSharedRef<SWindow>& Window : VisibleWindows())
		{
			Titles.Add(Window->GetTitle().ToString());
		}
		return Titles;
	}

	static TSharedPtr<SWindow> WindowOfType(EWindowType Type)
	{
		for (const TSharedRef<SWindow>& Window : VisibleWindows())
		{
			if (Window->GetType() == Type)
			{
				return Window;
			}
		}
		return nullptr;
	}

	// The texts shown in a window at its last frame, depth first.
	static TArray<FString> Texts(const TSharedRef<SWindow>& Window)
	{
		TArray<FString> Found;
		CollectTexts(DumpWidgetTree(Window), Found);
		return Found;
	}

	// The centre of the shown widget whose text is Text, in screen units.
	static std::optional<FVector2D> CentreOfText(const TSharedRef<SWindow>& Window, const FString& Text)
	{
		return FindText(DumpWidgetTree(Window), Text);
	}

	static FPointerEvent Mouse(FVector2D Point, bool bPressed)
	{
		TSet<FKey> Pressed;
		if (bPressed)
		{
			Pressed.Add(EKeys::LeftMouseButton);
		}
		return FPointerEvent(FSlateApplicationBase::CursorUserIndex, FSlateApplicationBase::CursorPointerIndex, Point, Point, Pressed,
			EKeys::LeftMouseButton, 0.0f, FModifierKeysState());
	}

	// A left click at a screen point, as the platform would send it; then a frame.
	static void Click(FVector2D Point)
	{
		FSlateApplication& App = FSlateApplication::Get();
		App.ProcessMouseMoveEvent(Mouse(Point, false));
		App.ProcessMouseButtonDownEvent(nullptr, Mouse(Point, true));
		App.ProcessMouseButtonUpEvent(Mouse(Point, false));
		Frame();
	}

	// Clicks the shown text of a window; false when no such text is shown.
	static bool ClickText(const TSharedRef<SWindow>& Window, const FString& Text)
	{
		const std::optional<FVector2D> Point = CentreOfText(Window, Text);
		if (!Point)
		{
			return false;
		}
		Click(*Point);
		return true;
	}

private:
	static void CollectTexts(const FWidgetDumpNode& Node, TArray<FString>& Found)
	{
		if (!Node.bVisible)
		{
			return;
		}
		if (Node.bHasText && Node.Type == TEXT("STextBlock"))
		{
			Found.Add(Node.Text);
		}
		for (const FWidgetDumpNode& Child : Node.Children)
		{
			CollectTexts(Child, Found);
		}
	}

	static std::optional<FVector2D> FindText(const FWidgetDumpNode& Node, const FString& Text)
	{
		if (!Node.bVisible)
		{
			return std::nullopt;
		}
		if (Node.bHasText && Node.Type == TEXT("STextBlock") && Node.Text.Equals(Text))
		{
			return FVector2D(Node.X + Node.Width / 2.0, Node.Y + Node.Height / 2.0);
		}
		for (const FWidgetDumpNode& Child : Node.Children)
		{
			if (std::optional<FVector2D> Found = FindText(Child, Text))
			{
				return Found;
			}
		}
		return std::nullopt;
	}
};
