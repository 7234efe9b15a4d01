#include "Account/CartesCompte.h"

#include "Widgets/SNullWidget.h"

TSharedRef<SWidget> ConstruireBlocCreateur(SFarlumeFenetre& Fenetre, bool bConnecte)
{
	return SNullWidget::NullWidget;
}
