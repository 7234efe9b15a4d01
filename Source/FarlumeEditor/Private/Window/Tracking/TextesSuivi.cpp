/*
 * Gives the window's tracking texts. The progress sentence is chosen by the order's state code.
 * The last-retrieval line is built from ReponseRecuperation only when that reply names the order
 * that ReponseSuivi tracks, and TexteDerniereRecuperation joins its two parts from the helpers
 * below.
 */
#include "Window/SFarlumeFenetre.h"

#include "Core/KitCartes.h"
#include "Core/Langue.h"
#include "Core/PontPython.h"
#include "Dom/JsonObject.h"
#include "Window/Tracking/BlocsSuivi.h"

FString SFarlumeFenetre::TexteProgression() const
{
	// A finished order and one whose frames are downloading both read as a completed render,
	// whatever progression_pct says.
	if (EtatCommandeEst(ReponseSuivi, TEXT("termine")) || EtatCommandeEst(ReponseSuivi, TEXT("telechargement")))
	{
		return TexteLangue(
			TEXT("Progression : rendu terminé — prêt pour le prochain rendu"),
			TEXT("Progress: render done — ready for the next render"),
			TEXT("Progreso: render terminado — listo para el próximo render"),
			TEXT("Fortschritt: Rendering abgeschlossen — bereit für das nächste Rendering"),
			TEXT("進行状況: レンダリング完了 — 次のレンダリングを開始できます"),
			TEXT("进度：渲染完成 — 可以开始下一次渲染"),
			TEXT("진행: 렌더링 완료 — 다음 렌더링 준비됨"));
	}
	// Failed and cancelled orders show a dash instead of a percentage.
	if (EtatCommandeEst(ReponseSuivi, TEXT("echec")) || EtatCommandeEst(ReponseSuivi, TEXT("annule")))
	{
		return TexteLangue(
			TEXT("Progression : —"), TEXT("Progress: —"), TEXT("Progreso: —"), TEXT("Fortschritt: —"),
			TEXT("進行状況: —"), TEXT("进度：—"), TEXT("진행: —"));
	}
	// Any other state, a missing code included, shows the rounded percentage.
	return TexteProgressionPct();
}

FString SFarlumeFenetre::TexteProgressionPct() const
{
	// Half up: an eighth done reads 13.
	const int32 Pourcentage = EntierBorne(FMath::FloorToDouble(FractionProgression(ReponseSuivi) * 100.0 + 0.5), 0);
	// For a progression_pct of 0.4, this reads "Progress: 40 % (based on the quoted duration)";
	// the doubled percent sign prints as one.
	return TexteLangueFormat(
		TEXT("Progression : %d %% (d'après la durée du devis)"),
		TEXT("Progress: %d %% (based on the quoted duration)"),
		TEXT("Progreso: %d %% (según la duración presupuestada)"),
		TEXT("Fortschritt: %d %% (nach der angebotenen Dauer)"),
		TEXT("進行状況: %d %%（見積もり時間に基づく）"),
		TEXT("进度：%d %%（按报价时长）"),
		TEXT("진행: %d %% (견적 시간 기준)"),
		Pourcentage);
}

FString SFarlumeFenetre::TexteDerniereRecuperation() const
{
	if (!ReponseRecuperation.IsValid())
	{
		// With no retrieval yet, the line is empty.
		return FString();
	}

	// The line belongs to one order: two missing identifiers count as the same order.
	const FString Commande = TexteChamp(ReponseRecuperation, TEXT("commande"), FString());
	if (!Commande.Equals(TexteChamp(ReponseSuivi, TEXT("commande_id"), FString()), ESearchCase::IgnoreCase))
	{
		return FString();
	}

	if (ReponseEnErreur(ReponseRecuperation))
	{
		// On an error, the back end's "erreur" text is shown alone, or a dash if there is none.
		return TexteChamp(ReponseRecuperation, TEXT("erreur"), TEXT("—"));
	}

	FString Ligne = TexteImagesRecuperees();
	// The suffix shows only when the rejected count is above zero, and a missing count reads as 0.
	if (NombreChamp(ReponseRecuperation, TEXT("empreintes_fausses"), 0.0) > 0.0)
	{
		Ligne += TexteEmpreintesFausses();
	}
	return Ligne;
}

FString SFarlumeFenetre::TexteImagesRecuperees() const
{
	const FString Images = TexteChamp(ReponseRecuperation, TEXT("images"), TEXT("—"));
	const FString Attendues = TexteChamp(ReponseRecuperation, TEXT("attendues"), TEXT("—"));
	const FString Dossier = TexteChamp(ReponseRecuperation, TEXT("dossier"), TEXT("—"));
	// Each field falls back to a dash. For example, 240, 240 and D give "240 / 240 frames
	// retrieved and verified in D".
	return TexteLangueFormat(
		TEXT("%s / %s images récupérées et vérifiées dans %s"),
		TEXT("%s / %s frames retrieved and verified in %s"),
		TEXT("%s / %s fotogramas descargados y verificados en %s"),
		TEXT("%s / %s Bilder in %s abgerufen und geprüft"),
		TEXT("%s / %s フレームを受け取り検証済み: %s"),
		TEXT("%s / %s 帧已取回并校验：%s"),
		TEXT("%s / %s프레임 받기 및 검증 완료: %s"),
		*Images, *Attendues, *Dossier);
}

FString SFarlumeFenetre::TexteEmpreintesFausses() const
{
	const FString Rejetees = TexteChamp(ReponseRecuperation, TEXT("empreintes_fausses"), TEXT("—"));
	// The text starts with a space and a middle dot so it reads as a suffix on the images line.
	return TexteLangueFormat(
		TEXT(" · %s image(s) à l'empreinte fausse rejetée(s)"),
		TEXT(" · %s frame(s) with a wrong checksum rejected"),
		TEXT(" · %s fotograma(s) con suma de comprobación incorrecta rechazado(s)"),
		TEXT(" · %s Bild(er) mit falscher Prüfsumme verworfen"),
		TEXT(" · チェックサムが一致しない %s フレームを除外"),
		TEXT(" · %s 帧校验和错误，已拒绝"),
		TEXT(" · 체크섬이 잘못된 프레임 %s개 거부됨"),
		*Rejetees);
}
