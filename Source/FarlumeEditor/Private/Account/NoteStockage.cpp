/*
 * Builds the storage note as one text line, coloured orange when the account reply's alert flag is
 * set.
 */
#include "Account/BlocsCompte.h"

#include "Core/KitWidgets.h"
#include "Core/Palette.h"
#include "Dom/JsonObject.h"
#include "Widgets/Text/STextBlock.h"

TSharedRef<SWidget> ConstruireNoteStockage(const ReponsePont& Compte, bool bConnecte)
{
	bool bAlerte = false;
	if (Compte.IsValid())
	{
		Compte->TryGetBoolField(TEXT("stockage_alerte"), bAlerte);
	}
	// Signed out, the note text is empty.
	const FString Note = bConnecte ? TexteChamp(Compte, TEXT("stockage_texte"), FString()) : FString();
	return BlocTexte(Note, 10, bAlerte ? CouleurOrange : CouleurSecondaire, false);
}
