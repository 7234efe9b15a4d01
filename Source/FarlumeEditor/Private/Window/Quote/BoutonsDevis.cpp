/*
 * Builds the row at the foot of the quote. The service's refusal line fills the remaining width,
 * followed by "Back" and "Accept and launch". The accept button's enabled state is asked of
 * AcceptationPossible on each query, with the price, night price and balance captured as payload
 * when the row is built. Missing values are captured as -1.
 */
#include "Window/Quote/BlocsDevis.h"

#include "Core/KitCartes.h"
#include "Core/Langue.h"
#include "Core/Palette.h"
#include "Core/PontPython.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/Text/STextBlock.h"
#include "Window/SFarlumeFenetre.h"

TSharedRef<SWidget> ConstruireBoutonsDevis(SFarlumeFenetre& Fenetre)
{
	// clang-format off
	const ReponsePont& Devis = Fenetre.ReponseDevis;
	// These values are fixed in the delegate payload, so a later change to ReponseDevis is only
	// seen by the button once the row is rebuilt.
	const double Prix = NombreChamp(Devis, TEXT("prix_cents"), -1.0);
	const double PrixNuit = NombreChamp(Devis, TEXT("nuit_prix_cents"), -1.0);
	const double Solde = NombreChamp(Devis, TEXT("solde_cents"), -1.0);
	const FMargin Marge(16.0f, 8.0f, 16.0f, 8.0f);

	// Why the service refused this very quote; a new quote has not been refused yet.
	const ReponsePont Refus = Fenetre.DevisRefuse == Devis ? Fenetre.ReponseAcceptation : ReponsePont();

	// When DevisRefuse is not the kept quote, LigneResultat receives an empty reply instead of the
	// stale acceptance answer.
	return SNew(SHorizontalBox)
		+ SHorizontalBox::Slot()
		.FillWidth(1.0f)
		.VAlign(VAlign_Center)
		.Padding(FMargin(0.0f, 0.0f, 12.0f, 0.0f))
		[
			LigneResultat(Refus, 10, CouleurVert)
		]
		+ SHorizontalBox::Slot()
		.AutoWidth()
		.Padding(FMargin(0.0f, 0.0f, 10.0f, 0.0f))
		[
			BoutonAction(
				TexteLangue(TEXT("Retour"), TEXT("Back"), TEXT("Volver"), TEXT("Zurück"), TEXT("戻る"), TEXT("返回"), TEXT("뒤로")),
				FOnClicked::CreateSP(&Fenetre, &SFarlumeFenetre::RetourPreparer),
				EStyleBouton::Defaut,
				Marge)
		]
		+ SHorizontalBox::Slot()
		.AutoWidth()
		[
			BoutonAction(
				TexteLangue(TEXT("Accepter et lancer"), TEXT("Accept and launch"), TEXT("Aceptar e iniciar"), TEXT("Annehmen und starten"), TEXT("承認して開始"), TEXT("确认并启动"), TEXT("승인하고 시작")),
				FOnClicked::CreateSP(&Fenetre, &SFarlumeFenetre::AccepterDevis),
				EStyleBouton::Principal,
				Marge,
				TAttribute<bool>::Create(TAttribute<bool>::FGetter::CreateSP(&Fenetre, &SFarlumeFenetre::AcceptationPossible, Prix, PrixNuit, Solde)))
		];
	// clang-format on
}
