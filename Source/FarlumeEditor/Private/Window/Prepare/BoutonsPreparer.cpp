/*
 * Builds the two actions at the bottom of the analysis column, Analyze and Estimate the cloud
 * render, wired to the window's LancerAnalyse and DemanderDevis. Their enabled states are fixed
 * when the row is built. Both need a supported engine version, and the estimate also needs the
 * kept analysis to report "compatible".
 */
#include "Window/Prepare/BlocsPreparer.h"

#include "Core/KitCartes.h"
#include "Core/Langue.h"
#include "Core/PontPython.h"
#include "Dom/JsonObject.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/SBoxPanel.h"
#include "Window/SFarlumeFenetre.h"

TSharedRef<SWidget> ConstruireBoutonsPreparer(SFarlumeFenetre& Fenetre)
{
	// clang-format off
	const FString LibelleAnalyser = TexteLangue(
		TEXT("Analyser"), TEXT("Analyze"), TEXT("Analizar"), TEXT("Analysieren"),
		TEXT("分析"), TEXT("分析"), TEXT("분석"));
	const FString LibelleEstimer = TexteLangue(
		TEXT("Estimer le rendu dans le cloud"), TEXT("Estimate the cloud render"), TEXT("Estimar el render en la nube"), TEXT("Cloud-Rendering schätzen"),
		TEXT("クラウドレンダリングを見積もる"), TEXT("获取云端渲染报价"), TEXT("클라우드 렌더링 견적 받기"));

	// Read whenever an analysis is kept, also from one that failed; without one there is no estimate.
	bool bCompatible = false;
	if (Fenetre.ReponseAnalyse.IsValid())
	{
		// A reply without a boolean "compatible" field leaves the flag false, which keeps the
		// estimate disabled.
		Fenetre.ReponseAnalyse->TryGetBoolField(TEXT("compatible"), bCompatible);
	}
	// VersionPriseEnCharge treats a missing version reply, or one without "prise_en_charge", as
	// supported, so Analyze stays usable before the version is known.
	const bool bVersionPriseEnCharge = Fenetre.VersionPriseEnCharge();
	const FMargin Marge(16.0f, 8.0f, 16.0f, 8.0f);

	// For example, with a supported version and no analysis kept, Analyze is enabled and the
	// estimate is disabled.
	return SNew(SHorizontalBox)
		+ SHorizontalBox::Slot()
		.AutoWidth()
		.Padding(FMargin(0.0f, 0.0f, 10.0f, 0.0f))
		[
			BoutonAction(LibelleAnalyser, FOnClicked::CreateSP(&Fenetre, &SFarlumeFenetre::LancerAnalyse), EStyleBouton::Defaut, Marge, bVersionPriseEnCharge)
		]
		+ SHorizontalBox::Slot()
		.AutoWidth()
		[
			BoutonAction(LibelleEstimer, FOnClicked::CreateSP(&Fenetre, &SFarlumeFenetre::DemanderDevis), EStyleBouton::Principal, Marge, bCompatible && bVersionPriseEnCharge)
		];
	// clang-format on
}
