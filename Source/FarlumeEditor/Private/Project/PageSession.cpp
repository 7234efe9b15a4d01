#include "Window/SFarlumeFenetre.h"

#include "Widgets/Layout/SBox.h"

TSharedRef<SWidget> SFarlumeFenetre::ConstruireOngletSession()
{
	return SNew(SBox);
}

void SFarlumeFenetre::RechargerSession()
{
}
