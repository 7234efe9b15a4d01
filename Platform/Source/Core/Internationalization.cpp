/*
 * Holds the process-wide current culture and falls back to a shared "en" culture until one is set;
 * any name is accepted.
 */
#include "Internationalization/Internationalization.h"

FString FCulture::GetTwoLetterISOLanguageName() const
{
	// The language is the text before the first '-' or '_': "en-US" gives "en", and a name with
	// neither is returned whole.
	int32 Separator = INDEX_NONE;
	for (int32 Index = 0; Index < Name.Len(); ++Index)
	{
		if (Name[Index] == L'-' || Name[Index] == L'_')
		{
			Separator = Index;
			break;
		}
	}
	return Separator == INDEX_NONE ? Name : Name.Left(Separator);
}

FInternationalization& FInternationalization::Get()
{
	static FInternationalization Instance;
	return Instance;
}

FCultureRef FInternationalization::GetCurrentCulture() const
{
	static const FCultureRef Default = MakeShared<const FCulture>(TEXT("en"));
	return Current.IsValid() ? Current.ToSharedRef() : Default;
}

bool FInternationalization::SetCurrentCulture(const FString& Name)
{
	Current = MakeShared<const FCulture>(Name);
	return true;
}
