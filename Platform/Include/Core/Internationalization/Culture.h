#pragma once

#include "CoreMinimal.h"

class FCulture
{
public:
	explicit FCulture(const FString& InName) : Name(InName) {}
	const FString& GetName() const { return Name; }
	// "de" for "de-DE"; the code as the culture name gives it (case kept).
	FString GetTwoLetterISOLanguageName() const;

private:
	FString Name;
};

typedef TSharedRef<const FCulture> FCultureRef;
typedef TSharedPtr<const FCulture> FCulturePtr;
