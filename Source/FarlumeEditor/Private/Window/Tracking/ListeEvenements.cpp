/*
 * Builds a card with one line per event in the reply's "evenements" array, each line showing its
 * time and text around a dash.
 */
#include "Window/Tracking/BlocsSuivi.h"

#include "Core/KitWidgets.h"
#include "Core/Palette.h"
#include "Dom/JsonObject.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/Text/STextBlock.h"

TSharedRef<SWidget> ConstruireListeEvenements(const ReponsePont& Suivi)
{
	// clang-format off
	const TSharedRef<SVerticalBox> Liste = SNew(SVerticalBox);
	const TArray<TSharedPtr<FJsonValue>>* Evenements = nullptr;

	// When the field is missing or is not an array, the card is returned empty.
	if (Suivi->TryGetArrayField(TEXT("evenements"), Evenements))
	{
		for (const TSharedPtr<FJsonValue>& Valeur : *Evenements)
		{
			// An element that is not an object shows the two defaults around the separator.
			const TSharedPtr<FJsonObject>* Objet = nullptr;
			const ReponsePont Evenement = Valeur.IsValid() && Valeur->TryGetObject(Objet) ? *Objet : ReponsePont();
			// For example, {"heure": "12:00", "texte": "Started"} gives "12:00 — Started".
			const FString Ligne = FString::Printf(TEXT("%s — %s"),
				*TexteChamp(Evenement, TEXT("heure"), TEXT("—")),
				*TexteChamp(Evenement, TEXT("texte"), TEXT("—")));

			Liste->AddSlot()
				.AutoHeight()
				.Padding(FMargin(0.0f, 2.0f, 0.0f, 2.0f))
				[
					BlocTexte(Ligne, 9, CouleurSecondaire, false)
				];
		}
	}

	return Carte(Liste, CouleurCadre);
	// clang-format on
}
