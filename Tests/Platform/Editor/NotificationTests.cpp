/*
 * Tests toasts from FSlateNotificationManager as they appear in the notification window. Toast
 * builds a fire-and-forget info with a fixed subtext and a 20 s expiry. NotificationWindow fetches
 * the one notification window and aborts if it is missing, so tests that expect no window query
 * WindowOfType directly instead. The tests cover placement and size, icons per completion state,
 * expiry and fade timing, kept toasts, how brightly the toast is painted while fading, refusal
 * while notifications are disallowed, and a window flash reaching FStandInEffectRecorder.
 */
#include "EditorSlateTest.h"

#include "StandIn/HostEffects.h"
#include "Widgets/Notifications/SNotificationList.h"

#include <algorithm>

namespace
{
	class NotificationTest : public FEditorSlateTest
	{
	protected:
		// Every toast shares the subtext "Sous-texte", so each toast adds its title and then that
		// subtext to the window's texts.
		static FNotificationInfo Toast(const TCHAR* Text)
		{
			FNotificationInfo Info(FText::FromString(Text));
			Info.SubText = FText::FromString(TEXT("Sous-texte"));
			// The timing tests depend on this 20 s: with a 0.5 s fade-in and a 2 s fade-out, a
			// toast leaves 22.5 s after it is added.
			Info.ExpireDuration = 20.0f;
			Info.bFireAndForget = true;
			return Info;
		}

		static TSharedRef<SWindow> NotificationWindow()
		{
			// check halts the run outright, rather than failing one expectation, when no
			// notification window exists.
			const TSharedPtr<SWindow> Window = WindowOfType(EWindowType::Notification);
			check(Window.IsValid());
			return Window.ToSharedRef();
		}
	};

	TEST_F(NotificationTest, ToastShowsInTheNotificationWindowAtTheBottomRightAndItsLinkRuns)
	{
		int32 Links = 0;
		FNotificationInfo Info = Toast(TEXT("Rendu livré"));
		Info.HyperlinkText = FText::FromString(TEXT("Ouvrir le dossier"));
		Info.Hyperlink = FSimpleDelegate::CreateLambda([&Links] { ++Links; });
		const TSharedPtr<SNotificationItem> Item = FSlateNotificationManager::Get().AddNotification(Info);
		ASSERT_TRUE(Item.IsValid());
		Item->SetCompletionState(SNotificationItem::CS_Success);
		// One second is well past the 0.5 s fade-in, so the toast is fully laid out when measured.
		RunFor(1.0);

		const TSharedRef<SWindow> Window = NotificationWindow();
		const FSlateRect WorkArea = FSlateApplication::Get().GetPreferredWorkArea();
		const FVector2D Position = Window->GetPositionInScreen();
		const FVector2D Size = Window->GetSizeInScreen();
		// The window's right and bottom edges sit 16 units inside the preferred work area, within
		// 0.5.
		EXPECT_NEAR(Position.X + Size.X, WorkArea.Right - 16.0, 0.5);
		EXPECT_NEAR(Position.Y + Size.Y, WorkArea.Bottom - 16.0, 0.5);
		EXPECT_NEAR(Size.X, 320.0, 0.5);
		// The order is icon, title, subtext, link; the icon appears because the item was set to
		// CS_Success.
		EXPECT_EQ(Texts(Window), TArray<FString>({TEXT("\u2714"), TEXT("Rendu livré"), TEXT("Sous-texte"), TEXT("Ouvrir le dossier")}));

		EXPECT_TRUE(ClickText(Window, TEXT("Ouvrir le dossier")));
		EXPECT_EQ(Links, 1);
	}

	TEST_F(NotificationTest, IconsFollowTheCompletionStateOnlyWhenAskedFor)
	{
		// clang-format off
		FNotificationInfo Quiet = Toast(TEXT("Échéance"));
		Quiet.bUseSuccessFailIcons = false;
		FSlateNotificationManager::Get().AddNotification(Quiet)->SetCompletionState(SNotificationItem::CS_Fail);
		FSlateNotificationManager::Get().AddNotification(Toast(TEXT("Échec")))->SetCompletionState(SNotificationItem::CS_Fail);
		FSlateNotificationManager::Get().AddNotification(Toast(TEXT("Rien")));
		Frame();
		// Texts follow insertion order: "Échéance" has no icon despite CS_Fail because
		// bUseSuccessFailIcons is false, "Échec" gets the fail icon, and "Rien" has no state and
		// so no icon.
		EXPECT_EQ(Texts(NotificationWindow()), TArray<FString>({TEXT("Échéance"), TEXT("Sous-texte"), TEXT("\u2716"), TEXT("Échec"), TEXT("Sous-texte"),
			TEXT("Rien"), TEXT("Sous-texte")}));
		// clang-format on
	}

	TEST_F(NotificationTest, FireAndForgetToastGoesAfterItsExpiryAndFadeOut)
	{
		FSlateNotificationManager::Get().AddNotification(Toast(TEXT("Premier")));
		// Timeline: "Premier" is added at t=0 and "Second" at t=10, and at t=20 both are present.
		RunFor(10.0);
		FSlateNotificationManager::Get().AddNotification(Toast(TEXT("Second")));
		RunFor(10.0);
		EXPECT_EQ(FSlateNotificationManager::Get().GetStandInNotifications().Num(), 2);
		const double TwoToasts = NotificationWindow()->GetSizeInScreen().Y;

		// Fade-in 0.5 s, 20 s shown, fade-out 2 s: the first goes 22.5 s after it came.
		RunFor(2.4);
		// At t=22.4, just before 22.5, the first toast is still there; at t=22.6 it has gone.
		EXPECT_EQ(FSlateNotificationManager::Get().GetStandInNotifications().Num(), 2);
		RunFor(0.2);
		EXPECT_EQ(FSlateNotificationManager::Get().GetStandInNotifications().Num(), 1);
		EXPECT_EQ(Texts(NotificationWindow()), TArray<FString>({TEXT("Second"), TEXT("Sous-texte")}));
		// Removing a toast shrinks the window that holds the rest.
		EXPECT_LT(NotificationWindow()->GetSizeInScreen().Y, TwoToasts);

		// "Second" leaves at 10+22.5=32.5 s, and t is now 32.6, so the list is empty.
		RunFor(10.0);
		EXPECT_TRUE(FSlateNotificationManager::Get().GetStandInNotifications().IsEmpty());
		// One more frame is needed before the empty window is gone.
		Frame();
		EXPECT_FALSE(WindowOfType(EWindowType::Notification).IsValid());
	}

	TEST_F(NotificationTest, KeptToastStaysUntilItIsToldToExpire)
	{
		FNotificationInfo Info = Toast(TEXT("Gardé"));
		// A kept toast ignores its 1 s ExpireDuration: it is still present after 60 s.
		Info.bFireAndForget = false;
		Info.ExpireDuration = 1.0f;
		const TSharedPtr<SNotificationItem> Item = FSlateNotificationManager::Get().AddNotification(Info);
		RunFor(60.0);
		EXPECT_EQ(FSlateNotificationManager::Get().GetStandInNotifications().Num(), 1);
		Item->ExpireAndFadeout();
		// The toast has left after 3.1 s but not after 2.9 s, matching the 1 s expiry plus the 2 s
		// fade-out.
		RunFor(2.9);
		EXPECT_EQ(FSlateNotificationManager::Get().GetStandInNotifications().Num(), 1);
		RunFor(0.2);
		EXPECT_TRUE(FSlateNotificationManager::Get().GetStandInNotifications().IsEmpty());
	}

	// How bright the toast's text is on the window's pixels: the sum of the brightest channel.
	int64 TextInk(const TSharedRef<SWindow>& Window)
	{
		TArray<FColor> Pixels;
		FIntVector Size;
		// The screenshot covers the whole window, so every pixel counts, not just the glyphs.
		EXPECT_TRUE(FSlateApplication::Get().TakeScreenshot(Window, Pixels, Size));
		int64 Ink = 0;
		for (const FColor& Pixel : Pixels)
		{
			// Each pixel adds its brightest channel; for example, (10, 200, 30) adds 200.
			Ink += std::max({Pixel.R, Pixel.G, Pixel.B});
		}
		return Ink;
	}

	TEST_F(NotificationTest, ToastIsPaintedAsItFadesInAndOut)
	{
		FSlateNotificationManager::Get().AddNotification(Toast(TEXT("Rendu livré")));
		// The samples fall at t=0.1 (fading in), t=1.1 (fully shown) and t=21.1 (inside the
		// 20.5–22.5 fade-out); the fade-out sample is still above zero.
		Frame(0.1);
		const int64 FadingIn = TextInk(NotificationWindow());
		RunFor(1.0);
		const int64 Shown = TextInk(NotificationWindow());
		RunFor(20.0);
		const int64 FadingOut = TextInk(NotificationWindow());
		EXPECT_LT(FadingIn, Shown);
		EXPECT_LT(FadingOut, Shown);
		EXPECT_GT(FadingOut, 0);
	}

	TEST_F(NotificationTest, NothingIsShownWhileNotificationsAreNotAllowed)
	{
		FSlateNotificationManager::Get().SetAllowNotifications(false);
		// While notifications are disallowed, AddNotification returns an invalid pointer and
		// creates no window.
		EXPECT_FALSE(FSlateNotificationManager::Get().AddNotification(Toast(TEXT("Muet"))).IsValid());
		Frame();
		EXPECT_FALSE(WindowOfType(EWindowType::Notification).IsValid());
	}

	TEST_F(NotificationTest, WindowFlashReachesTheHostEffects)
	{
		// The recorder collects host effects for as long as it lives; Of returns, per effect, the
		// titles of the windows involved.
		FStandInEffectRecorder Recorder;
		const TSharedRef<SWindow> Main = SNew(SWindow).Title(FText::FromString(TEXT("Principale")));
		FSlateApplication::Get().AddWindow(Main);
		Main->FlashWindow();
		EXPECT_EQ(Recorder.Of(EStandInEffect::WindowFlash), TArray<FString>({TEXT("Principale")}));
	}
}
