/*
 * Checks where Slate's layout places widgets by reading their cached geometry after Show. Show
 * lays the content out in a window at (100, 50), 400x300 unless another size is given, so every
 * expected rectangle is in screen units offset by that corner. Each expected value is worked out
 * from slot padding, fill factors, size overrides, grid cells and visibility. Later steps change
 * content or slots and Tick again before reading.
 */
#include "SlateTestFixture.h"
#include "Styling/AppStyle.h"
#include "Styling/CoreStyle.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/Layout/SScrollBox.h"
#include "Widgets/Layout/SUniformGridPanel.h"
#include "Widgets/Layout/SWidgetSwitcher.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/Text/STextBlock.h"

namespace
{
	TSharedRef<SWidget> Fixed(double Width, double Height)
	{
		return SNew(SBox).WidthOverride(Width).HeightOverride(Height);
	}
}

TEST_F(FSlateTest, VerticalBoxStacksAutoSlotsAndGivesTheRestToFillSlots)
{
	TSharedPtr<SBox> Top, Filled, Bottom;
	Show(SNew(SVerticalBox)
		+ SVerticalBox::Slot().AutoHeight().Padding(FMargin(10, 5, 10, 5))[SAssignNew(Top, SBox).HeightOverride(40)]
		+ SVerticalBox::Slot().FillHeight(1.0f)[SAssignNew(Filled, SBox)]
		+ SVerticalBox::Slot().AutoHeight()[SAssignNew(Bottom, SBox).HeightOverride(20)]);

	// Top's slot adds 10 on each side and 5 above and below: x 110..490, y 55..95, so this slot
	// takes 50 units.
	EXPECT_EQ(Rect(Top), FSlateRect(110, 55, 490, 95));
	// The fill slot gets what the auto slots leave: 300 - 50 - 20 = 230, from y 100 to 330.
	EXPECT_EQ(Rect(Filled), FSlateRect(100, 100, 500, 330));
	EXPECT_EQ(Rect(Bottom), FSlateRect(100, 330, 500, 350));
}

TEST_F(FSlateTest, HorizontalBoxSharesRemainingWidthByFillFactor)
{
	TSharedPtr<SBox> Label, Wide, Narrow;
	Show(SNew(SHorizontalBox)
		+ SHorizontalBox::Slot().AutoWidth().VAlign(VAlign_Center).Padding(0, 0, 18, 0)[SAssignNew(Label, SBox).WidthOverride(82).HeightOverride(10)]
		+ SHorizontalBox::Slot().FillWidth(0.75f)[SAssignNew(Wide, SBox)]
		+ SHorizontalBox::Slot().FillWidth(0.25f).Padding(FMargin(0, 10))[SAssignNew(Narrow, SBox)]);

	// 400 - (82 + 18) = 300 shared 3:1; the label is centred vertically in 300.
	EXPECT_EQ(Rect(Label), FSlateRect(100, 195, 182, 205));
	// Wide takes 3/4 of the 300 left, 225 units, from x 200 to 425. Narrow takes the other 75, up
	// to 500.
	EXPECT_EQ(Rect(Wide), FSlateRect(200, 50, 425, 350));
	// Narrow's FMargin(0, 10) pads 10 above and below, giving y 60..340.
	EXPECT_EQ(Rect(Narrow), FSlateRect(425, 60, 500, 340));
}

TEST_F(FSlateTest, BoxOverridesLimitsAndAlignment)
{
	TSharedPtr<SBox> Inner;
	// Asks for 500 wide inside a box capped at 120 and left-aligned, so it gets x 100..220. It
	// sits in the second row, starting at y 74, with its minimum height 7, so y 74..81.
	TSharedPtr<SBox> Limited;
	Show(SNew(SVerticalBox)
		+ SVerticalBox::Slot().AutoHeight()[SNew(SBox).HAlign(HAlign_Center).Padding(FMargin(0, 6))[SAssignNew(Inner, SBox).WidthOverride(26).HeightOverride(12)]]
		+ SVerticalBox::Slot().AutoHeight()[SNew(SBox).MaxDesiredWidth(120).HAlign(HAlign_Left)[SAssignNew(Limited, SBox).MinDesiredWidth(500).MinDesiredHeight(7)]]);

	// The first row is 12 + 2 * 6 = 24 high (y 50..74). The 26-wide box is centred on x 300,
	// giving 287..313, and sits at y 56..68.
	EXPECT_EQ(Rect(Inner), FSlateRect(287, 56, 313, 68));
	// The content may not be wider than the box's maximum width.
	EXPECT_EQ(Rect(Limited), FSlateRect(100, 74, 220, 81));
}

TEST_F(FSlateTest, CollapsedWidgetsAndNullWidgetTakeNoRoom)
{
	// The expected top of 62 is the window top 50 plus the first slot's bottom padding of 12; the
	// second slot adds nothing.
	TSharedPtr<SBox> After;
	Show(SNew(SVerticalBox)
		+ SVerticalBox::Slot().AutoHeight().Padding(0, 0, 0, 12)[SNullWidget::NullWidget]
		+ SVerticalBox::Slot().AutoHeight().Padding(5)[SNew(SBox).HeightOverride(30).Visibility(EVisibility::Collapsed)]
		+ SVerticalBox::Slot().AutoHeight()[SAssignNew(After, SBox).HeightOverride(30)]);

	// The null widget keeps its slot's padding; a collapsed slot loses its padding too.
	EXPECT_EQ(Rect(After).Top, 62);
}

TEST_F(FSlateTest, LongTextWrapsToItsContainerInsteadOfWideningIt)
{
	// clang-format off
	const FString Long = TEXT("A long sentence that keeps going well past the width of the narrow column it was placed in, so it must wrap.");
	TSharedPtr<STextBlock> Wrapped, Unwrapped;
	TSharedPtr<SBox> Column;
	Show(SNew(SHorizontalBox)
		+ SHorizontalBox::Slot().FillWidth(0.42f)[SAssignNew(Column, SBox)[SNew(SVerticalBox)
			+ SVerticalBox::Slot().AutoHeight()[SAssignNew(Wrapped, STextBlock).Text(FText::FromString(Long)).AutoWrapText(true).Font(FCoreStyle::GetDefaultFontStyle("Regular", 10))]
			+ SVerticalBox::Slot().AutoHeight()[SAssignNew(Unwrapped, STextBlock).Text(FText::FromString(TEXT("short"))).Font(FCoreStyle::GetDefaultFontStyle("Regular", 10))]]]
		+ SHorizontalBox::Slot().FillWidth(0.58f)[SNullWidget::NullWidget],
		FVector2D(600, 400));

	EXPECT_NEAR(Column->GetCachedGeometry().GetLocalSize().X, 252.0, 1e-3);
	const FVector2D Size = Wrapped->GetCachedGeometry().GetLocalSize();
	EXPECT_LE(Size.X, 252.0);
	// More than two and a half single-line heights means the long text wrapped to at least three
	// lines inside the 252-unit column (0.42 * 600).
	EXPECT_GT(Size.Y, 2.5 * Unwrapped->GetCachedGeometry().GetLocalSize().Y);

	// Wrapping at a fixed width works whatever the room.
	Wrapped->SetAutoWrapText(false);
	Wrapped->SetWrapTextAt(100.0f);
	FSlateApplication::Get().Tick();
	EXPECT_LE(Wrapped->GetDesiredSize().X, 100.0);
	// clang-format on
}

TEST_F(FSlateTest, UniformGridGivesEveryCellTheSameWidth)
{
	TSharedPtr<SBox> First, Third;
	Show(SNew(SUniformGridPanel).SlotPadding(FMargin(0, 0, 10, 0))
			+ SUniformGridPanel::Slot(0, 0)[SAssignNew(First, SBox).HeightOverride(20)]
			+ SUniformGridPanel::Slot(1, 0)[Fixed(50, 30)]
			+ SUniformGridPanel::Slot(2, 0)[SAssignNew(Third, SBox)],
		FVector2D(300, 100));

	// Three cells share the 300-unit width equally, 100 each. Each slot's right padding of 10
	// leaves 90, and every cell fills the 100-unit height whatever its own desired size.
	EXPECT_EQ(Rect(First), FSlateRect(100, 50, 190, 150));
	EXPECT_EQ(Rect(Third), FSlateRect(300, 50, 390, 150));
}

TEST_F(FSlateTest, SwitcherLaysOutOnlyItsActivePage)
{
	TSharedPtr<SWidgetSwitcher> Switcher;
	TSharedPtr<SBox> PageA, PageB;
	Show(SAssignNew(Switcher, SWidgetSwitcher)
		+ SWidgetSwitcher::Slot()[SAssignNew(PageA, SBox).Padding(18)]
		+ SWidgetSwitcher::Slot()[SAssignNew(PageB, SBox).Padding(18)]);

	EXPECT_EQ(Switcher->GetActiveWidgetIndex(), 0);
	EXPECT_EQ(Rect(PageA), FSlateRect(100, 50, 500, 350));
	Switcher->SetActiveWidgetIndex(1);
	FSlateApplication::Get().Tick();
	EXPECT_EQ(Rect(PageB), FSlateRect(100, 50, 500, 350));
	EXPECT_TRUE(PageB->WasDisplayedInFrame(FSlateApplication::Get().GetFrameNumber()));
	EXPECT_FALSE(PageA->WasDisplayedInFrame(FSlateApplication::Get().GetFrameNumber()));

	// A hidden page rebuilt: its old widgets go at once.
	TSharedRef<SBox> Old = SNew(SBox);
	TWeakPtr<SBox> WeakOld = Old;
	Switcher->SetActiveWidgetIndex(0);
	PageA->SetContent(Old);
	FSlateApplication::Get().Tick();
	Switcher->SetActiveWidgetIndex(1);
	FSlateApplication::Get().Tick();
	// PageA is hidden when its content is replaced. Once Old's local handle is also reassigned,
	// the weak pointer must have expired.
	PageA->SetContent(SNew(SBox));
	Old = SNew(SBox);
	EXPECT_FALSE(WeakOld.IsValid());
}

// Slots live side by side and move when the panel grows: each keeps its settings, its widget
// and its panel, through growth, an insertion at the front and a removal in the middle.
TEST_F(FSlateTest, PanelSlotsKeepTheirSettingsAndPanelWhenTheyMove)
{
	TSharedRef<SVerticalBox> List = SNew(SVerticalBox);
	TArray<TSharedRef<SBox>> Rows;
	for (int32 Index = 0; Index < 40; ++Index)
	{
		Rows.Add(SNew(SBox).HeightOverride(5));
		List->AddSlot().AutoHeight().Padding(0, 1, 0, 1)[Rows.Last()];
	}
	const TSharedRef<SBox> First = SNew(SBox).HeightOverride(10);
	// Inserted at the front with no padding and 10 high. Rows are 5 high plus 1 above and 1 below,
	// 7 per slot, so Rows[0] starts at 50 + 10 + 1 = 61.
	List->InsertSlot(0).AutoHeight()[First];
	// Removing the slot of Rows[20] brings 41 slots back to 40, and Rows[21] now sits 20 rows, or
	// 20 * 7 units, below Rows[0].
	List->RemoveSlot(Rows[20]);
	Show(SNew(SScrollBox) + SScrollBox::Slot()[List]);

	EXPECT_EQ(List->NumSlots(), 40);
	EXPECT_EQ(Rect(First).Top, 50);
	EXPECT_EQ(Rect(Rows[0]).Top, 61);
	EXPECT_EQ(Rect(Rows[21]).Top, 61 + 20 * 7);

	// The moved slot still tells its panel that its content changed.
	const TSharedRef<SBox> Taller = SNew(SBox).HeightOverride(30);
	// Slot 1 is the slot that held Rows[0]. A 30-high box there pushes Rows[1] to 61 + 1 + 30 + 1
	// = 93, that is 61 + 32.
	List->GetSlot(1)[Taller];
	FSlateApplication::Get().Tick();
	EXPECT_EQ(Rect(Taller).Top, 61);
	EXPECT_EQ(Rect(Rows[1]).Top, 61 + 32);
}

TEST_F(FSlateTest, PanelsAddAndClearSlotsAfterConstruction)
{
	TSharedRef<SVerticalBox> List = SNew(SVerticalBox);
	TSharedPtr<SBox> Second;
	for (int32 Index = 0; Index < 3; ++Index)
	{
		// Each slot is 10 high with 3 above and 3 below, 16 in all, so Second in slot 1 starts at
		// 50 + 16 + 3 = 69.
		List->AddSlot().AutoHeight().Padding(0, 3, 0, 3)[Index == 1 ? SAssignNew(Second, SBox).HeightOverride(10) : Fixed(10, 10)];
	}
	TSharedRef<SBox> Holder = SNew(SBox)[List];
	Show(Holder);
	EXPECT_EQ(List->NumSlots(), 3);
	EXPECT_EQ(Rect(Second).Top, 69);

	Holder->SetContent(SNew(SBorder).BorderImage(FAppStyle::GetBrush("WhiteBrush")).Padding(0));
	List->ClearChildren();
	FSlateApplication::Get().Tick();
	EXPECT_EQ(List->NumSlots(), 0);
	EXPECT_EQ(Holder->GetContent()->GetTypeAsString(), TEXT("SBorder"));
}
