#include "Core/Langue.h"

#include "Core/FichierBorne.h"
#include "Internationalization/Culture.h"
#include "Internationalization/Internationalization.h"
#include "Misc/Paths.h"

const TCHAR* const CodesLangue[ELangue::Nombre] = {
	TEXT("fr"), TEXT("en"), TEXT("es"), TEXT("de"), TEXT("ja"), TEXT("zh"), TEXT("ko")};

const TCHAR* const CodesChoixLangue[ELangue::Nombre + 1] = {
	TEXT("auto"), TEXT("fr"), TEXT("en"), TEXT("es"), TEXT("de"), TEXT("ja"), TEXT("zh"), TEXT("ko")};

namespace
{
	int32 ReglageLangueSession = ReglageLangueNonLu;

	/**
	 * The language line of the back end's options file, found by text search rather than parsing:
	 * every code whose exact pattern appears is taken in index order, so the last one found wins.
	 */
	int32 LireFichierOptions()
	{
		int32 Reglage = ReglageLangueEditeur;
		FString Contenu;
		const FString Chemin = FPaths::Combine(FPaths::ProjectSavedDir(), TEXT("Farlume/options.json"));
		if (ChargerFichierBorne(Contenu, Chemin))
		{
			for (int32 Index = 0; Index < ELangue::Nombre; ++Index)
			{
				const FString Motif = FString::Printf(TEXT("\"langue\": \"%s\""), CodesLangue[Index]);
				if (Contenu.Contains(Motif, ESearchCase::IgnoreCase))
				{
					Reglage = Index;
				}
			}
		}
		return Reglage;
	}

	/** The editor's current language, looked up on every call so that a change shows at once. */
	int32 IndexLangueEditeur()
	{
		FString Code = TEXT("en");
		if (FInternationalization::IsAvailable())
		{
			Code = FInternationalization::Get().GetCurrentCulture()->GetTwoLetterISOLanguageName();
		}
		for (int32 Index = 0; Index < ELangue::Nombre; ++Index)
		{
			if (Code.Equals(CodesLangue[Index], ESearchCase::IgnoreCase))
			{
				return Index;
			}
		}
		return ELangue::En;
	}
}

int32& ReglageLangue()
{
	return ReglageLangueSession;
}

int32 IndexLangue()
{
	if (ReglageLangueSession == ReglageLangueNonLu)
	{
		ReglageLangueSession = LireFichierOptions();
	}
	if (ReglageLangueSession >= 0 && ReglageLangueSession < ELangue::Nombre)
	{
		return ReglageLangueSession;
	}
	return IndexLangueEditeur();
}

FString TexteLangue(const TCHAR* Fr, const TCHAR* En, const TCHAR* Es, const TCHAR* De, const TCHAR* Ja, const TCHAR* Zh, const TCHAR* Ko)
{
	switch (IndexLangue())
	{
	case ELangue::En: return En;
	case ELangue::Es: return Es;
	case ELangue::De: return De;
	case ELangue::Ja: return Ja;
	case ELangue::Zh: return Zh;
	case ELangue::Ko: return Ko;
	default: return Fr;
	}
}

FString TexteLangue(const FString& Fr, const FString& En, const FString& Es, const FString& De, const FString& Ja, const FString& Zh, const FString& Ko)
{
	return TexteLangue(*Fr, *En, *Es, *De, *Ja, *Zh, *Ko);
}
