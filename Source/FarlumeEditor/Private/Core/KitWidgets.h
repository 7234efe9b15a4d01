#pragma once

#include "Core/PontPython.h"
#include "CoreMinimal.h"
#include "Fonts/SlateFontInfo.h"
#include "Layout/Margin.h"
#include "Types/SlateEnums.h"

#include <initializer_list>

class STextBlock;
class SWidget;

// The shared look of every page: text blocks, cards and captions built from the palette.
// Each call builds a new widget; colours and texts are fixed when it is built.

// A wrapping text block in the default font.
TSharedRef<STextBlock> BlocTexte(FString Texte, int32 Taille, const FLinearColor& Couleur, bool bGras);

// The default font at a size, for text blocks whose text is a live binding.
FSlateFontInfo PoliceTexte(int32 Taille, bool bGras);

// An upper-case section caption.
TSharedRef<SWidget> TitreSection(const FString& Texte);

// An outlined dark panel; the accent colour is the one-unit outline.
TSharedRef<SWidget> Carte(const TSharedRef<SWidget>& Contenu, const FLinearColor& Accent);

// The orange card of a reply's "erreur", or nothing at all when the reply has none.
TSharedRef<SWidget> CarteErreur(const ReponsePont& Reponse);

// A figure tile: a small label over a large value.
TSharedRef<SWidget> CarteValeur(const FString& Libelle, const FString& Valeur);

// One block of a scrolling page, with the room around it and its alignment across the page.
struct FBlocPage
{
	TSharedRef<SWidget> Contenu;
	FMargin Marge;
	EHorizontalAlignment Alignement = HAlign_Fill;
};

// The room under most blocks of a scrolling page.
inline const FMargin EspaceSousBloc(0.0f, 0.0f, 0.0f, 12.0f);

// A page that scrolls as a whole: its title, 10 units over the first block, then its blocks.
TSharedRef<SWidget> PageDefilante(const TSharedRef<SWidget>& Titre, std::initializer_list<FBlocPage> Blocs);

// The colour of a state word of the back end.
FLinearColor CouleurEtat(const FString& Etat);
