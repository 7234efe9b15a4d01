#pragma once

#include "CoreMinimal.h"

/** The interface languages, by their index in every seven-language table. */
namespace ELangue
{
	enum Type : int32
	{
		Fr = 0,
		En,
		Es,
		De,
		Ja,
		Zh,
		Ko,
		Nombre
	};
}

/** The remembered setting before the options file is read, and the setting that follows the editor. */
constexpr int32 ReglageLangueNonLu = -2;
constexpr int32 ReglageLangueEditeur = -1;

/** The seven interface languages' two-letter codes, in index order: fr, en, es, de, ja, zh, ko. */
extern const TCHAR* const CodesLangue[ELangue::Nombre];

/** The codes of the language choice, in choice order; choice i sends code i to the back end. */
extern const TCHAR* const CodesChoixLangue[ELangue::Nombre + 1];

/**
 * The remembered interface language, for the whole editor session.
 * ReglageLangueNonLu: not read yet (the options file is read on the next IndexLangue call);
 * ReglageLangueEditeur: follow the editor's language; an ELangue: a fixed language.
 */
int32& ReglageLangue();

/** The interface language index, 0..6 in the order of CodesLangue. */
int32 IndexLangue();

/** The variant of a seven-language text for the interface language. */
FString TexteLangue(const TCHAR* Fr, const TCHAR* En, const TCHAR* Es, const TCHAR* De, const TCHAR* Ja, const TCHAR* Zh, const TCHAR* Ko);
FString TexteLangue(const FString& Fr, const FString& En, const FString& Es, const FString& De, const FString& Ja, const FString& Zh, const FString& Ko);

/**
 * The variant of a seven-language format for the interface language, filled with the arguments
 * (printf style, %s taking a TCHAR string). Each variant is a checked format, so every literal is
 * checked against the arguments where it is written; an index outside 0..6 gives the French variant.
 */
template <typename... ArgumentTypes>
FString TexteLangueFormat(
	UE::Core::TCheckedFormatString<TCHAR, ArgumentTypes...> Fr, UE::Core::TCheckedFormatString<TCHAR, ArgumentTypes...> En,
	UE::Core::TCheckedFormatString<TCHAR, ArgumentTypes...> Es, UE::Core::TCheckedFormatString<TCHAR, ArgumentTypes...> De,
	UE::Core::TCheckedFormatString<TCHAR, ArgumentTypes...> Ja, UE::Core::TCheckedFormatString<TCHAR, ArgumentTypes...> Zh,
	UE::Core::TCheckedFormatString<TCHAR, ArgumentTypes...> Ko, ArgumentTypes... Arguments)
{
	switch (IndexLangue())
	{
	case ELangue::En: return FString::Printf(En, Arguments...);
	case ELangue::Es: return FString::Printf(Es, Arguments...);
	case ELangue::De: return FString::Printf(De, Arguments...);
	case ELangue::Ja: return FString::Printf(Ja, Arguments...);
	case ELangue::Zh: return FString::Printf(Zh, Arguments...);
	case ELangue::Ko: return FString::Printf(Ko, Arguments...);
	default: return FString::Printf(Fr, Arguments...);
	}
}
