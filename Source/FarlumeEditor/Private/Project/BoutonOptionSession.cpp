/*
 * Builds one model choice button for the session offer. Its label joins the model name and its
 * hourly card price, a click selects the model by index, and the selected model gets the primary
 * style.
 */
#include "Project/BlocsSession.h"

#include "Core/KitCartes.h"
#include "Styling/AppStyle.h"
#include "Widgets/Input/SButton.h"
#include "Window/SFarlumeFenetre.h"

TSharedRef<SWidget> BoutonOptionSession(SFarlumeFenetre& Fenetre, int32 Index, const FString& Libelle, double Prix)
{
	// The window is bound together with Index, so a click calls ChoisirModeleCarte with this
	// button's own index.
	const TSharedRef<SButton> Bouton = BoutonAction(Libelle + TEXT("  ·  ") + TextePrixCarteHeure(Prix),
		FOnClicked::CreateSP(&Fenetre, &SFarlumeFenetre::ChoisirModeleCarte, Index), EStyleBouton::Defaut, FMargin(16.0f, 8.0f, 16.0f, 8.0f));
	// The chosen model stands out; the other one is the application's plain button.
	const TCHAR* Style = Index == Fenetre.ModeleCarte ? TEXT("PrimaryButton") : TEXT("Button");
	Bouton->SetButtonStyle(&FAppStyle::Get().GetWidgetStyle<FButtonStyle>(Style));
	return Bouton;
}
