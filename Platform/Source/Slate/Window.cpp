/*
 * Implements a top-level window as a compound widget that owns its placement, its outer size and a
 * pixel image. The content slot is padded by Frame(), so the client size and the window size
 * differ by the border and title bar. UpdateLayout refreshes the tree and, when layout changed,
 * remeasures and lays out at the window size. PaintWindow records the widgets into one of two
 * paint lists and redraws only the areas that differ from the list the image last showed.
 * ReadPixels copies a screen-space area back out of that image.
 */
#include "Widgets/SWindow.h"

#include "Framework/Application/SlateApplication.h"
#include "Logging/LogMacros.h"
#include "PaintContext.h"
#include "Render/Canvas.h"
#include "StandIn/SlateDesktop.h"
#include "StandIn/WidgetDump.h"
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

DEFINE_LOG_CATEGORY_STATIC(LogSlate, Log, All);

namespace
{
	// The engine's height of a window's title bar, in slate units.
	constexpr float HauteurBarreDeTitre = 24.0f;
}

struct FWindowSurface
{
	FarlumeRender::FSurface Surface;
	// The list of what the image shows, and the one the next paint records, in turn.
	FarlumeRender::FPaintList Lists[2];
	// Index of the list that matches the image. The other list is recorded into and then becomes
	// the shown one.
	int ShownList = 0;
	// This is false before the first full paint and after the image was lost, which forces a full
	// replay.
	bool bShowsList = false;
	// The window's size in pixels when its image last said it could not hold it all.
	int ReportedWidth = 0;
	int ReportedHeight = 0;
};

SWindow::SWindow() : NativeWindow(MakeShared<FGenericWindow>()), Surface(std::make_unique<FWindowSurface>())
{
}

SWindow::~SWindow() = default;

void SWindow::Construct(const FArguments& InArgs)
{
	Title = InArgs._Title;
	Type = InArgs._Type;
	SizingRule = InArgs._SizingRule;
	AutoCenter = InArgs._AutoCenter;
	bIsTopmost = InArgs._IsTopmostWindow;
	bIsPopupWindow = InArgs._IsPopupWindow;
	LayoutBorder = InArgs._LayoutBorder;
	// Popups and cursor decorators never get a title bar.
	TitleBarSize = InArgs._CreateTitleBar && !bIsPopupWindow && Type != EWindowType::CursorDecorator ? HauteurBarreDeTitre : 0.0f;
	ScreenPosition = InArgs._ScreenPosition;
	// Negative client sizes are clamped to 0 before the frame is added.
	Size = GetWindowSizeFromClientSize(FVector2D(std::max(0.0, InArgs._ClientSize.X), std::max(0.0, InArgs._ClientSize.Y)));
	InitialPosition = ScreenPosition;
	InitialSize = Size;
	// An auto-centred window waits for PlaceOnDesktop to set its position.
	bAwaitingPlacement = AutoCenter != EAutoCenter::None;
	// The content lies inside the border, under the title bar.
	ChildSlot.Padding(Frame())[InArgs._Content.Widget];
}

FMargin SWindow::Frame() const
{
	// Non-regular and autosized windows have no frame, so their client rect and window rect
	// coincide.
	if (!IsRegularWindow() || IsAutosized())
	{
		return FMargin(0);
	}
	return FMargin(LayoutBorder.Left, LayoutBorder.Top + TitleBarSize, LayoutBorder.Right, LayoutBorder.Bottom);
}

FSlateRect SWindow::GetClientRectInScreen() const
{
	const FMargin Cadre = Frame();
	// For example, a 400 x 300 window with borders of 2 and a 24-unit title bar has a frame of 2,
	// 26, 2 and 2. That gives a 396 x 272 client area that starts 2 units right and 26 units down.
	const FVector2D Client(std::max(0.0, Size.X - Cadre.Left - Cadre.Right), std::max(0.0, Size.Y - Cadre.Top - Cadre.Bottom));
	const FVector2D Origine = ScreenPosition + FVector2D(Cadre.Left, Cadre.Top);
	return FSlateRect(Origine, Origine + Client);
}

void SWindow::PlaceOnDesktop()
{
	if (!bAwaitingPlacement)
	{
		return;
	}
	// Placement runs once; later calls return early.
	bAwaitingPlacement = false;
	const FPlatformRect WorkArea = FStandInDesktop::GetPrimaryWorkArea();
	// Centres the window in the primary work area and floors to whole units. For example, a work
	// area 1920 wide starting at 0 and a window 400 wide give an X of 760.
	ScreenPosition = FVector2D(WorkArea.Left + (WorkArea.Right - WorkArea.Left - Size.X) / 2, WorkArea.Top + (WorkArea.Bottom - WorkArea.Top - Size.Y) / 2);
	ScreenPosition = FVector2D(std::floor(ScreenPosition.X), std::floor(ScreenPosition.Y));
	bGeometryChanged = true;
	Invalidate(EInvalidateWidgetReason::Layout);
}

void SWindow::Resize(FVector2D NewClientSize)
{
	ReshapeWindow(ScreenPosition, GetWindowSizeFromClientSize(FVector2D(std::max(0.0, NewClientSize.X), std::max(0.0, NewClientSize.Y))));
}

void SWindow::MoveWindowTo(FVector2D NewPosition)
{
	ReshapeWindow(NewPosition, Size);
}

void SWindow::ReshapeWindow(FVector2D NewPosition, FVector2D NewSize)
{
	// Any explicit move or resize cancels a pending auto-centre.
	bAwaitingPlacement = false;
	NewSize = FVector2D(std::max(0.0, NewSize.X), std::max(0.0, NewSize.Y));
	if (NewPosition != ScreenPosition || NewSize != Size)
	{
		ScreenPosition = NewPosition;
		Size = NewSize;
		bGeometryChanged = true;
		Invalidate(EInvalidateWidgetReason::Layout);
	}
}

void SWindow::ShowWindow()
{
	if (!bIsVisible)
	{
		bIsVisible = true;
		bNeedsPaint = true;
		Invalidate(EInvalidateWidgetReason::Layout);
	}
}

void SWindow::HideWindow()
{
	if (bIsVisible)
	{
		bIsVisible = false;
		Invalidate(EInvalidateWidgetReason::Layout);
	}
}

bool SWindow::IsActive() const
{
	return FSlateApplication::IsInitialized() && FSlateApplication::Get().GetActiveTopLevelWindow().Get() == this;
}

void SWindow::BringToFront(bool bForce)
{
	if (FSlateApplication::IsInitialized())
	{
		FSlateApplication::Get().ArrangeWindowToFront(SharedThis(this));
	}
}

void SWindow::FlashWindow()
{
	++FlashCount;
	FStandInDesktop::NotifyWindowFlashed(*this);
}

void SWindow::RequestDestroyWindow()
{
	if (RequestDestroyWindowOverride.IsBound())
	{
		RequestDestroyWindowOverride.Execute(SharedThis(this));
	}
	else if (FSlateApplication::IsInitialized())
	{
		FSlateApplication::Get().RequestDestroyWindow(SharedThis(this));
	}
}

void SWindow::DestroyWindowImmediately()
{
	if (FSlateApplication::IsInitialized())
	{
		FSlateApplication::Get().DestroyWindowImmediately(SharedThis(this));
	}
}

void SWindow::NotifyClosed()
{
	OnWindowClosed.ExecuteIfBound(SharedThis(this));
}

uint8 SWindow::UpdateLayout(uint64 FrameNumber)
{
	uint8 Changes = RefreshTree(FrameNumber, nullptr);
	if (bGeometryChanged)
	{
		Changes |= ESlateChange::Layout | ESlateChange::Paint;
		bGeometryChanged = false;
	}
	// Only layout changes start a new epoch and remeasure. Paint-only changes just mark the window
	// for painting.
	if (Changes & ESlateChange::Layout)
	{
		BeginLayoutEpoch();
		Measure(Size.X);
		Layout(FGeometry(ScreenPosition, Size));
	}
	if (Changes != ESlateChange::None)
	{
		bNeedsPaint = true;
	}
	return Changes;
}

void SWindow::ForceFullFrame(uint64 FrameNumber)
{
	// Ignores the pending flags: the tree is refreshed, measured, laid out and painted in full
	// regardless.
	RefreshTree(FrameNumber, nullptr);
	bGeometryChanged = false;
	BeginLayoutEpoch();
	Measure(Size.X);
	Layout(FGeometry(ScreenPosition, Size));
	PaintWindow(true);
}

bool SWindow::PaintWindow(bool bForce)
{
	if (!bNeedsPaint && !bForce)
	{
		return false;
	}
	bNeedsPaint = false;
	FarlumeRender::FSurface& Image = Surface->Surface;
	// A window larger than the largest image (a toast holding a very long text) keeps its
	// top-left part, which is what its captures show.
	const int Width = static_cast<int>(std::ceil(Size.X - 1e-6));
	const int Height = static_cast<int>(std::ceil(Size.Y - 1e-6));
	const int MaxSide = FarlumeRender::FSurface::MaxSide;
	const bool bNewImage = Image.Resize(std::min(Width, MaxSide), std::min(Height, MaxSide));
	const bool bImageRefused = Image.IsEmpty() && Width > 0 && Height > 0;
	// Warns only when the image is refused or clipped, and only for a size that has not been
	// reported already.
	if ((bImageRefused || Width > MaxSide || Height > MaxSide) && (Width != Surface->ReportedWidth || Height != Surface->ReportedHeight))
	{
		Surface->ReportedWidth = Width;
		Surface->ReportedHeight = Height;
		if (bImageRefused)
		{
			UE_LOG(LogSlate, Warning, TEXT("the window \"%s\" (%d x %d pixels) has no image: it is neither drawn nor captured"), *GetTitle().ToString(), Width, Height);
		}
		else
		{
			UE_LOG(LogSlate, Warning, TEXT("the window \"%s\" is %d x %d pixels; its image and captures keep its top-left %d x %d"), *GetTitle().ToString(), Width, Height,
				Image.Width(), Image.Height());
		}
	}
	if (Image.IsEmpty())
	{
		// With no image, the next successful paint must replay the whole list.
		Surface->bShowsList = false;
		return false;
	}
	// The widgets draw into a list first; the image is only drawn where the list differs from
	// the one it shows.
	const FarlumeRender::FPaintList& Shown = Surface->Lists[Surface->ShownList];
	FarlumeRender::FPaintList& List = Surface->Lists[1 - Surface->ShownList];
	List.Reset(Image.Width(), Image.Height());
	{
		FarlumeRender::FCanvas Recorder(List);
		FSlatePaintContext Context(Recorder, ScreenPosition, GetRectInScreen());
		Paint(Context, true);
	}
	FarlumeRender::FCanvas Canvas(Image);
	// After a forced paint, a resized image or a lost shown list, the image holds nothing worth
	// keeping, so the whole list is replayed.
	if (bForce || bNewImage || !Surface->bShowsList)
	{
		List.Replay(Canvas);
	}
	else
	{
		const std::vector<FarlumeRender::FPixelRect> Damage = List.DamageSince(Shown);
		for (const FarlumeRender::FPixelRect& Area : Damage)
		{
			// A damage area that covers the whole image is replayed without a clip rectangle.
			if (Area.Left <= 0 && Area.Top <= 0 && Area.Right >= Image.Width() && Area.Bottom >= Image.Height())
			{
				List.Replay(Canvas);
			}
			else
			{
				List.Replay(Canvas, Area);
			}
		}
	}
	// The list just drawn becomes the shown list. The old shown list is reset and reused by the
	// next paint.
	Surface->ShownList = 1 - Surface->ShownList;
	Surface->bShowsList = true;
	return true;
}

void SWindow::PaintContent(FSlatePaintContext& Context, const FGeometry& Geometry, bool bEnabled) const
{
	// The whole canvas is cleared before the title bar and the content draw over it.
	Context.Canvas.Clear(Context.ToSurfaceColor(FLinearColor(0.006f, 0.006f, 0.006f, 1.0f)));
	if (TitleBarSize > 0.0f && IsRegularWindow() && !IsAutosized())
	{
		const FVector2D Haut = ScreenPosition + FVector2D(LayoutBorder.Left, LayoutBorder.Top);
		Context.FillRect(FSlateRect(Haut.X, Haut.Y, ScreenPosition.X + Size.X - LayoutBorder.Right, Haut.Y + TitleBarSize), FLinearColor(0.016f, 0.016f, 0.016f, 1.0f));
	}
	SCompoundWidget::PaintContent(Context, Geometry, bEnabled);
}

bool SWindow::ReadPixels(const FSlateRect& ScreenArea, TArray<FColor>& OutColors, FIntPoint& OutSize)
{
	OutColors.Reset();
	OutSize = FIntPoint(0, 0);
	const FarlumeRender::FSurface& Image = Surface->Surface;
	if (Image.IsEmpty())
	{
		return false;
	}
	// Screen coordinates become image pixels relative to the window and are clamped to the image.
	// The epsilon stops edges that lie exactly on whole pixels from growing by one. For example, a
	// window at 100 and an area from 110.0 to 150.0 copy columns 10 to 49.
	const int X = std::max(0, static_cast<int>(std::floor(ScreenArea.Left - ScreenPosition.X + 1e-6)));
	const int Y = std::max(0, static_cast<int>(std::floor(ScreenArea.Top - ScreenPosition.Y + 1e-6)));
	const int Right = std::min(Image.Width(), static_cast<int>(std::ceil(ScreenArea.Right - ScreenPosition.X - 1e-6)));
	const int Bottom = std::min(Image.Height(), static_cast<int>(std::ceil(ScreenArea.Bottom - ScreenPosition.Y - 1e-6)));
	std::vector<uint8_t> Bytes;
	Image.CopyPixels(X, Y, Right - X, Bottom - Y, Bytes);
	const int Width = std::max(0, Right - X);
	const int Height = std::max(0, Bottom - Y);
	// An area outside the image gives a zero or negative size, so the call returns false with
	// empty output.
	if (Bytes.empty() || Width <= 0 || Height <= 0)
	{
		return false;
	}
	OutColors.SetNum(Width * Height);
	static_assert(sizeof(FColor) == 4, "FColor is four bytes in BGRA order");
	std::memcpy(OutColors.GetData(), Bytes.data(), Bytes.size());
	OutSize = FIntPoint(Width, Height);
	return true;
}

void SWindow::DescribeForDump(FWidgetDumpNode& Node) const
{
	Node.bHasText = true;
	// The dump reports the window's title as its text.
	Node.Text = GetTitle().ToString();
}
