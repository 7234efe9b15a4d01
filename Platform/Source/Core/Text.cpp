/*
 * Builds FText values over a shared FTextData record holding the display string and, for
 * localizable text, its namespace and key. A default FText has no record, so each accessor falls
 * back to its own static empty string instead of dereferencing. Case changes map each character
 * through the Unicode locale and return plain, non-localizable text.
 */
#include "Internationalization/Text.h"
#include "UnicodeLocale.h"

#include <cwctype>

namespace
{

	FString ChangeCase(const FString& Text, bool bUpper)
	{
		// Each wide character maps to exactly one character, so the length never changes.
		std::wstring Result = Text.GetStdString();
		for (wchar_t& Character : Result)
		{
			const wint_t Wide = static_cast<wint_t>(Character);
			Character = static_cast<wchar_t>(bUpper ? towupper_l(Wide, UnicodeLocale()) : towlower_l(Wide, UnicodeLocale()));
		}
		return FString(std::move(Result));
	}
}

FText FText::FromString(const FString& Text)
{
	return FromString(FString(Text));
}

FText FText::FromString(FString&& Text)
{
	FText Result;
	auto Data = std::make_shared<FTextData>();
	Data->Display = std::move(Text);
	Result.Data = std::move(Data);
	return Result;
}

FText FText::AsLocalizable(const FString& Namespace, const FString& Key, const FString& Source)
{
	FText Result;
	auto Data = std::make_shared<FTextData>();
	Data->Display = Source;
	Data->Namespace = Namespace;
	Data->Key = Key;
	Data->bLocalizable = true;
	Result.Data = std::move(Data);
	return Result;
}

const FText& FText::GetEmpty()
{
	static const FText Empty;
	return Empty;
}

const FString& FText::ToString() const
{
	static const FString Empty;
	return Data ? Data->Display : Empty;
}

const FString& FText::GetNamespace() const
{
	static const FString Empty;
	return Data ? Data->Namespace : Empty;
}

const FString& FText::GetKey() const
{
	static const FString Empty;
	return Data ? Data->Key : Empty;
}

FText FText::ToUpper() const
{
	return FromString(ChangeCase(ToString(), true));
}

FText FText::ToLower() const
{
	return FromString(ChangeCase(ToString(), false));
}
