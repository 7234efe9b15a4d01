/*
 * Builds the progress card from three parts: the window's progress sentence, an optional detail
 * line, and a bar filled from the order's progress.
 */
#include "Window/Tracking/BlocsSuivi.h"

#include "Core/KitWidgets.h"
#include "Core/Palette.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/Notifications/SProgressBar.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/Text/STextBlock.h"
#include "Window/SFarlumeFenetre.h"

TSharedRef<SWidget> ConstruireCarteProgression(const SFarlumeFenetre& Fenetre)
{
	// clang-format off
	const FString Detail = TexteChamp(Fenetre.ReponseSuivi, TEXT("etat_detail"), FString());
	// With no "etat_detail", the slot holds the null widget with zero padding, so no empty 6-unit
	// gap sits above the bar.
	const bool bDetail = !Detail.IsEmpty();

	// The bar reads progression_pct through the same two helpers as the shot rows, so 0.4 fills it
	// to the same 40 % they show.
	return Carte(
		SNew(SVerticalBox)
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(FMargin(0.0f, 0.0f, 0.0f, 6.0f))
		[
			BlocTexte(Fenetre.TexteProgression(), 10, CouleurTexte, true)
		]
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(bDetail ? FMargin(0.0f, 0.0f, 0.0f, 6.0f) : FMargin(0.0f))
		[
			bDetail ? StaticCastSharedRef<SWidget>(BlocTexte(Detail, 9, CouleurSecondaire, false)) : SNullWidget::NullWidget
		]
		+ SVerticalBox::Slot()
		.AutoHeight()
		[
			SNew(SBox)
			.HeightOverride(14.0f)
			[
				SNew(SProgressBar)
				.Percent(FractionBarre(FractionProgression(Fenetre.ReponseSuivi)))
				.FillColorAndOpacity(FSlateColor(CouleurBleu))
			]
		],
		CouleurCadre);
	// clang-format on
}
