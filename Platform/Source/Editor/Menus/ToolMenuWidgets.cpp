/*
 * Draws tool menus with Slate and keeps one popup menu window open at a time. GenerateWidget picks
 * a horizontal bar for menu-bar menus and a vertical list for the rest, and each reads the menu's
 * sections and entries once, at construction. Sub-menu buttons call ToggleMenu with their entry's
 * dotted name. ToggleMenu closes whatever menu is open and opens the sub-menu in a new topmost
 * window, which the file-local FOpenMenu records weakly and by name. Running an entry closes the
 * open menu before its action runs.
 */
#include "ToolMenuWidgets.h"

#include "Framework/Application/SlateApplication.h"
#include "Styling/AppStyle.h"
#include "Styling/CoreStyle.h"
#include "ToolMenus.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/SWindow.h"
#include "Widgets/Text/STextBlock.h"

namespace
{
	const FLinearColor BarColor(0.02f, 0.02f, 0.02f);
	const FLinearColor MenuColor(0.045f, 0.045f, 0.045f);
	const FLinearColor TextColor(0.9f, 0.9f, 0.9f);
	const FLinearColor HeadingColor(0.45f, 0.45f, 0.45f);

	// This is the one tracked popup. The window is held weakly, so a window destroyed elsewhere
	// reads as no open menu.
	struct FOpenMenu
	{
		FName MenuName;
		TWeakPtr<SWindow> Window;
	};

	FOpenMenu& OpenMenu()
	{
		static FOpenMenu Instance;
		return Instance;
	}

	// Sub-menus are found by this dotted name: parent "Main" and entry "File" give "Main.File".
	FString FullSubMenuName(FName ParentMenu, FName EntryName)
	{
		return ParentMenu.ToString() + TEXT(".") + EntryName.ToString();
	}
}

void SToolMenuBar::Construct(const FArguments& InArgs, FName InMenuName)
{
	// clang-format off
	TSharedRef<SHorizontalBox> Bar = SNew(SHorizontalBox);
	// A bar lists only sub-menu entries and does not check that the menu is registered; other
	// entries get no button.
	if (UToolMenu* Menu = UToolMenus::Get() ? UToolMenus::Get()->FindMenu(InMenuName) : nullptr)
	{
		for (const FToolMenuSection& Section : Menu->Sections)
		{
			for (const FToolMenuEntry& Entry : Section.Blocks)
			{
				if (!Entry.bIsSubMenu)
				{
					continue;
				}
				const FName SubMenu(FullSubMenuName(InMenuName, Entry.Name));
				TSharedPtr<SButton> Button;
				Bar->AddSlot()
					.AutoWidth()
					[
						SAssignNew(Button, SButton)
						.ButtonStyle(&FAppStyle::Get().GetWidgetStyle<FButtonStyle>("SimpleButton"))
						.ContentPadding(FMargin(10.0f, 4.0f))
						.ToolTipText(Entry.ToolTip)
						[
							SNew(STextBlock)
							.Text(Entry.Label)
							.Font(FCoreStyle::GetDefaultFontStyle("Regular", 10))
							.ColorAndOpacity(TextColor)
						]
					];
				// The click handler is stored in the button, so it holds the button weakly to
				// avoid keeping it alive through itself.
				const TWeakPtr<SButton> WeakButton = Button;
				Button->SetOnClicked(FOnClicked::CreateLambda([SubMenu, WeakButton]
				{
					if (TSharedPtr<SButton> Pinned = WeakButton.Pin())
					{
						const FGeometry& Geometry = Pinned->GetCachedGeometry();
						// The sub-menu opens at the button's lower-left corner, which is its
						// absolute position moved down by its height.
						ToolMenuPopups::ToggleMenu(SubMenu, Geometry.GetAbsolutePosition() + FVector2D(0.0, Geometry.GetLocalSize().Y));
					}
					return FReply::Handled();
				}));
			}
		}
	}
	ChildSlot
	[
		SNew(SBorder)
		.BorderImage(FAppStyle::GetBrush("WhiteBrush"))
		.BorderBackgroundColor(BarColor)
		.Padding(FMargin(4.0f, 2.0f))
		[
			Bar
		]
	];
	// clang-format on
}

void SToolMenuList::Construct(const FArguments& InArgs, FName InMenuName)
{
	// clang-format off
	TSharedRef<SVerticalBox> List = SNew(SVerticalBox);
	UToolMenu* Menu = UToolMenus::Get() ? UToolMenus::Get()->FindMenu(InMenuName) : nullptr;
	// Unknown or unregistered menus give an empty list.
	if (Menu && Menu->IsRegistered())
	{
		for (const FToolMenuSection& Section : Menu->Sections)
		{
			// Empty sections are skipped whole, heading included.
			if (Section.Blocks.IsEmpty())
			{
				continue;
			}
			const FText Heading = Section.Label.Get(FText());
			if (!Heading.IsEmpty())
			{
				List->AddSlot()
					.AutoHeight()
					.Padding(FMargin(10.0f, 8.0f, 10.0f, 2.0f))
					[
						SNew(STextBlock)
						.Text(Heading.ToUpper())
						.Font(FCoreStyle::GetDefaultFontStyle("Bold", 8))
						.ColorAndOpacity(HeadingColor)
					];
			}
			for (const FToolMenuEntry& Entry : Section.Blocks)
			{
				// Hidden entries are dropped at construction, so a later change in visibility
				// shows only when the list is rebuilt.
				if (!Entry.Action.IsVisible())
				{
					continue;
				}
				// The action is copied into the lambdas so they do not point into the menu's entry
				// array.
				const FUIAction Action = Entry.Action;
				// Sub-menu entries get a trailing arrow after their label, and a click opens their
				// menu instead of running an action.
				const bool bSubMenu = Entry.bIsSubMenu;
				const FName SubMenu(FullSubMenuName(InMenuName, Entry.Name));
				TSharedPtr<SButton> Button;
				List->AddSlot()
					.AutoHeight()
					[
						SAssignNew(Button, SButton)
						.ButtonStyle(&FAppStyle::Get().GetWidgetStyle<FButtonStyle>("SimpleButton"))
						.ContentPadding(FMargin(12.0f, 5.0f, 24.0f, 5.0f))
						.ToolTipText(Entry.ToolTip)
						.IsEnabled_Lambda([Action] { return Action.CanExecute(); })
						[
							SNew(STextBlock)
							.Text(bSubMenu ? FText::FromString(Entry.Label.Get(FText()).ToString() + TEXT("  \u25B8")) : Entry.Label.Get(FText()))
							.Font(FCoreStyle::GetDefaultFontStyle("Regular", 10))
							.ColorAndOpacity(TextColor)
						]
					];
				const TWeakPtr<SButton> WeakButton = Button;
				Button->SetOnClicked(FOnClicked::CreateLambda([Action, bSubMenu, SubMenu, WeakButton]
				{
					if (bSubMenu)
					{
						if (TSharedPtr<SButton> Pinned = WeakButton.Pin())
						{
							const FGeometry& Geometry = Pinned->GetCachedGeometry();
							// Sub-menus open to the right of the button, at its top edge. If this
							// list itself sits in the tracked menu window, ToggleMenu closes that
							// window, since only one is tracked.
							ToolMenuPopups::ToggleMenu(SubMenu, Geometry.GetAbsolutePosition() + FVector2D(Geometry.GetLocalSize().X, 0.0));
						}
						return FReply::Handled();
					}
					// The menu goes first, as a menu closes before its command runs.
					ToolMenuPopups::CloseMenus();
					Action.Execute();
					return FReply::Handled();
				}));
			}
		}
	}
	ChildSlot
	[
		SNew(SBorder)
		.BorderImage(FAppStyle::GetBrush("WhiteBrush"))
		.BorderBackgroundColor(MenuColor)
		.Padding(FMargin(2.0f, 4.0f))
		[
			List
		]
	];
	// clang-format on
}

TSharedRef<SWidget> UToolMenus::GenerateWidget(const FName Name, const FToolMenuContext& Context)
{
	UToolMenu* Menu = FindMenu(Name);
	// Unknown and unregistered menus give the null widget, which ToggleMenu still shows in a
	// minimum-size window.
	if (Menu == nullptr || !Menu->IsRegistered())
	{
		return SNullWidget::NullWidget;
	}
	if (Menu->MenuType == EMultiBoxType::MenuBar)
	{
		return SNew(SToolMenuBar, Name);
	}
	return SNew(SToolMenuList, Name);
}

void ToolMenuPopups::ToggleMenu(FName MenuName, const FVector2D& ScreenPosition)
{
	// clang-format off
	FOpenMenu& Open = OpenMenu();
	// This is read before CloseMenus, which clears the name, so a second toggle of the same menu
	// only closes it.
	const bool bWasOpen = Open.Window.IsValid() && Open.MenuName == MenuName;
	CloseMenus();
	if (bWasOpen || !FSlateApplication::IsInitialized())
	{
		return;
	}
	const TSharedRef<SWidget> Content = UToolMenus::Get() ? UToolMenus::Get()->GenerateWidget(MenuName, FToolMenuContext()) : SNullWidget::NullWidget;
	// The prepass computes the content's desired size before any window exists, so the window can
	// be sized to it, at least 120 by 8.
	Content->SlatePrepass();
	FVector2D Size = Content->GetDesiredSize();
	// A menu nobody registered still opens, empty, as a small window.
	Size = FVector2D(std::max(Size.X, 120.0), std::max(Size.Y, 8.0));
	const TSharedRef<SWindow> Window = SNew(SWindow)
		.Type(EWindowType::Menu)
		.Title(FText::FromName(MenuName))
		.IsPopupWindow(true)
		.IsTopmostWindow(true)
		.CreateTitleBar(false)
		.SupportsMaximize(false)
		.SupportsMinimize(false)
		.SizingRule(ESizingRule::FixedSize)
		.AutoCenter(EAutoCenter::None)
		.ScreenPosition(ScreenPosition)
		.ClientSize(Size)
		[
			Content
		];
	Open.MenuName = MenuName;
	Open.Window = Window;
	// Passing true shows the window as soon as it is added.
	FSlateApplication::Get().AddWindow(Window, true);
	// clang-format on
}

void ToolMenuPopups::CloseMenus()
{
	FOpenMenu& Open = OpenMenu();
	// Slate may already be gone at shutdown; the record is cleared either way.
	if (TSharedPtr<SWindow> Window = Open.Window.Pin(); Window && FSlateApplication::IsInitialized())
	{
		FSlateApplication::Get().RequestDestroyWindow(Window.ToSharedRef());
	}
	Open.Window.Reset();
	Open.MenuName = NAME_None;
}

TSharedPtr<SWindow> ToolMenuPopups::GetOpenMenuWindow()
{
	return OpenMenu().Window.Pin();
}
