#pragma once

#include "Fonts/SlateFontInfo.h"
#include "Styling/SlateBrush.h"
#include "Styling/SlateColor.h"
#include "Styling/SlateTypes.h"
#include "UObject/NameTypes.h"

// A style entry name, given as a name or as a narrow or wide string literal.
struct FSlateStyleName
{
	FSlateStyleName(const FName& InName) : Name(InName) {}
	FSlateStyleName(const TCHAR* InName) : Name(InName) {}
	FSlateStyleName(const ANSICHAR* InName) : Name(NameFromAnsi(InName)) {}
	FSlateStyleName(const FString& InName) : Name(InName) {}

	FName Name;

private:
	// Widget declarations name their style with a narrow literal each time one is built.
	static FName NameFromAnsi(const ANSICHAR* InName);
};

// A named set of brushes, colours, fonts and widget styles. Asking for a name the set does
// not hold gives the set's default for that kind (never a null pointer).
class ISlateStyle
{
public:
	virtual ~ISlateStyle() = default;

	virtual const FName& GetStyleSetName() const = 0;
	virtual const FSlateBrush* GetBrush(const FSlateStyleName& PropertyName, const ANSICHAR* Specifier = nullptr) const = 0;
	virtual const FSlateBrush* GetOptionalBrush(const FSlateStyleName& PropertyName, const ANSICHAR* Specifier = nullptr, const FSlateBrush* DefaultBrush = nullptr) const = 0;
	virtual const FLinearColor& GetColor(const FSlateStyleName& PropertyName, const ANSICHAR* Specifier = nullptr) const = 0;
	virtual const FSlateColor GetSlateColor(const FSlateStyleName& PropertyName, const ANSICHAR* Specifier = nullptr) const = 0;
	virtual const FMargin& GetMargin(const FSlateStyleName& PropertyName, const ANSICHAR* Specifier = nullptr) const = 0;
	virtual float GetFloat(const FSlateStyleName& PropertyName, const ANSICHAR* Specifier = nullptr) const = 0;
	virtual FSlateFontInfo GetFontStyle(const FSlateStyleName& PropertyName, const ANSICHAR* Specifier = nullptr) const = 0;
	// The widget style of a type stored under a name, or null.
	virtual const FSlateWidgetStyle* FindWidgetStyle(const FName& TypeName, const FName& StyleName) const = 0;

	template <typename WidgetStyleType>
	const WidgetStyleType& GetWidgetStyle(const FSlateStyleName& PropertyName, const ANSICHAR* Specifier = nullptr) const
	{
		const FSlateWidgetStyle* Found = FindWidgetStyle(WidgetStyleType::TypeName, Join(PropertyName, Specifier));
		return Found ? static_cast<const WidgetStyleType&>(*Found) : WidgetStyleType::GetDefault();
	}

	template <typename WidgetStyleType>
	bool HasWidgetStyle(const FSlateStyleName& PropertyName, const ANSICHAR* Specifier = nullptr) const
	{
		return FindWidgetStyle(WidgetStyleType::TypeName, Join(PropertyName, Specifier)) != nullptr;
	}

protected:
	static FName Join(const FSlateStyleName& PropertyName, const ANSICHAR* Specifier)
	{
		return Specifier ? FName(PropertyName.Name.ToString() + FString(Specifier)) : PropertyName.Name;
	}
};
