#include "Account/CartesCompte.h"

#include "Widgets/SNullWidget.h"

TSharedRef<SWidget> ConstruireBlocCodePromo(SFarlumeFenetre& Fenetre, bool bConnecte)
{
	return SNullWidget::NullWidget;
}
