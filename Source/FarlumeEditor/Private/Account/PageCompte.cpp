#include "Window/SFarlumeFenetre.h"

#include "Widgets/Layout/SScrollBox.h"

TSharedRef<SWidget> SFarlumeFenetre::ConstruireOngletCompte()
{
	return SAssignNew(DefilementCompte, SScrollBox);
}
