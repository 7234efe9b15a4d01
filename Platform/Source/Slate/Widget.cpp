/*
 * Implements the base widget's frame cycle. RefreshTree takes pending invalidations and
 * re-evaluates visibility, enabled state and subclass attributes down the tree. Measure caches the
 * desired size per layout epoch and width, Layout stores geometry and arranges children
 * recursively, and Paint draws the arranged children with an inherited tint. Two file-level
 * counters tie the passes together: Invalidate bumps a version that callers can poll, and
 * BeginLayoutEpoch bumps an epoch that makes cached measurements stale. Active timers sit in a
 * global weak list that RunActiveTimers walks, and each timer is owned by the widget that
 * registered it.
 */
#include "Widgets/SWidget.h"

#include "Framework/Application/SlateApplication.h"
#include "Layout/WidgetPath.h"
#include "PaintContext.h"
#include "StandIn/Clock.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SLeafWidget.h"
#include "Widgets/SNullWidget.h"
#include <cmath>
#include <limits>
#include <vector>

const EVisibility EVisibility::Visible(EVisibility::VIS_Visible);
const EVisibility EVisibility::Collapsed(EVisibility::VIS_Collapsed);
const EVisibility EVisibility::Hidden(EVisibility::VIS_Hidden);
const EVisibility EVisibility::HitTestInvisible(EVisibility::VIS_HitTestInvisible);
const EVisibility EVisibility::SelfHitTestInvisible(EVisibility::VIS_SelfHitTestInvisible);
const EVisibility EVisibility::All(EVisibility::VIS_All);

FString EVisibility::ToString() const
{
	if (*this == Visible)
	{
		return TEXT("Visible");
	}
	if (*this == Collapsed)
	{
		return TEXT("Collapsed");
	}
	if (*this == Hidden)
	{
		return TEXT("Hidden");
	}
	if (*this == HitTestInvisible)
	{
		return TEXT("HitTestInvisible");
	}
	if (*this == SelfHitTestInvisible)
	{
		return TEXT("SelfHitTestInvisible");
	}
	// Any value that does not match the five named constants above reads as All.
	return TEXT("All");
}

namespace
{
	// Both counters only ever increase, so an epoch captured before a BeginLayoutEpoch call never
	// matches again.
	uint64 GInvalidationVersion = 1;
	uint64 GLayoutEpoch = 1;

	class SNullWidgetContent : public SLeafWidget
	{
	public:
		SNullWidgetContent() { SetDebugInfo("SNullWidget", "", 0); }

	protected:
		// Reports a zero size at any width, so the null widget takes no room.
		FVector2D MeasureContent(double AvailableWidth) override { return FVector2D(0, 0); }
	};
}

TSharedRef<SWidget> SNullWidget::NullWidget = TSharedRef<SWidget>(std::make_shared<SNullWidgetContent>());

TSharedRef<SWidget> FNoChildren::GetChildAt(int32 Index)
{
	// Every index yields the null widget.
	return SNullWidget::NullWidget;
}

TSharedRef<const SWidget> FNoChildren::GetChildAt(int32 Index) const
{
	return SNullWidget::NullWidget;
}

// Every registered timer, in registration order; a timer's widget owns it.
struct FActiveTimerRegistry
{
	static std::vector<std::weak_ptr<FActiveTimerHandle>>& Timers()
	{
		static std::vector<std::weak_ptr<FActiveTimerHandle>> List;
		return List;
	}

	static void Run(double Now)
	{
		// The loop walks a copy because a delegate may register or unregister timers, which would
		// change the list in mid-loop.
		std::vector<std::weak_ptr<FActiveTimerHandle>> Snapshot = Timers();
		for (const std::weak_ptr<FActiveTimerHandle>& Weak : Snapshot)
		{
			std::shared_ptr<FActiveTimerHandle> Handle = Weak.lock();
			// Timers whose handle or widget is gone, or that are not yet due, are skipped.
			if (!Handle || !Handle->IsPendingExecution(Now))
			{
				continue;
			}
			std::shared_ptr<SWidget> Owner = Handle->Owner.lock();
			if (!Owner || !Handle->Delegate.IsBound())
			{
				continue;
			}
			// The delta is measured from the last run. For example, a timer registered at 10.0
			// with a period of 0.5 first runs at 10.5 with a delta of 0.5. The next due time
			// counts from when the timer actually ran.
			const float DeltaTime = static_cast<float>(Now - Handle->LastExecutionTime);
			Handle->LastExecutionTime = Now;
			Handle->NextExecutionTime = Now + Handle->TickPeriod;
			if (Handle->Delegate.Execute(Now, DeltaTime) == EActiveTimerReturnType::Stop)
			{
				Owner->UnRegisterActiveTimer(TSharedRef<FActiveTimerHandle>(Handle));
			}
		}
		auto& List = Timers();
		// Removal waits until after the loop. It drops handles that have expired or that
		// UnRegisterActiveTimer or the widget's destructor marked as removed.
		std::erase_if(List, [](const std::weak_ptr<FActiveTimerHandle>& Weak) { auto Handle = Weak.lock(); return !Handle || Handle->bRemoved; });
	}
};

void RunActiveTimers(double Now)
{
	FActiveTimerRegistry::Run(Now);
}

SWidget::SWidget() = default;

SWidget::~SWidget()
{
	// Marks each owned handle so that the registry drops it on its next run, even if another
	// reference still holds it.
	for (const TSharedRef<FActiveTimerHandle>& Handle : ActiveTimers)
	{
		Handle->bRemoved = true;
	}
}

void SWidget::SetDebugInfo(const ANSICHAR* InType, const ANSICHAR* InFile, int32 InLine)
{
	TypeLiteral = InType;
	FileLiteral = InFile;
	CreatedLine = InLine;
}

FString SWidget::GetReadableLocation() const
{
	// Without a file name the location is empty; otherwise it reads as the file followed by the
	// line in parentheses.
	return FileLiteral ? FString(FileLiteral) + FString::Printf(TEXT("(%d)"), CreatedLine) : FString();
}

void SWidget::SWidgetConstruct(const FSlateBaseNamedArgs& Args)
{
	ToolTipText = Args._ToolTipText;
	EnabledAttribute = Args._IsEnabled;
	VisibilityAttribute = Args._Visibility;
	RenderOpacity = Args._RenderOpacity;
	Tag = Args._Tag;
	Clipping = Args._Clipping;
}

FChildren* SWidget::GetChildren()
{
	// One shared empty child list serves every call to this base version.
	static FNoChildren NoChildren;
	return &NoChildren;
}

void SWidget::SlatePrepass(float LayoutScaleMultiplier)
{
	// The refresh uses frame 0 and no parent. The new epoch forces the measure at infinite width
	// to recompute.
	RefreshTree(0, nullptr);
	BeginLayoutEpoch();
	Measure(std::numeric_limits<double>::infinity());
}

void SWidget::SetEnabled(const TAttribute<bool>& InEnabled)
{
	EnabledAttribute = InEnabled;
	Invalidate(EInvalidateWidgetReason::Paint);
}

void SWidget::SetVisibility(const TAttribute<EVisibility>& InVisibility)
{
	VisibilityAttribute = InVisibility;
	Invalidate(EInvalidateWidgetReason::Visibility);
}

void SWidget::SetRenderOpacity(float InOpacity)
{
	RenderOpacity = InOpacity;
	Invalidate(EInvalidateWidgetReason::Paint);
}

bool SWidget::HasKeyboardFocus() const
{
	return FSlateApplication::IsInitialized() && FSlateApplication::Get().IsFocusedWidget(this);
}

TOptional<EFocusCause> SWidget::HasUserFocus(int32 UserIndex) const
{
	// Every user index gets the keyboard-focus answer, reported as set directly.
	return HasKeyboardFocus() ? TOptional<EFocusCause>(EFocusCause::SetDirectly) : TOptional<EFocusCause>();
}

TOptional<EFocusCause> SWidget::HasAnyUserFocus() const
{
	return HasUserFocus(0);
}

bool SWidget::HasFocusedDescendants() const
{
	return FSlateApplication::IsInitialized() && FSlateApplication::Get().HasFocusedDescendants(AsShared());
}

bool SWidget::HasMouseCapture() const
{
	return FSlateApplication::IsInitialized() && FSlateApplication::Get().IsMouseCaptor(this);
}

bool SWidget::IsDirectlyHovered() const
{
	return FSlateApplication::IsInitialized() && FSlateApplication::Get().IsWidgetDirectlyHovered(this);
}

void SWidget::SetHovered(bool bInHovered)
{
	if (bIsHovered != bInHovered)
	{
		bIsHovered = bInHovered;
		Invalidate(EInvalidateWidgetReason::Paint);
	}
}

void SWidget::Invalidate(EInvalidateWidgetReason InvalidateReason)
{
	const uint8 Reason = static_cast<uint8>(InvalidateReason);
	const uint8 LayoutReasons = static_cast<uint8>(EInvalidateWidgetReason::Layout) | static_cast<uint8>(EInvalidateWidgetReason::ChildOrder)
		| static_cast<uint8>(EInvalidateWidgetReason::Visibility) | static_cast<uint8>(EInvalidateWidgetReason::Prepass);
	// Layout, child-order, visibility and prepass reasons mark both layout and paint, and every
	// other reason marks paint only. Each call bumps the global version, even when the flags were
	// already set.
	PendingChanges |= (Reason & LayoutReasons) ? (ESlateChange::Layout | ESlateChange::Paint) : ESlateChange::Paint;
	if (Reason & static_cast<uint8>(EInvalidateWidgetReason::ChildOrder))
	{
		// Children taken out must not be kept alive by the last layout (it is redone before
		// the next paint or hit test anyway).
		ArrangedCache.Reset();
	}
	++GInvalidationVersion;
}

uint64 SWidget::GetInvalidationVersion()
{
	return GInvalidationVersion;
}

uint64 SWidget::GetLayoutEpoch()
{
	return GLayoutEpoch;
}

void SWidget::BeginLayoutEpoch()
{
	++GLayoutEpoch;
}

TSharedRef<FActiveTimerHandle> SWidget::RegisterActiveTimer(float TickPeriod, FWidgetActiveTimerDelegate TickFunction)
{
	const double Now = FStandInClock::Seconds();
	TSharedRef<FActiveTimerHandle> Handle = MakeShared<FActiveTimerHandle>(TickPeriod, TickFunction, Now + TickPeriod);
	Handle->LastExecutionTime = Now;
	Handle->Owner = weak_from_this();
	ActiveTimers.Add(Handle);
	FActiveTimerRegistry::Timers().push_back(Handle.GetStd());
	return Handle;
}

void SWidget::UnRegisterActiveTimer(const TSharedRef<FActiveTimerHandle>& ActiveTimerHandle)
{
	ActiveTimerHandle->bRemoved = true;
	ActiveTimers.RemoveAll([&](const TSharedRef<FActiveTimerHandle>& Handle) { return Handle == ActiveTimerHandle; });
}

void SWidget::ForEachDisplayedChild(FChildVisitor Visitor)
{
	FChildren* Children = GetChildren();
	const int32 Count = Children->Num();
	for (int32 Index = 0; Index < Count; ++Index)
	{
		Visitor(Children->GetChildWidgetAt(Index));
	}
}

uint8 SWidget::RefreshTree(uint64 FrameNumber, SWidget* Parent)
{
	// A null parent keeps the parent recorded earlier, so a root refresh does not clear it.
	if (Parent && Parent != ParentRaw)
	{
		ParentRaw = Parent;
		ParentWidget = Parent->weak_from_this();
	}
	// Pending flags are taken and cleared here, so an invalidation raised during this refresh
	// lands in the next one.
	uint8 Changes = PendingChanges;
	PendingChanges = ESlateChange::None;

	const EVisibility NewVisibility = VisibilityAttribute.Get(EVisibility::Visible);
	if (NewVisibility != CachedVisibility)
	{
		CachedVisibility = NewVisibility;
		Changes |= ESlateChange::Layout | ESlateChange::Paint;
	}
	const bool bNewEnabled = EnabledAttribute.Get(true);
	if (bNewEnabled != bCachedEnabled)
	{
		bCachedEnabled = bNewEnabled;
		Changes |= ESlateChange::Paint;
	}
	// A collapsed widget stops here. Its own attributes and its children are not refreshed, and
	// its displayed frame is not updated.
	if (CachedVisibility == EVisibility::Collapsed)
	{
		return Changes;
	}
	if (CachedVisibility.IsVisible())
	{
		// Only visible widgets record the frame, so hidden widgets are still refreshed but are not
		// counted as displayed.
		LastDisplayedFrame = FrameNumber;
	}
	RefreshAttributes(Changes);
	ForEachDisplayedChild([&](SWidget& Child) { Changes |= Child.RefreshTree(FrameNumber, this); });
	return Changes;
}

FVector2D SWidget::Measure(double AvailableWidth)
{
	if (CachedVisibility == EVisibility::Collapsed)
	{
		DesiredSize = FVector2D(0, 0);
		return DesiredSize;
	}
	if (AvailableWidth < 0)
	{
		AvailableWidth = 0;
	}
	// Two infinite widths count as equal even though their difference is not a number. Finite
	// widths match when they are within one millionth of each other.
	const bool bSameWidth = (std::isinf(AvailableWidth) && std::isinf(MeasuredWidth)) || std::fabs(AvailableWidth - MeasuredWidth) < 1e-6;
	if (MeasuredEpoch == GLayoutEpoch && bSameWidth)
	{
		return DesiredSize;
	}
	DesiredSize = MeasureContent(AvailableWidth);
	MeasuredWidth = AvailableWidth;
	MeasuredEpoch = GLayoutEpoch;
	return DesiredSize;
}

void SWidget::Layout(const FGeometry& AllottedGeometry)
{
	CachedGeometry = AllottedGeometry;
	// The previous arrangement is dropped even for a collapsed widget, so it paints no children.
	ArrangedCache.Reset();
	if (CachedVisibility == EVisibility::Collapsed)
	{
		return;
	}
	// A freshly built panel of many rows would otherwise grow its list again and again.
	ArrangedCache.GetInternalArray().Reserve(GetChildren()->Num());
	ArrangeContent(AllottedGeometry, ArrangedCache);
	for (FArrangedWidget& Arranged : ArrangedCache)
	{
		Arranged.Widget->Layout(Arranged.Geometry);
	}
}

void SWidget::Paint(FSlatePaintContext& Context, bool bParentEnabled) const
{
	// An invisible or culled widget skips its whole subtree.
	if (!CachedVisibility.IsVisible() || Context.IsCulled(CachedGeometry))
	{
		return;
	}
	const bool bEnabled = bParentEnabled && bCachedEnabled;
	const FLinearColor SavedTint = Context.Tint;
	const FLinearColor SavedForeground = Context.Foreground;
	if (RenderOpacity < 1.0f)
	{
		Context.Tint.A *= RenderOpacity;
	}
	// The fade applies only where enabled turns false, not again in each disabled descendant. For
	// example, an opacity of 0.5 on a newly disabled widget multiplies alpha by 0.5 and then by
	// 0.45, giving 0.225.
	if (bParentEnabled && !bEnabled)
	{
		// A disabled subtree is drawn faded.
		Context.Tint.A *= 0.45f;
	}
	PaintContent(Context, CachedGeometry, bEnabled);
	PaintChildren(Context, bEnabled);
	// These are restored so that siblings painted after this widget see the parent's tint and
	// foreground.
	Context.Tint = SavedTint;
	Context.Foreground = SavedForeground;
}

void SWidget::PaintChildren(FSlatePaintContext& Context, bool bEnabled) const
{
	for (const FArrangedWidget& Arranged : ArrangedCache)
	{
		Arranged.Widget->Paint(Context, bEnabled);
	}
}

FWidgetPath::FWidgetPath(const TSharedRef<SWindow>& InWindow, const FArrangedChildren& InWidgets) : Widgets(InWidgets), TopLevelWindow(InWindow)
{
}

TSharedRef<SWindow> FWidgetPath::GetWindow() const
{
	check(TopLevelWindow.IsValid());
	return TopLevelWindow.ToSharedRef();
}

bool FWidgetPath::ContainsWidget(const SWidget* WidgetToFind) const
{
	for (const FArrangedWidget& Arranged : Widgets)
	{
		// Compares widgets by address only.
		if (&Arranged.Widget.Get() == WidgetToFind)
		{
			return true;
		}
	}
	return false;
}

FString FWidgetPath::ToString() const
{
	FString Result;
	for (const FArrangedWidget& Arranged : Widgets)
	{
		if (!Result.IsEmpty())
		{
			Result += TEXT(" > ");
		}
		// Type names are joined with " > " in the order they are stored.
		Result += Arranged.Widget->GetTypeAsString();
	}
	return Result;
}
