#include "Project/BlocsProjet.h"

#include "Core/ChaineJson.h"
#include "Core/KitCartes.h"
#include "Window/SFarlumeFenetre.h"

namespace
{
	// The budget box's text, trimmed, without the backslashes and quotes that the back end
	// never needs in an amount.
	FString TexteBudget(const TSharedPtr<SEditableTextBox>& ChampBudget)
	{
		FString Texte = TexteSaisi(ChampBudget);
		Texte.ReplaceInline(TEXT("\\"), TEXT(""), ESearchCase::CaseSensitive);
		Texte.ReplaceInline(TEXT("\""), TEXT(""), ESearchCase::CaseSensitive);
		return Texte;
	}
}

FString DocumentReglagesProjet(const SFarlumeFenetre& Fenetre)
{
	// Written by hand, member by member, in the one form the back end reads.
	FString Document = TEXT("{\"intentions\": [");
	const TCHAR* Separateur = TEXT("");
	for (const FString& Intention : Fenetre.Intentions)
	{
		Document += FString::Printf(TEXT("%s\"%s\""), Separateur, *EchapperChaineJson(Intention));
		Separateur = TEXT(", ");
	}

	const bool bEnvoiAvance = Fenetre.EnvoiAvance && Fenetre.EnvoiAvanceAutorise();
	Document += FString::Printf(TEXT("], \"rythme\": \"%s\", \"budget\": \"%s\", \"confidentiel\": %s, \"envoi_avance\": %s}"),
		*EchapperChaineJson(Fenetre.Rythme),
		*EchapperChaineJson(TexteBudget(Fenetre.ChampBudget)),
		Fenetre.Confidentiel ? TEXT("true") : TEXT("false"),
		bEnvoiAvance ? TEXT("true") : TEXT("false"));
	return Document;
}
