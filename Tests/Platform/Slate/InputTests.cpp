/*
 * Drives Slate widgets shown in a window with synthetic mouse, wheel and key events from the
 * fixture, then checks what they report: clicks, hit-test paths, check states, typed text, focus
 * and scroll offsets. SClickTarget keeps its button's enabled state and click total in plain
 * public fields, so a test can flip bActif, Tick, click and read Clics. Each test gets a fresh
 * application from the fixture's SetUp. Geometry is read only after Show or a Tick has laid the
 * widgets out.
 */
#include "SlateTestFixture.h"
#include "Styling/AppStyle.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Input/SCheckBox.h"
#include "Widgets/Input/SEditableTextBox.h"
#include "Widgets/Input/SMultiLineEditableTextBox.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/Layout/SScrollBox.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/Text/STextBlock.h"

namespace
{
	// A window content with a listener that counts clicks and says whether it is enabled.
	class SClickTarget : public SCompoundWidget
	{
	public:
		SLATE_BEGIN_ARGS(SClickTarget)
			{}
		SLATE_END_ARGS()

		void Construct(const FArguments& InArgs)
		{
			// clang-format off
			ChildSlot
			[
				SNew(SVerticalBox)
				+ SVerticalBox::Slot().AutoHeight()
				[
					SAssignNew(Button, SButton)
					.ButtonStyle(FAppStyle::Get(), "FlatButton")
					.ContentPadding(FMargin(8, 6, 8, 6))
					.IsEnabled(this, &SClickTarget::EstActif)
					.OnClicked(this, &SClickTarget::Cliquer, 3)
					[
						SAssignNew(Label, STextBlock).Text(FText::FromString(TEXT("Analyze")))
					]
				]
				+ SVerticalBox::Slot().AutoHeight()[SNew(SBox).HeightOverride(40)]
			];
			// clang-format on
		}

		bool EstActif() const { return bActif; }
		// Receives the payload 3 bound in Construct, so each accepted click adds 3; that is why
		// the tests expect 0, 3 and never 1.
		FReply Cliquer(int32 Page)
		{
			Clics += Page;
			return FReply::Handled();
		}

		TSharedPtr<SButton> Button;
		TSharedPtr<STextBlock> Label;
		// Read through the button's IsEnabled binding; the tests change it and Tick before
		// clicking.
		bool bActif = true;
		int32 Clics = 0;
	};
}

TEST_F(FSlateTest, ButtonClicksOnlyWhenReleasedOverItself)
{
	TSharedPtr<SClickTarget> Target;
	Show(SAssignNew(Target, SClickTarget));
	FSlateApplication& App = FSlateApplication::Get();
	const FVector2D OnButton = Centre(Target->Button.ToSharedRef());

	EXPECT_TRUE(Click(OnButton));
	EXPECT_EQ(Target->Clics, 3);

	// Pressed on the button, released elsewhere: no click, and the release still goes to the button.
	App.ProcessMouseButtonDownEvent(nullptr, Mouse(OnButton, true));
	EXPECT_TRUE(Target->Button->IsPressed());
	// (450, 300) is inside the window, which spans (100, 50) to (500, 350), but below the button.
	// The release is reported handled, yet Clics stays 3.
	EXPECT_TRUE(App.ProcessMouseButtonUpEvent(Mouse(FVector2D(450, 300), false)));
	EXPECT_FALSE(Target->Button->IsPressed());
	EXPECT_EQ(Target->Clics, 3);

	// Pressed elsewhere, released on the button: no click either.
	App.ProcessMouseButtonDownEvent(nullptr, Mouse(FVector2D(450, 300), true));
	// The button received no press of its own, so a release over it is not a click.
	App.ProcessMouseButtonUpEvent(Mouse(OnButton, false));
	EXPECT_EQ(Target->Clics, 3);
}

TEST_F(FSlateTest, DisabledButtonTakesNoClickAndIsNotTheTargetUnderTheCursor)
{
	TSharedPtr<SClickTarget> Target;
	TSharedRef<SWindow> Window = Show(SAssignNew(Target, SClickTarget));
	Target->bActif = false;
	FSlateApplication::Get().Tick();
	const FVector2D OnButton = Centre(Target->Button.ToSharedRef());

	EXPECT_FALSE(Click(OnButton));
	EXPECT_EQ(Target->Clics, 0);
	// The path found at the button's centre ends at the enclosing SVerticalBox, so neither the
	// disabled button nor its label is in it.
	const FWidgetPath Path = FSlateApplication::Get().LocateWindowUnderMouse(FVector2f(OnButton), FSlateApplication::Get().GetInteractiveTopLevelWindows());
	ASSERT_TRUE(Path.IsValid());
	EXPECT_EQ(Path.GetWindow(), Window);
	EXPECT_EQ(Path.Widgets.Last().Widget->GetTypeAsString(), TEXT("SVerticalBox"));

	// The live binding enables it again at the next frame.
	Target->bActif = true;
	FSlateApplication::Get().Tick();
	EXPECT_TRUE(Click(OnButton));
	EXPECT_EQ(Target->Clics, 3);
}

TEST_F(FSlateTest, WidgetPathUnderAPointEndsAtTheInnermostWidget)
{
	TSharedPtr<SClickTarget> Target;
	TSharedRef<SWindow> Window = Show(SAssignNew(Target, SClickTarget));
	FSlateApplication& App = FSlateApplication::Get();

	const FWidgetPath OnLabel = App.LocateWindowUnderMouse(Centre(Target->Label.ToSharedRef()), App.GetInteractiveTopLevelWindows());
	ASSERT_TRUE(OnLabel.IsValid());
	EXPECT_EQ(OnLabel.GetWindow()->GetTitle().ToString(), TEXT("Test"));
	EXPECT_EQ(OnLabel.Widgets[0].Widget->GetTypeAsString(), TEXT("SWindow"));
	EXPECT_EQ(OnLabel.Widgets.Last().Widget->GetTypeAsString(), TEXT("STextBlock"));
	EXPECT_TRUE(OnLabel.ContainsWidget(Target->Button.Get()));
	EXPECT_EQ(OnLabel.ToString(), TEXT("SWindow > SClickTarget > SVerticalBox > SButton > STextBlock"));

	// (20, 20) is above and to the left of the window's corner at (100, 50), so no window is found
	// there.
	EXPECT_FALSE(App.LocateWindowUnderMouse(FVector2D(20, 20), App.GetInteractiveTopLevelWindows()).IsValid());
	EXPECT_EQ(App.FindWidgetWindow(Target->Label.ToSharedRef()), Window);

	// A later window on top of the first one is found first.
	TSharedRef<SWindow> Front = SNew(SWindow).Title(FText::FromString(TEXT("Front"))).AutoCenter(EAutoCenter::None).ScreenPosition(FVector2D(90, 40)).ClientSize(FVector2D(50, 50));
	App.AddWindow(Front);
	App.Tick();
	TArray<TSharedRef<SWindow>> Visible;
	App.GetAllVisibleWindowsOrdered(Visible);
	ASSERT_EQ(Visible.Num(), 2);
	EXPECT_EQ(App.LocateWindowUnderMouse(FVector2D(110, 60), Visible).GetWindow(), Front);

	// This only requests destruction; the visible count drops to one after the Tick that follows.
	Front->RequestDestroyWindow();
	App.Tick();
	Visible.Reset();
	App.GetAllVisibleWindowsOrdered(Visible);
	EXPECT_EQ(Visible.Num(), 1);
}

TEST_F(FSlateTest, CheckBoxesToggleOrLeaveTheirStateToTheBinding)
{
	// clang-format off
	ECheckBoxState Received = ECheckBoxState::Undetermined;
	// Shared by all three boxes: one increment per click, whether or not the box's shown state
	// changes.
	int32 Calls = 0;
	bool bBound = false;
	TSharedPtr<SCheckBox> Free, Bound, Radio;
	Show(SNew(SVerticalBox)
		+ SVerticalBox::Slot().AutoHeight()[SAssignNew(Free, SCheckBox)
			.OnCheckStateChanged_Lambda([&](ECheckBoxState State) { Received = State; ++Calls; })
			[SNew(STextBlock).Text(FText::FromString(TEXT("Accept")))]]
		+ SVerticalBox::Slot().AutoHeight()[SAssignNew(Bound, SCheckBox)
			.IsChecked_Lambda([&] { return bBound ? ECheckBoxState::Checked : ECheckBoxState::Unchecked; })
			.OnCheckStateChanged_Lambda([&](ECheckBoxState State) { ++Calls; })]
		+ SVerticalBox::Slot().AutoHeight()[SAssignNew(Radio, SCheckBox).Style(FAppStyle::Get(), "RadioButton").IsChecked(ECheckBoxState::Checked)
			.OnCheckStateChanged_Lambda([&](ECheckBoxState State) { Received = State; ++Calls; })
			[SNew(STextBlock).Text(FText::FromString(TEXT("Rush")))]]);

	// A click on the label toggles too, since the label is the box's content.
	Click(Centre(Free.ToSharedRef()) + FVector2D(10, 0));
	EXPECT_TRUE(Free->IsChecked());
	EXPECT_EQ(Received, ECheckBoxState::Checked);

	// Bound runs its handler, taking Calls from 1 to 2, but keeps showing the Unchecked its lambda
	// returns.
	Click(Centre(Bound.ToSharedRef()));
	EXPECT_EQ(Calls, 2);
	EXPECT_FALSE(Bound->IsChecked());
	// IsChecked reads the lambda each time it is asked, so the flag change shows with no click and
	// no Tick.
	bBound = true;
	EXPECT_TRUE(Bound->IsChecked());

	// A checked radio clicked again reports an unchecking.
	Click(Centre(Radio.ToSharedRef()));
	// Radio was given a fixed Checked value, so a click reports the opposite state to its handler.
	EXPECT_EQ(Received, ECheckBoxState::Unchecked);
	EXPECT_EQ(Calls, 3);
	// clang-format on
}

TEST_F(FSlateTest, TextBoxTakesFocusOnClickAndEditsWithKeys)
{
	FString Changed;
	FString Committed;
	ETextCommit::Type CommitType = ETextCommit::Default;
	TSharedPtr<SEditableTextBox> Box;
	TSharedPtr<SButton> Other;
	Show(SNew(SVerticalBox)
		+ SVerticalBox::Slot().AutoHeight()[SAssignNew(Box, SEditableTextBox)
				.HintText(FText::FromString(TEXT("6-digit code")))
				.OnTextChanged_Lambda([&](const FText& Text) { Changed = Text.ToString(); })
				.OnTextCommitted_Lambda([&](const FText& Text, ETextCommit::Type Type) { Committed = Text.ToString(); CommitType = Type; })]
		+ SVerticalBox::Slot().AutoHeight()[SAssignNew(Other, SButton).Text(FText::FromString(TEXT("Pay")))]);

	EXPECT_FALSE(Box->HasKeyboardFocus());
	Click(Centre(Box.ToSharedRef()));
	EXPECT_TRUE(Box->HasKeyboardFocus());

	Type(TEXT("12a4"));
	EXPECT_EQ(Changed, TEXT("12a4"));
	// Worked edit: Left puts the caret before 4, BackSpace removes a to give 124, and typing 3
	// gives 1234. Home then Delete removes 1 to give 234, and End puts the caret after 4 for the
	// last character.
	Press(EKeys::Left);
	Press(EKeys::BackSpace);
	Type(TEXT("3"));
	Press(EKeys::Home);
	Press(EKeys::Delete);
	Press(EKeys::End);
	Type(TEXT("\x00e9"));
	EXPECT_EQ(Box->GetText().ToString(), TEXT("234\x00e9"));
	EXPECT_TRUE(Press(FKey(TEXT("Enter"))));
	EXPECT_EQ(Committed, TEXT("234\x00e9"));
	EXPECT_EQ(CommitType, ETextCommit::OnEnter);

	// Clicking a button moves the focus and commits the box.
	Click(Centre(Other.ToSharedRef()));
	EXPECT_FALSE(Box->HasKeyboardFocus());
	EXPECT_EQ(CommitType, ETextCommit::OnUserMovedFocus);
	// Focus has moved off the box and no widget handles an invalid key, so Press returns false.
	EXPECT_FALSE(Press(EKeys::Invalid));

	Box->SetText(FText::FromString(TEXT("reset")));
	EXPECT_EQ(Box->GetText().ToString(), TEXT("reset"));
}

TEST_F(FSlateTest, FocusedTextBoxRemovedFromThePageLosesFocus)
{
	TSharedPtr<SEditableTextBox> Box;
	TSharedRef<SBox> Page = SNew(SBox)[SAssignNew(Box, SEditableTextBox)];
	Show(Page);
	FSlateApplication::Get().SetKeyboardFocus(Box, EFocusCause::SetDirectly);
	EXPECT_TRUE(Box->HasKeyboardFocus());

	// The page is rebuilt; the old box is still held but no longer shown.
	Page->SetContent(SNew(SEditableTextBox));
	// Checked after a Tick: Box is still alive through its TSharedPtr but no longer in the
	// window's widget tree, and that is when its focus is gone.
	FSlateApplication::Get().Tick();
	EXPECT_FALSE(Box->HasKeyboardFocus());
}

TEST_F(FSlateTest, MultiLineBoxStartsNewLinesOnEnter)
{
	TSharedPtr<SMultiLineEditableTextBox> Box;
	Show(SNew(SBox).MinDesiredHeight(70)[SAssignNew(Box, SMultiLineEditableTextBox).AutoWrapText(true).HintText(FText::FromString(TEXT("What happened?")))]);
	Click(Centre(Box.ToSharedRef()));
	Type(TEXT("ab"));
	Press(EKeys::Enter);
	Type(TEXT("cd"));
	// Up moves the caret from the end of cd to the same column on the first line, just after ab,
	// so X lands there: abX, a line break, then cd.
	Press(EKeys::Up);
	Type(TEXT("X"));
	EXPECT_EQ(Box->GetText().ToString(), TEXT("abX\ncd"));
}

TEST_F(FSlateTest, WheelScrollsTheBoxUnderTheCursorWithinItsContent)
{
	TSharedPtr<SScrollBox> Scroll;
	TSharedRef<SVerticalBox> Content = SNew(SVerticalBox);
	// Twenty rows of 50 make 1000 units of content in a 300-high viewport, so the largest offset
	// is 1000 - 300 = 700.
	for (int32 Index = 0; Index < 20; ++Index)
	{
		Content->AddSlot().AutoHeight()[SNew(SBox).HeightOverride(50)];
	}
	Show(SAssignNew(Scroll, SScrollBox) + SScrollBox::Slot()[Content], FVector2D(400, 300));
	FSlateApplication& App = FSlateApplication::Get();
	const FVector2D Inside(300, 200);

	// At offset 0 a step of +1 has nowhere to go and is not handled.
	EXPECT_FALSE(App.ProcessMouseWheelOrGestureEvent(Mouse(Inside, false, EKeys::MouseWheelAxis, 1.0f), nullptr));
	// Two steps down give 64, that is 32 units per step here.
	EXPECT_TRUE(App.ProcessMouseWheelOrGestureEvent(Mouse(Inside, false, EKeys::MouseWheelAxis, -2.0f), nullptr));
	EXPECT_FLOAT_EQ(Scroll->GetScrollOffset(), 64.0f);
	App.Tick();
	EXPECT_DOUBLE_EQ(Content->GetCachedGeometry().GetAbsolutePosition().Y, 50.0 - 64.0);

	// Out of range: the next layout brings it back to the largest offset, 700.
	Scroll->SetScrollOffset(5000.0f);
	App.Tick();
	EXPECT_FLOAT_EQ(Scroll->GetScrollOffset(), 700.0f);
	EXPECT_FALSE(App.ProcessMouseWheelOrGestureEvent(Mouse(Inside, false, EKeys::MouseWheelAxis, -1.0f), nullptr));

	// An offset set on a new box before its first layout is kept.
	TSharedRef<SScrollBox> Fresh = SNew(SScrollBox) + SScrollBox::Slot()[SNew(SBox).HeightOverride(2000)];
	// The content is 2000 high, so 120 is within range and survives the first layout done by Show.
	Fresh->SetScrollOffset(120.0f);
	Show(Fresh);
	EXPECT_FLOAT_EQ(Fresh->GetScrollOffset(), 120.0f);
}

TEST_F(FSlateTest, KeysAreFoundByTheirEngineNames)
{
	EXPECT_EQ(FKey(TEXT("Enter")), EKeys::Enter);
	EXPECT_EQ(FKey("BackSpace"), EKeys::BackSpace);
	// FName comparison ignores case, so the lower-case name still finds EKeys::Left.
	EXPECT_EQ(FKey(FName(TEXT("left"))), EKeys::Left);
	EXPECT_TRUE(FKey(TEXT("F5")).IsValid());
	EXPECT_FALSE(FKey(TEXT("NoSuchKey")).IsValid());
	EXPECT_FALSE(EKeys::Invalid.IsValid());
}
