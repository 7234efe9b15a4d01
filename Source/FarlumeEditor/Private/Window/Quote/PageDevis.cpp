/*
 * Chooses what page 1 shows from the kept ReponseDevis, in a fixed order of checks. No reply gives
 * a hint to analyse and estimate first. An error reply whose code is "benchmark_requis" gives the
 * benchmark block, and any other error gives the error card with a hint to retry. Only a reply
 * without an error gets the scrolling quote page. That page has a title row with the level
 * chooser, over the quote card, the list of renders, the acceptance card and the buttons.
 */
#include "Window/SFarlumeFenetre.h"

#include "Core/KitCartes.h"
#include "Core/KitWidgets.h"
#include "Core/Langue.h"
#include "Core/Palette.h"
#include "Core/PontPython.h"
#include "Dom/JsonObject.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/Text/STextBlock.h"
#include "Window/ChoixNiveau.h"
#include "Window/Quote/BlocsDevis.h"

namespace
{
	TSharedRef<SWidget> PageSansDevis()
	{
		// clang-format off
		return BlocTexte(TexteLangue(
			TEXT("Analysez votre rendu, puis « Estimer le rendu dans le cloud »."),
			TEXT("Analyze your render, then « Estimate the cloud render »."),
			TEXT("Analice su render y luego «Estimar el render en la nube»."),
			TEXT("Analysieren Sie Ihr Rendering und klicken Sie dann auf „Cloud-Rendering schätzen“."),
			TEXT("レンダリングを分析してから「クラウドレンダリングを見積もる」をクリックしてください。"),
			TEXT("先分析您的渲染，然后点击“获取云端渲染报价”。"),
			TEXT("렌더링을 분석한 다음 “클라우드 렌더링 견적 받기”를 클릭하세요.")), 10, CouleurSecondaire, false);
		// clang-format on
	}

	TSharedRef<SWidget> PageErreurDevis(const ReponsePont& Devis)
	{
		// clang-format off
		return SNew(SVerticalBox)
			+ SVerticalBox::Slot()
			.AutoHeight()
			[
				CarteErreur(Devis)
			]
			+ SVerticalBox::Slot()
			.AutoHeight()
			[
				BlocTexte(TexteLangue(
					TEXT("Corrigez le point signalé, puis estimez à nouveau."),
					TEXT("Fix the point shown, then estimate again."),
					TEXT("Corrija el punto indicado y vuelva a estimar."),
					TEXT("Beheben Sie das angezeigte Problem und schätzen Sie dann erneut."),
					TEXT("表示された問題を修正してから、もう一度見積もってください。"),
					TEXT("请先修正所示问题，然后重新获取报价。"),
					TEXT("표시된 문제를 해결한 다음 다시 견적을 받으세요.")), 10, CouleurSecondaire, false)
			];
		// clang-format on
	}
}

TSharedRef<SWidget> SFarlumeFenetre::ConstruireOngletDevis()
{
	// clang-format off
	if (!ReponseDevis.IsValid())
	{
		return PageSansDevis();
	}
	// Checked after validity and before the benchmark code, so that code is only looked for in
	// error replies.
	if (ReponseEnErreur(ReponseDevis))
	{
		// Matched case-blind; an error without a code falls through to the generic error page.
		if (TexteChamp(ReponseDevis, TEXT("code"), FString()).Equals(TEXT("benchmark_requis"), ESearchCase::IgnoreCase))
		{
			return ConstruireBlocBenchmark(*this);
		}
		return PageErreurDevis(ReponseDevis);
	}

	// Each block in the list below is paired with the margin under it; the buttons, being last,
	// get none.
	return PageDefilante(
		SNew(SHorizontalBox)
		+ SHorizontalBox::Slot()
		.AutoWidth()
		.VAlign(VAlign_Center)
		.Padding(FMargin(0.0f, 0.0f, 12.0f, 0.0f))
		[
			TitreSection(TexteLangue(TEXT("Votre devis ferme"), TEXT("Your firm quote"), TEXT("Su cotización firme"), TEXT("Ihr Festpreisangebot"), TEXT("確定見積もり"), TEXT("您的确定报价"), TEXT("확정 견적")))
		]
		// The rest of the row, so that the chooser wraps at it rather than squeezing the caption.
		+ SHorizontalBox::Slot()
		.FillWidth(1.0f)
		.VAlign(VAlign_Center)
		[
			// The level this quote was made at, whatever page 0 chose since.
			ConstruireChoixNiveau(*this, true, TexteChamp(ReponseDevis, TEXT("niveau"), FString()))
		],
		{
			{ConstruireCarteDevis(*this), EspaceSousBloc},
			{ConstruireListeRendus(*this), EspaceSousBloc},
			{ConstruireCarteAcceptation(*this), EspaceSousBloc},
			{ConstruireBoutonsDevis(*this), FMargin()}
		});
	// clang-format on
}
