#include "Account/CartesCompte.h"

#include "Widgets/SNullWidget.h"

TSharedRef<SWidget> ConstruireBlocLangue(SFarlumeFenetre& Fenetre)
{
	return SNullWidget::NullWidget;
}
