/*
 * Checks repainting in two ways. A Slate window whose frames redraw only what changed must end
 * each frame with the same pixels as a forced full paint. A paint list must report as damage only
 * the area its recorded drawing calls changed. PixelsOf screenshots a window and CountDifferences
 * compares two screenshots pixel by pixel. In the window test the widgets read plain local
 * variables through lambdas, so each listed change edits a variable and the next Tick picks it up.
 */
#include "Render/Canvas.h"
#include "Render/TextLayout.h"
#include "SlateTestFixture.h"
#include "Styling/AppStyle.h"
#include "Styling/CoreStyle.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Input/SCheckBox.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/Layout/SScrollBox.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/Text/STextBlock.h"

#include <functional>

namespace
{
	TArray<FColor> PixelsOf(const TSharedRef<SWindow>& Window)
	{
		TArray<FColor> Pixels;
		FIntVector Size;
		EXPECT_TRUE(FSlateApplication::Get().TakeScreenshot(Window, Pixels, Size));
		return Pixels;
	}

	int32 CountDifferences(const TArray<FColor>& A, const TArray<FColor>& B)
	{
		if (A.Num() != B.Num())
		{
			// Screenshots of different sizes count as wholly different, one difference per pixel
			// of the larger one.
			return FMath::Max(A.Num(), B.Num());
		}
		int32 Count = 0;
		for (int32 Index = 0; Index < A.Num(); ++Index)
		{
			Count += A[Index] == B[Index] ? 0 : 1;
		}
		return Count;
	}
}

// A frame draws the window again only where its drawing differs from the last one; after each
// kind of change, the pixels must be those of a paint of the whole window.
TEST_F(FSlateTest, PartialRepaintGivesThePixelsOfAFullPaint)
{
	// clang-format off
	FString Countdown = TEXT("Ends in 59:59");
	FLinearColor Accent(0.2f, 0.5f, 0.9f, 1.0f);
	ECheckBoxState Checked = ECheckBoxState::Unchecked;
	bool bNoteShown = false;
	bool bEnabled = true;
	TSharedPtr<SScrollBox> Scroll;
	TSharedRef<SScrollBox> Rows = SAssignNew(Scroll, SScrollBox);
	for (int32 Row = 0; Row < 40; ++Row)
	{
		Rows->AddSlot().Padding(4.0f, 2.0f)
			[
				SNew(SBorder)
				.BorderImage(FAppStyle::Get().GetBrush("NotificationList.ItemBackground"))
				[
					SNew(STextBlock)
					.Text(FText::FromString(FString::Printf(TEXT("Row %d · Seq_%03d, 240 frames — é à ü"), Row, Row)))
					.ColorAndOpacity(FLinearColor(0.5f + 0.01f * Row, 0.6f, 0.7f, 1.0f))
				]
			];
	}
	TSharedRef<SWindow> Window = Show(
		SNew(SVerticalBox)
		+ SVerticalBox::Slot().AutoHeight()
		[
			SNew(STextBlock).Font(FCoreStyle::GetDefaultFontStyle("Bold", 14)).Text_Lambda([&] { return FText::FromString(Countdown); })
		]
		+ SVerticalBox::Slot().AutoHeight().Padding(6.5f, 3.25f)
		[
			SNew(SBorder)
			.BorderImage(FAppStyle::Get().GetBrush("WhiteBrush"))
			.BorderBackgroundColor_Lambda([&] { return FSlateColor(Accent); })
			.IsEnabled_Lambda([&] { return bEnabled; })
			[
				SNew(STextBlock).Text(FText::FromString(TEXT("Status: rendering")))
			]
		]
		+ SVerticalBox::Slot().AutoHeight()
		[
			SNew(SCheckBox).IsChecked_Lambda([&] { return Checked; })
			[
				SNew(STextBlock).Text(FText::FromString(TEXT("Keep the frames")))
			]
		]
		+ SVerticalBox::Slot().AutoHeight()
		[
			SNew(STextBlock)
			.Text(FText::FromString(TEXT("A note that pushes the rows down")))
			.Visibility_Lambda([&] { return bNoteShown ? EVisibility::Visible : EVisibility::Collapsed; })
		]
		+ SVerticalBox::Slot().FillHeight(1.0f)
		[
			Rows
		]);

	// One step of the scenario. Name labels failures, Apply edits the captured state, and
	// bChangesPixels says whether the full paint after the step differs from the frame before it.
	struct FChange
	{
		const TCHAR* Name;
		std::function<void()> Apply;
		bool bChangesPixels;
	};
	// Steps accumulate: each runs on the state the earlier ones left. For example, the check is
	// made with the bordered subtree already disabled and the longer countdown showing.
	const FChange Changes[] = {
		{TEXT("nothing"), [] {}, false},
		{TEXT("a text of the same width"), [&] { Countdown = TEXT("Ends in 59:58"); }, true},
		{TEXT("a longer text"), [&] { Countdown = TEXT("Ends in 1 h 59:58 — today"); }, true},
		{TEXT("a colour"), [&] { Accent = FLinearColor(0.9f, 0.3f, 0.1f, 0.6f); }, true},
		{TEXT("a subtree disabled"), [&] { bEnabled = false; }, true},
		{TEXT("a check"), [&] { Checked = ECheckBoxState::Checked; }, true},
		{TEXT("rows moved down"), [&] { bNoteShown = true; }, true},
		{TEXT("scrolled by a fraction"), [&] { Scroll->SetScrollOffset(37.5f); }, true},
		{TEXT("scrolled to the end"), [&] { Scroll->ScrollToEnd(); }, true},
		{TEXT("the same frame again"), [] {}, false},
	};
	for (const FChange& Change : Changes)
	{
		// Taken after the previous step's full frame, so each step's effect on the pixels is
		// judged on its own.
		const TArray<FColor> Before = PixelsOf(Window);
		Change.Apply();
		// This Tick repaints only what changed; ForceFullFrame then repaints the whole window as
		// the reference.
		FSlateApplication::Get().Tick();
		const TArray<FColor> Partial = PixelsOf(Window);
		FSlateApplication::Get().ForceFullFrame();
		const TArray<FColor> Full = PixelsOf(Window);
		EXPECT_EQ(CountDifferences(Partial, Full), 0) << Change.Name;
		EXPECT_EQ(CountDifferences(Before, Full) > 0, Change.bChangesPixels) << Change.Name;
	}
	// clang-format on
}

// The damage of a paint list: nothing when the same calls come again, only the changed text's
// pixels when one text changes, everything when the surface changed size.
TEST(FPaintListTest, DamageCoversOnlyWhatChanged)
{
	using namespace FarlumeRender;
	FTextLayout Title;
	Title.SetText("Ends in 59:59");
	FTextLayout Row;
	Row.SetText("Row 1 · Seq_001");
	// Records the same calls each time; between recordings only the title's text and the surface
	// size vary.
	auto Record = [&](FPaintList& List, int Width, int Height) {
		List.Reset(Width, Height);
		FCanvas Canvas(List);
		Canvas.Clear(FRgba{0.1, 0.1, 0.1, 1});
		Canvas.FillRoundedRect(10, 10, 200, 40, 4, FRgba{0.2, 0.3, 0.4, 1});
		Canvas.DrawText(Title, 20, 20, FRgba{1, 1, 1, 1});
		Canvas.PushClip(0, 100, 300, 100);
		Canvas.DrawText(Row, 20, 120, FRgba{0.8, 0.8, 0.8, 1});
		Canvas.PopClip();
	};
	FPaintList First;
	FPaintList Second;
	Record(First, 400, 300);
	Record(Second, 400, 300);
	EXPECT_TRUE(Second.DamageSince(First).empty());

	// Second is recorded again while First keeps the old title, so the only difference is the
	// title.
	Title.SetText("Ends in 59:58");
	Record(Second, 400, 300);
	const std::vector<FPixelRect> Damage = Second.DamageSince(First);
	ASSERT_EQ(Damage.size(), 1u);
	EXPECT_LE(Damage[0].Left, 20);
	EXPECT_LE(Damage[0].Top, 20 + static_cast<int>(Title.GetSize().Height) / 2);
	EXPECT_GE(Damage[0].Right, 20 + static_cast<int>(Title.GetSize().Width));
	// The damage ends above y 100, where the clip holding the unchanged row begins.
	EXPECT_LT(Damage[0].Bottom, 100);

	// A width of 401 against First's 400 makes the damage one rectangle covering the whole new 401
	// by 300 surface.
	Record(Second, 401, 300);
	const std::vector<FPixelRect> Resized = Second.DamageSince(First);
	ASSERT_EQ(Resized.size(), 1u);
	EXPECT_EQ(Resized[0].Right, 401);
	EXPECT_EQ(Resized[0].Bottom, 300);
}
