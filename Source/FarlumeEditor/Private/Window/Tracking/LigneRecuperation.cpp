#include "Window/Tracking/BlocsSuivi.h"

#include "Core/KitCartes.h"
#include "Core/KitWidgets.h"
#include "Core/Palette.h"
#include "Widgets/Text/STextBlock.h"
#include "Window/SFarlumeFenetre.h"

TSharedRef<SWidget> ConstruireLigneRecuperation(const SFarlumeFenetre& Fenetre)
{
	// A failed retrieval is no success: it reads in the colour of every other failed result.
	return BlocTexte(Fenetre.TexteDerniereRecuperation(), 10, CouleurResultat(Fenetre.ReponseRecuperation, CouleurVert), false);
}
