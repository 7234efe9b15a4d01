#include "Core/Langue.h"

#include "Core/FichierBorne.h"
#include "Internationalization/Culture.h"
#include "Internationalization/Internationalization.h"
#include "Misc/Paths.h"

const TCHAR* const CodesLangue[7] = {
	TEXT("fr"), TEXT("en"), TEXT("es"), TEXT("de"), TEXT("ja"), TEXT("zh"), TEXT("ko")
};

const TCHAR* const CodesChoixLangue[8] = {
	TEXT("auto"), TEXT("fr"), TEXT("en"), TEXT("es"), TEXT("de"), TEXT("ja"), TEXT("zh"), TEXT("ko")
};

namespace
{
	constexpr int32 NombreLangues = 7;
	constexpr int32 IndexAnglais = 1;

	int32 ReglageLangueSession = -2;

	/**
	 * The language line of the back end's options file, found by text search rather than parsing:
	 * every code whose exact pattern appears is taken in index order, so the last one found wins.
	 */
	int32 LireFichierOptions()
	{
		int32 Reglage = -1;
		FString Contenu;
		const FString Chemin = FPaths::Combine(FPaths::ProjectSavedDir(), TEXT("Farlume/options.json"));
		if (ChargerFichierBorne(Contenu, Chemin))
		{
			for (int32 Index = 0; Index < NombreLangues; ++Index)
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
		for (int32 Index = 0; Index < NombreLangues; ++Index)
		{
			if (Code.Equals(CodesLangue[Index], ESearchCase::IgnoreCase))
			{
				return Index;
			}
		}
		return IndexAnglais;
	}
}

int32& ReglageLangue()
{
	return ReglageLangueSession;
}

int32 IndexLangue()
{
	if (ReglageLangueSession == -2)
	{
		ReglageLangueSession = LireFichierOptions();
	}
	if (ReglageLangueSession >= 0 && ReglageLangueSession < NombreLangues)
	{
		return ReglageLangueSession;
	}
	return IndexLangueEditeur();
}

FString TexteLangue(const TCHAR* Fr, const TCHAR* En, const TCHAR* Es, const TCHAR* De, const TCHAR* Ja, const TCHAR* Zh, const TCHAR* Ko)
{
	switch (IndexLangue())
	{
	case 1: return En;
	case 2: return Es;
	case 3: return De;
	case 4: return Ja;
	case 5: return Zh;
	case 6: return Ko;
	default: return Fr;
	}
}

FString TexteLangue(const FString& Fr, const FString& En, const FString& Es, const FString& De, const FString& Ja, const FString& Zh, const FString& Ko)
{
	return TexteLangue(*Fr, *En, *Es, *De, *Ja, *Zh, *Ko);
}
