#pragma once

#include "CoreMinimal.h"

// A named icon of a style set; an icon made with no names shows nothing.
class FSlateIcon
{
public:
	FSlateIcon() = default;
	FSlateIcon(const FName& InStyleSetName, const FName& InStyleName) : StyleSetName(InStyleSetName), StyleName(InStyleName), bIsSet(true) {}
	FSlateIcon(const FName& InStyleSetName, const FName& InStyleName, const FName& InSmallStyleName)
		: StyleSetName(InStyleSetName), StyleName(InStyleName), SmallStyleName(InSmallStyleName), bIsSet(true) {}

	const FName& GetStyleSetName() const { return StyleSetName; }
	const FName& GetStyleName() const { return StyleName; }
	const FName& GetSmallStyleName() const { return SmallStyleName; }
	bool IsSet() const { return bIsSet; }

private:
	FName StyleSetName;
	FName StyleName;
	FName SmallStyleName;
	bool bIsSet = false;
};
