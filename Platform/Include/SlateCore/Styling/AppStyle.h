#pragma once

#include "Styling/ISlateStyle.h"

// The editor's application style: the brushes "WhiteBrush", "NoBorder", "ToolPanel.GroupBorder",
// the button styles "Button", "FlatButton", "PrimaryButton", "SimpleButton", the check-box
// styles "Checkbox", "RadioButton", "ToggleButtonCheckbox", and the text, text-box and
// progress-bar defaults. Unknown names give the default of their kind.
class FAppStyle
{
public:
	static const ISlateStyle& Get();
	static const FName GetAppStyleSetName() { return Get().GetStyleSetName(); }

	static const FSlateBrush* GetBrush(const FSlateStyleName& PropertyName, const ANSICHAR* Specifier = nullptr) { return Get().GetBrush(PropertyName, Specifier); }
	static const FSlateBrush* GetOptionalBrush(const FSlateStyleName& PropertyName, const ANSICHAR* Specifier = nullptr, const FSlateBrush* DefaultBrush = nullptr)
	{
		return Get().GetOptionalBrush(PropertyName, Specifier, DefaultBrush);
	}
	static const FLinearColor& GetColor(const FSlateStyleName& PropertyName, const ANSICHAR* Specifier = nullptr) { return Get().GetColor(PropertyName, Specifier); }
	static const FSlateColor GetSlateColor(const FSlateStyleName& PropertyName, const ANSICHAR* Specifier = nullptr) { return Get().GetSlateColor(PropertyName, Specifier); }
	static const FMargin& GetMargin(const FSlateStyleName& PropertyName, const ANSICHAR* Specifier = nullptr) { return Get().GetMargin(PropertyName, Specifier); }
	static float GetFloat(const FSlateStyleName& PropertyName, const ANSICHAR* Specifier = nullptr) { return Get().GetFloat(PropertyName, Specifier); }
	static FSlateFontInfo GetFontStyle(const FSlateStyleName& PropertyName, const ANSICHAR* Specifier = nullptr) { return Get().GetFontStyle(PropertyName, Specifier); }
	template <typename WidgetStyleType>
	static const WidgetStyleType& GetWidgetStyle(const FSlateStyleName& PropertyName, const ANSICHAR* Specifier = nullptr)
	{
		return Get().GetWidgetStyle<WidgetStyleType>(PropertyName, Specifier);
	}
};
