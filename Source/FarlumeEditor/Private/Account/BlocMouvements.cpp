#include "Account/BlocsCompte.h"

#include "Core/Formatage.h"
#include "Core/KitWidgets.h"
#include "Core/Palette.h"
#include "Dom/JsonObject.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/Text/STextBlock.h"

namespace
{
	// A movement's keys, made once: the list has hundreds of rows, and each key would otherwise
	// be a new string.
	const FString CleMontant(TEXT("montant"));
	const FString CleCents(TEXT("cents"));
	const FString CleDate(TEXT("date"));
	const FString CleLibelle(TEXT("libelle"));
	const FString CleNature(TEXT("nature"));
	const FString CleDetailMouvement(TEXT("detail"));
	const FString TiretMouvement(TEXT("—"));

	// The amount's colour comes from the back end's own text: a credit starts with "+", a debit
	// with the minus sign U+2212; anything else is shown as neutral.
	FLinearColor CouleurMontant(const FString& Montant)
	{
		if (Montant.StartsWith(TEXT("+"), ESearchCase::CaseSensitive))
		{
			return CouleurVert;
		}
		if (Montant.StartsWith(TEXT("\u2212"), ESearchCase::CaseSensitive))
		{
			return CouleurTexte;
		}
		return CouleurSecondaire;
	}

	TSharedRef<SWidget> LigneMouvement(const ReponsePont& Mouvement)
	{
		// clang-format off
		const FString Montant = TexteChamp(Mouvement, CleMontant, FString());
		// The amount in cents is only formatted for a movement without its own text.
		const FString MontantAffiche = ChampPresent(Mouvement, CleMontant) ? Montant : FormaterMontant(NombreChamp(Mouvement, CleCents, -1.0));
		const FString Nature = ChampPresent(Mouvement, CleLibelle) ? FString() : TexteChamp(Mouvement, CleNature, TiretMouvement);

		return SNew(SHorizontalBox)
			+ SHorizontalBox::Slot().FillWidth(0.2f)
			[
				BlocTexte(TexteChamp(Mouvement, CleDate, TiretMouvement), 9, CouleurSecondaire, false)
			]
			+ SHorizontalBox::Slot().FillWidth(0.2f)
			[
				BlocTexte(TexteChamp(Mouvement, CleLibelle, Nature), 10, CouleurTexte, false)
			]
			+ SHorizontalBox::Slot().FillWidth(0.4f)
			[
				BlocTexte(TexteChamp(Mouvement, CleDetailMouvement, FString()), 9, CouleurSecondaire, false)
			]
			+ SHorizontalBox::Slot().FillWidth(0.2f).HAlign(HAlign_Right)
			[
				BlocTexte(MontantAffiche, 10, CouleurMontant(Montant), false)
			];
		// clang-format on
	}
}

TSharedRef<SWidget> ConstruireMouvements(const ReponsePont& Compte, bool bConnecte)
{
	// clang-format off
	const TSharedRef<SVerticalBox> Lignes = SNew(SVerticalBox);

	const TArray<TSharedPtr<FJsonValue>>* Mouvements = nullptr;
	if (bConnecte && Compte.IsValid() && Compte->TryGetArrayField(TEXT("mouvements"), Mouvements))
	{
		for (const TSharedPtr<FJsonValue>& Valeur : *Mouvements)
		{
			// An element that is not an object reads as an object without keys: a row of defaults.
			const TSharedPtr<FJsonObject>* Objet = nullptr;
			const ReponsePont Mouvement = Valeur.IsValid() && Valeur->TryGetObject(Objet) ? *Objet : ReponsePont();
			Lignes->AddSlot().AutoHeight().Padding(FMargin(0.0f, 3.0f, 0.0f, 3.0f))
			[
				LigneMouvement(Mouvement)
			];
		}
	}

	return Carte(Lignes, CouleurCadre);
	// clang-format on
}
