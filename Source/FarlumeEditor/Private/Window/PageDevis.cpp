/*
 * Builds the quote page's content, which here is one empty box.
 */
#include "Window/SFarlumeFenetre.h"

#include "Widgets/Layout/SBox.h"

TSharedRef<SWidget> SFarlumeFenetre::ConstruireOngletDevis()
{
	return SNew(SBox);
}
