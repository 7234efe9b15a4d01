#include "Project/CartesProjet.h"

#include "Widgets/SNullWidget.h"

TSharedRef<SWidget> ConstruireBlocSynchro(SFarlumeFenetre& Fenetre, bool bConnecte)
{
	return SNullWidget::NullWidget;
}
