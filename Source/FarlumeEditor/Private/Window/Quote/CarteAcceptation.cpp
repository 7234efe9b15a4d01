/*
 * Builds the card under the quote from the window's kept ReponseDevis. Its lines cover the balance
 * check, machine availability, cancellation terms and where frames are written, followed by an
 * optional night-render checkbox and the acceptance checkbox. Prices and the balance are in cents,
 * with -1 standing for a missing field. Both checkboxes read their state from window getters and
 * report changes to ChoisirNuit and CocherAcceptation. The amount in the acceptance label,
 * however, is read from Fenetre.OptionNuit when the card is built, so it only reflects the night
 * choice after a rebuild.
 */
#include "Window/Quote/BlocsDevis.h"

#include "Core/Formatage.h"
#include "Core/KitWidgets.h"
#include "Core/Langue.h"
#include "Core/Palette.h"
#include "Core/PontPython.h"
#include "Widgets/Input/SCheckBox.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/Text/STextBlock.h"
#include "Window/SFarlumeFenetre.h"

namespace
{
	// Only reached with a known balance below the price, so the missing amount is positive. For
	// example, a price of 2500 and a balance of 1000 leave 1500 missing.
	FString TexteSoldeInsuffisant(double Prix, double Solde)
	{
		const FString Manque = FormaterMontant(Prix - Solde);
		const FString SoldeAffiche = FormaterMontant(Solde);
		const FString TextePrix = FormaterMontant(Prix);
		return TexteLangueFormat(
			TEXT("Solde insuffisant : il manque %s (solde %s, prix %s). Ajoutez des crédits dans l'onglet Compte, ou choisissez un niveau moins cher."),
			TEXT("Insufficient balance: %s missing (balance %s, price %s). Add credits in the Account tab, or choose a cheaper level."),
			TEXT("Saldo insuficiente: faltan %s (saldo %s, precio %s). Añada créditos en la pestaña Cuenta o elija un nivel más económico."),
			TEXT("Guthaben reicht nicht: Es fehlen %s (Guthaben %s, Preis %s). Laden Sie in der Registerkarte „Konto“ Credits auf oder wählen Sie eine günstigere Stufe."),
			TEXT("残高不足：%s 足りません（残高 %s、価格 %s）。「アカウント」タブでクレジットを追加するか、より安いレベルを選んでください。"),
			TEXT("余额不足：还差 %s（余额 %s，价格 %s）。请在“账户”选项卡中充值，或选择更便宜的级别。"),
			TEXT("잔액 부족: %s 모자랍니다(잔액 %s, 가격 %s). “계정” 탭에서 크레딧을 추가하거나 더 저렴한 등급을 선택하세요."),
			*Manque, *SoldeAffiche, *TextePrix);
	}

	// For example, a balance of 5000 and a price of 1200 show 5000 → 3800. If either value is
	// negative (unknown), the after value is passed as -1.
	FString TexteSoldeApres(double Solde, double Prix)
	{
		const FString Avant = FormaterMontant(Solde);
		const FString Apres = FormaterMontant(Solde >= 0.0 && Prix >= 0.0 ? Solde - Prix : -1.0);
		return TexteLangueFormat(
			TEXT("Solde après réservation : %s → %s"),
			TEXT("Balance after reservation: %s → %s"),
			TEXT("Saldo tras la reserva: %s → %s"),
			TEXT("Guthaben nach Reservierung: %s → %s"),
			TEXT("予約後の残高：%s → %s"),
			TEXT("预留后余额：%s → %s"),
			TEXT("예약 후 잔액: %s → %s"),
			*Avant, *Apres);
	}

	// The balance check always uses the normal price, also with the night box ticked.
	TSharedRef<SWidget> LigneSolde(double Prix, double Solde)
	{
		// A missing balance (-1) never counts as insufficient, so the after line is shown instead.
		// A missing price (-1) with a known balance also fails Prix > Solde.
		if (Solde >= 0.0 && Prix > Solde)
		{
			return BlocTexte(TexteSoldeInsuffisant(Prix, Solde), 10, CouleurRouge, true);
		}
		return BlocTexte(TexteSoldeApres(Solde, Prix), 10, CouleurTexte, false);
	}

	// Recognises exactly four words, ignoring case. Anything else, including an absent field, gets
	// the "checked at launch" wording.
	FString TexteDisponibilite(const FString& Disponibilite)
	{
		if (Disponibilite.Equals(TEXT("bonne"), ESearchCase::IgnoreCase))
		{
			return TexteLangue(
				TEXT("Disponibilité des machines : bonne"),
				TEXT("Machine availability: good"),
				TEXT("Disponibilidad de máquinas: buena"),
				TEXT("Verfügbarkeit der Maschinen: gut"),
				TEXT("マシンの空き状況：良好"),
				TEXT("机器可用情况：充足"),
				TEXT("머신 가용성: 좋음"));
		}
		if (Disponibilite.Equals(TEXT("moyenne"), ESearchCase::IgnoreCase))
		{
			return TexteLangue(
				TEXT("Disponibilité des machines : moyenne"),
				TEXT("Machine availability: medium"),
				TEXT("Disponibilidad de máquinas: media"),
				TEXT("Verfügbarkeit der Maschinen: mittel"),
				TEXT("マシンの空き状況：普通"),
				TEXT("机器可用情况：一般"),
				TEXT("머신 가용성: 보통"));
		}
		if (Disponibilite.Equals(TEXT("faible"), ESearchCase::IgnoreCase))
		{
			return TexteLangue(
				TEXT("Disponibilité des machines : faible — si moins de machines sont libres, le rendu démarre avec celles qui le sont et l'heure de fin est recalculée ; prix inchangé"),
				TEXT("Machine availability: low — if fewer machines are free, the render starts with those that are and the finish time is recalculated; price unchanged"),
				TEXT("Disponibilidad de máquinas: baja — si hay menos máquinas libres, el render empieza con las que lo están y se recalcula la hora de fin; precio sin cambios"),
				TEXT("Verfügbarkeit der Maschinen: gering — sind weniger Maschinen frei, startet das Rendering mit den freien und die Endzeit wird neu berechnet; Preis unverändert"),
				TEXT("マシンの空き状況：少ない — 空いているマシンが少ない場合は、空いているマシンでレンダリングを開始し、終了時刻を再計算します。価格は変わりません"),
				TEXT("机器可用情况：紧张 — 若空闲机器较少，渲染先用空闲的机器开始，并重新计算完成时间；价格不变"),
				TEXT("머신 가용성: 낮음 — 사용 가능한 머신이 적으면 비어 있는 머신으로 렌더링을 시작하고 완료 시각을 다시 계산합니다. 가격은 그대로입니다"));
		}
		if (Disponibilite.Equals(TEXT("aucune"), ESearchCase::IgnoreCase))
		{
			return TexteLangue(
				TEXT("Disponibilité des machines : aucune pour l'instant — le rendu démarre dès qu'une machine se libère ; prix inchangé"),
				TEXT("Machine availability: none right now — the render starts as soon as a machine frees up; price unchanged"),
				TEXT("Disponibilidad de máquinas: ninguna por ahora — el render empieza en cuanto se libere una máquina; precio sin cambios"),
				TEXT("Verfügbarkeit der Maschinen: derzeit keine — das Rendering startet, sobald eine Maschine frei wird; Preis unverändert"),
				TEXT("マシンの空き状況：現在なし — マシンが空き次第レンダリングを開始します。価格は変わりません"),
				TEXT("机器可用情况：暂无 — 一有机器空闲即开始渲染；价格不变"),
				TEXT("머신 가용성: 현재 없음 — 머신이 비는 즉시 렌더링을 시작합니다. 가격은 그대로입니다"));
		}
		return TexteLangue(
			TEXT("Disponibilité des machines : vérifiée au lancement"),
			TEXT("Machine availability: checked at launch"),
			TEXT("Disponibilidad de máquinas: se comprueba al iniciar"),
			TEXT("Verfügbarkeit der Maschinen: wird beim Start geprüft"),
			TEXT("マシンの空き状況：開始時に確認"),
			TEXT("机器可用情况：启动时检查"),
			TEXT("머신 가용성: 시작 시 확인"));
	}

	// Low or no availability is drawn in orange, matching the two wordings that warn about a
	// delayed or reduced start.
	bool DisponibiliteReduite(const FString& Disponibilite)
	{
		return Disponibilite.Equals(TEXT("faible"), ESearchCase::IgnoreCase) || Disponibilite.Equals(TEXT("aucune"), ESearchCase::IgnoreCase);
	}

	FString TexteImages()
	{
		return TexteLangue(
			TEXT("Images : dans votre dossier de sortie (sinon Saved/Farlume du projet), somme de contrôle de chaque image vérifiée"),
			TEXT("Frames: in your output folder (otherwise the project's Saved/Farlume), checksum of every frame verified"),
			TEXT("Fotogramas: en su carpeta de salida (si no, en Saved/Farlume del proyecto), suma de comprobación de cada fotograma verificada"),
			TEXT("Bilder: in Ihrem Ausgabeordner (sonst in Saved/Farlume des Projekts), Prüfsumme jedes Bildes geprüft"),
			TEXT("フレーム：出力フォルダーに保存（未設定の場合はプロジェクトの Saved/Farlume）、全フレームのチェックサムを検証"),
			TEXT("帧：保存到您的输出文件夹（否则为项目的 Saved/Farlume），每一帧的校验和均经过验证"),
			TEXT("프레임: 출력 폴더에 저장(없으면 프로젝트의 Saved/Farlume), 모든 프레임의 체크섬 확인"));
	}

	// The discount is read as an integer defaulting to 0, so a missing field shows 0 %. An empty
	// departure text is replaced by the off-peak "now" wording.
	FString TexteOptionNuit(const ReponsePont& Devis, double PrixNuit, const FString& Depart)
	{
		// clang-format off
		const FString Rabais = FString::Printf(TEXT("%d"), EntierChamp(Devis, TEXT("nuit_rabais_pct"), 0));
		const FString Montant = FormaterMontant(PrixNuit);
		const FString Quand = !Depart.IsEmpty() ? Depart : TexteLangue(
			TEXT("maintenant (heures creuses)"),
			TEXT("now (off-peak hours)"),
			TEXT("ahora (horas valle)"),
			TEXT("jetzt (Nebenzeit)"),
			TEXT("今すぐ（オフピーク）"),
			TEXT("现在（非高峰时段）"),
			TEXT("지금(한산한 시간)"));
		return TexteLangueFormat(
			TEXT("Rendre cette nuit : %s %% de rabais, %s, départ %s"),
			TEXT("Render tonight: %s%% off, %s, starts %s"),
			TEXT("Renderizar esta noche: %s %% de descuento, %s, empieza %s"),
			TEXT("Heute Nacht rendern: %s %% Rabatt, %s, Start %s"),
			TEXT("今夜レンダリング：%s%% 割引、%s、開始 %s"),
			TEXT("今晚渲染：优惠 %s%%，%s，开始 %s"),
			TEXT("오늘 밤 렌더링: %s%% 할인, %s, 시작 %s"),
			*Rabais, *Montant, *Quand);
		// clang-format on
	}

	FString TexteAcceptation(bool bNuit, double PrixNuit, double Prix)
	{
		// The night price is used only when the box is ticked and the price is known. For example,
		// with bNuit true and PrixNuit -1, the normal price is shown.
		const FString Montant = FormaterMontant(bNuit && PrixNuit >= 0.0 ? PrixNuit : Prix);
		return TexteLangueFormat(
			TEXT("J'accepte ce devis et la réservation de %s"),
			TEXT("I accept this quote and the reservation of %s"),
			TEXT("Acepto esta cotización y la reserva de %s"),
			TEXT("Ich nehme dieses Angebot und die Reservierung von %s an"),
			TEXT("この見積もりと %s の予約に同意します"),
			TEXT("我接受此报价并预留 %s"),
			TEXT("이 견적과 %s 예약에 동의합니다"),
			*Montant);
	}
}

TSharedRef<SWidget> ConstruireCarteAcceptation(SFarlumeFenetre& Fenetre)
{
	// clang-format off
	const ReponsePont& Devis = Fenetre.ReponseDevis;
	const double Prix = NombreChamp(Devis, TEXT("prix_cents"), -1.0);
	const double Solde = NombreChamp(Devis, TEXT("solde_cents"), -1.0);
	const double PrixNuit = NombreChamp(Devis, TEXT("nuit_prix_cents"), -1.0);
	// The "—" fallback is used only for the colour test. The displayed text re-reads the field
	// with "inconnue", and both values fall through to the default availability wording.
	const FString Disponibilite = TexteChamp(Devis, TEXT("disponibilite"), TEXT("—"));

	TSharedRef<SWidget> CaseNuit = SNullWidget::NullWidget;
	// The night option appears only when the quote has a night price. Otherwise its slot holds the
	// null widget, though the slot's top padding remains.
	if (PrixNuit >= 0.0)
	{
		CaseNuit = SNew(SCheckBox)
			.IsChecked(TAttribute<ECheckBoxState>::Create(TAttribute<ECheckBoxState>::FGetter::CreateSP(&Fenetre, &SFarlumeFenetre::EtatOptionNuit)))
			.OnCheckStateChanged(FOnCheckStateChanged::CreateSP(&Fenetre, &SFarlumeFenetre::ChoisirNuit))
			[
				BlocTexte(TexteOptionNuit(Devis, PrixNuit, TexteChamp(Devis, TEXT("nuit_depart_texte"), FString())), 10, CouleurTexte, true)
			];
	}

	// Slot order fixes the reading order: balance, availability, cancellation, frames, night
	// option, then acceptance last, directly above the buttons row built by
	// ConstruireBoutonsDevis.
	return Carte(
		SNew(SVerticalBox)
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(FMargin(0.0f, 2.0f))
		[
			LigneSolde(Prix, Solde)
		]
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(FMargin(0.0f, 2.0f))
		[
			BlocTexte(TexteDisponibilite(TexteChamp(Devis, TEXT("disponibilite"), TEXT("inconnue"))), 10, DisponibiliteReduite(Disponibilite) ? CouleurOrange : CouleurTexte, false)
		]
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(FMargin(0.0f, 2.0f))
		[
			BlocTexte(MajusculeInitiale(TexteChamp(Devis, TEXT("annulation"), TEXT("—"))), 10, CouleurTexte, false)
		]
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(FMargin(0.0f, 2.0f))
		[
			BlocTexte(TexteImages(), 10, CouleurTexte, false)
		]
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(FMargin(0.0f, 8.0f, 0.0f, 0.0f))
		[
			CaseNuit
		]
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(FMargin(0.0f, 8.0f, 0.0f, 0.0f))
		[
			SNew(SCheckBox)
			.IsChecked(TAttribute<ECheckBoxState>::Create(TAttribute<ECheckBoxState>::FGetter::CreateSP(&Fenetre, &SFarlumeFenetre::EtatAcceptation)))
			.OnCheckStateChanged(FOnCheckStateChanged::CreateSP(&Fenetre, &SFarlumeFenetre::CocherAcceptation))
			[
				BlocTexte(TexteAcceptation(Fenetre.OptionNuit, PrixNuit, Prix), 10, CouleurTexte, true)
			]
		],
		CouleurCadre);
	// clang-format on
}
