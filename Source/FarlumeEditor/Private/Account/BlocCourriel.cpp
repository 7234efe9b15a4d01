#include "Account/CartesCompte.h"

#include "Widgets/SNullWidget.h"

TSharedRef<SWidget> ConstruireBlocCourriel(SFarlumeFenetre& Fenetre, bool bConnecte)
{
	return SNullWidget::NullWidget;
}
