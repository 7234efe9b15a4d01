#pragma once

#include "CoreMinimal.h"
#include "Input/Events.h"
#include "Input/Reply.h"
#include "Layout/ArrangedChildren.h"
#include "Layout/Children.h"
#include "Layout/Geometry.h"
#include "Layout/Visibility.h"
#include "Styling/SlateColor.h"
#include "Types/SlateEnums.h"
#include <functional>
#include <memory>
#include <type_traits>

class SWidget;
class SWindow;
struct FSlateBaseNamedArgs;
struct FSlatePaintContext;
struct FWidgetDumpNode;

DECLARE_DELEGATE_RetVal_TwoParams(EActiveTimerReturnType, FWidgetActiveTimerDelegate, double, float);
DECLARE_DELEGATE_RetVal_TwoParams(FReply, FPointerEventHandler, const FGeometry&, const FPointerEvent&);

// A periodic callback owned by a widget. It runs on the stand-in clock from
// FSlateApplication::Tick while the widget lives, until it answers Stop or is unregistered.
class FActiveTimerHandle
{
public:
	FActiveTimerHandle(float InTickPeriod, const FWidgetActiveTimerDelegate& InDelegate, double InNextExecutionTime)
		: TickPeriod(InTickPeriod), NextExecutionTime(InNextExecutionTime), LastExecutionTime(InNextExecutionTime - InTickPeriod), Delegate(InDelegate)
	{
	}

	bool IsPendingExecution(double CurrentTime) const { return !bRemoved && CurrentTime >= NextExecutionTime; }
	float GetTickPeriod() const { return TickPeriod; }
	double GetNextExecutionTime() const { return NextExecutionTime; }

private:
	friend class SWidget;
	friend struct FActiveTimerRegistry;

	float TickPeriod;
	double NextExecutionTime;
	double LastExecutionTime;
	FWidgetActiveTimerDelegate Delegate;
	std::weak_ptr<SWidget> Owner;
	bool bRemoved = false;
};

// A visitor of a widget's children, passed by reference: walking the tree every frame makes
// no allocation per widget (a std::function may make one).
class FChildVisitor
{
public:
	template <typename FunctorType>
	FChildVisitor(FunctorType&& Functor) : Object(static_cast<void*>(&Functor)), Call([](void* Target, SWidget& Child) { (*static_cast<std::remove_reference_t<FunctorType>*>(Target))(Child); })
	{
	}
	void operator()(SWidget& Child) const { Call(Object, Child); }

private:
	void* Object;
	void (*Call)(void*, SWidget&);
};

// Change flags collected each frame: a layout change also repaints.
namespace ESlateChange
{
	enum Type : uint8
	{
		None = 0,
		Paint = 1 << 0,
		Layout = 1 << 1,
	};
}

// The base of every widget. Its interface has three groups: geometry (desired size, arrange),
// painting, and events (mouse, key, character, focus). Layout is computed each frame from the
// widgets' attributes, never stored by hand.
class SWidget : public TSharedFromThis<SWidget>
{
public:
	SWidget();
	virtual ~SWidget();
	SWidget(const SWidget&) = delete;
	SWidget& operator=(const SWidget&) = delete;

	// Identity.
	FName GetType() const { return FName(GetTypeAsString()); }
	FString GetTypeAsString() const { return FString(TypeLiteral); }
	FString ToString() const { return GetTypeAsString(); }
	FString GetReadableLocation() const;
	void SetTag(const FName& InTag) { Tag = InTag; }
	FName GetTag() const { return Tag; }

	// Geometry.
	const FGeometry& GetCachedGeometry() const { return CachedGeometry; }
	const FGeometry& GetTickSpaceGeometry() const { return CachedGeometry; }
	const FGeometry& GetPaintSpaceGeometry() const { return CachedGeometry; }
	// The size the widget asked for at its last layout.
	FVector2D GetDesiredSize() const { return DesiredSize; }
	// Evaluates this subtree's attributes and measures it without a width limit.
	void SlatePrepass(float LayoutScaleMultiplier = 1.0f);
	virtual FChildren* GetChildren();
	TSharedPtr<SWidget> GetParentWidget() const { return TSharedPtr<SWidget>(ParentWidget.lock()); }
	bool IsParentValid() const { return !ParentWidget.expired(); }

	// State.
	bool IsEnabled() const { return EnabledAttribute.Get(true); }
	void SetEnabled(const TAttribute<bool>& InEnabled);
	bool IsInteractable() const { return IsEnabled(); }
	EVisibility GetVisibility() const { return VisibilityAttribute.Get(EVisibility::Visible); }
	void SetVisibility(const TAttribute<EVisibility>& InVisibility);
	void SetToolTipText(const TAttribute<FText>& InToolTipText) { ToolTipText = InToolTipText; }
	FText GetToolTipText() const { return ToolTipText.Get(FText::GetEmpty()); }
	void SetRenderOpacity(float InOpacity);
	float GetRenderOpacity() const { return RenderOpacity; }
	void SetClipping(EWidgetClipping InClipping) { Clipping = InClipping; }
	EWidgetClipping GetClipping() const { return Clipping; }
	void SetCursor(const TAttribute<TOptional<EMouseCursor::Type>>& InCursor) {}
	void SetCanTick(bool bInCanTick) {}
	virtual bool SupportsKeyboardFocus() const { return false; }
	bool HasKeyboardFocus() const;
	TOptional<EFocusCause> HasUserFocus(int32 UserIndex) const;
	TOptional<EFocusCause> HasAnyUserFocus() const;
	bool HasFocusedDescendants() const;
	bool HasMouseCapture() const;
	bool IsHovered() const { return bIsHovered; }
	bool IsDirectlyHovered() const;
	// A change that alters size re-runs layout; one that only alters look repaints.
	void Invalidate(EInvalidateWidgetReason InvalidateReason);

	// Active timers.
	TSharedRef<FActiveTimerHandle> RegisterActiveTimer(float TickPeriod, FWidgetActiveTimerDelegate TickFunction);
	void UnRegisterActiveTimer(const TSharedRef<FActiveTimerHandle>& ActiveTimerHandle);

	// Events. Each answers handled or not; unhandled events bubble to the parent.
	virtual FReply OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) { return FReply::Unhandled(); }
	virtual FReply OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) { return FReply::Unhandled(); }
	virtual FReply OnMouseButtonDoubleClick(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) { return FReply::Unhandled(); }
	virtual FReply OnMouseMove(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) { return FReply::Unhandled(); }
	virtual FReply OnMouseWheel(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) { return FReply::Unhandled(); }
	virtual void OnMouseEnter(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) {}
	virtual void OnMouseLeave(const FPointerEvent& MouseEvent) {}
	virtual void OnMouseCaptureLost() {}
	virtual FReply OnKeyDown(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent) { return FReply::Unhandled(); }
	virtual FReply OnKeyUp(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent) { return FReply::Unhandled(); }
	virtual FReply OnKeyChar(const FGeometry& MyGeometry, const FCharacterEvent& InCharacterEvent) { return FReply::Unhandled(); }
	virtual FReply OnFocusReceived(const FGeometry& MyGeometry, const FFocusEvent& InFocusEvent) { return FReply::Unhandled(); }
	virtual void OnFocusLost(const FFocusEvent& InFocusEvent) {}

	// ---- The stand-in's frame machinery. The application and the widgets call these; ----
	// ---- code written against the engine never needs them.                          ----

	// Applies the arguments every widget accepts (tool tip, visibility, enabled, tag...).
	void SWidgetConstruct(const FSlateBaseNamedArgs& Args);
	// The texts are kept as given, so they must live as long as the program (literals).
	void SetDebugInfo(const ANSICHAR* InType, const ANSICHAR* InFile, int32 InLine);
	// Evaluates live attributes of this subtree (displayed children only) and returns the
	// ESlateChange flags found; marks each visited widget as displayed in this frame.
	uint8 RefreshTree(uint64 FrameNumber, SWidget* Parent);
	// Desired size when at most AvailableWidth is available (infinity when unlimited).
	FVector2D Measure(double AvailableWidth);
	// Places this widget and, recursively, its children.
	void Layout(const FGeometry& AllottedGeometry);
	void Paint(FSlatePaintContext& Context, bool bParentEnabled) const;
	// Evaluated state of the last frame.
	const EVisibility& GetCachedVisibility() const { return CachedVisibility; }
	bool IsCachedEnabled() const { return bCachedEnabled; }
	bool WasDisplayedInFrame(uint64 FrameNumber) const { return LastDisplayedFrame == FrameNumber; }
	uint64 GetLastDisplayedFrame() const { return LastDisplayedFrame; }
	const FArrangedChildren& GetArrangedChildren() const { return ArrangedCache; }
	void SetHovered(bool bInHovered);
	virtual bool IsWindow() const { return false; }
	virtual void DescribeForDump(FWidgetDumpNode& Node) const {}
	// Calls Visitor on each child that is shown (an inactive page of a switcher is not).
	virtual void ForEachDisplayedChild(FChildVisitor Visitor);
	// Bumped by every invalidation anywhere; lets the application skip clean frames.
	static uint64 GetInvalidationVersion();
	static uint64 GetLayoutEpoch();
	static void BeginLayoutEpoch();

protected:
	// Geometry: the desired size under a width limit, and the placement of the children.
	virtual FVector2D MeasureContent(double AvailableWidth) = 0;
	virtual void ArrangeContent(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const {}
	// Painting: the widget's own look, then its children (the default paints them in order).
	virtual void PaintContent(FSlatePaintContext& Context, const FGeometry& Geometry, bool bEnabled) const {}
	virtual void PaintChildren(FSlatePaintContext& Context, bool bEnabled) const;
	// Evaluates the widget's own live attributes; adds ESlateChange flags for what changed.
	virtual void RefreshAttributes(uint8& Changes) {}

	TAttribute<bool> EnabledAttribute;
	TAttribute<EVisibility> VisibilityAttribute;
	TAttribute<FText> ToolTipText;
	FGeometry CachedGeometry;

private:
	// Kept as the literals SNew gives and made into texts only when asked: every widget has
	// them, few are ever asked.
	const ANSICHAR* TypeLiteral = "SWidget";
	const ANSICHAR* FileLiteral = nullptr;
	int32 CreatedLine = 0;
	FName Tag;
	std::weak_ptr<SWidget> ParentWidget;
	const SWidget* ParentRaw = nullptr;
	TArray<TSharedRef<FActiveTimerHandle>> ActiveTimers;
	FArrangedChildren ArrangedCache;
	FVector2D DesiredSize;
	double MeasuredWidth = -1.0;
	uint64 MeasuredEpoch = 0;
	uint64 LastDisplayedFrame = 0;
	EVisibility CachedVisibility = EVisibility::Visible;
	float RenderOpacity = 1.0f;
	EWidgetClipping Clipping = EWidgetClipping::Inherit;
	uint8 PendingChanges = ESlateChange::Layout | ESlateChange::Paint;
	bool bCachedEnabled = true;
	bool bIsHovered = false;
};
