/*
 * Builds the card that removes a project's cloud copy. It appears only while the project has
 * stored bytes and its copy is not already marked as removed. Removal takes two steps: a
 * confirmation checkbox bound to EtatRetraitCopie and ConfirmerRetraitCopie, then a button that
 * RetraitCopieAutorise enables and whose click calls RetirerCopie.
 */
#include "Project/BlocsProjet.h"

#include "Core/KitCartes.h"
#include "Core/KitWidgets.h"
#include "Core/Langue.h"
#include "Core/Palette.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Input/SCheckBox.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/Text/STextBlock.h"
#include "Window/SFarlumeFenetre.h"

TSharedRef<SWidget> ConstruireCarteRetraitCopie(SFarlumeFenetre& Fenetre)
{
	// clang-format off
	const ReponsePont& Projet = Fenetre.ReponseProjet;
	// A missing "copie" field defaults to "garder", so only an explicit "retiree", in any case,
	// counts as removed.
	const bool bCopieRetiree = TexteChamp(Projet, TEXT("copie"), TEXT("garder")).Equals(TEXT("retiree"), ESearchCase::IgnoreCase);
	// Zero, negative or missing stored bytes mean there is nothing to remove. For example, 0 bytes
	// and 5000 bytes with copie "retiree" both return the null widget.
	if (NombreChamp(Projet, TEXT("octets_stockes"), 0.0) <= 0.0 || bCopieRetiree)
	{
		// The null widget takes no space, so the caller can place this card without checking
		// first.
		return SNullWidget::NullWidget;
	}

	const FString Explication = TexteLangue(
		TEXT("Retirer la copie de ce projet du cloud : plus aucun stockage facturé pour elle. Les fichiers partagés avec vos autres projets sont gardés. Un prochain rendu n'enverra que ce qui manque."),
		TEXT("Remove this project's copy from the cloud: no more storage billed for it. Files shared with your other projects are kept. A next render will upload only what is missing."),
		TEXT("Retirar la copia de este proyecto de la nube: su almacenamiento deja de cobrarse. Los archivos compartidos con sus otros proyectos se conservan. El próximo render solo subirá lo que falte."),
		TEXT("Die Kopie dieses Projekts aus der Cloud entfernen: Dafür wird kein Speicher mehr berechnet. Dateien, die Ihre anderen Projekte mitnutzen, bleiben erhalten. Beim nächsten Rendering wird nur hochgeladen, was fehlt."),
		TEXT("このプロジェクトのコピーをクラウドから削除します。以後ストレージ料金はかかりません。ほかのプロジェクトと共有しているファイルは残ります。次回のレンダリングでは不足分だけをアップロードします。"),
		TEXT("从云端移除此项目的副本：不再为它收取存储费用。与您其他项目共享的文件会保留。下次渲染只上传缺少的部分。"),
		TEXT("이 프로젝트의 사본을 클라우드에서 제거합니다. 더 이상 저장 요금이 청구되지 않습니다. 다른 프로젝트와 공유하는 파일은 유지됩니다. 다음 렌더링 때는 없는 부분만 업로드합니다."));
	const FString Confirmation = TexteLangue(
		TEXT("Je confirme le retrait de la copie"),
		TEXT("I confirm removing the copy"),
		TEXT("Confirmo que quiero retirar la copia"),
		TEXT("Ich bestätige das Entfernen der Kopie"),
		TEXT("コピーを削除することに同意します"),
		TEXT("我确认移除副本"),
		TEXT("사본 제거를 확인합니다"));
	const FString Retirer = TexteLangue(
		TEXT("Retirer la copie"), TEXT("Remove the copy"), TEXT("Retirar la copia"), TEXT("Kopie entfernen"), TEXT("コピーを削除"), TEXT("移除副本"), TEXT("사본 제거"));

	// The checkbox fills the row's free width, which pushes the remove button to the right end.
	return Carte(
		SNew(SVerticalBox)
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(FMargin(0.0f, 0.0f, 0.0f, 6.0f))
		[
			BlocTexte(Explication, 10, CouleurTexte, false)
		]
		+ SVerticalBox::Slot()
		.AutoHeight()
		[
			SNew(SHorizontalBox)
			+ SHorizontalBox::Slot()
			.FillWidth(1.0f)
			.VAlign(VAlign_Center)
			[
				SNew(SCheckBox)
				.IsChecked(&Fenetre, &SFarlumeFenetre::EtatRetraitCopie)
				.OnCheckStateChanged(FOnCheckStateChanged::CreateSP(&Fenetre, &SFarlumeFenetre::ConfirmerRetraitCopie))
				[
					BlocTexte(Confirmation, 10, CouleurTexte, false)
				]
			]
			+ SHorizontalBox::Slot()
			.AutoWidth()
			[
				BoutonAction(
					Retirer,
					FOnClicked::CreateSP(&Fenetre, &SFarlumeFenetre::RetirerCopie),
					EStyleBouton::Defaut,
					FMargin(14.0f, 6.0f, 14.0f, 6.0f),
					TAttribute<bool>::Create(TAttribute<bool>::FGetter::CreateSP(&Fenetre, &SFarlumeFenetre::RetraitCopieAutorise)))
			]
		],
		CouleurCadre);
	// clang-format on
}
