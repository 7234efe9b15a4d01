#include "Render/TextLayout.h"
#include "SlateTestFixture.h"
#include "Styling/CoreStyle.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/Layout/SWrapBox.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/Text/STextBlock.h"

// Children go left to right and a child that would pass the width starts the next line; a
// child that fills the rest of its line gets that rest, and one too wide for it moves down
// whole, where it has the whole line.
TEST_F(FSlateTest, WrapBoxStartsANewLineForAChildThatWouldPassItsWidth)
{
	// clang-format off
	const FString Line = TEXT("Balance: US$47.12 · reserved: US$0.00");
	struct FCase
	{
		const char* Name;
		double Width;
		// Top of the third box and of the text's line.
		double ThirdTop;
		double TextTop;
	};
	const FCase Cases[] = {
		{"everything on one line", 1200, 50, 50},
		{"the text moves under the boxes", 420, 50, 80},
		{"the third box and the text each on a line of their own", 300, 80, 110},
	};
	TSharedPtr<SBox> First, Second, Third;
	TSharedPtr<STextBlock> Text;
	TSharedRef<SWindow> Window = Show(SNew(SWrapBox).UseAllottedSize(true)
		+ SWrapBox::Slot()[SAssignNew(First, SBox).WidthOverride(120).HeightOverride(30)]
		+ SWrapBox::Slot()[SAssignNew(Second, SBox).WidthOverride(120).HeightOverride(30)]
		+ SWrapBox::Slot()[SAssignNew(Third, SBox).WidthOverride(120).HeightOverride(30)]
		+ SWrapBox::Slot().FillEmptySpace(true).HAlign(HAlign_Right).Padding(0, 0, 10, 0)
		[
			SAssignNew(Text, STextBlock).Text(FText::FromString(Line)).AutoWrapText(true).Font(FCoreStyle::GetDefaultFontStyle("Regular", 10))
		]);
	for (const FCase& Case : Cases)
	{
		Window->Resize(FVector2D(Case.Width, 300));
		FSlateApplication::Get().Tick();

		EXPECT_EQ(Rect(First).Left, 100) << Case.Name;
		EXPECT_EQ(Rect(Second).Left, 220) << Case.Name;
		EXPECT_EQ(Rect(Third).Top, Case.ThirdTop) << Case.Name;
		EXPECT_EQ(Rect(Third).Left, Case.ThirdTop == 50 ? 340 : 100) << Case.Name;
		// The text keeps one line, at the right end of the room left on its line.
		EXPECT_GE(Rect(Text).Top, Case.TextTop) << Case.Name;
		EXPECT_LT(Rect(Text).Top, Case.TextTop + 30) << Case.Name;
		EXPECT_NEAR(Rect(Text).Right, 100 + Case.Width - 10, 1e-6) << Case.Name;
		EXPECT_EQ(Text->GetTextLayout().GetLineCount(), 1) << Case.Name;
	}
	// clang-format on
}

TEST_F(FSlateTest, WrapBoxWrapsATextWiderThanAWholeLineAtItsWidthAndGrowsDown)
{
	// clang-format off
	const FString Long = TEXT("The service could not reach the render farm and will try again in a minute or two, then again.");
	TSharedPtr<SWrapBox> Wrap;
	TSharedPtr<STextBlock> Text;
	TSharedPtr<SBox> Below;
	Show(SNew(SVerticalBox)
		+ SVerticalBox::Slot().AutoHeight()
		[
			SAssignNew(Wrap, SWrapBox).UseAllottedSize(true)
			+ SWrapBox::Slot()[SNew(SBox).WidthOverride(150).HeightOverride(30)]
			+ SWrapBox::Slot().FillEmptySpace(true)[SAssignNew(Text, STextBlock).Text(FText::FromString(Long)).AutoWrapText(true)]
		]
		+ SVerticalBox::Slot().AutoHeight()[SAssignNew(Below, SBox).HeightOverride(10)],
		FVector2D(300, 400));

	EXPECT_EQ(Rect(Text).Top, 80);
	EXPECT_LE(Rect(Text).Right, 400);
	EXPECT_GT(Text->GetTextLayout().GetLineCount(), 2);
	// The box is as tall as its lines: what follows it comes after the wrapped text.
	EXPECT_NEAR(Rect(Below).Top, Rect(Text).Bottom, 1e-6);
	// clang-format on
}

TEST_F(FSlateTest, WrapBoxKeepsItsPreferredWidthGapsAndForcedLines)
{
	TSharedPtr<SBox> A, B, C, D;
	Show(SNew(SWrapBox).PreferredSize(250.0f).InnerSlotPadding(FVector2D(10, 4))
			+ SWrapBox::Slot()[SAssignNew(A, SBox).WidthOverride(100).HeightOverride(20)]
			+ SWrapBox::Slot()[SAssignNew(B, SBox).WidthOverride(100).HeightOverride(20)]
			+ SWrapBox::Slot()[SAssignNew(C, SBox).WidthOverride(100).HeightOverride(20)]
			+ SWrapBox::Slot().ForceNewLine(true)[SAssignNew(D, SBox).WidthOverride(10).HeightOverride(20)],
		FVector2D(600, 300));

	// 100 + 10 + 100 fits in 250; a third would not, though the window is wider.
	EXPECT_EQ(Rect(B), FSlateRect(210, 50, 310, 70));
	EXPECT_EQ(Rect(C), FSlateRect(100, 74, 200, 94));
	EXPECT_EQ(Rect(D), FSlateRect(100, 98, 110, 118));
}

// Each line of a box aligned to the right, the centre or both edges takes its place across the
// box's width, line by line; aligned to the left it stays where the lines fall.
TEST_F(FSlateTest, WrapBoxPlacesEachLineAcrossItsWidthByItsAlignment)
{
	struct FCase
	{
		const char* Name;
		EHorizontalAlignment Align;
		// Left and right of A and B (first line) and of C (second line), in the window.
		FSlateRect A, B, C;
	};
	// clang-format off
	// Boxes of 100, 60 and 150 in a 300-wide window: A and B (100 + 10 + 60) share a line, C has its own.
	const FCase Cases[] = {
		{"left", HAlign_Left, FSlateRect(100, 50, 200, 70), FSlateRect(210, 50, 270, 70), FSlateRect(100, 74, 250, 94)},
		{"right", HAlign_Right, FSlateRect(230, 50, 330, 70), FSlateRect(340, 50, 400, 70), FSlateRect(250, 74, 400, 94)},
		{"centre", HAlign_Center, FSlateRect(165, 50, 265, 70), FSlateRect(275, 50, 335, 70), FSlateRect(175, 74, 325, 94)},
		{"fill", HAlign_Fill, FSlateRect(100, 50, 276.470588, 70), FSlateRect(286.470588, 50, 392.352941, 70), FSlateRect(100, 74, 400, 94)},
	};
	// clang-format on
	for (const FCase& Case : Cases)
	{
		TSharedPtr<SBox> A, B, C;
		// clang-format off
		Show(SNew(SWrapBox).UseAllottedSize(true).HAlign(Case.Align).InnerSlotPadding(FVector2D(10, 4))
				+ SWrapBox::Slot()[SAssignNew(A, SBox).WidthOverride(100).HeightOverride(20)]
				+ SWrapBox::Slot()[SAssignNew(B, SBox).WidthOverride(60).HeightOverride(20)]
				+ SWrapBox::Slot()[SAssignNew(C, SBox).WidthOverride(150).HeightOverride(20)],
			FVector2D(300, 300));
		// clang-format on
		EXPECT_NEAR(Rect(A).Left, Case.A.Left, 1e-3) << Case.Name;
		EXPECT_NEAR(Rect(A).Right, Case.A.Right, 1e-3) << Case.Name;
		EXPECT_NEAR(Rect(B).Left, Case.B.Left, 1e-3) << Case.Name;
		EXPECT_NEAR(Rect(B).Right, Case.B.Right, 1e-3) << Case.Name;
		EXPECT_EQ(Rect(C).Top, Case.C.Top) << Case.Name;
		EXPECT_NEAR(Rect(C).Left, Case.C.Left, 1e-3) << Case.Name;
		EXPECT_NEAR(Rect(C).Right, Case.C.Right, 1e-3) << Case.Name;
	}
}

// A slot added after construction goes at the end, set up in place, and is laid out as a
// declared one is; added to a box on screen, it is there at the next frame.
TEST_F(FSlateTest, WrapBoxAddsASlotAtItsEndSetUpInPlace)
{
	TSharedPtr<SBox> A, B, C;
	// clang-format off
	const TSharedRef<SWrapBox> Wrap = SNew(SWrapBox).PreferredSize(250.0f).InnerSlotPadding(FVector2D(10, 4))
		+ SWrapBox::Slot()[SAssignNew(A, SBox).WidthOverride(100).HeightOverride(20)];
	Wrap->AddSlot().Padding(FMargin(5, 0, 0, 0))[SAssignNew(B, SBox).WidthOverride(100).HeightOverride(20)];
	// clang-format on
	Show(Wrap, FVector2D(600, 300));
	EXPECT_EQ(Wrap->GetChildren()->Num(), 2);
	EXPECT_EQ(Rect(B), FSlateRect(215, 50, 315, 70));

	Wrap->AddSlot().ForceNewLine(true)[SAssignNew(C, SBox).WidthOverride(10).HeightOverride(20)];
	EXPECT_EQ(Wrap->GetChildren()->Num(), 3);
	FSlateApplication::Get().Tick();
	EXPECT_EQ(Rect(C), FSlateRect(100, 74, 110, 94));
}
