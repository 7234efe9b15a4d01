/*
 * Builds the tracking page from the kept tracking reply. It shows a short text when there is no
 * reply, and only the error card when the reply failed without an order state. Otherwise it shows
 * a scrolling column: title, error, tiles, progress, plans, events, auto-retrieval box, closing
 * note, buttons and the last-retrieval line.
 */
#include "Window/SFarlumeFenetre.h"

#include "Core/KitCartes.h"
#include "Core/KitWidgets.h"
#include "Core/Langue.h"
#include "Core/Palette.h"
#include "Dom/JsonObject.h"
#include "Widgets/Layout/SScrollBox.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/Text/STextBlock.h"
#include "Window/BlocsSuivi.h"

TSharedRef<SWidget> SFarlumeFenetre::ConstruireOngletSuivi()
{
	// A null reply gets only the no-order text.
	if (!ReponseSuivi.IsValid())
	{
		return BlocTexte(
			TexteLangue(
				TEXT("Aucune commande en cours."), TEXT("No order in progress."), TEXT("Ningún pedido en curso."),
				TEXT("Kein laufender Auftrag."), TEXT("進行中の注文はありません。"), TEXT("没有进行中的订单。"),
				TEXT("진행 중인 주문이 없습니다.")),
			10, CouleurSecondaire, false);
	}

	// A failure that says nothing of the order leaves nothing to act on: no buttons.
	if (ReponseEnErreur(ReponseSuivi) && !ReponseSuivi->HasField(TEXT("etat")))
	{
		return CarteErreur(ReponseSuivi);
	}

	// Auto-retrieval counts as on unless "options()", asked at every build, says otherwise.
	bool bAutoRecup = true;
	AppelPython(TEXT("options()"))->TryGetBoolField(TEXT("auto_recup"), bAutoRecup);

	// A failed reply that still carries "etat" reaches this point, so its error card shows above
	// the order's details and buttons.
	return SNew(SScrollBox)
		+ SScrollBox::Slot()
		[
			SNew(SVerticalBox)
			+ SVerticalBox::Slot()
			.AutoHeight()
			.Padding(FMargin(0.0f, 0.0f, 0.0f, 10.0f))
			[
				ConstruireTitreSuivi()
			]
			+ SVerticalBox::Slot()
			.AutoHeight()
			[
				CarteErreur(ReponseSuivi)
			]
			+ SVerticalBox::Slot()
			.AutoHeight()
			.Padding(FMargin(0.0f, 0.0f, 0.0f, 12.0f))
			[
				ConstruireTuilesSuivi(ReponseSuivi)
			]
			+ SVerticalBox::Slot()
			.AutoHeight()
			.Padding(FMargin(0.0f, 0.0f, 0.0f, 12.0f))
			[
				ConstruireCarteProgression(*this)
			]
			+ SVerticalBox::Slot()
			.AutoHeight()
			.Padding(FMargin(0.0f, 0.0f, 0.0f, 12.0f))
			[
				ConstruireListePlans(ReponseSuivi)
			]
			+ SVerticalBox::Slot()
			.AutoHeight()
			.Padding(FMargin(0.0f, 0.0f, 0.0f, 12.0f))
			[
				ConstruireListeEvenements(ReponseSuivi)
			]
			+ SVerticalBox::Slot()
			.AutoHeight()
			.Padding(FMargin(0.0f, 0.0f, 0.0f, 2.0f))
			[
				ConstruireCaseAutoRecup(*this, bAutoRecup)
			]
			+ SVerticalBox::Slot()
			.AutoHeight()
			.Padding(FMargin(24.0f, 0.0f, 0.0f, 10.0f))
			[
				ConstruireNoteFermeture()
			]
			+ SVerticalBox::Slot()
			.AutoHeight()
			.HAlign(HAlign_Right)
			[
				ConstruireBoutonsSuivi(*this)
			]
			+ SVerticalBox::Slot()
			.AutoHeight()
			.Padding(FMargin(0.0f, 8.0f, 0.0f, 8.0f))
			[
				ConstruireLigneRecuperation(*this)
			]
		];
}
