/*
 * Runs one application object that owns the top-level window list and routes frames and input to
 * widgets. Tick runs timers, destroys queued windows, then lays out and paints every visible
 * window under a new frame number; UpdateLayouts redoes layout only after the widget invalidation
 * version has moved. Mouse events refresh layout, hit-test the front-most visible window under the
 * cursor, update hover, then bubble from the deepest widget toward the window until one handles
 * them, while key events bubble from the focused widget through its parents. Replies can set or
 * release mouse capture and keyboard focus. Each event sets bInEvent, so windows asked to be
 * destroyed during it are queued and removed when the event ends.
 */
#include "Framework/Application/SlateApplication.h"

#include "SlateInternal.h"
#include "StandIn/Clock.h"
#include "StandIn/SlateDesktop.h"
#include <algorithm>

// The single instance: Create sets it, Shutdown clears it, and Get checks that it is set.
TSharedPtr<FSlateApplication> FSlateApplication::CurrentApplication;

bool FSlateApplicationBase::IsInitialized()
{
	return FSlateApplication::IsInitialized();
}

FSlateApplicationBase& FSlateApplicationBase::Get()
{
	return FSlateApplication::Get();
}

void FSlateApplicationBase::GetCachedDisplayMetrics(FDisplayMetrics& OutDisplayMetrics) const
{
	FDisplayMetrics::RebuildDisplayMetrics(OutDisplayMetrics);
}

FSlateRect FSlateApplicationBase::GetPreferredWorkArea() const
{
	const FPlatformRect WorkArea = FStandInDesktop::GetPrimaryWorkArea();
	return FSlateRect(WorkArea.Left, WorkArea.Top, WorkArea.Right, WorkArea.Bottom);
}

double FSlateApplicationBase::GetCurrentTime() const
{
	return FStandInClock::Seconds();
}

// Starting LastTickTime at construction makes the first Tick measure its delta from creation
// rather than from zero.
FSlateApplication::FSlateApplication() : LastTickTime(FStandInClock::Seconds())
{
}

FSlateApplication::~FSlateApplication() = default;

FSlateApplication& FSlateApplication::Create()
{
	// Create can be called more than once; later calls return the existing instance.
	if (!CurrentApplication.IsValid())
	{
		CurrentApplication = TSharedPtr<FSlateApplication>(std::shared_ptr<FSlateApplication>(new FSlateApplication()));
	}
	return *CurrentApplication;
}

FSlateApplication& FSlateApplication::Get()
{
	check(CurrentApplication.IsValid());
	return *CurrentApplication;
}

void FSlateApplication::Shutdown(bool bShutdownPlatform)
{
	// The application is gone before its windows, so widgets dying with them see no Slate.
	TSharedPtr<FSlateApplication> Application = CurrentApplication;
	CurrentApplication.Reset();
	if (Application.IsValid())
	{
		// The window list is moved into a local and the member lists are cleared, so the windows'
		// last references from here are dropped at Closing.Reset, after the global pointer is
		// already empty.
		TArray<TSharedRef<SWindow>> Closing = Application->Windows;
		Application->Windows.Reset();
		Application->WindowsToDestroy.Reset();
		Application->HoveredWidgets.clear();
		Closing.Reset();
	}
}

// ---- Frame ----

void FSlateApplication::Tick(float DeltaTime)
{
	const double Now = FStandInClock::Seconds();
	// The delta comes from the clock: ticks at 10.000 and 10.016 seconds give 0.016.
	LastDeltaTime = Now - LastTickTime;
	LastTickTime = Now;

	// Timers run as an event, so windows they ask to destroy are queued and removed just below,
	// before layout. The saved flag keeps an enclosing event's state when Tick is called from
	// inside one.
	const bool bWasInEvent = bInEvent;
	bInEvent = true;
	RunActiveTimers(Now);
	bInEvent = bWasInEvent;
	DestroyPendingWindows();

	++FrameNumber;
	// A copy is iterated because layout or paint may add or remove windows.
	TArray<TSharedRef<SWindow>> Snapshot = Windows;
	for (const TSharedRef<SWindow>& Window : Snapshot)
	{
		if (Window->IsVisible())
		{
			Window->UpdateLayout(FrameNumber);
			Window->PaintWindow(false);
		}
	}
	// The version is recorded so UpdateLayouts can skip work until some widget invalidates again.
	LaidOutVersion = SWidget::GetInvalidationVersion();
	// This runs after layout, so WasDisplayedInFrame reflects the frame just produced.
	ValidateFocusAndHover();
}

// Layout without painting; every input path calls this before hit testing so cached geometry is
// current.
void FSlateApplication::UpdateLayouts()
{
	if (SWidget::GetInvalidationVersion() == LaidOutVersion)
	{
		return;
	}
	++FrameNumber;
	TArray<TSharedRef<SWindow>> Snapshot = Windows;
	for (const TSharedRef<SWindow>& Window : Snapshot)
	{
		if (Window->IsVisible())
		{
			Window->UpdateLayout(FrameNumber);
		}
	}
	LaidOutVersion = SWidget::GetInvalidationVersion();
	ValidateFocusAndHover();
}

// Unlike Tick and UpdateLayouts, this does not check focus and hover afterwards.
void FSlateApplication::ForceFullFrame()
{
	++FrameNumber;
	TArray<TSharedRef<SWindow>> Snapshot = Windows;
	for (const TSharedRef<SWindow>& Window : Snapshot)
	{
		if (Window->IsVisible())
		{
			Window->ForceFullFrame(FrameNumber);
		}
	}
	LaidOutVersion = SWidget::GetInvalidationVersion();
}

void FSlateApplication::ValidateFocusAndHover()
{
	// A focused or captured widget that is no longer shown loses focus or capture.
	if (std::shared_ptr<SWidget> Focused = FocusedWidget.lock())
	{
		if (!Focused->WasDisplayedInFrame(FrameNumber))
		{
			ClearKeyboardFocus(EFocusCause::Cleared);
		}
	}
	if (std::shared_ptr<SWidget> Captor = MouseCaptor.lock())
	{
		if (!Captor->WasDisplayedInFrame(FrameNumber))
		{
			ReleaseAllPointerCapture();
		}
	}
	// Entries whose widget has expired are simply erased; only live widgets missed this frame are
	// told they are no longer hovered.
	std::erase_if(HoveredWidgets, [this](const std::weak_ptr<SWidget>& Weak) {
		std::shared_ptr<SWidget> Widget = Weak.lock();
		if (Widget && !Widget->WasDisplayedInFrame(FrameNumber))
		{
			Widget->SetHovered(false);
			return true;
		}
		return !Widget;
	});
}

// ---- Windows ----

TSharedRef<SWindow> FSlateApplication::AddWindow(TSharedRef<SWindow> InSlateWindow, const bool bShowImmediately)
{
	// Desktop placement happens only the first time a window is added; adding it again only
	// changes its visibility.
	if (!Windows.Contains(InSlateWindow))
	{
		PlaceWindow(InSlateWindow.Get());
		Windows.Add(InSlateWindow);
	}
	if (bShowImmediately)
	{
		// Showing a window makes it active; hiding one leaves ActiveWindow as it was.
		InSlateWindow->ShowWindow();
		ActiveWindow = InSlateWindow.GetStd();
	}
	else
	{
		InSlateWindow->HideWindow();
	}
	return InSlateWindow;
}

TSharedRef<SWindow> FSlateApplication::AddWindowAsNativeChild(TSharedRef<SWindow> InSlateWindow, TSharedRef<SWindow> InParentWindow, const bool bShowImmediately)
{
	// The parent link is what makes DestroyPendingWindows close this window along with its parent.
	InSlateWindow->SetParentWindow(InParentWindow);
	return AddWindow(InSlateWindow, bShowImmediately);
}

void FSlateApplication::PlaceWindow(SWindow& Window)
{
	Window.PlaceOnDesktop();
}

void FSlateApplication::RequestDestroyWindow(TSharedRef<SWindow> WindowToDestroy)
{
	// A duplicate request is ignored. Outside an event the window is destroyed now; inside one it
	// waits until the event's end.
	if (!WindowsToDestroy.Contains(WindowToDestroy))
	{
		WindowsToDestroy.Add(WindowToDestroy);
	}
	if (!bInEvent)
	{
		DestroyPendingWindows();
	}
}

void FSlateApplication::DestroyWindowImmediately(TSharedRef<SWindow> WindowToDestroy)
{
	if (!WindowsToDestroy.Contains(WindowToDestroy))
	{
		WindowsToDestroy.Add(WindowToDestroy);
	}
	DestroyPendingWindows();
}

void FSlateApplication::DestroyPendingWindows()
{
	// The queue is drained front first; child windows are appended as their parent is processed,
	// so grandchildren follow in later passes.
	while (WindowsToDestroy.Num() > 0)
	{
		TSharedRef<SWindow> Window = WindowsToDestroy[0];
		WindowsToDestroy.RemoveAt(0);
		// Child windows go with their parent.
		for (const TSharedRef<SWindow>& Other : Windows)
		{
			if (Other->GetParentWindow() == Window && !WindowsToDestroy.Contains(Other))
			{
				WindowsToDestroy.Add(Other);
			}
		}
		// Only windows still in the list are notified, so a window queued twice or already removed
		// is not closed twice.
		if (Windows.Remove(Window) > 0)
		{
			if (ActiveWindow.lock() == Window.GetStd())
			{
				ActiveWindow.reset();
			}
			Window->NotifyClosed();
		}
	}
}

const TArray<TSharedRef<SWindow>> FSlateApplication::GetInteractiveTopLevelWindows() const
{
	TArray<TSharedRef<SWindow>> Result;
	GetAllVisibleWindowsOrdered(Result);
	return Result;
}

// Windows are appended in list order, back to front, since ArrangeWindowToFront moves a window to
// the end; OutWindows is not cleared first.
void FSlateApplication::GetAllVisibleWindowsOrdered(TArray<TSharedRef<SWindow>>& OutWindows) const
{
	for (const TSharedRef<SWindow>& Window : Windows)
	{
		if (Window->IsVisible())
		{
			OutWindows.Add(Window);
		}
	}
}

TSharedPtr<SWindow> FSlateApplication::GetActiveTopLevelWindow() const
{
	return TSharedPtr<SWindow>(ActiveWindow.lock());
}

void FSlateApplication::ArrangeWindowToFront(const TSharedRef<SWindow>& WindowToBringToFront)
{
	// Only windows already in the list are moved; an unknown window is ignored and does not become
	// active.
	if (Windows.Remove(WindowToBringToFront) > 0)
	{
		Windows.Add(WindowToBringToFront);
		ActiveWindow = WindowToBringToFront.GetStd();
	}
}

namespace
{
	// Depth-first search by address, building the chain from Current down to Target; on failure
	// Path is restored to what it held on entry.
	bool FindPathTo(SWidget& Current, const SWidget* Target, TArray<SWidget*>& Path)
	{
		Path.Add(&Current);
		if (&Current == Target)
		{
			return true;
		}
		FChildren* Children = Current.GetChildren();
		for (int32 Index = 0; Index < Children->Num(); ++Index)
		{
			if (FindPathTo(Children->GetChildAt(Index).Get(), Target, Path))
			{
				return true;
			}
		}
		Path.Pop();
		return false;
	}
}

TSharedPtr<SWindow> FSlateApplication::FindWidgetWindow(TSharedRef<const SWidget> InWidget) const
{
	FWidgetPath Ignored;
	return FindWidgetWindow(InWidget, Ignored);
}

TSharedPtr<SWindow> FSlateApplication::FindWidgetWindow(TSharedRef<const SWidget> InWidget, FWidgetPath& OutWidgetPath) const
{
	// Windows are searched in list order and the first containing the widget wins; the path uses
	// each widget's geometry from its last layout, and OutWidgetPath is left untouched when
	// nothing matches.
	for (const TSharedRef<SWindow>& Window : Windows)
	{
		TArray<SWidget*> Path;
		if (FindPathTo(Window.Get(), &InWidget.Get(), Path))
		{
			FArrangedChildren Widgets;
			for (SWidget* Widget : Path)
			{
				Widgets.AddWidget(FArrangedWidget(Widget->AsShared(), Widget->GetCachedGeometry()));
			}
			OutWidgetPath = FWidgetPath(Window, Widgets);
			return Window;
		}
	}
	return TSharedPtr<SWindow>();
}

TSharedPtr<SWindow> FSlateApplication::FindBestParentWindowForDialogs(const TSharedPtr<SWidget>& InWidget, const ESlateParentWindowSearchMethod InParentWindowSearchMethod)
{
	// Fallback order: the widget's own window, then the active window if the search method asks
	// for it, then the first window in the list.
	TSharedPtr<SWindow> Window;
	if (InWidget.IsValid())
	{
		Window = FindWidgetWindow(InWidget.ToSharedRef());
	}
	if (!Window.IsValid() && InParentWindowSearchMethod == ESlateParentWindowSearchMethod::ActiveWindow)
	{
		Window = GetActiveTopLevelWindow();
	}
	if (!Window.IsValid() && Windows.Num() > 0)
	{
		Window = Windows[0];
	}
	return Window;
}

const void* FSlateApplication::FindBestParentWindowHandleForDialogs(const TSharedPtr<SWidget>& InWidget, const ESlateParentWindowSearchMethod InParentWindowSearchMethod)
{
	TSharedPtr<SWindow> Window = FindBestParentWindowForDialogs(InWidget, InParentWindowSearchMethod);
	// Null when no window is found or the window has no native window.
	return Window.IsValid() && Window->GetNativeWindow().IsValid() ? Window->GetNativeWindow()->GetOSWindowHandle() : nullptr;
}

// ---- Hit testing ----

FWidgetPath FSlateApplication::LocateWidgetInWindow(UE::Slate::FDeprecateVector2DParameter ScreenspaceMouseCoordinate, const TSharedRef<SWindow>& Window,
	bool bIgnoreEnabledStatus, int32 UserIndex)
{
	const FVector2D Point = ScreenspaceMouseCoordinate;
	if (!Window->IsVisible() || !Window->GetRectInScreen().ContainsPoint(Point))
	{
		return FWidgetPath();
	}
	FArrangedChildren Path;
	Path.AddWidget(FArrangedWidget(Window, Window->GetCachedGeometry()));
	// LastHittable tracks the deepest path entry that is itself hit-test visible; the path is
	// later cut there. Example: window (hittable), border (children only), button (hittable), text
	// (not hittable) gives entries 0 to 3, LastHittable 2, and a result of window, border, button.
	int32 LastHittable = Window->GetCachedVisibility().IsHitTestVisible() ? 0 : -1;
	const SWidget* Current = &Window.Get();
	// The descent takes one child per level and stops at a widget whose children cannot be hit.
	while (Current->GetCachedVisibility().AreChildrenHitTestVisible())
	{
		const FArrangedChildren& Children = Current->GetArrangedChildren();
		const FArrangedWidget* Hit = nullptr;
		// The last child drawn is on top.
		for (int32 Index = Children.Num() - 1; Index >= 0; --Index)
		{
			const FArrangedWidget& Candidate = Children[Index];
			if (Candidate.Widget->GetCachedVisibility().IsVisible() && Candidate.Geometry.IsUnderLocation(Point))
			{
				Hit = &Candidate;
				break;
			}
		}
		// A disabled widget takes no input: the path stops at its parent.
		if (!Hit || (!bIgnoreEnabledStatus && !Hit->Widget->IsCachedEnabled()))
		{
			break;
		}
		Path.AddWidget(*Hit);
		if (Hit->Widget->GetCachedVisibility().IsHitTestVisible())
		{
			LastHittable = Path.Num() - 1;
		}
		Current = &Hit->Widget.Get();
	}
	// When no entry is hit-test visible, not even the window, the result is an empty path.
	if (LastHittable < 0)
	{
		return FWidgetPath();
	}
	FArrangedChildren Trimmed;
	for (int32 Index = 0; Index <= LastHittable; ++Index)
	{
		Trimmed.AddWidget(Path[Index]);
	}
	return FWidgetPath(Window, Trimmed);
}

FWidgetPath FSlateApplication::LocateWindowUnderMouse(UE::Slate::FDeprecateVector2DParameter ScreenspaceMouseCoordinate, const TArray<TSharedRef<SWindow>>& InWindows,
	bool bIgnoreEnabledStatus, int32 UserIndex)
{
	UpdateLayouts();
	// Windows are tried front to back; the first visible one containing the point decides, even if
	// nothing inside it is hit, so windows behind it are never tried.
	for (int32 Index = InWindows.Num() - 1; Index >= 0; --Index)
	{
		const TSharedRef<SWindow>& Window = InWindows[Index];
		if (Window->IsVisible() && Window->GetRectInScreen().ContainsPoint(ScreenspaceMouseCoordinate))
		{
			return LocateWidgetInWindow(ScreenspaceMouseCoordinate, Window, bIgnoreEnabledStatus, UserIndex);
		}
	}
	return FWidgetPath();
}

FWidgetPath FSlateApplication::PathUnderCursor(const FVector2D& Point)
{
	return LocateWindowUnderMouse(Point, GetInteractiveTopLevelWindows());
}

bool FSlateApplication::IsWidgetDirectlyHovered(const SWidget* Widget) const
{
	// HoveredWidgets is kept in path order from window to leaf, so its last entry is the deepest
	// hovered widget.
	return !HoveredWidgets.empty() && HoveredWidgets.back().lock().get() == Widget;
}

// ---- Input ----

namespace
{
	// Marks the application busy with an event so window destruction waits for its end.
	struct FEventScope
	{
		// The previous value is saved so nested events restore the outer state rather than
		// clearing it.
		FEventScope(bool& InFlag) : Flag(InFlag), bPrevious(InFlag) { Flag = true; }
		~FEventScope() { Flag = bPrevious; }
		bool& Flag;
		bool bPrevious;
	};
}

void FSlateApplication::ApplyReply(const FReply& Reply, const TSharedPtr<SWidget>& Handler)
{
	// The new captor is stored before the old one hears of its loss, so OnMouseCaptureLost sees
	// the new capture in place.
	if (Reply.GetMouseCaptor().IsValid())
	{
		std::shared_ptr<SWidget> Previous = MouseCaptor.lock();
		MouseCaptor = Reply.GetMouseCaptor().GetStd();
		if (Previous && Previous != MouseCaptor.lock())
		{
			Previous->OnMouseCaptureLost();
		}
	}
	// Capture is cleared before the callback runs; since release follows capture, a reply asking
	// for both ends with no captor.
	if (Reply.ShouldReleaseMouse())
	{
		if (std::shared_ptr<SWidget> Captor = MouseCaptor.lock())
		{
			MouseCaptor.reset();
			Captor->OnMouseCaptureLost();
		}
		MouseCaptor.reset();
	}
	if (Reply.ShouldSetUserFocus())
	{
		if (Reply.GetUserFocusRecipient().IsValid())
		{
			SetKeyboardFocus(Reply.GetUserFocusRecipient(), Reply.GetFocusCause());
		}
		else
		{
			ClearKeyboardFocus(Reply.GetFocusCause());
		}
	}
}

bool FSlateApplication::RouteMouseEvent(const FWidgetPath& Path, const std::function<FReply(SWidget&, const FGeometry&)>& Handler, FReply& OutReply)
{
	// Bubbles from the deepest widget up to the window; the first handled reply is applied and
	// stops routing, and an empty path returns false.
	for (int32 Index = Path.Widgets.Num() - 1; Index >= 0; --Index)
	{
		const FArrangedWidget& Arranged = Path.Widgets[Index];
		FReply Reply = Handler(Arranged.Widget.Get(), Arranged.Geometry);
		if (Reply.IsEventHandled())
		{
			ApplyReply(Reply, Arranged.Widget);
			OutReply = Reply;
			return true;
		}
	}
	return false;
}

void FSlateApplication::UpdateHover(const FWidgetPath& Path, const FPointerEvent& MouseEvent)
{
	std::vector<std::weak_ptr<SWidget>> NewHovered;
	for (const FArrangedWidget& Arranged : Path.Widgets)
	{
		NewHovered.push_back(Arranged.Widget.GetStd());
	}
	auto Contains = [](const std::vector<std::weak_ptr<SWidget>>& List, const SWidget* Widget) {
		return std::any_of(List.begin(), List.end(), [Widget](const std::weak_ptr<SWidget>& Weak) { return Weak.lock().get() == Widget; });
	};
	// All leave notifications are sent before any enter notification; widgets are matched by
	// address.
	for (const std::weak_ptr<SWidget>& Weak : HoveredWidgets)
	{
		std::shared_ptr<SWidget> Widget = Weak.lock();
		if (Widget && !Contains(NewHovered, Widget.get()))
		{
			Widget->SetHovered(false);
			Widget->OnMouseLeave(MouseEvent);
		}
	}
	// The old set is copied before replacement so entries can be checked against what was hovered
	// before this move.
	const std::vector<std::weak_ptr<SWidget>> OldHovered = HoveredWidgets;
	HoveredWidgets = NewHovered;
	// Enter notifications go from window to leaf for widgets newly on the path.
	for (const FArrangedWidget& Arranged : Path.Widgets)
	{
		if (!Contains(OldHovered, &Arranged.Widget.Get()))
		{
			Arranged.Widget->SetHovered(true);
			Arranged.Widget->OnMouseEnter(Arranged.Geometry, MouseEvent);
		}
	}
}

bool FSlateApplication::ProcessMouseMoveEvent(const FPointerEvent& MouseEvent, bool bIsSynthetic)
{
	FEventScope Scope(bInEvent);
	UpdateLayouts();
	LastCursorPosition = CursorPosition;
	CursorPosition = MouseEvent.GetScreenSpacePosition();
	ModifierKeys = MouseEvent.GetModifierKeys();
	const FWidgetPath Path = PathUnderCursor(CursorPosition);
	// Hover follows the cursor even while the mouse is captured.
	UpdateHover(Path, MouseEvent);

	bool bHandled = false;
	if (std::shared_ptr<SWidget> Captor = MouseCaptor.lock())
	{
		// A captor gets the move alone, with its own cached geometry, and its reply is not
		// applied.
		bHandled = Captor->OnMouseMove(Captor->GetCachedGeometry(), MouseEvent).IsEventHandled();
	}
	else
	{
		FReply Reply = FReply::Unhandled();
		bHandled = RouteMouseEvent(Path, [&](SWidget& Widget, const FGeometry& Geometry) { return Widget.OnMouseMove(Geometry, MouseEvent); }, Reply);
	}
	// The flag is restored before queued windows are destroyed, so closing runs with the outer
	// event state.
	bInEvent = Scope.bPrevious;
	DestroyPendingWindows();
	return bHandled;
}

bool FSlateApplication::ProcessMouseButtonDownEvent(const TSharedPtr<FGenericWindow>& PlatformWindow, const FPointerEvent& InMouseEvent)
{
	FEventScope Scope(bInEvent);
	UpdateLayouts();
	CursorPosition = InMouseEvent.GetScreenSpacePosition();
	ModifierKeys = InMouseEvent.GetModifierKeys();
	const FWidgetPath Path = PathUnderCursor(CursorPosition);
	// A press over a window makes it the active window.
	if (Path.IsValid())
	{
		ActiveWindow = Path.TopLevelWindow.GetStd();
	}
	FReply Reply = FReply::Unhandled();
	const bool bHandled = RouteMouseEvent(Path, [&](SWidget& Widget, const FGeometry& Geometry) { return Widget.OnMouseButtonDown(Geometry, InMouseEvent); }, Reply);
	// The fallback runs only for the left button, and only when no handler's reply already set
	// focus.
	if (!(bHandled && Reply.ShouldSetUserFocus()) && InMouseEvent.GetEffectingButton() == EKeys::LeftMouseButton)
	{
		// A click gives keyboard focus to the innermost focusable widget under it, or takes it away.
		TSharedPtr<SWidget> Focusable;
		for (int32 Index = Path.Widgets.Num() - 1; Index >= 0 && !Focusable.IsValid(); --Index)
		{
			if (Path.Widgets[Index].Widget->SupportsKeyboardFocus())
			{
				Focusable = Path.Widgets[Index].Widget;
			}
		}
		if (Focusable.IsValid())
		{
			SetKeyboardFocus(Focusable, EFocusCause::Mouse);
		}
		else
		{
			ClearKeyboardFocus(EFocusCause::Mouse);
		}
	}
	bInEvent = Scope.bPrevious;
	DestroyPendingWindows();
	return bHandled;
}

bool FSlateApplication::ProcessMouseButtonDoubleClickEvent(const TSharedPtr<FGenericWindow>& PlatformWindow, const FPointerEvent& InMouseEvent)
{
	FEventScope Scope(bInEvent);
	UpdateLayouts();
	CursorPosition = InMouseEvent.GetScreenSpacePosition();
	const FWidgetPath Path = PathUnderCursor(CursorPosition);
	FReply Reply = FReply::Unhandled();
	const bool bHandled = RouteMouseEvent(Path, [&](SWidget& Widget, const FGeometry& Geometry) { return Widget.OnMouseButtonDoubleClick(Geometry, InMouseEvent); }, Reply);
	bInEvent = Scope.bPrevious;
	DestroyPendingWindows();
	return bHandled;
}

bool FSlateApplication::ProcessMouseButtonUpEvent(const FPointerEvent& MouseEvent)
{
	FEventScope Scope(bInEvent);
	UpdateLayouts();
	CursorPosition = MouseEvent.GetScreenSpacePosition();
	ModifierKeys = MouseEvent.GetModifierKeys();
	bool bHandled = false;
	if (std::shared_ptr<SWidget> Captor = MouseCaptor.lock())
	{
		// The press's widget gets its release, wherever the cursor is now.
		FReply Reply = Captor->OnMouseButtonUp(Captor->GetCachedGeometry(), MouseEvent);
		bHandled = Reply.IsEventHandled();
		ApplyReply(Reply, TSharedPtr<SWidget>(Captor));
	}
	else
	{
		const FWidgetPath Path = PathUnderCursor(CursorPosition);
		FReply Reply = FReply::Unhandled();
		bHandled = RouteMouseEvent(Path, [&](SWidget& Widget, const FGeometry& Geometry) { return Widget.OnMouseButtonUp(Geometry, MouseEvent); }, Reply);
	}
	// Capture ends once no button is pressed, whether or not the captor handled the release.
	if (MouseEvent.GetPressedButtons().Num() == 0)
	{
		ReleaseAllPointerCapture();
	}
	bInEvent = Scope.bPrevious;
	DestroyPendingWindows();
	return bHandled;
}

bool FSlateApplication::ProcessMouseWheelOrGestureEvent(const FPointerEvent& InWheelEvent, const FPointerEvent* InGestureEvent)
{
	FEventScope Scope(bInEvent);
	UpdateLayouts();
	CursorPosition = InWheelEvent.GetScreenSpacePosition();
	const FWidgetPath Path = PathUnderCursor(CursorPosition);
	FReply Reply = FReply::Unhandled();
	const bool bHandled = RouteMouseEvent(Path, [&](SWidget& Widget, const FGeometry& Geometry) { return Widget.OnMouseWheel(Geometry, InWheelEvent); }, Reply);
	bInEvent = Scope.bPrevious;
	DestroyPendingWindows();
	return bHandled;
}

bool FSlateApplication::RouteKeyEvent(const std::function<FReply(SWidget&, const FGeometry&)>& Handler)
{
	FEventScope Scope(bInEvent);
	UpdateLayouts();
	bool bHandled = false;
	// Starts at the focused widget and walks up through parents; with nothing focused the event
	// goes unhandled.
	TSharedPtr<SWidget> Widget(FocusedWidget.lock());
	while (Widget.IsValid())
	{
		FReply Reply = Handler(*Widget, Widget->GetCachedGeometry());
		if (Reply.IsEventHandled())
		{
			ApplyReply(Reply, Widget);
			bHandled = true;
			break;
		}
		Widget = Widget->GetParentWidget();
	}
	bInEvent = Scope.bPrevious;
	DestroyPendingWindows();
	return bHandled;
}

bool FSlateApplication::ProcessKeyDownEvent(const FKeyEvent& InKeyEvent)
{
	// Modifier state is updated even for an invalid key, which is then dropped without routing.
	ModifierKeys = InKeyEvent.GetModifierKeys();
	if (!InKeyEvent.GetKey().IsValid())
	{
		return false;
	}
	return RouteKeyEvent([&](SWidget& Widget, const FGeometry& Geometry) { return Widget.OnKeyDown(Geometry, InKeyEvent); });
}

bool FSlateApplication::ProcessKeyUpEvent(const FKeyEvent& InKeyEvent)
{
	ModifierKeys = InKeyEvent.GetModifierKeys();
	if (!InKeyEvent.GetKey().IsValid())
	{
		return false;
	}
	return RouteKeyEvent([&](SWidget& Widget, const FGeometry& Geometry) { return Widget.OnKeyUp(Geometry, InKeyEvent); });
}

bool FSlateApplication::ProcessKeyCharEvent(const FCharacterEvent& InCharacterEvent)
{
	return RouteKeyEvent([&](SWidget& Widget, const FGeometry& Geometry) { return Widget.OnKeyChar(Geometry, InCharacterEvent); });
}

// ---- Focus and capture ----

bool FSlateApplication::SetKeyboardFocus(const TSharedPtr<SWidget>& OptionalWidgetToFocus, EFocusCause ReasonFocusIsChanging)
{
	std::shared_ptr<SWidget> Previous = FocusedWidget.lock();
	// Refocusing the current widget, or clearing when nothing is focused, sends no events; the
	// result is true only when a widget ends up focused.
	if (Previous.get() == OptionalWidgetToFocus.Get())
	{
		return OptionalWidgetToFocus.IsValid();
	}
	// A widget that cannot take focus is refused and the current focus is kept.
	if (OptionalWidgetToFocus.IsValid() && !OptionalWidgetToFocus->SupportsKeyboardFocus())
	{
		return false;
	}
	// Focus is switched before the callbacks, so OnFocusLost and OnFocusReceived both see the new
	// focus in place; both widgets are invalidated for paint so focus visuals redraw.
	FocusedWidget = OptionalWidgetToFocus.GetStd();
	if (Previous)
	{
		Previous->Invalidate(EInvalidateWidgetReason::Paint);
		Previous->OnFocusLost(FFocusEvent(ReasonFocusIsChanging));
	}
	if (OptionalWidgetToFocus.IsValid())
	{
		OptionalWidgetToFocus->Invalidate(EInvalidateWidgetReason::Paint);
		OptionalWidgetToFocus->OnFocusReceived(OptionalWidgetToFocus->GetCachedGeometry(), FFocusEvent(ReasonFocusIsChanging));
	}
	return OptionalWidgetToFocus.IsValid();
}

bool FSlateApplication::SetUserFocus(uint32 InUserIndex, const TSharedPtr<SWidget>& WidgetToFocus, EFocusCause ReasonFocusIsChanging)
{
	// One focus is shared by all users, so the user index plays no part.
	return SetKeyboardFocus(WidgetToFocus, ReasonFocusIsChanging);
}

void FSlateApplication::SetAllUserFocus(const TSharedPtr<SWidget>& WidgetToFocus, EFocusCause ReasonFocusIsChanging)
{
	SetKeyboardFocus(WidgetToFocus, ReasonFocusIsChanging);
}

void FSlateApplication::ClearKeyboardFocus(const EFocusCause ReasonFocusIsChanging)
{
	std::shared_ptr<SWidget> Previous = FocusedWidget.lock();
	FocusedWidget.reset();
	if (Previous)
	{
		Previous->Invalidate(EInvalidateWidgetReason::Paint);
		Previous->OnFocusLost(FFocusEvent(ReasonFocusIsChanging));
	}
}

TSharedPtr<SWidget> FSlateApplication::GetKeyboardFocusedWidget() const
{
	return TSharedPtr<SWidget>(FocusedWidget.lock());
}

bool FSlateApplication::HasFocusedDescendants(const TSharedRef<const SWidget>& Widget) const
{
	TSharedPtr<SWidget> Current(FocusedWidget.lock());
	if (!Current.IsValid())
	{
		return false;
	}
	// The walk starts at the focused widget's parent, so a widget that is itself focused does not
	// count as having focused descendants.
	Current = Current->GetParentWidget();
	while (Current.IsValid())
	{
		if (Current.Get() == &Widget.Get())
		{
			return true;
		}
		Current = Current->GetParentWidget();
	}
	return false;
}

void FSlateApplication::ReleaseAllPointerCapture()
{
	// Capture is cleared before the callback so the losing widget sees no captor.
	if (std::shared_ptr<SWidget> Captor = MouseCaptor.lock())
	{
		MouseCaptor.reset();
		Captor->OnMouseCaptureLost();
	}
	MouseCaptor.reset();
}

// ---- Screenshots ----

bool FSlateApplication::TakeScreenshot(const TSharedRef<SWidget>& Widget, TArray<FColor>& OutColorData, FIntVector& OutSize)
{
	// A zero-sized inner area means the whole widget, since the area is applied only when its
	// width and height are positive.
	return TakeScreenshot(Widget, FIntRect(0, 0, 0, 0), OutColorData, OutSize);
}

bool FSlateApplication::TakeScreenshot(const TSharedRef<SWidget>& Widget, const FIntRect& InnerWidgetArea, TArray<FColor>& OutColorData, FIntVector& OutSize)
{
	// Outputs are cleared first, so every failure leaves empty data and a zero size.
	OutColorData.Reset();
	OutSize = FIntVector(0, 0, 0);
	TSharedPtr<SWindow> Window;
	if (Widget->IsWindow())
	{
		Window = StaticCastSharedRef<SWindow>(Widget);
	}
	else
	{
		Window = FindWidgetWindow(Widget);
	}
	if (!Window.IsValid())
	{
		return false;
	}
	// Only this window is laid out and painted, under a fresh frame number, before its pixels are
	// read.
	++FrameNumber;
	Window->UpdateLayout(FrameNumber);
	Window->PaintWindow(false);
	FSlateRect Area = Widget->IsWindow() ? Window->GetRectInScreen() : Widget->GetCachedGeometry().GetLayoutBoundingRect();
	if (InnerWidgetArea.Width() > 0 && InnerWidgetArea.Height() > 0)
	{
		// The inner area is relative to the widget's top-left: a widget at (100,50) with inner
		// area (10,10)-(60,40) reads (110,60)-(160,90).
		Area = FSlateRect(Area.Left + InnerWidgetArea.Min.X, Area.Top + InnerWidgetArea.Min.Y, Area.Left + InnerWidgetArea.Max.X, Area.Top + InnerWidgetArea.Max.Y);
	}
	FIntPoint Size;
	if (!Window->ReadPixels(Area, OutColorData, Size))
	{
		return false;
	}
	OutSize = FIntVector(Size.X, Size.Y, 0);
	return true;
}
