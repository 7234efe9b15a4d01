#pragma once

#include "Application/SlateApplicationBase.h"
#include "GenericPlatform/GenericWindow.h"
#include "Input/Events.h"
#include "Layout/WidgetPath.h"
#include "Math/IntVector.h"
#include "Widgets/SWindow.h"
#include <memory>

// The widget application: the top-level windows, input routing, keyboard focus, mouse
// capture and hover, active timers and the frame step.
//
// Frame step: Tick() runs the active timers that are due on the stand-in clock, then, for
// every visible window, evaluates live attributes, lays out again when a size may have
// changed and repaints when anything visible changed.
//
// Input is given in screen units on the virtual desktop. Mouse events go to the innermost
// widget under the cursor and bubble out until one is handled (a press also captures the
// mouse for the widget that handled it, so its release goes there); key and character events
// go to the widget with keyboard focus and bubble to its parents.
class FSlateApplication : public FSlateApplicationBase
{
public:
	~FSlateApplication() override;

	static FSlateApplication& Create();
	static FSlateApplication& Create(const TSharedRef<class GenericApplication>& InPlatformApplication) { return Create(); }
	static bool IsInitialized() { return CurrentApplication.IsValid(); }
	static FSlateApplication& Get();
	// Destroys every window and the application.
	static void Shutdown(bool bShutdownPlatform = true);
	// The running application, empty when Slate is not running.
	static TSharedPtr<FSlateApplication> CurrentApplication;

	// The frame step.
	void Tick(float DeltaTime = 0.0f);
	void PumpMessages() {}
	double GetDeltaTime() const { return LastDeltaTime; }
	uint64 GetFrameNumber() const { return FrameNumber; }

	// Windows.
	TSharedRef<SWindow> AddWindow(TSharedRef<SWindow> InSlateWindow, const bool bShowImmediately = true);
	TSharedRef<SWindow> AddWindowAsNativeChild(TSharedRef<SWindow> InSlateWindow, TSharedRef<SWindow> InParentWindow, const bool bShowImmediately = true);
	// Closes the window at the end of the current event or frame (its OnWindowClosed runs then).
	void RequestDestroyWindow(TSharedRef<SWindow> WindowToDestroy);
	void DestroyWindowImmediately(TSharedRef<SWindow> WindowToDestroy);
	const TArray<TSharedRef<SWindow>>& GetTopLevelWindows() const { return Windows; }
	const TArray<TSharedRef<SWindow>> GetInteractiveTopLevelWindows() const;
	// Visible windows from back to front (the order they were shown, or brought to front).
	void GetAllVisibleWindowsOrdered(TArray<TSharedRef<SWindow>>& OutWindows) const;
	TSharedPtr<SWindow> GetActiveTopLevelWindow() const;
	TSharedPtr<SWindow> FindWidgetWindow(TSharedRef<const SWidget> InWidget) const override;
	TSharedPtr<SWindow> FindWidgetWindow(TSharedRef<const SWidget> InWidget, FWidgetPath& OutWidgetPath) const;
	void ArrangeWindowToFront(const TSharedRef<SWindow>& WindowToBringToFront);
	// A handle of the active (or main) window to parent a platform dialog to, or null.
	const void* FindBestParentWindowHandleForDialogs(const TSharedPtr<SWidget>& InWidget,
		const ESlateParentWindowSearchMethod InParentWindowSearchMethod = ESlateParentWindowSearchMethod::ActiveWindow);
	TSharedPtr<SWindow> FindBestParentWindowForDialogs(const TSharedPtr<SWidget>& InWidget,
		const ESlateParentWindowSearchMethod InParentWindowSearchMethod = ESlateParentWindowSearchMethod::ActiveWindow);

	// Widgets under a screen point: the first of Windows (front-most first) that holds it.
	FWidgetPath LocateWindowUnderMouse(UE::Slate::FDeprecateVector2DParameter ScreenspaceMouseCoordinate, const TArray<TSharedRef<SWindow>>& Windows,
		bool bIgnoreEnabledStatus = false, int32 UserIndex = INDEX_NONE);
	// Widgets under a point inside one window.
	FWidgetPath LocateWidgetInWindow(UE::Slate::FDeprecateVector2DParameter ScreenspaceMouseCoordinate, const TSharedRef<SWindow>& Window,
		bool bIgnoreEnabledStatus = false, int32 UserIndex = INDEX_NONE);

	// Input, as the platform would send it.
	bool ProcessMouseMoveEvent(const FPointerEvent& MouseEvent, bool bIsSynthetic = false);
	bool ProcessMouseButtonDownEvent(const TSharedPtr<FGenericWindow>& PlatformWindow, const FPointerEvent& InMouseEvent);
	bool ProcessMouseButtonUpEvent(const FPointerEvent& MouseEvent);
	bool ProcessMouseButtonDoubleClickEvent(const TSharedPtr<FGenericWindow>& PlatformWindow, const FPointerEvent& InMouseEvent);
	bool ProcessMouseWheelOrGestureEvent(const FPointerEvent& InWheelEvent, const FPointerEvent* InGestureEvent);
	bool ProcessKeyDownEvent(const FKeyEvent& InKeyEvent);
	bool ProcessKeyUpEvent(const FKeyEvent& InKeyEvent);
	bool ProcessKeyCharEvent(const FCharacterEvent& InCharacterEvent);
	UE::Slate::FDeprecateVector2DResult GetCursorPos() const { return CursorPosition; }
	UE::Slate::FDeprecateVector2DResult GetLastCursorPos() const { return LastCursorPosition; }
	void SetCursorPos(const FVector2D& MouseCoordinate) { CursorPosition = MouseCoordinate; }
	FModifierKeysState GetModifierKeys() const { return ModifierKeys; }

	// Keyboard focus (one user).
	bool SetKeyboardFocus(const TSharedPtr<SWidget>& OptionalWidgetToFocus, EFocusCause ReasonFocusIsChanging = EFocusCause::SetDirectly);
	bool SetUserFocus(uint32 InUserIndex, const TSharedPtr<SWidget>& WidgetToFocus, EFocusCause ReasonFocusIsChanging = EFocusCause::SetDirectly);
	void SetAllUserFocus(const TSharedPtr<SWidget>& WidgetToFocus, EFocusCause ReasonFocusIsChanging = EFocusCause::SetDirectly);
	void ClearKeyboardFocus(const EFocusCause ReasonFocusIsChanging = EFocusCause::SetDirectly);
	void ClearUserFocus(uint32 InUserIndex, const EFocusCause ReasonFocusIsChanging = EFocusCause::SetDirectly) { ClearKeyboardFocus(ReasonFocusIsChanging); }
	void ClearAllUserFocus(const EFocusCause ReasonFocusIsChanging = EFocusCause::SetDirectly) { ClearKeyboardFocus(ReasonFocusIsChanging); }
	TSharedPtr<SWidget> GetKeyboardFocusedWidget() const;
	TSharedPtr<SWidget> GetUserFocusedWidget(uint32 UserIndex) const { return GetKeyboardFocusedWidget(); }
	bool HasFocusedDescendants(const TSharedRef<const SWidget>& Widget) const;

	// Mouse capture and hover.
	bool HasAnyMouseCaptor() const { return !MouseCaptor.expired(); }
	TSharedPtr<SWidget> GetMouseCaptor() const { return TSharedPtr<SWidget>(MouseCaptor.lock()); }
	void ReleaseAllPointerCapture();
	void ReleaseMouseCapture() { ReleaseAllPointerCapture(); }
	bool IsWidgetDirectlyHovered(const SWidget* Widget) const;

	// Lays out and paints a widget's window now, then copies the widget's area of it as BGRA
	// pixels with its size (Z is 0). False when the widget is in no window or has no area.
	bool TakeScreenshot(const TSharedRef<SWidget>& Widget, TArray<FColor>& OutColorData, FIntVector& OutSize);
	bool TakeScreenshot(const TSharedRef<SWidget>& Widget, const FIntRect& InnerWidgetArea, TArray<FColor>& OutColorData, FIntVector& OutSize);

	bool IsActive() const { return true; }
	bool IsRenderingOffScreen() const { return true; }

	// ---- The stand-in's frame machinery. ----
	// Lays out every window now (also done before each input event when something changed).
	void UpdateLayouts();
	// Lays out and repaints every visible window whatever changed (benchmarks measure this).
	void ForceFullFrame();
	bool IsFocusedWidget(const SWidget* Widget) const { return FocusedWidget.lock().get() == Widget; }
	bool IsMouseCaptor(const SWidget* Widget) const { return MouseCaptor.lock().get() == Widget; }

private:
	FSlateApplication();

	bool RouteMouseEvent(const FWidgetPath& Path, const std::function<FReply(SWidget&, const FGeometry&)>& Handler, FReply& OutReply);
	void ApplyReply(const FReply& Reply, const TSharedPtr<SWidget>& Handler);
	void UpdateHover(const FWidgetPath& Path, const FPointerEvent& MouseEvent);
	FWidgetPath PathUnderCursor(const FVector2D& Point);
	bool RouteKeyEvent(const std::function<FReply(SWidget&, const FGeometry&)>& Handler);
	void ValidateFocusAndHover();
	void DestroyPendingWindows();
	void PlaceWindow(SWindow& Window);

	TArray<TSharedRef<SWindow>> Windows;
	TArray<TSharedRef<SWindow>> WindowsToDestroy;
	std::weak_ptr<SWidget> FocusedWidget;
	std::weak_ptr<SWidget> MouseCaptor;
	std::vector<std::weak_ptr<SWidget>> HoveredWidgets;
	std::weak_ptr<SWindow> ActiveWindow;
	FVector2D CursorPosition;
	FVector2D LastCursorPosition;
	FModifierKeysState ModifierKeys;
	uint64 FrameNumber = 1;
	uint64 LaidOutVersion = 0;
	double LastTickTime = 0.0;
	double LastDeltaTime = 0.0;
	bool bInEvent = false;
};
