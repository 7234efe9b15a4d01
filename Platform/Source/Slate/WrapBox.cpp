#include "SlateInternal.h"
#include "Widgets/Layout/SWrapBox.h"
#include <algorithm>
#include <cmath>

using namespace SlateLayout;

void SWrapBox::Construct(const FArguments& InArgs)
{
	Children.AddSlots(this, InArgs._Slots);
	PreferredSize = InArgs._PreferredSize;
	CachedPreferredSize = PreferredSize.Get(100.0f);
	InnerSlotPadding = InArgs._InnerSlotPadding;
	bUseAllottedSize = InArgs._UseAllottedSize;
}

void SWrapBox::RefreshAttributes(uint8& Changes)
{
	const float Now = PreferredSize.Get(100.0f);
	if (Now != CachedPreferredSize)
	{
		CachedPreferredSize = Now;
		Changes |= ESlateChange::Layout | ESlateChange::Paint;
	}
}

double SWrapBox::WrapWidthFor(double AvailableWidth) const
{
	return bUseAllottedSize ? AvailableWidth : static_cast<double>(CachedPreferredSize);
}

FVector2D SWrapBox::PlaceChildren(double WrapWidth, TArray<FPlacement>* OutPlacements) const
{
	double LineTop = 0;
	double LineHeight = 0;
	double X = 0;
	double Widest = 0;
	bool bLineEmpty = true;
	int32 LineStart = OutPlacements ? OutPlacements->Num() : 0;
	bool bAnyLine = false;

	auto EndLine = [&]() {
		if (OutPlacements)
		{
			for (int32 Index = LineStart; Index < OutPlacements->Num(); ++Index)
			{
				(*OutPlacements)[Index].Height = LineHeight;
			}
			LineStart = OutPlacements->Num();
		}
		Widest = std::max(Widest, X);
		LineTop += LineHeight + InnerSlotPadding.Y;
		LineHeight = 0;
		X = 0;
		bLineEmpty = true;
	};

	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		const FSlot& Slot = Children[Index];
		if (Slot.GetWidget()->GetCachedVisibility() == EVisibility::Collapsed)
		{
			continue;
		}
		const FMargin Padding = Slot.GetPadding();
		FVector2D Desired = Slot.GetWidget()->Measure(InnerWidth(WrapWidth, Padding)) + Padding.GetDesiredSize();
		const double Gap = bLineEmpty ? 0.0 : InnerSlotPadding.X;
		if (!bLineEmpty && (Slot.GetForceNewLine() || X + Gap + Desired.X > WrapWidth))
		{
			EndLine();
		}
		const double Left = bLineEmpty ? 0.0 : X + InnerSlotPadding.X;
		double Width = Desired.X;
		if (Slot.GetFillEmptySpace() && !std::isinf(WrapWidth) && WrapWidth - Left > Width)
		{
			// The room left on the line is what it gets: measured again there (wrapped text).
			Width = WrapWidth - Left;
			Desired.Y = Slot.GetWidget()->Measure(InnerWidth(Width, Padding)).Y + Padding.GetTotalSpaceAlongY();
		}
		if (OutPlacements)
		{
			FPlacement Placement;
			Placement.SlotIndex = Index;
			Placement.X = Left;
			Placement.Y = LineTop;
			Placement.Width = Width;
			OutPlacements->Add(Placement);
		}
		X = Left + Width;
		LineHeight = std::max(LineHeight, Desired.Y);
		bLineEmpty = false;
		bAnyLine = true;
		if (Slot.GetFillEmptySpace())
		{
			EndLine();
		}
	}
	if (!bLineEmpty)
	{
		EndLine();
	}
	const double Height = bAnyLine ? LineTop - InnerSlotPadding.Y : 0.0;
	return FVector2D(Widest, Height);
}

FVector2D SWrapBox::MeasureContent(double AvailableWidth)
{
	return PlaceChildren(WrapWidthFor(AvailableWidth), nullptr);
}

void SWrapBox::ArrangeContent(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	TArray<FPlacement> Placements;
	PlaceChildren(WrapWidthFor(AllottedGeometry.GetLocalSize().X), &Placements);
	for (const FPlacement& Placement : Placements)
	{
		const FSlot& Slot = Children[Placement.SlotIndex];
		const FGeometry SlotArea = AllottedGeometry.MakeChild(FVector2D(Placement.X, Placement.Y), FVector2D(Placement.Width, Placement.Height));
		ArrangedChildren.AddWidget(ArrangeChild(SlotArea, Slot.GetWidget(), Slot.GetPadding(), Slot.HAlignment, Slot.VAlignment));
	}
}
