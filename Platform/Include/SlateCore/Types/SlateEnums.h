/*
 * Declares the byte-sized enums that widgets share for alignment, orientation, focus causes,
 * cursors, button input methods, text layout, progress fill, windows and invalidation.
 */
#pragma once

#include "CoreTypes.h"
#include "Internationalization/Text.h"

enum EHorizontalAlignment : uint8
{
	// Fill is zero, so a value-initialized alignment fills the slot; slots also set HAlign_Fill
	// and VAlign_Fill explicitly as their defaults.
	HAlign_Fill,
	HAlign_Left,
	HAlign_Center,
	HAlign_Right,
};

enum EVerticalAlignment : uint8
{
	VAlign_Fill,
	VAlign_Top,
	VAlign_Center,
	VAlign_Bottom,
};

enum EOrientation : uint8
{
	Orient_Horizontal,
	Orient_Vertical,
};

namespace ETextJustify
{
	enum Type : uint8
	{
		Left,
		Center,
		Right,
	};
}

// Why a widget got or lost keyboard focus.
enum class EFocusCause : uint8
{
	Mouse,
	Navigation,
	SetDirectly,
	Cleared,
	OtherWidgetLostFocus,
	WindowActivate,
};

enum class EActiveTimerReturnType : uint8
{
	Stop,
	Continue,
};

enum class ESlateParentWindowSearchMethod : uint8
{
	ActiveWindow,
	MainWindow,
};

// What a change to a widget needs: a new layout (its size may change) or only a new paint.
enum class EInvalidateWidgetReason : uint8
{
	// Each reason is its own bit, so reasons can be combined; PaintAndVolatility is 2|4 = 6 and
	// LayoutAndVolatility is 1|4 = 5. Prepass takes the top bit, 128, so the uint8 base has no
	// room for another flag.
	None = 0,
	Layout = 1 << 0,
	Paint = 1 << 1,
	Volatility = 1 << 2,
	// Slots send this reason to their owner whenever their content, padding or alignment changes.
	ChildOrder = 1 << 3,
	RenderTransform = 1 << 4,
	Visibility = 1 << 5,
	AttributeRegistration = 1 << 6,
	Prepass = 1 << 7,
	PaintAndVolatility = Paint | Volatility,
	LayoutAndVolatility = Layout | Volatility,
};

enum class EWidgetClipping : uint8
{
	Inherit,
	ClipToBounds,
	ClipToBoundsWithoutIntersecting,
	ClipToBoundsAlways,
	OnDemand,
};

namespace EMouseCursor
{
	enum Type : uint8
	{
		None,
		Default,
		TextEditBeam,
		ResizeLeftRight,
		ResizeUpDown,
		Hand,
		GrabHand,
		Crosshairs,
	};
}

enum class EButtonClickMethod : uint8
{
	DownAndUp,
	MouseDown,
	MouseUp,
	PreciseClick,
};

enum class EButtonPressMethod : uint8
{
	DownAndUp,
	ButtonPress,
	ButtonRelease,
};

enum class EButtonTouchMethod : uint8
{
	DownAndUp,
	Down,
	PreciseTap,
};

enum class EConsumeMouseWheel : uint8
{
	WhenScrollingPossible,
	Always,
	Never,
};

enum class ETextOverflowPolicy : uint8
{
	Clip,
	Ellipsis,
};

enum class ETextTransformPolicy : uint8
{
	None,
	ToLower,
	ToUpper,
};

namespace ETextWrappingPolicy
{
	enum Type : uint8
	{
		DefaultWrapping,
		AllowPerCharacterWrapping,
	};
}

enum class EProgressBarFillType : uint8
{
	LeftToRight,
	RightToLeft,
	FillFromCenter,
	TopToBottom,
	BottomToTop,
};

enum class EWindowType : uint8
{
	Normal,
	Menu,
	ToolTip,
	Notification,
	CursorDecorator,
	GameWindow,
};

enum class ESizingRule : uint8
{
	FixedSize,
	Autosized,
	UserSized,
};

enum class EAutoCenter : uint8
{
	None,
	PrimaryWorkArea,
	PreferredWorkArea,
};
