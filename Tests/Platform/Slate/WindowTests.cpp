#include "SlateTestFixture.h"
#include "Styling/AppStyle.h"
#include "Styling/CoreStyle.h"
#include "Widgets/Docking/SDockTab.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/Layout/SScrollBox.h"
#include "Widgets/SBoxPanel.h"

TEST_F(FSlateTest, DisplayMetricsGiveThePrimaryWorkAreaSetting)
{
	FDisplayMetrics Metrics;
	FSlateApplication::Get().GetCachedDisplayMetrics(Metrics);
	EXPECT_EQ(Metrics.PrimaryDisplayWorkAreaRect, FPlatformRect(0, 0, 1920, 1040));
	EXPECT_EQ(Metrics.PrimaryDisplayWidth, 1920);

	// A changed work area shows in the very next metrics read, with no tick in between.
	FStandInDesktop::SetPrimaryWorkArea(FPlatformRect(0, 0, 1280, 720));
	FSlateApplication::Get().GetCachedDisplayMetrics(Metrics);
	EXPECT_EQ(Metrics.PrimaryDisplayWorkAreaRect.Right, 1280);
	EXPECT_EQ(Metrics.PrimaryDisplayWorkAreaRect.Bottom, 720);
}

TEST_F(FSlateTest, WindowsAreCentredThenResizedAndMovedInScreenUnits)
{
	// With no title bar and a 5 border the whole window is 810 x 610, so centring in 1920 x 1040
	// gives (1920 - 810) / 2 = 555 and (1040 - 610) / 2 = 215.
	TSharedRef<SWindow> Window = SNew(SWindow).Title(FText::FromString(TEXT("Farlume"))).ClientSize(FVector2D(800, 600)).CreateTitleBar(false);
	FSlateApplication::Get().AddWindow(Window);
	// Centred whole, border included.
	EXPECT_EQ(FVector2D(Window->GetPositionInScreen()), FVector2D(555, 215));

	// The way a floating window is given a usable size inside the work area.
	Window->ReshapeWindow(FVector2D(0, 0), FVector2D(1216, 662.4));
	EXPECT_EQ(FVector2D(Window->GetSizeInScreen()), FVector2D(1216, 662.4));
	Window->MoveWindowTo(FVector2D(64, 220));
	FSlateApplication::Get().Tick();
	const FVector2f Position = Window->GetPositionInScreen();
	EXPECT_EQ(Position, FVector2f(64, 220));
	// The client is the whole size less the border on each side: 1216 - 10 and 662.4 - 10.
	EXPECT_EQ(FVector2D(Window->GetClientSizeInScreen()), FVector2D(1206, 652.4));

	TArray<FColor> Pixels;
	FIntVector Size;
	ASSERT_TRUE(FSlateApplication::Get().TakeScreenshot(Window, Pixels, Size));
	// The window is 662.4 tall, but the capture's height is 663, so the fractional height is
	// rounded up.
	EXPECT_EQ(Size, FIntVector(1216, 663, 0));

	Window->ReshapeWindow(FVector2D(0, 0), FVector2D(300, 200));
	EXPECT_EQ(Window->GetRectInScreen(), FSlateRect(0, 0, 300, 200));
	EXPECT_TRUE(Window->GetNativeWindow().IsValid());
	// Passing no parent makes the application choose, and it picks this window's handle.
	EXPECT_EQ(FSlateApplication::Get().FindBestParentWindowHandleForDialogs(nullptr), Window->GetNativeWindow()->GetOSWindowHandle());
}

// A regular window draws its border and title bar around its client area, as the engine's do;
// a pop-up has none. Resize takes the client size; ReshapeWindow the whole window's.
struct FCasCadre
{
	const char* Nom;
	bool bPopup;
	bool bBarreDeTitre;
	// Given to LayoutBorder; FMargin is left, top, right, bottom.
	FMargin Bordure;
	// The client area's offset from the window's corner, and the window's size, for an 800 x 600 client.
	FVector2D Decalage;
	// Regular adds 5 + 5 across and 5 + 24 + 5 down, so 810 x 634 with an offset of (5, 29); for
	// UnevenBorder it is 1 + 3 across and 2 + 24 + 4 down, so 804 x 630 with an offset of (1, 26).
	FVector2D Taille;
};

class FCadreFenetre : public FSlateTest, public ::testing::WithParamInterface<FCasCadre>
{
};

TEST_P(FCadreFenetre, TheClientAreaLiesInsideTheWindowsBorderAndTitleBar)
{
	// clang-format off
	const FCasCadre& Cas = GetParam();
	TSharedPtr<SBox> Contenu;
	TSharedRef<SWindow> Window = SNew(SWindow)
		.AutoCenter(EAutoCenter::None).ScreenPosition(FVector2D(100, 50)).ClientSize(FVector2D(800, 600))
		.IsPopupWindow(Cas.bPopup).CreateTitleBar(Cas.bBarreDeTitre).LayoutBorder(Cas.Bordure)
		[
			SAssignNew(Contenu, SBox)
		];
	// clang-format on
	FSlateApplication::Get().AddWindow(Window);
	// The tick lays the window out, so Contenu's cached geometry is set before it is read below.
	FSlateApplication::Get().Tick();

	EXPECT_EQ(FVector2D(Window->GetSizeInScreen()), Cas.Taille);
	EXPECT_EQ(FVector2D(Window->GetClientSizeInScreen()), FVector2D(800, 600));
	EXPECT_EQ(Window->GetClientRectInScreen(), FSlateRect(FVector2D(100, 50) + Cas.Decalage, FVector2D(900, 650) + Cas.Decalage));
	EXPECT_EQ(Contenu->GetCachedGeometry().GetAbsolutePosition(), FVector2D(100, 50) + Cas.Decalage);
	// The client-to-window conversion adds the same decoration at any size, e.g. 300 x 200 becomes
	// 310 x 234 for Regular.
	EXPECT_EQ(Window->GetWindowSizeFromClientSize(FVector2D(300, 200)), FVector2D(300, 200) + Cas.Taille - FVector2D(800, 600));

	// Resize sets the client size, so Regular becomes 1010 x 734 in all.
	Window->Resize(FVector2D(1000, 700));
	EXPECT_EQ(FVector2D(Window->GetClientSizeInScreen()), FVector2D(1000, 700));
	EXPECT_EQ(FVector2D(Window->GetSizeInScreen()), Cas.Taille + FVector2D(200, 100));
	Window->ReshapeWindow(FVector2D(10, 20), FVector2D(1500, 880));
	EXPECT_EQ(Window->GetRectInScreen(), FSlateRect(10, 20, 1510, 900));
	// ReshapeWindow sets the whole size, so Regular's client is 1500 - 10 by 880 - 34, that is
	// 1490 x 846.
	EXPECT_EQ(FVector2D(Window->GetClientSizeInScreen()), FVector2D(1500, 880) - (Cas.Taille - FVector2D(800, 600)));

	// The capture is of the whole window.
	FSlateApplication::Get().Tick();
	TArray<FColor> Pixels;
	FIntVector Size;
	ASSERT_TRUE(FSlateApplication::Get().TakeScreenshot(Window, Pixels, Size));
	EXPECT_EQ(Size, FIntVector(1500, 880, 0));
	Window->RequestDestroyWindow();
}

// The generator names each case by Nom, so failures read as, e.g.,
// Fenetres/FCadreFenetre.TheClient…/Regular.
INSTANTIATE_TEST_SUITE_P(Fenetres, FCadreFenetre,
	::testing::Values(
		FCasCadre{"Regular", false, true, FMargin(5), FVector2D(5, 29), FVector2D(810, 634)},
		FCasCadre{"NoTitleBar", false, false, FMargin(5), FVector2D(5, 5), FVector2D(810, 610)},
		FCasCadre{"UnevenBorder", false, true, FMargin(1, 2, 3, 4), FVector2D(1, 26), FVector2D(804, 630)},
		FCasCadre{"NoBorder", false, false, FMargin(0), FVector2D(0, 0), FVector2D(800, 600)},
		FCasCadre{"PopUp", true, true, FMargin(5), FVector2D(0, 0), FVector2D(800, 600)}),
	[](const ::testing::TestParamInfo<FCasCadre>& Info) { return std::string(Info.param.Nom); });

// A window larger than the largest image Cairo makes (a toast holding a very long text) is
// captured as far as it fits, with one log line; the editor goes on.
struct FCasGrandeFenetre
{
	const char* Nom;
	FVector2D Taille;
	// Per the cases, each axis is clamped on its own to 32767; a window of exactly 32767 is
	// captured whole and logs nothing.
	FIntVector Capture;
	int32 LignesDeLog;
};

class FGrandeFenetre : public FSlateTest, public ::testing::WithParamInterface<FCasGrandeFenetre>
{
};

TEST_P(FGrandeFenetre, IsCapturedAsFarAsItsImageGoes)
{
	TArray<FString> Log;
	// Each log line is kept as "Category: Message", which is the form the prefix check below
	// relies on.
	FLogOutput::SetSink([&Log](const FString& Categorie, ELogVerbosity::Type, const FString& Message) { Log.Add(Categorie + TEXT(": ") + Message); });
	TSharedRef<SWindow> Window = SNew(SWindow)
									 .Title(FText::FromString(TEXT("Toast")))
									 .IsPopupWindow(true)
									 .AutoCenter(EAutoCenter::None)
									 .ClientSize(GetParam().Taille)[SNew(SBorder).BorderImage(FCoreStyle::Get().GetBrush("WhiteBrush")).BorderBackgroundColor(FLinearColor(1.0f, 0.0f, 0.0f, 1.0f))];
	FSlateApplication::Get().AddWindow(Window);
	FSlateApplication::Get().Tick();

	TArray<FColor> Pixels;
	FIntVector Size;
	ASSERT_TRUE(FSlateApplication::Get().TakeScreenshot(Window, Pixels, Size));
	EXPECT_EQ(Size, GetParam().Capture);
	// One pixel per captured point, row by row, so the buffer size must match the clamped size,
	// not the window's.
	ASSERT_EQ(Pixels.Num(), Size.X * Size.Y);
	// The last pixel is at the capture's bottom-right corner, so the red fill must reach the edge
	// of the clamped image.
	EXPECT_EQ(Pixels.Last(), FLinearColor(1.0f, 0.0f, 0.0f, 1.0f).ToFColor(true));
	// Once per size, however often it is painted or captured.
	ASSERT_TRUE(FSlateApplication::Get().TakeScreenshot(Window, Pixels, Size));
	// Counted after the second capture, so a message repeated on each paint or capture would fail
	// here.
	ASSERT_EQ(Log.Num(), GetParam().LignesDeLog);
	if (!Log.IsEmpty())
	{
		EXPECT_TRUE(Log[0].StartsWith(TEXT("LogSlate: the window \"Toast\" is "))) << TCHAR_TO_UTF8(*Log[0]);
	}
	Window->RequestDestroyWindow();
	// The sink captured the local Log by reference; clearing it keeps later logging away from this
	// test's array.
	FLogOutput::SetSink(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Fenetres, FGrandeFenetre,
	::testing::Values(FCasGrandeFenetre{"Tall", FVector2D(300, 84902), FIntVector(300, 32767, 0), 1},
		FCasGrandeFenetre{"Wide", FVector2D(40000, 120), FIntVector(32767, 120, 0), 1},
		FCasGrandeFenetre{"LargestImage", FVector2D(200, 32767), FIntVector(200, 32767, 0), 0}),
	[](const ::testing::TestParamInfo<FCasGrandeFenetre>& Info) { return std::string(Info.param.Nom); });

TEST_F(FSlateTest, ClosingAWindowRunsItsCallbackAndFlashesAreReported)
{
	int32 Closed = 0;
	int32 Flashes = 0;
	FStandInDesktop::SetOnWindowFlashed([&](const SWindow&) { ++Flashes; });
	TSharedRef<SWindow> Window = Show(SNew(SBox));
	Window->SetOnWindowClosed(FOnWindowClosed::CreateLambda([&](const TSharedRef<SWindow>&) { ++Closed; }));
	Window->FlashWindow();
	EXPECT_EQ(Flashes, 1);
	EXPECT_EQ(Window->GetFlashCount(), 1);

	Window->RequestDestroyWindow();
	EXPECT_EQ(Closed, 1);
	// After the close, no top-level window is left.
	EXPECT_EQ(FSlateApplication::Get().GetTopLevelWindows().Num(), 0);
}

TEST_F(FSlateTest, DockTabHoldsItsContentLabelAndRole)
{
	// clang-format off
	int32 Closed = 0;
	TSharedPtr<SBox> Content;
	TSharedRef<SDockTab> Tab = SNew(SDockTab).TabRole(ETabRole::NomadTab).Label(NSLOCTEXT("Farlume", "Titre", "Farlume"))
		.OnTabClosed_Lambda([&](TSharedRef<SDockTab>) { ++Closed; })
		[
			SAssignNew(Content, SBox)
		];
	EXPECT_EQ(Tab->GetTabRole(), ETabRole::NomadTab);
	EXPECT_EQ(Tab->GetTabLabel().ToString(), TEXT("Farlume"));
	// GetContent gives back the very widget placed in the tab's slot, compared by reference.
	EXPECT_EQ(Tab->GetContent(), Content.ToSharedRef());
	TSharedRef<SWindow> Window = Show(Tab);
	EXPECT_EQ(Tab->GetParentWindow(), Window);
	// Closing returns true and runs OnTabClosed once.
	EXPECT_TRUE(Tab->RequestCloseTab());
	EXPECT_EQ(Closed, 1);
	// clang-format on
}

TEST_F(FSlateTest, UnknownStyleNamesGiveTheDefaults)
{
	// An unknown brush name still gives a brush, never null.
	EXPECT_NE(FAppStyle::Get().GetBrush("NoSuchBrush"), nullptr);
	EXPECT_EQ(FAppStyle::GetBrush("WhiteBrush")->TintColor.GetSpecifiedColor(), FLinearColor::White);
	// An unknown style name gives the shared default object itself, so the addresses match; a
	// known name gives a different one.
	EXPECT_EQ(&FAppStyle::Get().GetWidgetStyle<FButtonStyle>("NoSuchButton"), &FButtonStyle::GetDefault());
	EXPECT_NE(&FAppStyle::Get().GetWidgetStyle<FButtonStyle>("PrimaryButton"), &FButtonStyle::GetDefault());
	EXPECT_TRUE(FAppStyle::Get().HasWidgetStyle<FCheckBoxStyle>(TEXT("RadioButton")));
	const FSlateFontInfo Bold = FCoreStyle::GetDefaultFontStyle("Bold", 26);
	EXPECT_TRUE(Bold.IsBold());
	EXPECT_EQ(Bold.Size, 26.0f);
	EXPECT_FALSE(FCoreStyle::GetDefaultFontStyle(TEXT("Regular"), 10).IsBold());
}

TEST_F(FSlateTest, ScrollBoxClipsItsContentToItsView)
{
	// clang-format off
	const FLinearColor Red(0.94f, 0.2f, 0.2f, 1.0f);
	// Each FillHeight(1) slot takes half of the 200-high window: the scroll box has rows 0 to 99
	// and the empty box has rows 100 to 199.
	TSharedRef<SWindow> Window = Show(SNew(SVerticalBox)
		+ SVerticalBox::Slot().FillHeight(1.0f)
		[
			SNew(SScrollBox) + SScrollBox::Slot()[SNew(SBorder).BorderImage(FAppStyle::GetBrush("WhiteBrush")).BorderBackgroundColor(Red)[SNew(SBox).HeightOverride(1000)]]
		]
		+ SVerticalBox::Slot().FillHeight(1.0f)[SNew(SBox)],
		FVector2D(100, 200));

	TArray<FColor> Pixels;
	FIntVector Size;
	ASSERT_TRUE(FSlateApplication::Get().TakeScreenshot(Window, Pixels, Size));
	// Pixels are indexed by y * 100 + x: row 50 lies in the scroll view, row 150 below it, where
	// the 1000-tall content must be clipped.
	EXPECT_EQ(Pixels[50 * 100 + 20], Red.ToFColor(true));
	EXPECT_NE(Pixels[150 * 100 + 20], Red.ToFColor(true));
	// clang-format on
}

// The scroll bar has a strip of its own beside the content while the content is longer than
// the view, so it never covers the content's right edge (a right-aligned button stays whole).
TEST_F(FSlateTest, ScrollBarTakesAStripBesideTheContentOnlyWhileItScrolls)
{
	const FLinearColor Red(0.94f, 0.2f, 0.2f, 1.0f);
	TSharedPtr<SBorder> Shown;
	TSharedPtr<SBox> Content;
	TSharedRef<SWindow> Window = Show(
		SNew(SScrollBox) + SScrollBox::Slot()[SAssignNew(Shown, SBorder).BorderImage(FAppStyle::GetBrush("WhiteBrush")).BorderBackgroundColor(Red)[SAssignNew(Content, SBox).HeightOverride(1000)]],
		FVector2D(200, 300));

	// Strip: thickness 8 and 2 on each side.
	EXPECT_EQ(Shown->GetCachedGeometry().GetLocalSize().X, 188.0);
	TArray<FColor> Pixels;
	FIntVector Size;
	ASSERT_TRUE(FSlateApplication::Get().TakeScreenshot(Window, Pixels, Size));
	// Column 187 is the content's last column; column 195 falls within the strip.
	EXPECT_EQ(Pixels[20 * 200 + 187], Red.ToFColor(true));
	EXPECT_NE(Pixels[20 * 200 + 195], Red.ToFColor(true));

	// Content that fits has the whole width.
	Content->SetHeightOverride(100.0f);
	// The tick lays the box out again, so the cached geometry reflects the 100 height before it is
	// read.
	FSlateApplication::Get().Tick();
	EXPECT_EQ(Shown->GetCachedGeometry().GetLocalSize().X, 200.0);
}
