/*
 * Builds a row of four value tiles from the tracking reply. Each tile shows a label in the user's
 * language over a value, read with a dash or another default when the field is missing. Local
 * helpers format the two composite values.
 */
#include "Window/Tracking/BlocsSuivi.h"

#include "Core/Formatage.h"
#include "Core/KitWidgets.h"
#include "Core/Langue.h"
#include "Dom/JsonObject.h"
#include "Widgets/Layout/SUniformGridPanel.h"

namespace
{
	FString TexteLivres(const ReponsePont& Suivi)
	{
		const TSharedPtr<FJsonObject>* Progression = nullptr;
		// Without a "progression" object, the tile shows a single dash. With one, each missing
		// count becomes a dash, as in "3 / —".
		if (!Suivi->TryGetObjectField(TEXT("progression"), Progression))
		{
			return TEXT("—");
		}
		return FString::Printf(TEXT("%s / %s"),
			*TexteChamp(*Progression, TEXT("livres"), TEXT("—")),
			*TexteChamp(*Progression, TEXT("total"), TEXT("—")));
	}

	FString TexteEnvoi(const ReponsePont& Suivi)
	{
		const TSharedPtr<FJsonObject>* Envoi = nullptr;
		bool bEnCours = false;
		// Sizes show only while "envoi" is an object with a boolean "en_cours" that is true. A
		// missing object or flag reads as done.
		if (Suivi->TryGetObjectField(TEXT("envoi"), Envoi) && (*Envoi)->TryGetBoolField(TEXT("en_cours"), bEnCours) && bEnCours)
		{
			// A missing "fait" is passed as 0 and a missing "total" as -1, both to FormaterTaille.
			return FString::Printf(TEXT("%s / %s"),
				*FormaterTaille(NombreChamp(*Envoi, TEXT("fait"), 0.0)),
				*FormaterTaille(NombreChamp(*Envoi, TEXT("total"), -1.0)));
		}
		return TexteLangue(TEXT("Terminé"), TEXT("Done"), TEXT("Terminado"), TEXT("Fertig"), TEXT("完了"), TEXT("完成"), TEXT("완료"));
	}
}

TSharedRef<SWidget> ConstruireTuilesSuivi(const ReponsePont& Suivi)
{
	// clang-format off
	const FString LibelleEtat = TexteLangue(
		TEXT("État"), TEXT("Status"), TEXT("Estado"), TEXT("Status"), TEXT("状態"), TEXT("状态"), TEXT("상태"));
	const FString LibelleLivres = TexteLangue(
		TEXT("Plans livrés"), TEXT("Shots delivered"), TEXT("Planos entregados"), TEXT("Gelieferte Shots"),
		TEXT("納品済みショット"), TEXT("已交付镜头"), TEXT("납품된 샷"));
	const FString LibelleEnvoi = TexteLangue(
		TEXT("Envoi du projet"), TEXT("Project upload"), TEXT("Subida del proyecto"), TEXT("Projekt-Upload"),
		TEXT("プロジェクトのアップロード"), TEXT("项目上传"), TEXT("프로젝트 업로드"));
	const FString LibellePrix = TexteLangue(
		TEXT("Prix réservé"), TEXT("Reserved price"), TEXT("Precio reservado"), TEXT("Reservierter Preis"),
		TEXT("予約済み金額"), TEXT("已预留金额"), TEXT("예약 금액"));

	// Four equal columns in one row. Each slot, the last included, gets 10 units of right padding.
	return SNew(SUniformGridPanel)
		.SlotPadding(FMargin(0.0f, 0.0f, 10.0f, 0.0f))
		+ SUniformGridPanel::Slot(0, 0)
		[
			CarteValeur(LibelleEtat, TexteChamp(Suivi, TEXT("etat"), TEXT("—")))
		]
		+ SUniformGridPanel::Slot(1, 0)
		[
			CarteValeur(LibelleLivres, TexteLivres(Suivi))
		]
		+ SUniformGridPanel::Slot(2, 0)
		[
			CarteValeur(LibelleEnvoi, TexteEnvoi(Suivi))
		]
		+ SUniformGridPanel::Slot(3, 0)
		[
			CarteValeur(LibellePrix, FormaterMontant(NombreChamp(Suivi, TEXT("prix_cents"), -1.0)))
		];
	// clang-format on
}
