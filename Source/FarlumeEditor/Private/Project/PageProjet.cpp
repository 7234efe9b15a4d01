/*
 * Builds the project page from the kept project reply and holds the small field readers it uses. A
 * reply whose "connecte" is not a JSON true gets the error page. Any other reply gets a title and
 * six blocks in order, the last one a last-used line. Titles and labels come in seven languages
 * through TexteLangueFormat.
 */
#include "Window/SFarlumeFenetre.h"

#include "Core/KitWidgets.h"
#include "Core/Langue.h"
#include "Core/Palette.h"
#include "Core/PontPython.h"
#include "Dom/JsonObject.h"
#include "Project/BlocsProjet.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/Text/STextBlock.h"

namespace
{
	TSharedRef<SWidget> PageNonConnecte(const ReponsePont& Projet)
	{
		// clang-format off
		return SNew(SVerticalBox)
			+ SVerticalBox::Slot()
			.AutoHeight()
			[
				CarteErreur(Projet)
			]
			+ SVerticalBox::Slot()
			.AutoHeight()
			[
				BlocTexte(TexteChamp(Projet, TEXT("message"), FString()), 10, CouleurOrange, false)
			];
		// clang-format on
	}

	TSharedRef<SWidget> LigneDerniereUtilisation(const ReponsePont& Projet)
	{
		// With no "derniere_utilisation" the block is empty, rather than "Last used: —", which the
		// helper would give from its fallback.
		const bool bConnue = !TexteChamp(Projet, TEXT("derniere_utilisation"), FString()).IsEmpty();
		return BlocTexte(bConnue ? TexteDerniereUtilisation(Projet) : FString(), 9, CouleurSecondaire, false);
	}
}

TSharedRef<SWidget> SFarlumeFenetre::ConstruireOngletProjet()
{
	// clang-format off
	if (!BooleenChamp(ReponseProjet, TEXT("connecte"), false))
	{
		return PageNonConnecte(ReponseProjet);
	}

	// Each pair is a block and the margin under it. The copy-removal card gets none because the
	// last-used line brings its own 10 above and below.
	return PageDefilante(
		TitreSection(TitreProjet(ReponseProjet)),
		{
			{ConstruireCarteCompatibilite(ReponseProjet), EspaceSousBloc},
			{ConstruireBlocAutresOrdinateurs(*this), EspaceSousBloc},
			{ConstruireCarteReglagesProjet(*this), EspaceSousBloc},
			{ConstruireGrilleResumeProjet(ReponseProjet), EspaceSousBloc},
			{ConstruireCarteRetraitCopie(*this), FMargin()},
			{LigneDerniereUtilisation(ReponseProjet), FMargin(0.0f, 10.0f, 0.0f, 10.0f)}
		});
	// clang-format on
}

bool BooleenChamp(const ReponsePont& Reponse, const FString& Cle, bool bDefaut)
{
	// Only a JSON boolean counts: a text such as "yes" is not a sign-in.
	const TSharedPtr<FJsonValue> Valeur = Reponse.IsValid() ? Reponse->TryGetField(Cle) : nullptr;
	// The && binds before ?:, so a missing reply, a missing field or a non-boolean value all give
	// bDefaut.
	return Valeur.IsValid() && Valeur->Type == EJson::Boolean ? Valeur->AsBool() : bDefaut;
}

FString TitreProjet(const ReponsePont& Projet)
{
	// A missing name shows as "—".
	const FString Nom = TexteChamp(Projet, TEXT("nom"), TEXT("—"));
	return TexteLangueFormat(
		TEXT("Ce projet — %s"),
		TEXT("This project — %s"),
		TEXT("Este proyecto — %s"),
		TEXT("Dieses Projekt — %s"),
		TEXT("このプロジェクト — %s"),
		TEXT("此项目 — %s"),
		TEXT("이 프로젝트 — %s"), *Nom);
}

FString TexteDerniereUtilisation(const ReponsePont& Projet)
{
	const FString Instant = TexteChamp(Projet, TEXT("derniere_utilisation"), TEXT("—"));
	return TexteLangueFormat(
		TEXT("Dernière utilisation : %s"),
		TEXT("Last used: %s"),
		TEXT("Último uso: %s"),
		TEXT("Zuletzt verwendet: %s"),
		TEXT("最終使用: %s"),
		TEXT("上次使用：%s"),
		TEXT("마지막 사용: %s"), *Instant);
}
