#pragma once

#include "Containers/UnrealString.h"
#include "UObject/NameTypes.h"
#include <memory>

// Display text. The stand-in has no localisation tables: a localisable text shows its source
// text, and keeps its namespace and key so callers and tests can see what was asked for.
class FText
{
public:
	FText() = default;

	static FText FromString(const FString& Text);
	static FText FromString(FString&& Text);
	static FText FromName(const FName& Name) { return FromString(Name.ToString()); }
	static FText AsCultureInvariant(const FString& Text) { return FromString(Text); }
	static FText AsLocalizable(const FString& Namespace, const FString& Key, const FString& Source);
	static const FText& GetEmpty();
	static FText AsNumber(int64 Number) { return FromString(FString::Printf(TEXT("%lld"), static_cast<long long>(Number))); }

	const FString& ToString() const;
	bool IsEmpty() const { return ToString().IsEmpty(); }
	bool IsEmptyOrWhitespace() const { return ToString().TrimStartAndEnd().IsEmpty(); }
	bool EqualTo(const FText& Other) const { return ToString().Equals(Other.ToString(), ESearchCase::CaseSensitive); }
	bool IdenticalTo(const FText& Other) const { return Data == Other.Data || EqualTo(Other); }
	// Upper and lower case by the full Unicode case tables (accented letters too).
	FText ToUpper() const;
	FText ToLower() const;

	bool IsLocalizable() const { return Data && Data->bLocalizable; }
	const FString& GetNamespace() const;
	const FString& GetKey() const;

private:
	struct FTextData
	{
		FString Display;
		FString Namespace;
		FString Key;
		bool bLocalizable = false;
	};
	std::shared_ptr<const FTextData> Data;
};

#define NSLOCTEXT(InNamespace, InKey, InTextLiteral) FText::AsLocalizable(TEXT(InNamespace), TEXT(InKey), TEXT(InTextLiteral))
#define LOCTEXT(InKey, InTextLiteral) FText::AsLocalizable(TEXT(LOCTEXT_NAMESPACE), TEXT(InKey), TEXT(InTextLiteral))
#define INVTEXT(InTextLiteral) FText::AsCultureInvariant(TEXT(InTextLiteral))

namespace ETextCommit
{
	enum Type
	{
		Default,
		OnEnter,
		OnUserMovedFocus,
		OnCleared,
	};
}
