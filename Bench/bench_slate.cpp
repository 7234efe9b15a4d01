// Speed of the widget toolkit: a page of about 1,000 widgets in a 1500 x 880 window.
#include "Containers/StringConv.h"
#include "Framework/Application/SlateApplication.h"
#include "Render/Canvas.h"
#include "Render/TextLayout.h"
#include "StandIn/Clock.h"
#include "Styling/AppStyle.h"
#include "Styling/CoreStyle.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Input/SCheckBox.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/Layout/SScrollBox.h"
#include "Widgets/Notifications/SProgressBar.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/SWindow.h"
#include "Widgets/Text/STextBlock.h"
#include <benchmark/benchmark.h>

namespace
{
	// Two text shades used across the page: a light grey for titles and labels, and a darker grey
	// for the wrapped explanations.
	const FLinearColor Texte(0.79f, 0.79f, 0.79f, 1.0f);
	const FLinearColor Secondaire(0.32f, 0.32f, 0.32f, 1.0f);

	// Every block wraps automatically, so its height depends on the width that layout gives it.
	// The bold flag only picks the "Bold" or "Regular" face of the core style's default font at
	// the given size.
	TSharedRef<STextBlock> Text(const FString& Value, int32 Size, const FLinearColor& Color, bool bBold)
	{
		return SNew(STextBlock).Text(FText::FromString(Value)).Font(FCoreStyle::GetDefaultFontStyle(bBold ? "Bold" : "Regular", Size)).ColorAndOpacity(Color).AutoWrapText(true);
	}

	// The outer border, padded by 1 in a lighter grey, draws a one-pixel frame around the darker
	// inner panel. The panel holds a bold title, a wrapped explanation, a row with a checkbox and
	// two buttons, and an 8-high progress bar set to 40%.
	TSharedRef<SWidget> Card(int32 Index)
	{
		// clang-format off
		return SNew(SBorder).BorderImage(FAppStyle::Get().GetBrush("WhiteBrush")).BorderBackgroundColor(FLinearColor(0.027f, 0.027f, 0.027f)).Padding(1)
			[
				SNew(SBorder).BorderImage(FAppStyle::Get().GetBrush("WhiteBrush")).BorderBackgroundColor(FLinearColor(0.013f, 0.013f, 0.013f)).Padding(FMargin(14, 12, 14, 12))
				[
					SNew(SVerticalBox)
					+ SVerticalBox::Slot().AutoHeight()[Text(FString::Printf(TEXT("Shot %d: lighting, textures and cache"), Index), 11, Texte, true)]
					+ SVerticalBox::Slot().AutoHeight().Padding(0, 4, 0, 0)
					[
						Text(TEXT("The project is checked on the service's machines; a long explanation that wraps over several lines in a narrow column of the page."), 9, Secondaire, false)
					]
					+ SVerticalBox::Slot().AutoHeight().Padding(0, 6, 0, 0)
					[
						SNew(SHorizontalBox)
						+ SHorizontalBox::Slot().FillWidth(1.0f).VAlign(VAlign_Center)[SNew(SCheckBox)[Text(TEXT("Include"), 10, Texte, false)]]
						+ SHorizontalBox::Slot().AutoWidth().Padding(0, 0, 10, 0)[SNew(SButton).ContentPadding(FMargin(16, 8, 16, 8)).Text(FText::FromString(TEXT("Analyze")))]
						+ SHorizontalBox::Slot().AutoWidth()[SNew(SButton).ButtonStyle(FAppStyle::Get(), "PrimaryButton").ContentPadding(FMargin(16, 8, 16, 8)).Text(FText::FromString(TEXT("Estimate")))]
					]
					+ SVerticalBox::Slot().AutoHeight().Padding(0, 6, 0, 0)[SNew(SBox).HeightOverride(8)[SNew(SProgressBar).Percent(0.4f)]]
				]
			];
		// clang-format on
	}

	// About 1,000 widgets: a header row and two columns of cards in scroll boxes.
	TSharedRef<SWidget> Page()
	{
		// clang-format off
		TSharedRef<SVerticalBox> Left = SNew(SVerticalBox);
		TSharedRef<SVerticalBox> Right = SNew(SVerticalBox);
		// Even indices go left and odd ones go right, so each column gets 35 of the 70 cards.
		for (int32 Index = 0; Index < 70; ++Index)
		{
			(Index % 2 == 0 ? Left : Right)->AddSlot().AutoHeight().Padding(0, 0, 0, 12)[Card(Index)];
		}
		TSharedRef<SHorizontalBox> Header = SNew(SHorizontalBox);
		// The header row has six flat buttons, all with the same bold label.
		for (int32 Index = 0; Index < 6; ++Index)
		{
			Header->AddSlot().AutoWidth()[SNew(SButton).ButtonStyle(FAppStyle::Get(), "FlatButton").ContentPadding(FMargin(8, 6, 8, 6))[Text(TEXT("2 · Estimer et accepter"), 10, Texte, true)]];
		}
		// The header takes its natural height, and the body fills the rest with 18 of padding on
		// every side. If padding is taken off before the fill shares are split, the 1500-wide
		// window leaves 1500 − 36 − 18 = 1446 to share. That gives about 607 to the left column
		// (0.42) and 839 to the right (0.58).
		return SNew(SBorder).BorderImage(FAppStyle::Get().GetBrush("WhiteBrush")).BorderBackgroundColor(FLinearColor(0.008f, 0.008f, 0.008f)).Padding(0)
			[
				SNew(SVerticalBox)
				+ SVerticalBox::Slot().AutoHeight()[SNew(SBorder).Padding(FMargin(14, 6, 14, 6))[Header]]
				+ SVerticalBox::Slot().FillHeight(1.0f).Padding(18)
				[
					SNew(SHorizontalBox)
					+ SHorizontalBox::Slot().FillWidth(0.42f).Padding(0, 0, 18, 0)[SNew(SScrollBox) + SScrollBox::Slot()[Left]]
					+ SHorizontalBox::Slot().FillWidth(0.58f)[SNew(SScrollBox) + SScrollBox::Slot()[Right]]
				]
			];
		// clang-format on
	}

	// Depth-first count of a widget and all its descendants. A widget with no children counts as
	// 1, and the window itself is included in the total.
	int32 CountWidgets(SWidget& Widget)
	{
		int32 Count = 1;
		FChildren* Children = Widget.GetChildren();
		for (int32 Index = 0; Index < Children->Num(); ++Index)
		{
			Count += CountWidgets(Children->GetChildAt(Index).Get());
		}
		return Count;
	}

	// A new window and a new page are built on each call, so a benchmark that calls this inside
	// its loop pays for the whole construction every iteration.
	TSharedRef<SWindow> MakeWindow()
	{
		return SNew(SWindow).Title(FText::FromString(TEXT("Farlume"))).ClientSize(FVector2D(1500, 880))[Page()];
	}

	// The library may run this function several times to settle the iteration count. Create and
	// Shutdown are therefore paired inside each run, and no application outlives it.
	void BM_BuildLayoutAndPaintPage(benchmark::State& State)
	{
		FSlateApplication::Create();
		int32 Widgets = 0;
		for (auto _ : State)
		{
			TSharedRef<SWindow> Window = FSlateApplication::Get().AddWindow(MakeWindow());
			// A single tick lays out and paints the new window, so each iteration times
			// construction, layout and painting together.
			FSlateApplication::Get().Tick();
			Widgets = CountWidgets(Window.Get());
			// The window is destroyed at once, so the next iteration starts with no window left
			// from this one.
			FSlateApplication::Get().DestroyWindowImmediately(Window);
		}
		// The counter keeps the last iteration's count. The page is the same in every iteration,
		// so the value is the same whichever iteration it comes from.
		State.counters["widgets"] = Widgets;
		FSlateApplication::Shutdown();
	}
	BENCHMARK(BM_BuildLayoutAndPaintPage)->Unit(benchmark::kMillisecond);

	// The setup matches the next benchmark: one window is built and ticked outside the loop. The
	// two benchmarks differ only in the call inside the loop, ForceFullFrame here and a plain Tick
	// there.
	void BM_RelayoutAndRepaintUnchangedPage(benchmark::State& State)
	{
		FSlateApplication::Create();
		FSlateApplication::Get().AddWindow(MakeWindow());
		FSlateApplication::Get().Tick();
		for (auto _ : State)
		{
			FSlateApplication::Get().ForceFullFrame();
		}
		FSlateApplication::Shutdown();
	}
	BENCHMARK(BM_RelayoutAndRepaintUnchangedPage)->Unit(benchmark::kMillisecond);

	void BM_FrameWithNothingChanged(benchmark::State& State)
	{
		FSlateApplication::Create();
		FSlateApplication::Get().AddWindow(MakeWindow());
		// After this first tick nothing in the page changes, so every tick in the loop runs over
		// an unchanged page.
		FSlateApplication::Get().Tick();
		for (auto _ : State)
		{
			FSlateApplication::Get().Tick();
		}
		FSlateApplication::Shutdown();
	}
	BENCHMARK(BM_FrameWithNothingChanged)->Unit(benchmark::kMillisecond);

	// A back-end message of many lines: the time per line should not grow with the line count.
	FString ManyLines(int64 Count)
	{
		FString Text;
		for (int64 Line = 0; Line < Count; ++Line)
		{
			Text += FString::Printf(TEXT("Line %lld of the message: the render of shot %lld could not start.\n"), static_cast<long long>(Line), static_cast<long long>(Line % 97));
		}
		return Text;
	}

	void BM_MeasureLayOutAndPaintTextOfLines(benchmark::State& State)
	{
		// clang-format off
		FSlateApplication::Create();
		// The message is built once, before the loop, so building the string is not part of the
		// time measured.
		const FText Message = FText::FromString(ManyLines(State.range(0)));
		for (auto _ : State)
		{
			// Inside a scroll box the text is laid out at its full height rather than being
			// limited to the window's 880.
			TSharedRef<SWindow> Window = FSlateApplication::Get().AddWindow(SNew(SWindow).Title(FText::FromString(TEXT("Farlume"))).ClientSize(FVector2D(1500, 880))
				[
					SNew(SScrollBox)
					+ SScrollBox::Slot()[Text(Message.ToString(), 10, Texte, false)]
				]);
			FSlateApplication::Get().Tick();
			FSlateApplication::Get().DestroyWindowImmediately(Window);
		}
		State.counters["lines"] = static_cast<double>(State.range(0));
		// kIsRate divides the total number of lines by the elapsed time, and kInvert turns that
		// rate into time per line. For example, 100 iterations of 10,000 lines in 2 s give
		// 1,000,000 lines over 2 s, which is reported as 2 µs per line.
		State.counters["time_per_line"] = benchmark::Counter(static_cast<double>(State.iterations() * State.range(0)), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
		FSlateApplication::Shutdown();
		// clang-format on
	}
	BENCHMARK(BM_MeasureLayOutAndPaintTextOfLines)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

	// The shaping alone, without widgets: what the stand-in's text measuring costs per line.
	void BM_ShapeTextOfLines(benchmark::State& State)
	{
		const FString Lines = ManyLines(State.range(0));
		// The text is converted to UTF-8 once, outside the loop, because the layout takes a
		// std::string.
		const std::string Utf8(FTCHARToUTF8(*Lines, Lines.Len()).Get());
		for (auto _ : State)
		{
			// Unlike the unbroken-text benchmarks, this one does not clear the shape cache between
			// iterations.
			FarlumeRender::FTextLayout Layout;
			Layout.SetText(Utf8);
			Layout.SetWrapWidth(1400);
			benchmark::DoNotOptimize(Layout.GetSize());
		}
		State.counters["time_per_line"] = benchmark::Counter(static_cast<double>(State.iterations() * State.range(0)), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
	}
	BENCHMARK(BM_ShapeTextOfLines)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

	// A text without a space or a line feed (a path, a job name, an encoded error): the time per
	// character should not grow with its length either.
	void BM_MeasureLayOutAndPaintUnbrokenText(benchmark::State& State)
	{
		// clang-format off
		FSlateApplication::Create();
		const FString Unbroken = FString::ChrN(static_cast<int32>(State.range(0)), TEXT('x'));
		for (auto _ : State)
		{
			// Clearing the cache makes each new window shape the text again instead of reusing the
			// previous iteration's result.
			FarlumeRender::FTextLayout::ClearShapeCache();
			TSharedRef<SWindow> Window = FSlateApplication::Get().AddWindow(SNew(SWindow).Title(FText::FromString(TEXT("Farlume"))).ClientSize(FVector2D(1500, 880))
				[
					SNew(SScrollBox)
					+ SScrollBox::Slot()[Text(Unbroken, 10, Texte, false)]
				]);
			FSlateApplication::Get().Tick();
			FSlateApplication::Get().DestroyWindowImmediately(Window);
		}
		State.counters["time_per_character"] = benchmark::Counter(static_cast<double>(State.iterations() * State.range(0)), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
		FSlateApplication::Shutdown();
		// clang-format on
	}
	BENCHMARK(BM_MeasureLayOutAndPaintUnbrokenText)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

	// The shaping alone of an unbroken text, wrapped at a card's width and not wrapped at all.
	void BM_ShapeUnbrokenText(benchmark::State& State)
	{
		const std::string Unbroken(static_cast<size_t>(State.range(0)), 'x');
		for (auto _ : State)
		{
			// Shaped anew each time, not found in the cache of shaped texts.
			FarlumeRender::FTextLayout::ClearShapeCache();
			FarlumeRender::FTextLayout Layout;
			Layout.SetText(Unbroken);
			Layout.SetWrapWidth(static_cast<double>(State.range(1)));
			benchmark::DoNotOptimize(Layout.GetSize());
		}
		State.counters["time_per_character"] = benchmark::Counter(static_cast<double>(State.iterations() * State.range(0)), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
	}
	// The product gives six runs: each of the three lengths, once at width 1400 and once at −1.
	BENCHMARK(BM_ShapeUnbrokenText)->ArgsProduct({{10000, 100000, 1000000}, {1400, -1}})->Unit(benchmark::kMillisecond);

	// The reference: one plain rectangle over a surface of the window's size.
	void BM_PaintPlainRectangle(benchmark::State& State)
	{
		// The surface is allocated once, and only the canvas over it is made again in each
		// iteration.
		FarlumeRender::FSurface Surface(1500, 880);
		for (auto _ : State)
		{
			FarlumeRender::FCanvas Canvas(Surface);
			Canvas.FillRect(0, 0, 1500, 880, FarlumeRender::FRgba{0.1, 0.1, 0.1, 1.0});
			// Passing the surface to DoNotOptimize keeps the fill from being treated as unused and
			// dropped.
			benchmark::DoNotOptimize(Surface.Native());
		}
	}
	BENCHMARK(BM_PaintPlainRectangle)->Unit(benchmark::kMillisecond);
}

BENCHMARK_MAIN();
