#include "Account/CartesCompte.h"

#include "Widgets/SNullWidget.h"

TSharedRef<SWidget> ConstruireBlocScolaire(SFarlumeFenetre& Fenetre, bool bConnecte)
{
	return SNullWidget::NullWidget;
}
