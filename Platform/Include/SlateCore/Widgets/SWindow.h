#pragma once

#include "GenericPlatform/GenericWindow.h"
#include "Input/Events.h"
#include "Widgets/SCompoundWidget.h"
#include <memory>

class SWindow;

DECLARE_DELEGATE_OneParam(FOnWindowClosed, const TSharedRef<SWindow>&);
DECLARE_DELEGATE_OneParam(FRequestDestroyWindowOverride, const TSharedRef<SWindow>&);

struct FWindowSurface;

// A top-level window on the stand-in's virtual desktop. A regular window (not a pop-up, tool tip
// or cursor decorator, and not autosized) draws its own border and, unless made without one, a
// title bar around its content, as the engine's windows without an OS border do: its size in
// screen units is the whole window's, its client size that less the border and the title bar.
// Resize takes a client size; ReshapeWindow and MoveWindowTo place the whole window. It paints
// into an 8-bit BGRA image of the whole window (rounded up to whole pixels).
//
// Windows are shown by FSlateApplication::AddWindow and closed by RequestDestroyWindow; the
// OnWindowClosed callback runs when the application actually removes the window.
class SWindow : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SWindow)
		: _Type(EWindowType::Normal), _Title(), _bDragAnywhere(false), _AutoCenter(EAutoCenter::PreferredWorkArea), _ScreenPosition(FVector2D(0, 0)),
		  _ClientSize(FVector2D(800, 600)), _SupportsTransparency(false), _InitialOpacity(1.0f), _IsInitiallyMaximized(false),
		  _IsInitiallyMinimized(false), _SizingRule(ESizingRule::UserSized), _IsPopupWindow(false), _IsTopmostWindow(false),
		  _FocusWhenFirstShown(true), _UseOSWindowBorder(false), _HasCloseButton(true), _SupportsMaximize(true), _SupportsMinimize(true),
		  _CreateTitleBar(true), _SaneWindowPlacement(true), _LayoutBorder(FMargin(5)), _UserResizeBorder(FMargin(5)), _MinWidth(0), _MinHeight(0)
		{}
		SLATE_ARGUMENT(EWindowType, Type)
		SLATE_ATTRIBUTE(FText, Title)
		SLATE_ARGUMENT(bool, bDragAnywhere)
		SLATE_ARGUMENT(EAutoCenter, AutoCenter)
		SLATE_ARGUMENT(FVector2D, ScreenPosition)
		SLATE_ARGUMENT(FVector2D, ClientSize)
		SLATE_ARGUMENT(bool, SupportsTransparency)
		SLATE_ARGUMENT(float, InitialOpacity)
		SLATE_ARGUMENT(bool, IsInitiallyMaximized)
		SLATE_ARGUMENT(bool, IsInitiallyMinimized)
		SLATE_ARGUMENT(ESizingRule, SizingRule)
		SLATE_ARGUMENT(bool, IsPopupWindow)
		SLATE_ARGUMENT(bool, IsTopmostWindow)
		SLATE_ARGUMENT(bool, FocusWhenFirstShown)
		SLATE_ARGUMENT(bool, UseOSWindowBorder)
		SLATE_ARGUMENT(bool, HasCloseButton)
		SLATE_ARGUMENT(bool, SupportsMaximize)
		SLATE_ARGUMENT(bool, SupportsMinimize)
		SLATE_ARGUMENT(bool, CreateTitleBar)
		SLATE_ARGUMENT(bool, SaneWindowPlacement)
		SLATE_ARGUMENT(FMargin, LayoutBorder)
		SLATE_ARGUMENT(FMargin, UserResizeBorder)
		SLATE_ARGUMENT(float, MinWidth)
		SLATE_ARGUMENT(float, MinHeight)
		SLATE_DEFAULT_SLOT(FArguments, Content)
	SLATE_END_ARGS()

	SWindow();
	~SWindow() override;
	void Construct(const FArguments& InArgs);

	FText GetTitle() const { return Title.Get(FText::GetEmpty()); }
	void SetTitle(const TAttribute<FText>& InTitle) { Title = InTitle; }
	EWindowType GetType() const { return Type; }
	bool IsRegularWindow() const { return !bIsPopupWindow && Type != EWindowType::ToolTip && Type != EWindowType::CursorDecorator; }
	bool IsTopmostWindow() const { return bIsTopmost; }
	bool HasOSWindowBorder() const { return false; }
	bool IsAutosized() const { return SizingRule == ESizingRule::Autosized; }
	ESizingRule GetSizingRule() const { return SizingRule; }
	float GetDPIScaleFactor() const { return 1.0f; }

	// Position of the top-left corner and size, in screen units.
	UE::Slate::FDeprecateVector2DResult GetPositionInScreen() const { return ScreenPosition; }
	UE::Slate::FDeprecateVector2DResult GetSizeInScreen() const { return Size; }
	UE::Slate::FDeprecateVector2DResult GetClientSizeInScreen() const { return GetClientRectInScreen().GetSize(); }
	UE::Slate::FDeprecateVector2DResult GetInitialDesiredSizeInScreen() const { return InitialSize; }
	UE::Slate::FDeprecateVector2DResult GetInitialDesiredPositionInScreen() const { return InitialPosition; }
	FSlateRect GetRectInScreen() const { return FSlateRect(ScreenPosition, ScreenPosition + Size); }
	FSlateRect GetClientRectInScreen() const;
	FVector2D GetWindowSizeFromClientSize(FVector2D InClientSize) const { return InClientSize + Frame().GetDesiredSize(); }
	void Resize(FVector2D NewClientSize);
	void MoveWindowTo(FVector2D NewPosition);
	void ReshapeWindow(FVector2D NewPosition, FVector2D NewSize);
	void ReshapeWindow(const FSlateRect& InNewShape) { ReshapeWindow(InNewShape.GetTopLeft(), InNewShape.GetSize()); }

	void SetContent(TSharedRef<SWidget> InContent) { ChildSlot[InContent]; }
	TSharedRef<const SWidget> GetContent() const { return ChildSlot.GetWidget(); }
	bool HasOverlay() const { return false; }

	void ShowWindow();
	void HideWindow();
	bool IsVisible() const { return bIsVisible; }
	bool IsWindowMinimized() const { return false; }
	bool IsWindowMaximized() const { return false; }
	bool IsActive() const;
	void BringToFront(bool bForce = false);
	void FlashWindow();
	// How many times the window was flashed.
	int32 GetFlashCount() const { return FlashCount; }
	void RequestDestroyWindow();
	void DestroyWindowImmediately();
	void SetOnWindowClosed(const FOnWindowClosed& InDelegate) { OnWindowClosed = InDelegate; }
	void SetRequestDestroyWindowOverride(const FRequestDestroyWindowOverride& InDelegate) { RequestDestroyWindowOverride = InDelegate; }
	TSharedPtr<FGenericWindow> GetNativeWindow() { return NativeWindow; }
	TSharedPtr<const FGenericWindow> GetNativeWindow() const { return NativeWindow; }
	TSharedPtr<SWindow> GetParentWindow() const { return ParentWindow.Pin(); }

	// ---- The stand-in's frame machinery. ----
	bool IsWindow() const override { return true; }
	void DescribeForDump(FWidgetDumpNode& Node) const override;
	// Evaluates attributes, lays out when something changed; returns the changes found.
	uint8 UpdateLayout(uint64 FrameNumber);
	// Paints into the window's image when something changed since the last paint (or always
	// when forced). Returns whether it painted.
	bool PaintWindow(bool bForce);
	// Lays out and repaints whatever happens; used to measure a full frame.
	void ForceFullFrame(uint64 FrameNumber);
	// The window's pixels as 8-bit BGRA (straight alpha) and their size.
	bool ReadPixels(const FSlateRect& ScreenArea, TArray<FColor>& OutColors, FIntPoint& OutSize);
	void NotifyClosed();
	void SetParentWindow(const TSharedPtr<SWindow>& InParent) { ParentWindow = InParent; }
	bool IsAwaitingInitialPlacement() const { return bAwaitingPlacement; }
	void PlaceOnDesktop();

protected:
	void PaintContent(FSlatePaintContext& Context, const FGeometry& Geometry, bool bEnabled) const override;

private:
	// What the window draws around its content: the border, the title bar on top.
	FMargin Frame() const;

	TAttribute<FText> Title;
	EWindowType Type = EWindowType::Normal;
	ESizingRule SizingRule = ESizingRule::UserSized;
	EAutoCenter AutoCenter = EAutoCenter::PreferredWorkArea;
	FVector2D ScreenPosition;
	FVector2D Size;
	FVector2D InitialPosition;
	FVector2D InitialSize;
	bool bIsTopmost = false;
	bool bIsPopupWindow = false;
	FMargin LayoutBorder;
	float TitleBarSize = 0.0f;
	bool bIsVisible = true;
	bool bAwaitingPlacement = true;
	bool bGeometryChanged = true;
	bool bNeedsPaint = true;
	int32 FlashCount = 0;
	FOnWindowClosed OnWindowClosed;
	FRequestDestroyWindowOverride RequestDestroyWindowOverride;
	TSharedPtr<FGenericWindow> NativeWindow;
	TWeakPtr<SWindow> ParentWindow;
	std::unique_ptr<FWindowSurface> Surface;
};
