#include "Window/SFarlumeFenetre.h"

#include "Widgets/Layout/SBox.h"

TSharedRef<SWidget> SFarlumeFenetre::ConstruireOngletSuivi()
{
	return SNew(SBox);
}
