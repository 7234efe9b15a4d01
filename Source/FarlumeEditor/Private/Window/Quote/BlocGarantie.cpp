/*
 * Builds the extra-rush guarantee block of the quote card from the window's kept ReponseDevis. It
 * shows a red line with the delivery deadline, the guaranteed duration and the refundable premium,
 * followed by a speed line. The whole block collapses to the null widget unless the quote is valid
 * and "garantie_s" is positive. The speed line uses the measured finish on the fastest machines
 * when "duree_5090_s" is positive, and a generic line about immediately started spare machines
 * otherwise.
 */
#include "Window/Quote/BlocsDevis.h"

#include "Core/Formatage.h"
#include "Core/KitWidgets.h"
#include "Core/Langue.h"
#include "Core/Palette.h"
#include "Core/PontPython.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/Text/STextBlock.h"
#include "Window/SFarlumeFenetre.h"

namespace
{
	// A missing "garantie_texte" shows as "—". Missing "garantie_s" or "prime_cents" reach the
	// formatters as -1, the value the other quote blocks also pass for an unknown number.
	FString TexteGarantieExtra(const SFarlumeFenetre& Fenetre)
	{
		const FString Echeance = TexteChamp(Fenetre.ReponseDevis, TEXT("garantie_texte"), TEXT("—"));
		const FString Delai = FormaterDuree(NombreChamp(Fenetre.ReponseDevis, TEXT("garantie_s"), -1.0));
		const FString Prime = FormaterMontant(NombreChamp(Fenetre.ReponseDevis, TEXT("prime_cents"), -1.0));
		return TexteLangueFormat(
			TEXT("EXTRA RUSH — PRIORITAIRE ET GARANTI : livré avant %s (en %s au plus si vous acceptez maintenant), sinon la prime de %s est remboursée automatiquement. Vos machines passent devant tous les autres rendus."),
			TEXT("EXTRA RUSH — PRIORITY AND GUARANTEED: delivered before %s (within %s at most if you accept now), otherwise the %s premium is refunded automatically. Your machines go ahead of all other renders."),
			TEXT("EXTRA RUSH — PRIORITARIO Y GARANTIZADO: entregado antes de las %s (en %s como máximo si acepta ahora); si no, el recargo de %s se reembolsa automáticamente. Sus máquinas pasan por delante de todos los demás renders."),
			TEXT("EXTRA RUSH — BEVORZUGT UND GARANTIERT: geliefert vor %s (in höchstens %s, wenn Sie jetzt annehmen), sonst wird der Aufschlag von %s automatisch erstattet. Ihre Maschinen haben Vorrang vor allen anderen Renderings."),
			TEXT("特急 — 優先・納期保証：%s までに納品（今すぐ承認すれば最長 %s）。間に合わない場合は割増料金 %s を自動で返金します。この注文のマシンは他のすべてのレンダリングより優先されます。"),
			TEXT("特急 — 优先且保证交付：%s 前交付（现在确认则最多 %s），否则自动退还 %s 的加价。您的机器排在所有其他渲染之前。"),
			TEXT("익스트라 러시 — 우선 처리 및 납기 보장: %s 전에 납품(지금 승인하면 최대 %s 이내), 지키지 못하면 할증 금액 %s가 자동으로 환불됩니다. 이 주문의 머신이 다른 모든 렌더링보다 먼저 처리됩니다."),
			*Echeance, *Delai, *Prime);
	}

	// Secondes is the positive "duree_5090_s" already checked by the caller. The clock time comes
	// separately from "fin_5090_texte", or "—" when it is absent.
	FString TexteFinRapide(const SFarlumeFenetre& Fenetre, double Secondes)
	{
		const FString Fin = TexteChamp(Fenetre.ReponseDevis, TEXT("fin_5090_texte"), TEXT("—"));
		const FString Duree = FormaterDuree(Secondes);
		return TexteLangueFormat(
			TEXT("Fin prévue avec nos machines les plus rapides (mesurée) : vers %s, soit %s."),
			TEXT("Expected finish with our fastest machines (measured): around %s, i.e. %s."),
			TEXT("Fin previsto con nuestras máquinas más rápidas (medido): hacia las %s, es decir, dentro de %s."),
			TEXT("Voraussichtliches Ende mit unseren schnellsten Maschinen (gemessen): gegen %s, also in %s."),
			TEXT("最速マシンでの完了予定（実測）：%s ごろ（%s 後）。"),
			TEXT("使用我们最快的机器预计完成（实测）：约 %s，即 %s 后。"),
			TEXT("가장 빠른 머신 기준 예상 완료(실측): %s경(%s 후)."),
			*Fin, *Duree);
	}

	FString TexteVitesseSansMesure()
	{
		return TexteLangue(
			TEXT("Vitesse : machines lancées dès que vous acceptez, pendant l'envoi du projet, avec des machines de réserve."),
			TEXT("Speed: machines started as soon as you accept, during the project upload, with spare machines."),
			TEXT("Velocidad: máquinas iniciadas en cuanto acepte, durante la subida del proyecto, con máquinas de reserva."),
			TEXT("Tempo: Maschinen starten, sobald Sie annehmen, schon während des Projekt-Uploads, mit Reservemaschinen."),
			TEXT("速度：承認と同時に、プロジェクトのアップロード中から予備マシンを含めて起動します。"),
			TEXT("速度：确认后立即启动机器，在项目上传期间即开始，并配有备用机器。"),
			TEXT("속도: 승인 즉시 프로젝트 업로드 중에 예비 머신과 함께 머신을 시작합니다."));
	}
}

// The negated comparison also rejects a NaN duration, as well as zero, negative or missing values,
// so the guarantee is only advertised with a real positive duration.
TSharedRef<SWidget> ConstruireBlocGarantie(const SFarlumeFenetre& Fenetre)
{
	// clang-format off
	if (!Fenetre.ReponseDevis.IsValid() || !(NombreChamp(Fenetre.ReponseDevis, TEXT("garantie_s"), 0.0) > 0.0))
	{
		return SNullWidget::NullWidget;
	}

	const double DureeRapide = NombreChamp(Fenetre.ReponseDevis, TEXT("duree_5090_s"), 0.0);
	// Zero or a missing value selects the unmeasured wording instead of a finish time.
	const FString Vitesse = DureeRapide > 0.0 ? TexteFinRapide(Fenetre, DureeRapide) : TexteVitesseSansMesure();

	return SNew(SBox)
		.Padding(FMargin(0.0f, 8.0f, 0.0f, 0.0f))
		[
			SNew(SVerticalBox)
			+ SVerticalBox::Slot()
			.AutoHeight()
			[
				BlocTexte(TexteGarantieExtra(Fenetre), 10, CouleurRouge, true)
			]
			+ SVerticalBox::Slot()
			.AutoHeight()
			.Padding(FMargin(0.0f, 4.0f, 0.0f, 0.0f))
			[
				BlocTexte(Vitesse, 10, CouleurTexte, false)
			]
		];
	// clang-format on
}
