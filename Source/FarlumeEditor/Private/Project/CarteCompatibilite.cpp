/*
 * Builds a project's compatibility card from the bridge reply. The reply's state word picks one
 * colour, which both the headline text and Carte receive, and a fixed sentence in the user's
 * language follows it.
 */
#include "Project/BlocsProjet.h"

#include "Core/KitWidgets.h"
#include "Core/Langue.h"
#include "Core/Palette.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/Text/STextBlock.h"

FLinearColor CouleurCompatibilite(const FString& Etat)
{
	// The comparison ignores case, so "PRET" also gives green.
	if (Etat.Equals(TEXT("pret"), ESearchCase::IgnoreCase))
	{
		return CouleurVert;
	}
	if (Etat.Equals(TEXT("partiel"), ESearchCase::IgnoreCase))
	{
		return CouleurOrange;
	}
	if (Etat.Equals(TEXT("pas_encore"), ESearchCase::IgnoreCase))
	{
		return CouleurRouge;
	}
	// Any other word falls back to the secondary colour, including the "inconnu" default used when
	// the field is missing.
	return CouleurSecondaire;
}

TSharedRef<SWidget> ConstruireCarteCompatibilite(const ReponsePont& Projet)
{
	// clang-format off
	const FLinearColor Couleur = CouleurCompatibilite(TexteChamp(Projet, TEXT("compat_etat"), TEXT("inconnu")));
	// This sentence does not depend on the reply, so it reads the same for every state.
	const FString MemeVersion = TexteLangue(
		TEXT("Le cloud calcule toujours avec la même version et le même build que votre Unreal, jamais avec une version voisine."),
		TEXT("The cloud always computes with the same version and build as your Unreal, never a neighbouring version."),
		TEXT("La nube siempre calcula con la misma versión y compilación que su Unreal, nunca con una versión cercana."),
		TEXT("Die Cloud rechnet immer mit derselben Version und demselben Build wie Ihr Unreal, nie mit einer benachbarten Version."),
		TEXT("クラウドは常にお使いの Unreal と同じバージョン・同じビルドで計算します。近いバージョンで代用することはありません。"),
		TEXT("云端始终使用与您的 Unreal 相同的版本和构建进行计算，绝不使用相近的版本。"),
		TEXT("클라우드는 항상 사용 중인 Unreal과 같은 버전, 같은 빌드로 계산하며 비슷한 버전으로 대신하지 않습니다."));

	// The state colour is passed as Carte's last argument as well as to the headline, so both
	// follow the same state word.
	return Carte(
		SNew(SVerticalBox)
		+ SVerticalBox::Slot()
		.AutoHeight()
		[
			BlocTexte(TexteChamp(Projet, TEXT("compat_texte"), FString()), 11, Couleur, true)
		]
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(FMargin(0.0f, 4.0f, 0.0f, 0.0f))
		[
			BlocTexte(MemeVersion, 9, CouleurSecondaire, false)
		],
		Couleur);
	// clang-format on
}
