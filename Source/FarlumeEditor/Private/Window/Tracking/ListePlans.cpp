/*
 * Builds a card of shot rows from the reply's "plans" object, whose keys are shot names and whose
 * values are state words. Each row splits its width 3:2:5 between the name, the state label and a
 * bar coloured by CouleurEtat.
 */
#include "Window/Tracking/BlocsSuivi.h"

#include "Core/KitWidgets.h"
#include "Core/Palette.h"
#include "Dom/JsonObject.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/Notifications/SProgressBar.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/Text/STextBlock.h"

namespace
{
	// A failed shot draws an empty bar. Every other state, waiting included, draws the order's
	// fraction.
	TSharedRef<SWidget> LignePlan(const FString& Nom, const FString& Etat, double FractionCommande)
	{
		// clang-format off
		const FLinearColor Couleur = CouleurEtat(Etat);
		// The reply carries no progress per shot: a live shot shows the order's.
		const double Fraction = Etat.Equals(TEXT("echec"), ESearchCase::IgnoreCase) ? 0.0 : FractionCommande;

		return SNew(SHorizontalBox)
			+ SHorizontalBox::Slot()
			.FillWidth(0.3f)
			[
				BlocTexte(Nom, 10, CouleurTexte, true)
			]
			+ SHorizontalBox::Slot()
			.FillWidth(0.2f)
			[
				BlocTexte(LibelleEtatPlan(Etat), 10, Couleur, false)
			]
			+ SHorizontalBox::Slot()
			.FillWidth(0.5f)
			.VAlign(VAlign_Center)
			[
				SNew(SBox)
				.HeightOverride(8.0f)
				[
					SNew(SProgressBar)
					.Percent(FractionBarre(Fraction))
					.FillColorAndOpacity(FSlateColor(Couleur))
				]
			];
		// clang-format on
	}
}

TSharedRef<SWidget> ConstruireListePlans(const ReponsePont& Suivi)
{
	// clang-format off
	const TSharedRef<SVerticalBox> Liste = SNew(SVerticalBox);
	const TSharedPtr<FJsonObject>* Plans = nullptr;

	// A missing "plans" object gives an empty card.
	if (Suivi->TryGetObjectField(TEXT("plans"), Plans))
	{
		// Read once, so every row's bar shows this same fraction.
		const double FractionCommande = FractionProgression(Suivi);
		for (const TPair<FJsonObject::FStringType, TSharedPtr<FJsonValue>>& Plan : (*Plans)->Values)
		{
			// A value that is not a string leaves Etat empty, so the row reads as waiting.
			FString Etat;
			if (Plan.Value.IsValid())
			{
				Plan.Value->TryGetString(Etat);
			}
			Liste->AddSlot()
				.AutoHeight()
				.Padding(FMargin(0.0f, 5.0f, 0.0f, 5.0f))
				[
					LignePlan(FString(Plan.Key.ToView()), Etat, FractionCommande)
				];
		}
	}

	return Carte(Liste, CouleurCadre);
	// clang-format on
}
