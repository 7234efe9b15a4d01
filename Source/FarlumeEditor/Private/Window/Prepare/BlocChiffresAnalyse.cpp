/*
 * Builds the three figure cards shown after a successful analysis: the local GPU, the frames and
 * shots to render, and the data to upload. Each figure is text taken from a kept JSON reply
 * through TexteChamp or NombreChamp, where a missing field falls back to a dash or -1.
 * TexteDonneesAEnvoyer merges the byte total and the cached bytes into one line, and the shot
 * count picks plural or singular wording.
 */
#include "Window/Prepare/BlocsPreparer.h"

#include "Core/Formatage.h"
#include "Core/KitWidgets.h"
#include "Core/Langue.h"
#include "Core/PontPython.h"
#include "Widgets/Layout/SUniformGridPanel.h"
#include "Widgets/Text/STextBlock.h"

namespace
{
	// Plural wording; the frame and shot counts are inserted as the reply's text, or a dash when a
	// field is missing.
	FString TexteAnalyseImages(const ReponsePont& Analyse)
	{
		return TexteLangueFormat(TEXT("%s images · %s plans"), TEXT("%s frames · %s shots"), TEXT("%s fotogramas · %s planos"), TEXT("%s Bilder · %s Shots"),
			TEXT("%s フレーム · %s ショット"), TEXT("%s 帧 · %s 个镜头"), TEXT("%s프레임 · 샷 %s개"), *TexteChamp(Analyse, TEXT("images"), TEXT("—")), *TexteChamp(Analyse, TEXT("plans"), TEXT("—")));
	}

	// Singular wording, also used for a missing shot count (-1); the Japanese, Chinese and Korean
	// texts are the same as in the plural form.
	FString TexteAnalyseImagesSingulier(const ReponsePont& Analyse)
	{
		return TexteLangueFormat(TEXT("%s images · %s plan"), TEXT("%s frames · %s shot"), TEXT("%s fotogramas · %s plano"), TEXT("%s Bilder · %s Shot"),
			TEXT("%s フレーム · %s ショット"), TEXT("%s 帧 · %s 个镜头"), TEXT("%s프레임 · 샷 %s개"), *TexteChamp(Analyse, TEXT("images"), TEXT("—")), *TexteChamp(Analyse, TEXT("plans"), TEXT("—")));
	}

	// Suffix for a partly cached upload, with the cached size formatted by the same FormaterTaille
	// as the total.
	FString TexteDejaEnvoye(double Octets)
	{
		return TexteLangueFormat(TEXT(" (%s déjà envoyés)"), TEXT(" (%s already uploaded)"), TEXT(" (%s ya subidos)"), TEXT(" (%s bereits hochgeladen)"),
			TEXT("（%s はアップロード済み）"), TEXT("（%s 已上传）"), TEXT(" (%s 업로드 완료)"), *FormaterTaille(Octets));
	}

	// Suffix used when the cached size reads the same as the total once formatted.
	FString TexteToutEnvoye()
	{
		return TexteLangue(
			TEXT(" · déjà envoyé"), TEXT(" · already uploaded"), TEXT(" · ya subidos"), TEXT(" · bereits hochgeladen"),
			TEXT(" · アップロード済み"), TEXT(" · 已上传"), TEXT(" · 업로드 완료"));
	}
}

FString TexteDonneesAEnvoyer(const ReponsePont& Analyse)
{
	// The total is formatted once and used both for display and for the comparison below.
	const FString Total = FormaterTaille(NombreChamp(Analyse, TEXT("octets"), -1.0));
	const double EnCache = NombreChamp(Analyse, TEXT("octets_en_cache"), -1.0);

	// A missing "octets_en_cache" field (-1) and an empty cache (0) both show the total alone.
	if (EnCache <= 0.0)
	{
		return Total;
	}
	// Compared as shown: a cache that rounds to the total is the whole project.
	if (FormaterTaille(EnCache).Equals(Total, ESearchCase::IgnoreCase))
	{
		return Total + TexteToutEnvoye();
	}
	// For example, with English text and part of the project cached, this gives the total followed
	// by " (<cached size> already uploaded)".
	return Total + TexteDejaEnvoye(EnCache);
}

TSharedRef<SWidget> ConstruireChiffresAnalyse(const ReponsePont& Jobs, const ReponsePont& Analyse)
{
	// clang-format off
	const FString LibelleGpu = TexteLangue(
		TEXT("Votre GPU"), TEXT("Your GPU"), TEXT("Su GPU"), TEXT("Ihre GPU"),
		TEXT("お使いの GPU"), TEXT("您的 GPU"), TEXT("사용 중인 GPU"));
	const FString LibelleImages = TexteLangue(
		TEXT("Images à rendre"), TEXT("Frames to render"), TEXT("Fotogramas por renderizar"), TEXT("Zu rendernde Bilder"),
		TEXT("レンダリングするフレーム"), TEXT("待渲染帧数"), TEXT("렌더링할 프레임"));
	const FString LibelleDonnees = TexteLangue(
		TEXT("Données à envoyer"), TEXT("Data to upload"), TEXT("Datos por subir"), TEXT("Hochzuladende Daten"),
		TEXT("アップロードするデータ"), TEXT("待上传数据"), TEXT("업로드할 데이터"));

	// Singular up to one shot, also for a count that arrives as 1.0000001.
	const bool bPlusieursPlans = NombreChamp(Analyse, TEXT("plans"), -1.0) > 1.5;

	// SUniformGridPanel gives the three cards equal widths, and the 10-unit right padding
	// separates them.
	return SNew(SUniformGridPanel)
		.SlotPadding(FMargin(0.0f, 0.0f, 10.0f, 0.0f))
		+ SUniformGridPanel::Slot(0, 0)
		[
			// The local GPU is the jobs reply's, not the analysis'.
			CarteValeur(LibelleGpu, TexteChamp(Jobs, TEXT("gpu_local"), TEXT("—")))
		]
		+ SUniformGridPanel::Slot(1, 0)
		[
			CarteValeur(LibelleImages, bPlusieursPlans ? TexteAnalyseImages(Analyse) : TexteAnalyseImagesSingulier(Analyse))
		]
		+ SUniformGridPanel::Slot(2, 0)
		[
			CarteValeur(LibelleDonnees, TexteDonneesAEnvoyer(Analyse))
		];
	// clang-format on
}
