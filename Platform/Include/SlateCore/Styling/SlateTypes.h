/*
 * Declares the widget style structs that a style set stores and returns by type. Each struct names
 * its type in a static TypeName. ISlateStyle::GetWidgetStyle uses that name as the lookup key,
 * static-casts the found base to the struct, and falls back to the struct's GetDefault when
 * nothing is found. Setter methods return the struct itself, so a style can be built in one
 * chained expression.
 */
#pragma once

#include "Fonts/SlateFontInfo.h"
#include "Layout/Margin.h"
#include "Styling/SlateBrush.h"
#include "Styling/SlateColor.h"
#include "UObject/NameTypes.h"

enum class ECheckBoxState : uint8
{
	Unchecked,
	Checked,
	Undetermined,
};

namespace ESlateCheckBoxType
{
	enum Type : uint8
	{
		CheckBox,
		ToggleButton,
	};
}

// Base of the named widget styles a style set holds.
struct FSlateWidgetStyle
{
	virtual ~FSlateWidgetStyle() = default;
	// Lets a style held through a base pointer report which struct it is; for the static_cast in
	// GetWidgetStyle to hold, this must return the same name as the struct's TypeName.
	virtual const FName GetTypeName() const = 0;
};

struct FTextBlockStyle : public FSlateWidgetStyle
{
	static const FName TypeName;
	const FName GetTypeName() const override { return TypeName; }
	static const FTextBlockStyle& GetDefault();

	// Returns *this so calls chain, e.g. FTextBlockStyle().SetFont(F).SetColorAndOpacity(C) sets
	// both and yields the style.
	FTextBlockStyle& SetFont(const FSlateFontInfo& InFont)
	{
		Font = InFont;
		return *this;
	}
	FTextBlockStyle& SetColorAndOpacity(const FSlateColor& InColor)
	{
		ColorAndOpacity = InColor;
		return *this;
	}

	FSlateFontInfo Font;
	// Follows the foreground colour passed down by the parent unless a colour is set;
	// FSlateColor::GetColor resolves it against that inherited colour.
	FSlateColor ColorAndOpacity = FSlateColor::UseForeground();
	FVector2D ShadowOffset = FVector2D(0, 0);
	FLinearColor ShadowColorAndOpacity = FLinearColor::Transparent;
};

struct FButtonStyle : public FSlateWidgetStyle
{
	static const FName TypeName;
	const FName GetTypeName() const override { return TypeName; }
	static const FButtonStyle& GetDefault();

	FButtonStyle& SetNormal(const FSlateBrush& Brush)
	{
		Normal = Brush;
		return *this;
	}
	FButtonStyle& SetHovered(const FSlateBrush& Brush)
	{
		Hovered = Brush;
		return *this;
	}
	FButtonStyle& SetPressed(const FSlateBrush& Brush)
	{
		Pressed = Brush;
		return *this;
	}
	FButtonStyle& SetDisabled(const FSlateBrush& Brush)
	{
		Disabled = Brush;
		return *this;
	}
	FButtonStyle& SetNormalPadding(const FMargin& Padding)
	{
		NormalPadding = Padding;
		return *this;
	}
	FButtonStyle& SetPressedPadding(const FMargin& Padding)
	{
		PressedPadding = Padding;
		return *this;
	}

	FSlateBrush Normal;
	FSlateBrush Hovered;
	FSlateBrush Pressed;
	FSlateBrush Disabled;
	// All four state foregrounds default to following the inherited foreground, so a button style
	// that sets no colours leaves the foreground to the parent's.
	FSlateColor NormalForeground = FSlateColor::UseForeground();
	FSlateColor HoveredForeground = FSlateColor::UseForeground();
	FSlateColor PressedForeground = FSlateColor::UseForeground();
	FSlateColor DisabledForeground = FSlateColor::UseForeground();
	FMargin NormalPadding;
	FMargin PressedPadding;
};

struct FCheckBoxStyle : public FSlateWidgetStyle
{
	static const FName TypeName;
	const FName GetTypeName() const override { return TypeName; }
	static const FCheckBoxStyle& GetDefault();

	ESlateCheckBoxType::Type CheckBoxType = ESlateCheckBoxType::CheckBox;
	// The box (or the whole button for a toggle button); a radio's box has round corners.
	FSlateBrush UncheckedImage;
	FSlateBrush UncheckedHoveredImage;
	FSlateBrush UncheckedPressedImage;
	FSlateBrush CheckedImage;
	FSlateBrush CheckedHoveredImage;
	FSlateBrush CheckedPressedImage;
	FSlateColor ForegroundColor = FSlateColor::UseForeground();
	FSlateColor CheckedForeground = FSlateColor::UseForeground();
	// Colour of the tick or radio dot.
	FSlateColor CheckMarkColor = FLinearColor::White;
	FMargin Padding;
};

struct FEditableTextBoxStyle : public FSlateWidgetStyle
{
	static const FName TypeName;
	const FName GetTypeName() const override { return TypeName; }
	static const FEditableTextBoxStyle& GetDefault();

	FSlateBrush BackgroundImageNormal;
	FSlateBrush BackgroundImageHovered;
	FSlateBrush BackgroundImageFocused;
	FSlateBrush BackgroundImageReadOnly;
	FMargin Padding;
	// Held by value, so a text box style carries its own copy of the text style rather than a
	// reference to a named one.
	FTextBlockStyle TextStyle;
	FSlateColor ForegroundColor = FSlateColor::UseForeground();
	FSlateColor BackgroundColor = FLinearColor::White;
	FSlateColor ReadOnlyForegroundColor = FSlateColor::UseForeground();
	FSlateColor FocusedForegroundColor = FSlateColor::UseForeground();
	// Unlike the other foregrounds here, this one is a fixed mid grey that ignores the inherited
	// foreground.
	FSlateColor HintForegroundColor = FLinearColor(0.3f, 0.3f, 0.3f, 1.0f);
};

struct FProgressBarStyle : public FSlateWidgetStyle
{
	static const FName TypeName;
	const FName GetTypeName() const override { return TypeName; }
	static const FProgressBarStyle& GetDefault();

	FSlateBrush BackgroundImage;
	FSlateBrush FillImage;
	FSlateBrush MarqueeImage;
};

struct FScrollBoxStyle : public FSlateWidgetStyle
{
	static const FName TypeName;
	const FName GetTypeName() const override { return TypeName; }
	static const FScrollBoxStyle& GetDefault();

	FSlateBrush TopShadowBrush;
	FSlateBrush BottomShadowBrush;
};

struct FScrollBarStyle : public FSlateWidgetStyle
{
	static const FName TypeName;
	const FName GetTypeName() const override { return TypeName; }
	static const FScrollBarStyle& GetDefault();

	FSlateBrush NormalThumbImage;
	FSlateBrush HoveredThumbImage;
	float Thickness = 8.0f;
};
