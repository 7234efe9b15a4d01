/*
 * Builds the row of three action buttons on the tracking page: cancel, open the frames folder, and
 * retrieve. Each click goes to a window handler that calls the Python back end. The cancel button
 * is collapsed once the order's state code says the order has ended. Each label comes from
 * TexteLangue in seven languages.
 */
#include "Window/Tracking/BlocsSuivi.h"

#include "Core/KitCartes.h"
#include "Core/Langue.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/SBoxPanel.h"
#include "Window/SFarlumeFenetre.h"

namespace
{
	// Shared by all three buttons so they keep one inner size and spacing.
	const FMargin MargeBouton(16.0f, 8.0f, 16.0f, 8.0f);

	// An order that reached its end leaves nothing to cancel; a download still can be.
	bool CommandeAchevee(const ReponsePont& Suivi)
	{
		// An empty or missing state code matches none of the three, so cancel stays visible.
		return EtatCommandeEst(Suivi, TEXT("termine")) || EtatCommandeEst(Suivi, TEXT("echec")) || EtatCommandeEst(Suivi, TEXT("annule"));
	}
}

TSharedRef<SWidget> ConstruireBoutonsSuivi(SFarlumeFenetre& Fenetre)
{
	// clang-format off
	const TSharedRef<SFarlumeFenetre> Moi = StaticCastSharedRef<SFarlumeFenetre>(Fenetre.AsShared());

	// Moi is the window as a shared reference, which CreateSP needs. CreateSP binds weakly, so a
	// click that comes after the window is gone does nothing.
	const TSharedRef<SButton> Annuler = BoutonAction(
		TexteLangue(
			TEXT("Annuler (seuls les plans livrés sont facturés)"), TEXT("Cancel (only delivered shots are charged)"),
			TEXT("Cancelar (solo se cobran los planos entregados)"), TEXT("Abbrechen (nur gelieferte Shots werden berechnet)"),
			TEXT("キャンセル（納品済みのショットのみ請求）"), TEXT("取消（仅对已交付镜头收费）"), TEXT("취소(납품된 샷만 청구)")),
		FOnClicked::CreateSP(Moi, &SFarlumeFenetre::AnnulerCommande), EStyleBouton::Defaut, MargeBouton);
	// Collapsed rather than Hidden, so the two other buttons close the gap it leaves.
	Annuler->SetVisibility(CommandeAchevee(Fenetre.ReponseSuivi) ? EVisibility::Collapsed : EVisibility::Visible);

	return SNew(SHorizontalBox)
		+ SHorizontalBox::Slot()
		.AutoWidth()
		.Padding(FMargin(0.0f, 0.0f, 10.0f, 0.0f))
		[
			Annuler
		]
		+ SHorizontalBox::Slot()
		.AutoWidth()
		.Padding(FMargin(0.0f, 0.0f, 10.0f, 0.0f))
		[
			BoutonAction(
				TexteLangue(
					TEXT("Ouvrir le dossier des images"), TEXT("Open the frames folder"), TEXT("Abrir la carpeta de fotogramas"),
					TEXT("Bilderordner öffnen"), TEXT("フレームのフォルダーを開く"), TEXT("打开帧所在文件夹"), TEXT("프레임 폴더 열기")),
				FOnClicked::CreateStatic(&SFarlumeFenetre::OuvrirDossier), EStyleBouton::Defaut, MargeBouton)
		]
		+ SHorizontalBox::Slot()
		.AutoWidth()
		[
			BoutonAction(
				TexteLangue(
					TEXT("Récupérer et vérifier les images"), TEXT("Retrieve and verify the frames"),
					TEXT("Descargar y verificar los fotogramas"), TEXT("Bilder abrufen und prüfen"),
					TEXT("フレームを受け取って検証"), TEXT("取回并校验帧"), TEXT("프레임 받기 및 검증")),
				FOnClicked::CreateSP(Moi, &SFarlumeFenetre::RecupererImages), EStyleBouton::Principal, MargeBouton)
		];
	// clang-format on
}
