#include "Window/SFarlumeFenetre.h"

#include "Widgets/Layout/SBox.h"

TSharedRef<SWidget> SFarlumeFenetre::ConstruireOngletProjet()
{
	return SNew(SBox);
}

void SFarlumeFenetre::RechargerProjet()
{
	BoiteProjet->SetContent(ConstruireOngletProjet());
}
