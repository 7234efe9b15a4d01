#include "Window/BlocsSuivi.h"

#include "Core/KitWidgets.h"
#include "Core/Palette.h"
#include "Dom/JsonObject.h"
#include "Widgets/Text/STextBlock.h"
#include "Window/SFarlumeFenetre.h"

TSharedRef<SWidget> ConstruireLigneRecuperation(const SFarlumeFenetre& Fenetre)
{
	// A failed retrieval is not a success: it reads in the colour of every other failure.
	const bool bErreur = Fenetre.ReponseRecuperation.IsValid() && Fenetre.ReponseRecuperation->HasField(TEXT("erreur"));
	return BlocTexte(Fenetre.TexteDerniereRecuperation(), 10, bErreur ? CouleurOrange : CouleurVert, false);
}
