/*
 * Singleton holding the current culture; GetCurrentLanguage returns that same culture, and
 * IsAvailable always reports true.
 */
#pragma once

#include "Internationalization/Culture.h"

class FInternationalization
{
public:
	static FInternationalization& Get();
	static bool IsAvailable() { return true; }

	FCultureRef GetCurrentCulture() const;
	FCultureRef GetCurrentLanguage() const { return GetCurrentCulture(); }
	bool SetCurrentCulture(const FString& Name);

private:
	FCulturePtr Current;
};
