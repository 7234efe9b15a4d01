/*
 * Builds the list of checks from the analysis reply's "verifs" array. Each check is a row of three
 * columns: a sign coloured by its "etat", a title in a fixed 190-unit column and a wrapped detail.
 * The rows are stacked in a card inside a scroll box, so a long list scrolls within the height the
 * analysis column gives it.
 */
#include "Window/Prepare/BlocsPreparer.h"

#include "Core/KitWidgets.h"
#include "Core/Palette.h"
#include "Core/PontPython.h"
#include "Dom/JsonObject.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/Layout/SScrollBox.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/Text/STextBlock.h"

namespace
{
	// One check: its sign in the colour of its state, its title in a fixed column, its detail.
	TSharedRef<SWidget> LigneVerification(const TSharedPtr<FJsonObject>& Verification)
	{
		// clang-format off
		return SNew(SHorizontalBox)
			+ SHorizontalBox::Slot()
			.AutoWidth()
			.VAlign(VAlign_Top)
			[
				SNew(SBox)
				.WidthOverride(26.0f)
				.HAlign(HAlign_Center)
				[
					BlocTexte(TexteChamp(Verification, TEXT("signe"), TEXT("—")), 11, CouleurEtat(TexteChamp(Verification, TEXT("etat"), TEXT("—"))), true)
				]
			]
			+ SHorizontalBox::Slot()
			.AutoWidth()
			.VAlign(VAlign_Top)
			.Padding(FMargin(6.0f, 1.0f, 0.0f, 0.0f))
			[
				SNew(SBox)
				.WidthOverride(190.0f)
				[
					BlocTexte(TexteChamp(Verification, TEXT("titre"), TEXT("—")), 10, CouleurTexte, false)
				]
			]
			+ SHorizontalBox::Slot()
			.FillWidth(1.0f)
			.VAlign(VAlign_Top)
			.Padding(FMargin(12.0f, 2.0f, 0.0f, 0.0f))
			[
				BlocTexte(TexteChamp(Verification, TEXT("detail"), TEXT("—")), 9, CouleurSecondaire, false)
			];
		// clang-format on
	}
}

TSharedRef<SWidget> ConstruireVerifications(const ReponsePont& Analyse)
{
	// clang-format off
	const TSharedRef<SVerticalBox> Liste = SNew(SVerticalBox);
	// With no checks, the loop adds nothing and an empty card is still returned.
	for (const TSharedPtr<FJsonObject>& Verification : ObjetsDuTableau(Analyse, TEXT("verifs")))
	{
		Liste->AddSlot()
			.AutoHeight()
			.Padding(FMargin(0.0f, 5.0f, 0.0f, 5.0f))
			[
				LigneVerification(Verification)
			];
	}

	// The analysis column places this in a FillHeight slot, so the scroll box takes the remaining
	// height and scrolls only what overflows.
	return SNew(SScrollBox)
		+ SScrollBox::Slot()
		[
			Carte(Liste, CouleurCadre)
		];
	// clang-format on
}
