#include "Account/CartesCompte.h"
#include "Window/SFarlumeFenetre.h"

#include "Widgets/SNullWidget.h"

TSharedRef<SWidget> ConstruireBlocAchat(SFarlumeFenetre& Fenetre, bool bConnecte)
{
	return SNullWidget::NullWidget;
}

void SFarlumeFenetre::AcheterCredits(const FString& TexteMontant)
{
}
