/*
 * Builds the quote card of page 1 from the window's ReponseDevis. ConstruireCarteDevis stacks the
 * machine block, the GPU bars and the guarantee block. Below them come a fixed run of optional
 * text lines, the local time block, two credit lines and the price and validity row, all wrapped
 * in a Carte on CouleurBleuFonce. Every optional line goes through AjouterLigne and is added even
 * when its text is empty, so every quote gets the same slots. The text helpers only format a field
 * that the caller has already decided to show.
 */
#include "Window/Quote/BlocsDevis.h"

#include "Core/Formatage.h"
#include "Core/KitWidgets.h"
#include "Core/Langue.h"
#include "Core/Palette.h"
#include "Core/PontPython.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/Text/STextBlock.h"
#include "Window/SFarlumeFenetre.h"

namespace
{
	// Both numbers fall back to 0.0 here, but the caller builds this text only after acc_psnr_db
	// has read as 0 or more. Example: 41.27 dB and 0.034 give "41.3 dB, 0.03% of pixels", since
	// the formats keep one and two decimals.
	FString TexteQualiteAcceleree(const ReponsePont& Devis)
	{
		const double Decibels = NombreChamp(Devis, TEXT("acc_psnr_db"), 0.0);
		const double Pixels = NombreChamp(Devis, TEXT("acc_pixels_pct"), 0.0);
		return TexteLangueFormat(
			TEXT("Rendu accéléré : mesuré sur vos images, %.1f dB, %.2f %% de pixels visiblement changés (identique à l'œil)"),
			TEXT("Faster render: measured on your frames, %.1f dB, %.2f%% of pixels visibly changed (identical to the eye)"),
			TEXT("Render acelerado: medido en sus fotogramas, %.1f dB, %.2f %% de píxeles visiblemente cambiados (idéntico a la vista)"),
			TEXT("Schnelleres Rendern: an Ihren Bildern gemessen, %.1f dB, %.2f %% sichtbar veränderte Pixel (fürs Auge identisch)"),
			TEXT("高速レンダリング：このプロジェクトのフレームで計測、%.1f dB、目に見えて変化したピクセル %.2f%%（見た目は同一）"),
			TEXT("加速渲染：在您的帧上测得，%.1f dB，%.2f%% 的像素有可见变化（肉眼看来相同）"),
			TEXT("빠른 렌더링: 이 프로젝트의 프레임에서 측정, %.1f dB, 눈에 띄게 바뀐 픽셀 %.2f%%(육안으로는 동일)"),
			Decibels, Pixels);
	}

	// Takes the scene list already joined as one text; the caller passes it only when it is not
	// empty.
	FString TexteScenesAccelerees(const FString& Scenes)
	{
		return TexteLangueFormat(
			TEXT("Scènes accélérées : %s"),
			TEXT("Accelerated scenes: %s"),
			TEXT("Escenas aceleradas: %s"),
			TEXT("Beschleunigte Szenen: %s"),
			TEXT("高速化するシーン：%s"),
			TEXT("加速的场景：%s"),
			TEXT("가속되는 장면: %s"),
			*Scenes);
	}

	FString TexteScenesSansGain(const FString& Scenes)
	{
		return TexteLangueFormat(
			TEXT("Gardées avec vos réglages (aucun temps gagné) : %s"),
			TEXT("Kept with your settings (no time saved): %s"),
			TEXT("Se mantienen con sus ajustes (sin ahorro de tiempo): %s"),
			TEXT("Mit Ihren Einstellungen belassen (keine Zeitersparnis): %s"),
			TEXT("現在の設定のまま（時間短縮なし）：%s"),
			TEXT("保留您的设置（不节省时间）：%s"),
			TEXT("현재 설정 유지(시간 절약 없음): %s"),
			*Scenes);
	}

	// Built only when credit_banc_cents is above zero, so the -1.0 fallback never reaches
	// FormaterMontant through here.
	FString TexteBenchmarkDeduit(const ReponsePont& Devis)
	{
		const FString Montant = FormaterMontant(NombreChamp(Devis, TEXT("credit_banc_cents"), -1.0));
		return TexteLangueFormat(
			TEXT("Benchmark déduit : %s"),
			TEXT("Benchmark deducted: %s"),
			TEXT("Benchmark descontado: %s"),
			TEXT("Benchmark abgezogen: %s"),
			TEXT("ベンチマーク分を差し引き：%s"),
			TEXT("已抵扣基准测试费用：%s"),
			TEXT("벤치마크 차감: %s"),
			*Montant);
	}

	// Same rule as the benchmark line: built only when transfert_cents is above zero.
	FString TexteTransfertInclus(const ReponsePont& Devis)
	{
		const FString Montant = FormaterMontant(NombreChamp(Devis, TEXT("transfert_cents"), -1.0));
		return TexteLangueFormat(
			TEXT("Inclus dans le prix : transfert du projet vers les machines, %s"),
			TEXT("Included in the price: project transfer to the machines, %s"),
			TEXT("Incluido en el precio: transferencia del proyecto a las máquinas, %s"),
			TEXT("Im Preis enthalten: Übertragung des Projekts auf die Maschinen, %s"),
			TEXT("価格に含まれるもの：マシンへのプロジェクト転送、%s"),
			TEXT("价格已包含：项目传输到机器，%s"),
			TEXT("가격에 포함: 머신으로 프로젝트 전송, %s"),
			*Montant);
	}

	// A line of the card that may be empty: the slot stays, so its padding does too.
	void AjouterLigne(const TSharedRef<SVerticalBox>& Lignes, float Haut, const FString& Texte, int32 Taille, const FLinearColor& Couleur, bool bGras)
	{
		// clang-format off
		Lignes->AddSlot()
			.AutoHeight()
			.Padding(FMargin(0.0f, Haut, 0.0f, 0.0f))
			[
				BlocTexte(Texte, Taille, Couleur, bGras)
			];
		// clang-format on
	}

	// Two columns, price then validity, each a size 9 caption over a size 15 bold value, kept 28
	// px apart by the first column's right padding. A quote without expire_texte reads "until —".
	TSharedRef<SWidget> PrixEtValidite(const ReponsePont& Devis)
	{
		// clang-format off
		const FString Validite = TexteLangueFormat(TEXT("jusqu'à %s"), TEXT("until %s"), TEXT("hasta las %s"), TEXT("bis %s"), TEXT("%s まで"), TEXT("至 %s"), TEXT("%s까지"),
			*TexteChamp(Devis, TEXT("expire_texte"), TEXT("—")));
		return SNew(SHorizontalBox)
			+ SHorizontalBox::Slot()
			.AutoWidth()
			.Padding(FMargin(0.0f, 0.0f, 28.0f, 0.0f))
			[
				SNew(SVerticalBox)
				+ SVerticalBox::Slot()
				.AutoHeight()
				[
					BlocTexte(TexteLangue(TEXT("Prix ferme"), TEXT("Firm price"), TEXT("Precio firme"), TEXT("Festpreis"), TEXT("確定価格"), TEXT("确定价格"), TEXT("확정 가격")), 9, CouleurSecondaire, false)
				]
				+ SVerticalBox::Slot()
				.AutoHeight()
				[
					BlocTexte(FormaterMontant(NombreChamp(Devis, TEXT("prix_cents"), -1.0)), 15, CouleurTexte, true)
				]
			]
			+ SHorizontalBox::Slot()
			.AutoWidth()
			[
				SNew(SVerticalBox)
				+ SVerticalBox::Slot()
				.AutoHeight()
				[
					BlocTexte(TexteLangue(TEXT("Devis valable"), TEXT("Quote valid"), TEXT("Cotización válida"), TEXT("Angebot gültig"), TEXT("見積もりの有効期限"), TEXT("报价有效期"), TEXT("견적 유효 기간")), 9, CouleurSecondaire, false)
				]
				+ SVerticalBox::Slot()
				.AutoHeight()
				[
					BlocTexte(Validite, 15, CouleurTexte, true)
				]
			];
		// clang-format on
	}
}

TSharedRef<SWidget> ConstruireCarteDevis(SFarlumeFenetre& Fenetre)
{
	// clang-format off
	const ReponsePont& Devis = Fenetre.ReponseDevis;
	// Compared case-blind, so "INSUFFISANT" also turns the space line red; any other value, or no
	// field at all, leaves it orange.
	const bool bEspaceInsuffisant = TexteChamp(Devis, TEXT("espace_niveau"), FString()).Equals(TEXT("insuffisant"), ESearchCase::IgnoreCase);
	const FString ScenesAccelerees = TexteChamp(Devis, TEXT("acc_plans_texte"), FString());
	const FString ScenesSansGain = TexteChamp(Devis, TEXT("acc_sans_gain_texte"), FString());

	// The three fixed blocks come first; they take the whole window rather than just the reply.
	const TSharedRef<SVerticalBox> Contenu = SNew(SVerticalBox)
		+ SVerticalBox::Slot()
		.AutoHeight()
		[
			ConstruireBlocMachines(Fenetre)
		]
		+ SVerticalBox::Slot()
		.AutoHeight()
		[
			ConstruireBarresGpu(Fenetre)
		]
		+ SVerticalBox::Slot()
		.AutoHeight()
		[
			ConstruireBlocGarantie(Fenetre)
		];

	// The order of these calls is the order on the card. The first two lines show the reply's
	// texts as they come, with no check of their own.
	AjouterLigne(Contenu, 6.0f, TexteChamp(Devis, TEXT("rabais_texte"), FString()), 10, CouleurVert, true);
	AjouterLigne(Contenu, 6.0f, TexteChamp(Devis, TEXT("espace_texte"), FString()), 10, bEspaceInsuffisant ? CouleurRouge : CouleurOrange, true);
	// The guard reads with a -1.0 fallback while TexteQualiteAcceleree uses 0.0, so an acc_psnr_db
	// of exactly 0.0 still gets the line and any negative reading leaves it empty. The built text
	// then goes through VirguleDecimale.
	AjouterLigne(Contenu, 6.0f, NombreChamp(Devis, TEXT("acc_psnr_db"), -1.0) >= 0.0 ? VirguleDecimale(TexteQualiteAcceleree(Devis)) : FString(), 10, CouleurVert, true);
	// The two scene lines sit 2 px under the line above, closer than the 6 px lines, and add their
	// caption only to a non-empty list.
	AjouterLigne(Contenu, 2.0f, ScenesAccelerees.IsEmpty() ? FString() : TexteScenesAccelerees(ScenesAccelerees), 10, CouleurTexte, true);
	AjouterLigne(Contenu, 2.0f, ScenesSansGain.IsEmpty() ? FString() : TexteScenesSansGain(ScenesSansGain), 10, CouleurTexte, true);

	// Added directly rather than through AjouterLigne because it is a block widget, not a line of
	// text.
	Contenu->AddSlot()
		.AutoHeight()
		.Padding(FMargin(0.0f, 6.0f, 0.0f, 0.0f))
		[
			ConstruireBlocTempsLocal(Fenetre)
		];

	// Strictly above zero: a zero credit or transfer shows no line. The transfer line is the size
	// 9, non-bold, CouleurSecondaire kind.
	AjouterLigne(Contenu, 4.0f, NombreChamp(Devis, TEXT("credit_banc_cents"), -1.0) > 0.0 ? TexteBenchmarkDeduit(Devis) : FString(), 10, CouleurVert, true);
	AjouterLigne(Contenu, 4.0f, NombreChamp(Devis, TEXT("transfert_cents"), -1.0) > 0.0 ? TexteTransfertInclus(Devis) : FString(), 9, CouleurSecondaire, false);

	Contenu->AddSlot()
		.AutoHeight()
		.Padding(FMargin(0.0f, 10.0f, 0.0f, 0.0f))
		[
			PrixEtValidite(Devis)
		];

	return Carte(Contenu, CouleurBleuFonce);
	// clang-format on
}
