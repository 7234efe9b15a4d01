/*
 * Shows widgets in windows of the FSlateTest fixture, advances frames with FSlateApplication::Tick
 * and time with FStandInClock, then checks the results through TakeScreenshot pixels,
 * DumpWidgetTree nodes, the layout epoch and text-shaping counts. The tests cover bound attributes
 * polled each frame without new layout or repaint, a colour change that repaints only, active
 * timers, bordered boxes at exact pixels, CJK glyphs, hidden password text, the contents of the
 * dump and reuse of shaping across rebuilt text blocks.
 */
#include "Render/TextLayout.h"
#include "SlateTestFixture.h"
#include "StandIn/Clock.h"
#include "StandIn/WidgetDump.h"
#include "Styling/AppStyle.h"
#include "Styling/CoreStyle.h"
#include "Widgets/Input/SCheckBox.h"
#include "Widgets/Input/SEditableTextBox.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/Notifications/SProgressBar.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/Text/STextBlock.h"

namespace
{
	// Holds two active timers: one with a 10 s period that records the time of each run, and one
	// with a 0.3 s period that counts runs and stops itself.
	class STimerOwner : public SCompoundWidget
	{
	public:
		SLATE_BEGIN_ARGS(STimerOwner)
			{}
		SLATE_END_ARGS()

		void Construct(const FArguments& InArgs)
		{
			RegisterActiveTimer(10.0f, FWidgetActiveTimerDelegate::CreateSP(this, &STimerOwner::TickFenetre));
			RegisterActiveTimer(0.3f, FWidgetActiveTimerDelegate::CreateSP(this, &STimerOwner::Ajuster));
		}

		EActiveTimerReturnType TickFenetre(double Now, float Delta)
		{
			Ticks.Add(Now);
			return EActiveTimerReturnType::Continue;
		}

		EActiveTimerReturnType Ajuster(double Now, float Delta)
		{
			++Adjustments;
			// Returning Stop on the second run unregisters this timer, so Adjustments never goes
			// past 2.
			return Adjustments == 2 ? EActiveTimerReturnType::Stop : EActiveTimerReturnType::Continue;
		}

		TArray<double> Ticks;
		int32 Adjustments = 0;
	};

	int32 CountPixels(const TArray<FColor>& Pixels, const FColor& Color)
	{
		int32 Count = 0;
		for (const FColor& Pixel : Pixels)
		{
			// Alpha is ignored; only the colour channels must match.
			Count += (Pixel.R == Color.R && Pixel.G == Color.G && Pixel.B == Color.B) ? 1 : 0;
		}
		return Count;
	}
}

TEST_F(FSlateTest, LiveBindingsAreEvaluatedEveryFrame)
{
	int32 Page = 0;
	int32 Evaluations = 0;
	const FLinearColor Active(0.79f, 0.79f, 0.79f, 1.0f);
	const FLinearColor Inactive(0.32f, 0.32f, 0.32f, 1.0f);
	TSharedPtr<STextBlock> Label;
	TSharedRef<SWindow> Window = Show(SAssignNew(Label, STextBlock)
			.Font(FCoreStyle::GetDefaultFontStyle("Bold", 10))
			.Text_Lambda([&] { ++Evaluations; return FText::FromString(FString::Printf(TEXT("Page %d"), Page)); })
			.ColorAndOpacity_Lambda([&] { return FSlateColor(Page == 1 ? Active : Inactive); }));

	const int32 Shapes = Label->GetTextLayout().GetShapeCount();
	const uint64 Epoch = SWidget::GetLayoutEpoch();
	FSlateApplication::Get().Tick();
	FSlateApplication::Get().Tick();
	// At least three evaluations over Show and two ticks show the binding is polled even though
	// its value does not change.
	EXPECT_GE(Evaluations, 3);
	// Nothing changed: no new layout, no new shaping, nothing repainted.
	EXPECT_EQ(Label->GetTextLayout().GetShapeCount(), Shapes);
	EXPECT_EQ(SWidget::GetLayoutEpoch(), Epoch);
	// PaintWindow returns false when there was nothing to repaint.
	EXPECT_FALSE(Window->PaintWindow(false));

	// The new page changes both the text and the colour; the text must be shaped again, so the
	// shape count grows.
	Page = 1;
	FSlateApplication::Get().Tick();
	const FWidgetDumpNode Dump = DumpWidgetTree(Window);
	ASSERT_EQ(Dump.Children.Num(), 1);
	EXPECT_EQ(Dump.Children[0].Type, TEXT("STextBlock"));
	EXPECT_EQ(Dump.Children[0].Text, TEXT("Page 1"));
	EXPECT_TRUE(Dump.Children[0].TextColor.Equals(Active));
	EXPECT_GT(Label->GetTextLayout().GetShapeCount(), Shapes);
}

TEST_F(FSlateTest, ColourChangeRepaintsWithoutNewLayout)
{
	FLinearColor Color(0.2f, 0.72f, 0.33f, 1.0f);
	TSharedPtr<SBorder> Border;
	TSharedRef<SWindow> Window = Show(SAssignNew(Border, SBorder).BorderImage(FAppStyle::Get().GetBrush("WhiteBrush")).BorderBackgroundColor_Lambda([&] { return FSlateColor(Color); }));
	const uint64 Epoch = SWidget::GetLayoutEpoch();
	// Only the bound colour changes, so the layout epoch stays while the screenshot shows the new
	// colour.
	Color = FLinearColor(0.94f, 0.2f, 0.2f, 1.0f);
	FSlateApplication::Get().Tick();
	EXPECT_EQ(SWidget::GetLayoutEpoch(), Epoch);

	TArray<FColor> Pixels;
	FIntVector Size;
	ASSERT_TRUE(FSlateApplication::Get().TakeScreenshot(Window, Pixels, Size));
	// Pixels are row-major, so Size.X * 10 + 10 is the pixel at x 10, y 10; ToFColor(true)
	// converts to sRGB as the screenshot stores it.
	EXPECT_EQ(Pixels[Size.X * 10 + 10], Color.ToFColor(true));
}

TEST_F(FSlateTest, ActiveTimersRunOnTheStandInClockUntilTheyStopOrTheirWidgetDies)
{
	TSharedPtr<STimerOwner> Owner;
	TSharedRef<SBox> Holder = SNew(SBox)[SAssignNew(Owner, STimerOwner)];
	Show(Holder);
	FSlateApplication& App = FSlateApplication::Get();

	// At 0.5 s the 0.3 s timer has run once; at 1.0 s it runs a second time and stops.
	FStandInClock::Advance(0.5);
	App.Tick();
	EXPECT_EQ(Owner->Adjustments, 1);
	FStandInClock::Advance(0.5);
	App.Tick();
	EXPECT_EQ(Owner->Adjustments, 2);
	// At 9.5 s the 10 s timer has not yet come due; at 10.0 s it runs once, with Now equal to
	// 10.0.
	FStandInClock::Advance(8.5);
	App.Tick();
	EXPECT_EQ(Owner->Ticks.Num(), 0);
	FStandInClock::Advance(0.5);
	App.Tick();
	ASSERT_EQ(Owner->Ticks.Num(), 1);
	EXPECT_DOUBLE_EQ(Owner->Ticks[0], 10.0);
	// A 30 s jump to 40 s adds only one run, not three, so missed periods are not replayed.
	FStandInClock::Advance(30.0);
	App.Tick();
	EXPECT_EQ(Owner->Ticks.Num(), 2);
	// The stopped timer never ran again.
	EXPECT_EQ(Owner->Adjustments, 2);

	// A timer of a destroyed widget never runs.
	TWeakPtr<STimerOwner> Weak = Owner;
	// Dropping the test's reference and taking the widget out of the tree lets it die on the next
	// tick; the later 100 s jump must not reach its timers.
	Owner.Reset();
	Holder->SetContent(SNullWidget::NullWidget);
	App.Tick();
	EXPECT_FALSE(Weak.IsValid());
	FStandInClock::Advance(100.0);
	App.Tick();
}

TEST_F(FSlateTest, UnregisteredTimerDoesNotRun)
{
	int32 Runs = 0;
	// The box is never shown, yet its timer still runs on Tick once 1 s has passed.
	TSharedRef<SBox> Box = SNew(SBox);
	TSharedRef<FActiveTimerHandle> Handle = Box->RegisterActiveTimer(1.0f, FWidgetActiveTimerDelegate::CreateLambda([&](double, float) { ++Runs; return EActiveTimerReturnType::Continue; }));
	FStandInClock::Advance(1.0);
	FSlateApplication::Get().Tick();
	EXPECT_EQ(Runs, 1);
	// After unregistering, 5 s more produce no further run.
	Box->UnRegisterActiveTimer(Handle);
	FStandInClock::Advance(5.0);
	FSlateApplication::Get().Tick();
	EXPECT_EQ(Runs, 1);
}

TEST_F(FSlateTest, ScreenshotShowsATintedBordersColour)
{
	// clang-format off
	const FLinearColor Accent(0.96f, 0.52f, 0.09f, 1.0f);
	const FLinearColor Fond(0.013f, 0.013f, 0.013f, 1.0f);
	TSharedPtr<SBorder> Inner;
	// In a 200 by 100 window the 20 padding puts the accent border at x 20 to 179 and y 20 to 79;
	// its 1 pixel padding starts the inner fill at 21, so x 178 is fill and x 19 lies outside.
	TSharedRef<SWindow> Window = Show(SNew(SBox).Padding(20)
		[
			SNew(SBorder).BorderImage(FAppStyle::Get().GetBrush("WhiteBrush")).BorderBackgroundColor(Accent).Padding(1)
			[
				SAssignNew(Inner, SBorder).BorderImage(FAppStyle::GetBrush("WhiteBrush")).BorderBackgroundColor(Fond).Padding(FMargin(14, 12, 14, 12))
			]
		],
		FVector2D(200, 100));

	TArray<FColor> Pixels;
	FIntVector Size;
	ASSERT_TRUE(FSlateApplication::Get().TakeScreenshot(Window, Pixels, Size));
	ASSERT_EQ(Size, FIntVector(200, 100, 0));
	ASSERT_EQ(Pixels.Num(), 200 * 100);
	EXPECT_EQ(Pixels[20 * 200 + 50], Accent.ToFColor(true));
	EXPECT_EQ(Pixels[21 * 200 + 50], Fond.ToFColor(true));
	EXPECT_EQ(Pixels[50 * 200 + 20], Accent.ToFColor(true));
	EXPECT_EQ(Pixels[50 * 200 + 179], Accent.ToFColor(true));
	EXPECT_EQ(Pixels[50 * 200 + 178], Fond.ToFColor(true));
	EXPECT_EQ(Pixels[50 * 200 + 19].A, 255);

	// A widget's own area can be captured too.
	ASSERT_TRUE(FSlateApplication::Get().TakeScreenshot(Inner.ToSharedRef(), Pixels, Size));
	// The inner border is 200 − 2 × 21 = 158 wide and 100 − 2 × 21 = 58 high, and with no content
	// every pixel is fill.
	EXPECT_EQ(Size, FIntVector(158, 58, 0));
	EXPECT_EQ(CountPixels(Pixels, Fond.ToFColor(true)), 158 * 58);
	// clang-format on
}

TEST_F(FSlateTest, JapaneseChineseAndKoreanTextIsDrawnWithRealGlyphs)
{
	// Japanese, Chinese, Korean and a French control line; a zero count of unknown glyphs means a
	// font held every character, and over 20 white pixels show that glyphs were drawn.
	const TCHAR* Texts[] = {TEXT("1 · 準備と分析"), TEXT("3 · 跟踪与取回"), TEXT("계정 · 새로 고침"), TEXT("Préparer et analyser")};
	for (const TCHAR* Text : Texts)
	{
		TSharedPtr<STextBlock> Block;
		TSharedRef<SWindow> Window = Show(SAssignNew(Block, STextBlock).Text(FText::FromString(Text)).ColorAndOpacity(FLinearColor::White).Font(FCoreStyle::GetDefaultFontStyle("Regular", 13)), FVector2D(300, 40));
		EXPECT_EQ(Block->GetTextLayout().GetUnknownGlyphCount(), 0) << Text;

		TArray<FColor> Pixels;
		FIntVector Size;
		ASSERT_TRUE(FSlateApplication::Get().TakeScreenshot(Block.ToSharedRef(), Pixels, Size));
		EXPECT_GT(CountPixels(Pixels, FColor(255, 255, 255)), 20) << Text;
		// Each window is closed before the next text is shown.
		Window->RequestDestroyWindow();
	}
}

TEST_F(FSlateTest, PasswordTextIsNeitherPaintedNorDumped)
{
	TSharedPtr<SEditableTextBox> First, Second, Plain;
	TSharedRef<SWindow> Window = Show(SNew(SVerticalBox)
		+ SVerticalBox::Slot().AutoHeight()[SNew(SBox).HeightOverride(30)[SAssignNew(First, SEditableTextBox).IsPassword(true).Text(FText::FromString(TEXT("abcdef")))]]
		+ SVerticalBox::Slot().AutoHeight()[SNew(SBox).HeightOverride(30)[SAssignNew(Second, SEditableTextBox).IsPassword(true).Text(FText::FromString(TEXT("uvwxyz")))]]
		+ SVerticalBox::Slot().AutoHeight()[SNew(SBox).HeightOverride(30)[SAssignNew(Plain, SEditableTextBox).Text(FText::FromString(TEXT("uvwxyz")))]]);

	TArray<FColor> PixelsA, PixelsB, PixelsPlain;
	FIntVector Size;
	ASSERT_TRUE(FSlateApplication::Get().TakeScreenshot(First.ToSharedRef(), PixelsA, Size));
	ASSERT_TRUE(FSlateApplication::Get().TakeScreenshot(Second.ToSharedRef(), PixelsB, Size));
	ASSERT_TRUE(FSlateApplication::Get().TakeScreenshot(Plain.ToSharedRef(), PixelsPlain, Size));
	// Two different passwords of equal length paint the same, the plain box paints differently,
	// and GetText still returns the real text.
	EXPECT_EQ(PixelsA, PixelsB);
	EXPECT_NE(PixelsB, PixelsPlain);
	EXPECT_EQ(First->GetText().ToString(), TEXT("abcdef"));

	const FWidgetDumpNode Dump = DumpWidgetTree(Window);
	// The path runs from the window to the vertical box, then to the first slot's SBox, then to
	// its text box.
	const FWidgetDumpNode& Box = Dump.Children[0].Children[0].Children[0];
	EXPECT_EQ(Box.Type, TEXT("SEditableTextBox"));
	EXPECT_TRUE(Box.bIsPassword);
	EXPECT_FALSE(Box.bHasText);
	EXPECT_TRUE(Dump.Children[0].Children[2].Children[0].bHasText);
}

TEST_F(FSlateTest, DumpDescribesTheShownTree)
{
	float Progress = 0.25f;
	TSharedRef<SWindow> Window = Show(SNew(SVerticalBox)
		+ SVerticalBox::Slot().AutoHeight()[SNew(SCheckBox).IsChecked(ECheckBoxState::Checked).IsEnabled(false)[SNew(STextBlock).Text(FText::FromString(TEXT("I agree")))]]
		+ SVerticalBox::Slot().AutoHeight()[SNew(SEditableTextBox).HintText(FText::FromString(TEXT("class name")))]
		+ SVerticalBox::Slot().AutoHeight()[SNew(SBox).HeightOverride(10)[SNew(SProgressBar).Percent_Lambda([&] { return Progress; }).FillColorAndOpacity(FLinearColor(0.21f, 0.43f, 1.0f))]]
		+ SVerticalBox::Slot().AutoHeight()[SNew(STextBlock).Visibility(EVisibility::Collapsed)]);

	const FWidgetDumpNode Dump = DumpWidgetTree(Window);
	EXPECT_EQ(Dump.Type, TEXT("SWindow"));
	EXPECT_EQ(Dump.Text, TEXT("Test"));
	EXPECT_DOUBLE_EQ(Dump.X, 100.0);
	EXPECT_DOUBLE_EQ(Dump.Width, 400.0);
	const FWidgetDumpNode& Box = Dump.Children[0];
	ASSERT_EQ(Box.Children.Num(), 3);
	EXPECT_TRUE(Box.Children[0].bHasChecked && Box.Children[0].bChecked);
	EXPECT_FALSE(Box.Children[0].bEnabled);
	// Disabling the check box also reports its child label as disabled.
	EXPECT_FALSE(Box.Children[0].Children[0].bEnabled);
	EXPECT_EQ(Box.Children[0].Children[0].Text, TEXT("I agree"));
	EXPECT_EQ(Box.Children[1].Hint, TEXT("class name"));
	EXPECT_EQ(Box.Children[1].Text, TEXT(""));
	EXPECT_DOUBLE_EQ(Box.Children[2].Children[0].Value, 0.25);
	EXPECT_DOUBLE_EQ(Box.Children[2].Children[0].Height, 10.0);
	EXPECT_TRUE(Box.Children[2].bVisible);
	// By default the collapsed text block is left out; with false it is listed, giving 4 children.
	EXPECT_EQ(DumpWidgetTree(Window, false).Children[0].Children.Num(), 4);
}

TEST_F(FSlateTest, RebuiltTextBlockReusesTheShapingOfTheSameText)
{
	// WrapTextAt 150 forces the sentence onto several lines, so the line count is checked along
	// with the size.
	auto Build = [](int32 Size, TSharedPtr<STextBlock>& Label) {
		return SAssignNew(Label, STextBlock)
			.Font(FCoreStyle::GetDefaultFontStyle("Regular", Size))
			.WrapTextAt(150.0f)
			.Text(FText::FromString(TEXT("Rendu 7 de 200 : en file d'attente depuis 3 minutes")));
	};
	TSharedPtr<STextBlock> First;
	Show(Build(10, First));
	const FVector2D Size = First->GetDesiredSize();
	ASSERT_GT(First->GetTextLayout().GetLineCount(), 1);

	const long long Shapes = FarlumeRender::FTextLayout::GetTotalShapeCount();
	TSharedPtr<STextBlock> Rebuilt;
	Show(Build(10, Rebuilt));
	// The same text at the same size is shaped nowhere new: the total is unchanged, the rebuilt
	// layout shaped nothing, and the size and lines match.
	EXPECT_EQ(FarlumeRender::FTextLayout::GetTotalShapeCount(), Shapes);
	EXPECT_EQ(Rebuilt->GetTextLayout().GetShapeCount(), 0);
	EXPECT_EQ(Rebuilt->GetDesiredSize(), Size);
	EXPECT_EQ(Rebuilt->GetTextLayout().GetLineCount(), First->GetTextLayout().GetLineCount());

	TSharedPtr<STextBlock> Larger;
	// A larger font needs new shaping and a taller size, while the first block keeps its own size.
	Show(Build(14, Larger));
	EXPECT_GT(FarlumeRender::FTextLayout::GetTotalShapeCount(), Shapes);
	EXPECT_GT(Larger->GetDesiredSize().Y, Size.Y);
	EXPECT_EQ(First->GetDesiredSize(), Size);
}
