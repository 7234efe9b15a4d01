/*
 * Builds the benchmark panel that takes the quote's place while the project has no measurement.
 * ConstruireBlocBenchmark reads the window's kept ReponseBenchmark once, at build time, and then
 * adds one of three tails. If "en_cours" is true it shows a progress bar and status text. If the
 * reply holds a "banc_payant" object it shows the paid offer. Otherwise it shows the
 * free-benchmark button, with any "erreur" text above it. Progress, status, checkbox state and the
 * paid button's enabled state are read through window getters, so they update live, but the choice
 * of tail only changes when the panel is rebuilt.
 */
#include "Window/Quote/BlocsDevis.h"

#include "Core/Formatage.h"
#include "Core/KitCartes.h"
#include "Core/KitWidgets.h"
#include "Core/Langue.h"
#include "Core/Palette.h"
#include "Core/PontPython.h"
#include "Dom/JsonObject.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Input/SCheckBox.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/Notifications/SProgressBar.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/Text/STextBlock.h"
#include "Window/SFarlumeFenetre.h"

namespace
{
	// Cout is in cents; FormaterMontant turns it into the displayed amount, which fills the single
	// %s of whichever of the seven language strings TexteLangueFormat picks.
	FString TexteBenchmarkPayant(double Cout)
	{
		const FString Montant = FormaterMontant(Cout);
		return TexteLangueFormat(
			TEXT("Les benchmarks gratuits du jour sont utilisés. Benchmark supplémentaire : %s, déduit de votre prochaine production de ce projet (remboursé en cas d'échec)."),
			TEXT("Today's free benchmarks are used. Extra benchmark: %s, deducted from your next production of this project (refunded if it fails)."),
			TEXT("Los benchmarks gratuitos de hoy ya se han usado. Benchmark adicional: %s, descontado de su próxima producción de este proyecto (reembolsado si falla)."),
			TEXT("Die kostenlosen Benchmarks für heute sind aufgebraucht. Zusätzlicher Benchmark: %s, wird von Ihrer nächsten Produktion dieses Projekts abgezogen (bei Fehlschlag erstattet)."),
			TEXT("本日の無料ベンチマークは使い切りました。追加ベンチマーク：%s（このプロジェクトの次回の本番レンダリングから差し引き、失敗した場合は返金）。"),
			TEXT("今日的免费基准测试已用完。额外基准测试：%s，从此项目的下一次正式渲染中抵扣（失败则退款）。"),
			TEXT("오늘의 무료 벤치마크를 모두 사용했습니다. 추가 벤치마크: %s, 이 프로젝트의 다음 본 렌더링에서 차감됩니다(실패 시 환불)."),
			*Montant);
	}

	// Label of the consent checkbox. It uses the same cents value as the paid-offer text, so the
	// two amounts always match.
	FString TexteAccordPaiement(double Cout)
	{
		const FString Montant = FormaterMontant(Cout);
		return TexteLangueFormat(
			TEXT("J'accepte de payer %s pour ce benchmark"),
			TEXT("I agree to pay %s for this benchmark"),
			TEXT("Acepto pagar %s por este benchmark"),
			TEXT("Ich bin einverstanden, %s für diesen Benchmark zu zahlen"),
			TEXT("このベンチマークに %s を支払うことに同意します"),
			TEXT("我同意为此基准测试支付 %s"),
			TEXT("이 벤치마크에 %s를 결제하는 데 동의합니다"),
			*Montant);
	}

	// Binds Clic as a shared-pointer delegate on the window, so a click reaches the window only
	// while it is still alive. With the default Actif of true the button is always enabled, which
	// is how the free button is built.
	TSharedRef<SWidget> BoutonBenchmark(SFarlumeFenetre& Fenetre, const FString& Libelle, FReply (SFarlumeFenetre::*Clic)(), const TAttribute<bool>& Actif = true)
	{
		return BoutonAction(Libelle, FOnClicked::CreateSP(&Fenetre, Clic), EStyleBouton::Principal, FMargin(16.0f, 8.0f, 16.0f, 8.0f), Actif);
	}

	// Both the bar's percent and the status text are fetched from the window on each paint through
	// getters, so progress advances without rebuilding this panel.
	void AjouterProgression(SFarlumeFenetre& Fenetre, const TSharedRef<SVerticalBox>& Panneau)
	{
		// clang-format off
		Panneau->AddSlot()
			.AutoHeight()
			.Padding(FMargin(0.0f, 0.0f, 0.0f, 6.0f))
			[
				SNew(SBox)
				.HeightOverride(18.0f)
				[
					SNew(SProgressBar)
					.Percent(TAttribute<TOptional<float>>::Create(TAttribute<TOptional<float>>::FGetter::CreateSP(&Fenetre, &SFarlumeFenetre::ProgressionBenchmark)))
				]
			];
		Panneau->AddSlot()
			.AutoHeight()
			[
				SNew(STextBlock)
				.Font(PoliceTexte(10, false))
				.ColorAndOpacity(FSlateColor(CouleurTexte))
				.AutoWrapText(true)
				.Text(TAttribute<FText>::Create(TAttribute<FText>::FGetter::CreateSP(&Fenetre, &SFarlumeFenetre::TexteEtatBenchmark)))
			];
		// clang-format on
	}

	// Cout is captured as a payload when the widgets are built. The checkbox passes it to
	// AccepterPaiementBenchmark, and the run button is enabled only while PaiementBenchmarkAccepte
	// returns true.
	void AjouterOffrePayante(SFarlumeFenetre& Fenetre, const TSharedRef<SVerticalBox>& Panneau, double Cout)
	{
		// clang-format off
		Panneau->AddSlot()
			.AutoHeight()
			.Padding(FMargin(0.0f, 0.0f, 0.0f, 8.0f))
			[
				BlocTexte(TexteBenchmarkPayant(Cout), 11, CouleurTexte, true)
			];
		Panneau->AddSlot()
			.AutoHeight()
			.Padding(FMargin(0.0f, 0.0f, 0.0f, 10.0f))
			[
				SNew(SCheckBox)
				.IsChecked(TAttribute<ECheckBoxState>::Create(TAttribute<ECheckBoxState>::FGetter::CreateSP(&Fenetre, &SFarlumeFenetre::EtatPaiementBenchmark)))
				.OnCheckStateChanged(FOnCheckStateChanged::CreateSP(&Fenetre, &SFarlumeFenetre::AccepterPaiementBenchmark, Cout))
				[
					BlocTexte(TexteAccordPaiement(Cout), 10, CouleurTexte, true)
				]
			];
		Panneau->AddSlot()
			.AutoHeight()
			.HAlign(HAlign_Left)
			[
				BoutonBenchmark(Fenetre, TexteLangue(
					TEXT("Lancer le benchmark payant"), TEXT("Run the paid benchmark"), TEXT("Ejecutar el benchmark de pago"), TEXT("Kostenpflichtigen Benchmark starten"),
					TEXT("有料ベンチマークを実行"), TEXT("运行付费基准测试"), TEXT("유료 벤치마크 실행")),
					&SFarlumeFenetre::LancerBenchmarkPayant,
					TAttribute<bool>::Create(TAttribute<bool>::FGetter::CreateSP(&Fenetre, &SFarlumeFenetre::PaiementBenchmarkAccepte)))
			];
		// clang-format on
	}

	// The red error card appears only when the kept benchmark reply carries a non-empty "erreur".
	// A missing reply or missing field gives an empty string, so only the button is shown.
	void AjouterOffreGratuite(SFarlumeFenetre& Fenetre, const TSharedRef<SVerticalBox>& Panneau)
	{
		// clang-format off
		const FString Erreur = TexteChamp(Fenetre.ReponseBenchmark, TEXT("erreur"), FString());
		if (!Erreur.IsEmpty())
		{
			Panneau->AddSlot()
				.AutoHeight()
				.Padding(FMargin(0.0f, 0.0f, 0.0f, 10.0f))
				[
					Carte(BlocTexte(Erreur, 10, CouleurRouge, false), CouleurRouge)
				];
		}
		Panneau->AddSlot()
			.AutoHeight()
			.HAlign(HAlign_Left)
			[
				BoutonBenchmark(Fenetre, TexteLangue(
					TEXT("Lancer le benchmark gratuit"), TEXT("Run the free benchmark"), TEXT("Ejecutar el benchmark gratuito"), TEXT("Kostenlosen Benchmark starten"),
					TEXT("無料ベンチマークを実行"), TEXT("运行免费基准测试"), TEXT("무료 벤치마크 실행")), &SFarlumeFenetre::LancerBenchmarkGratuit)
			];
		// clang-format on
	}
}

// Returns false without touching OutCout when the reply is null or has no "banc_payant" object
// field; the caller then falls through to the free offer.
bool OffreBenchmarkPayant(const ReponsePont& Reponse, double& OutCout)
{
	const TSharedPtr<FJsonObject>* Offre = nullptr;
	if (!Reponse.IsValid() || !Reponse->TryGetObjectField(TEXT("banc_payant"), Offre))
	{
		return false;
	}
	// A unit price times the number of units, at least one; not rounded.
	const double Prix = NombreChamp(*Offre, TEXT("prix_cents"), 49.0);
	const double Lots = NombreChamp(*Offre, TEXT("lots"), 1.0);
	// For example, prix_cents 49 and lots 3 give 147. A lots value of 0 or 0.5 counts as 1 and
	// gives 49. With neither field present, the defaults also give 49.
	OutCout = Prix * (Lots >= 1.0 ? Lots : 1.0);
	return true;
}

TSharedRef<SWidget> ConstruireBlocBenchmark(SFarlumeFenetre& Fenetre)
{
	// clang-format off
	const ReponsePont& Banc = Fenetre.ReponseBenchmark;
	// Stays false when the reply is null or "en_cours" is absent or not a boolean, so the offers
	// are shown instead of progress.
	bool bEnCours = false;
	if (Banc.IsValid())
	{
		Banc->TryGetBoolField(TEXT("en_cours"), bEnCours);
	}

	const TSharedRef<SVerticalBox> Panneau = SNew(SVerticalBox)
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(FMargin(0.0f, 0.0f, 0.0f, 8.0f))
		[
			BlocTexte(TexteLangue(
				TEXT("Ce projet n'a encore jamais été mesuré sur nos machines."),
				TEXT("This project has never been measured on our machines yet."),
				TEXT("Este proyecto todavía no se ha medido en nuestras máquinas."),
				TEXT("Dieses Projekt wurde noch nie auf unseren Maschinen gemessen."),
				TEXT("このプロジェクトはまだ当社のマシンで計測されていません。"),
				TEXT("此项目尚未在我们的机器上测量过。"),
				TEXT("이 프로젝트는 아직 저희 머신에서 측정된 적이 없습니다.")), 13, CouleurTexte, true)
		]
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(FMargin(0.0f, 0.0f, 0.0f, 14.0f))
		[
			BlocTexte(TexteLangue(
				TEXT("Aucun chiffre n'est inventé : le benchmark gratuit rend quelques images au début, au milieu et à la fin de chaque plan sur nos machines (quelques minutes). Le devis ferme s'affiche ensuite ici de lui-même."),
				TEXT("No number is made up: the free benchmark renders a few frames at the start, middle and end of each shot on our machines (a few minutes). The firm quote then appears here by itself."),
				TEXT("No inventamos ninguna cifra: el benchmark gratuito renderiza unos fotogramas al principio, en medio y al final de cada plano en nuestras máquinas (unos minutos). Después, la cotización firme aparece aquí sola."),
				TEXT("Alle Zahlen sind gemessen, nicht geschätzt: Der kostenlose Benchmark rendert auf unseren Maschinen einige Bilder am Anfang, in der Mitte und am Ende jedes Shots (einige Minuten). Danach erscheint das Festpreisangebot hier von selbst."),
				TEXT("推測の数字は使いません。無料ベンチマークでは、各ショットの最初・中間・最後の数フレームを当社のマシンでレンダリングします（数分）。その後、確定見積もりがここに自動で表示されます。"),
				TEXT("所有数字均为实测，而非估算：免费基准测试会在我们的机器上渲染每个镜头开头、中间和结尾的几帧（几分钟）。随后，确定报价会自动显示在这里。"),
				TEXT("모든 숫자는 실제 측정값입니다. 무료 벤치마크가 저희 머신에서 각 샷의 처음, 중간, 끝 프레임 몇 장을 렌더링합니다(몇 분 소요). 그러면 확정 견적이 여기에 자동으로 표시됩니다.")), 10, CouleurSecondaire, false)
		];

	// Only written when OffreBenchmarkPayant finds an offer. The 0 is never shown, because the
	// free branch does not use it.
	double Cout = 0.0;
	// A running benchmark takes precedence, so a reply that is both running and carries a paid
	// offer shows only the progress.
	if (bEnCours)
	{
		AjouterProgression(Fenetre, Panneau);
	}
	else if (OffreBenchmarkPayant(Banc, Cout))
	{
		AjouterOffrePayante(Fenetre, Panneau, Cout);
	}
	else
	{
		AjouterOffreGratuite(Fenetre, Panneau);
	}

	// Width capped at 760 and left-aligned, so the card does not stretch across a wide window.
	return SNew(SBox)
		.MaxDesiredWidth(760.0f)
		.HAlign(HAlign_Left)
		[
			Carte(Panneau, CouleurBleuFonce)
		];
	// clang-format on
}
