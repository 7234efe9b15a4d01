/*
 * Implements a progress bar that paints either a determinate fill or a moving marquee, and a dock
 * tab's setup, window lookup and close flow. For the bar, RefreshAttributes copies the bound
 * percent and fill colour into cached fields and flags a repaint. PaintContent and DescribeForDump
 * read only those cached fields, so a new value shows only after a refresh. For the tab,
 * RequestCloseTab first asks the veto delegate. It then hands the close to OnCloseRequested or
 * calls NotifyTabClosed, which fires OnTabClosed at most once.
 */
#include "Framework/Application/SlateApplication.h"
#include "PaintContext.h"
#include "StandIn/Clock.h"
#include "StandIn/WidgetDump.h"
#include "Widgets/Docking/SDockTab.h"
#include "Widgets/Notifications/SProgressBar.h"
#include <algorithm>
#include <cmath>

// ---- Progress bar ----

void SProgressBar::Construct(const FArguments& InArgs)
{
	// A null style argument falls back to the shared default progress bar style, so Style is never
	// null afterwards.
	Style = InArgs._Style ? InArgs._Style : &FProgressBarStyle::GetDefault();
	BarFillType = InArgs._BarFillType;
	Percent = InArgs._Percent;
	FillColorAndOpacity = InArgs._FillColorAndOpacity;
}

void SProgressBar::RefreshAttributes(uint8& Changes)
{
	const TOptional<float> NewPercent = Percent.Get(TOptional<float>());
	const FLinearColor NewFill = FillColorAndOpacity.Get(FLinearColor::White).GetColor(FLinearColor::White);
	// An unset percent means the marquee, whose position moves with the clock, so every refresh
	// requests a repaint while it stays unset even when nothing cached has changed.
	if (!(NewPercent == CachedPercent) || NewFill != CachedFill || !NewPercent.IsSet())
	{
		CachedPercent = NewPercent;
		CachedFill = NewFill;
		Changes |= ESlateChange::Paint;
	}
}

void SProgressBar::PaintContent(FSlatePaintContext& Context, const FGeometry& Geometry, bool bEnabled) const
{
	const FSlateRect Rect = Geometry.GetLayoutBoundingRect();
	Context.DrawBrush(&Style->BackgroundImage, Rect, FLinearColor::White);
	const double Width = Rect.Right - Rect.Left;
	const double Height = Rect.Bottom - Rect.Top;
	if (CachedPercent.IsSet())
	{
		// Out-of-range percents are clamped: 1.7 fills the whole bar and -0.2 draws no fill.
		const double Fraction = std::clamp(static_cast<double>(CachedPercent.GetValue()), 0.0, 1.0);
		FSlateRect Fill = Rect;
		switch (BarFillType)
		{
		case EProgressBarFillType::RightToLeft:
			Fill.Left = Rect.Right - Width * Fraction;
			break;
		case EProgressBarFillType::FillFromCenter:
			// With Width 200 and Fraction 0.3, Left is Rect.Left + 70 and Right is Rect.Left +
			// 130, leaving 70 empty on each side.
			Fill.Left = Rect.Left + Width * (1 - Fraction) / 2;
			Fill.Right = Fill.Left + Width * Fraction;
			break;
		case EProgressBarFillType::TopToBottom:
			Fill.Bottom = Rect.Top + Height * Fraction;
			break;
		case EProgressBarFillType::BottomToTop:
			Fill.Top = Rect.Bottom - Height * Fraction;
			break;
		default:
			Fill.Right = Rect.Left + Width * Fraction;
			break;
		}
		// A zero fraction gives an empty rectangle, so the fill brush is skipped.
		if (Fraction > 0)
		{
			Context.DrawBrush(&Style->FillImage, Fill, CachedFill);
		}
	}
	else
	{
		// Indeterminate: a quarter of the bar sweeps across on the stand-in clock.
		const double Phase = std::fmod(FStandInClock::Seconds(), 1.5) / 1.5;
		// Phase runs from 0 to 1 every 1.5 seconds and moves the quarter-width segment from a
		// quarter width before the left edge to the right edge; with Width 100, Phase 0.5 gives
		// Left = Rect.Left + 37.5.
		const double Left = Rect.Left + (Width * 1.25) * Phase - Width * 0.25;
		// The segment is cut to the bar, so only part of it shows near either end, and at Phase 0
		// or 1 it is empty and not drawn.
		FSlateRect Fill(std::max(Rect.Left, Left), Rect.Top, std::min(Rect.Right, Left + Width * 0.25), Rect.Bottom);
		if (Fill.Right > Fill.Left)
		{
			Context.DrawBrush(&Style->MarqueeImage, Fill, CachedFill);
		}
	}
}

void SProgressBar::DescribeForDump(FWidgetDumpNode& Node) const
{
	if (CachedPercent.IsSet())
	{
		Node.bHasValue = true;
		Node.Value = CachedPercent.GetValue();
	}
}

// ---- Dock tab ----

void SDockTab::Construct(const FArguments& InArgs)
{
	ChildSlot.Padding(InArgs._ContentPadding)[InArgs._Content.Widget];
	Label = InArgs._Label;
	TabRole = InArgs._TabRole;
	OnTabClosed = InArgs._OnTabClosed;
	OnTabActivated = InArgs._OnTabActivated;
	OnCanCloseTab = InArgs._OnCanCloseTab;
}

TSharedPtr<SWindow> SDockTab::GetParentWindow() const
{
	// Without an initialised application there is no window to search, so an empty pointer is
	// returned.
	if (!FSlateApplication::IsInitialized())
	{
		return TSharedPtr<SWindow>();
	}
	return FSlateApplication::Get().FindWidgetWindow(AsShared());
}

bool SDockTab::RequestCloseTab()
{
	// A bound veto delegate that returns false keeps the tab open and reports failure.
	if (OnCanCloseTab.IsBound() && !OnCanCloseTab.Execute())
	{
		return false;
	}
	// When OnCloseRequested is bound, closing is left to that handler and NotifyTabClosed is not
	// called here; the method still returns true.
	if (OnCloseRequested.IsBound())
	{
		OnCloseRequested.Execute(SharedThis(this));
	}
	else
	{
		NotifyTabClosed();
	}
	return true;
}

void SDockTab::NotifyTabClosed()
{
	// bClosed makes OnTabClosed fire at most once, however many close paths reach this method.
	if (!bClosed)
	{
		bClosed = true;
		OnTabClosed.ExecuteIfBound(SharedThis(this));
	}
}
