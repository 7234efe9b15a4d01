#pragma once

#include "Widgets/SCompoundWidget.h"

class SButton;
class SWindow;

// A menu bar: one button per sub-menu of the bar's menu; a click opens that sub-menu in a
// menu window under the button (a second click closes it).
class SToolMenuBar : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SToolMenuBar)
		{}
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs, FName InMenuName);
};

// The entries of a menu, section by section; an entry's click closes the open menus and runs
// its action.
class SToolMenuList : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SToolMenuList)
		{}
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs, FName InMenuName);
};

namespace ToolMenuPopups
{
	// Opens the menu in a menu window at a screen point, closing any other open menu; or
	// closes it when it is the one open.
	void ToggleMenu(FName MenuName, const FVector2D& ScreenPosition);
	void CloseMenus();
	TSharedPtr<SWindow> GetOpenMenuWindow();
}
