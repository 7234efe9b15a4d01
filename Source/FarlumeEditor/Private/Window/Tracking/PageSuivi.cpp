/*
 * Builds the whole tracking page from ReponseSuivi. It chooses between a plain message, a lone
 * error card, and the full scrolling page of blocks in their fixed order.
 */
#include "Window/SFarlumeFenetre.h"

#include "Core/KitCartes.h"
#include "Core/KitWidgets.h"
#include "Core/Langue.h"
#include "Core/Palette.h"
#include "Dom/JsonObject.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/Text/STextBlock.h"
#include "Window/Tracking/BlocsSuivi.h"

TSharedRef<SWidget> SFarlumeFenetre::ConstruireOngletSuivi()
{
	// clang-format off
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

	// Stays checked when options() lacks a boolean "auto_recup", since TryGetBoolField leaves the
	// value unchanged then. The back end is asked again on every rebuild, which is how a toggle
	// shows its new value.
	bool bAutoRecup = true;
	AppelPython(TEXT("options()"))->TryGetBoolField(TEXT("auto_recup"), bAutoRecup);

	// Only the buttons are right-aligned, and the note is indented 24 units under the check box.
	return PageDefilante(
		ConstruireTitreSuivi(),
		{
			{CarteErreur(ReponseSuivi), FMargin()},
			{ConstruireTuilesSuivi(ReponseSuivi), EspaceSousBloc},
			{ConstruireCarteProgression(*this), EspaceSousBloc},
			{ConstruireListePlans(ReponseSuivi), EspaceSousBloc},
			{ConstruireListeEvenements(ReponseSuivi), EspaceSousBloc},
			{ConstruireCaseAutoRecup(*this, bAutoRecup), FMargin(0.0f, 0.0f, 0.0f, 2.0f)},
			{ConstruireNoteFermeture(), FMargin(24.0f, 0.0f, 0.0f, 10.0f)},
			{ConstruireBoutonsSuivi(*this), FMargin(), HAlign_Right},
			{ConstruireLigneRecuperation(*this), FMargin(0.0f, 8.0f, 0.0f, 8.0f)}
		});
	// clang-format on
}
