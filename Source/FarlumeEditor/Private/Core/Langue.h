#pragma once

#include "CoreMinimal.h"

/** The seven interface languages' two-letter codes, in index order: fr, en, es, de, ja, zh, ko. */
extern const TCHAR* const CodesLangue[7];

/** The codes of the language choice, in choice order; choice i sends code i to the back end. */
extern const TCHAR* const CodesChoixLangue[8];

/**
 * The remembered interface language, for the whole editor session.
 * -2: not read yet (the options file is read on the next IndexLangue call);
 * -1: follow the editor's language; 0..6: a fixed language index.
 */
int32& ReglageLangue();

/** The interface language index, 0..6 in the order of CodesLangue. */
int32 IndexLangue();

/** The variant of a seven-language text for the interface language. */
FString TexteLangue(const TCHAR* Fr, const TCHAR* En, const TCHAR* Es, const TCHAR* De, const TCHAR* Ja, const TCHAR* Zh, const TCHAR* Ko);
FString TexteLangue(const FString& Fr, const FString& En, const FString& Es, const FString& De, const FString& Ja, const FString& Zh, const FString& Ko);
