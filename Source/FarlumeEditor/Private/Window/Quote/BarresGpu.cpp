/*
 * Builds the pair of bars in the quote that compare one GPU's render time with the quoted
 * machines' time. Both figures come from the window's kept quote reply. "duree_1gpu_s" gives the
 * grey full-length bar and its label, and "acceleration" sets how much of that length the blue bar
 * fills. The machine count and TexteDureeDistante label the blue bar.
 */
#include "Window/Quote/BlocsDevis.h"

#include "Core/Formatage.h"
#include "Core/KitWidgets.h"
#include "Core/Langue.h"
#include "Core/Palette.h"
#include "Core/PontPython.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/Notifications/SProgressBar.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/Text/STextBlock.h"
#include "Window/SFarlumeFenetre.h"

namespace
{
	// A neutral grey for the single-GPU reference bar, which is always drawn full.
	const FLinearColor CouleurBarreUnGpu(0.35f, 0.35f, 0.35f, 1.0f);

	// The label sits in a fixed 150-unit column so that both bars start at the same position; the
	// bar is 10 units high.
	TSharedRef<SWidget> LigneBarre(const FString& Libelle, float Fraction, const FLinearColor& Couleur)
	{
		// clang-format off
		return SNew(SHorizontalBox)
			+ SHorizontalBox::Slot()
			.AutoWidth()
			.VAlign(VAlign_Center)
			.Padding(FMargin(0.0f, 0.0f, 10.0f, 0.0f))
			[
				SNew(SBox)
				.WidthOverride(150.0f)
				[
					BlocTexte(Libelle, 10, CouleurSecondaire, false)
				]
			]
			+ SHorizontalBox::Slot()
			.FillWidth(1.0f)
			.VAlign(VAlign_Center)
			[
				SNew(SBox)
				.HeightOverride(10.0f)
				[
					SNew(SProgressBar)
					.Percent(Fraction)
					.FillColorAndOpacity(FSlateColor(Couleur))
				]
			];
		// clang-format on
	}

	// The single-GPU time is the reply's own seconds, formatted by FormaterDuree.
	FString TexteUnGpu(double Secondes)
	{
		const FString Duree = FormaterDuree(Secondes);
		return TexteLangueFormat(
			TEXT("1 GPU : %s"),
			TEXT("1 GPU: %s"),
			TEXT("1 GPU: %s"),
			TEXT("1 GPU: %s"),
			TEXT("GPU 1 基: %s"),
			TEXT("1 块 GPU：%s"),
			TEXT("GPU 1개: %s"),
			*Duree);
	}

	FString TexteGpus(const SFarlumeFenetre& Fenetre)
	{
		// The machine count is shown as the reply's text, or a dash when it is missing.
		const FString Machines = TexteChamp(Fenetre.ReponseDevis, TEXT("machines"), TEXT("—"));
		const FString Duree = TexteDureeDistante(Fenetre);
		return TexteLangueFormat(
			TEXT("%s GPU : %s"),
			TEXT("%s GPUs: %s"),
			TEXT("%s GPU: %s"),
			TEXT("%s GPUs: %s"),
			TEXT("GPU %s 基: %s"),
			TEXT("%s 块 GPU：%s"),
			TEXT("GPU %s개: %s"),
			*Machines, *Duree);
	}
}

TSharedRef<SWidget> ConstruireBarresGpu(const SFarlumeFenetre& Fenetre)
{
	// clang-format off
	const double DureeUnGpu = NombreChamp(Fenetre.ReponseDevis, TEXT("duree_1gpu_s"), 0.0);
	const double Facteur = NombreChamp(Fenetre.ReponseDevis, TEXT("acceleration"), 0.0);
	// Written as negations so that a NaN duration or factor also hides the bars; a speed-up below
	// 1.5 is not shown either.
	if (!(DureeUnGpu > 0.0) || !(Facteur >= 1.5))
	{
		return SNullWidget::NullWidget;
	}

	// The grey bar is the single GPU's whole time; the blue one the share the quoted machines need.
	const float Fraction = static_cast<float>(FMath::Clamp(1.0 / Facteur, 0.02, 1.0));

	// For example, a factor of 4 gives a blue bar a quarter the length of the grey one, and a
	// factor above 50 is held at 0.02 so the bar stays visible.
	return SNew(SVerticalBox)
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(FMargin(0.0f, 10.0f, 0.0f, 3.0f))
		[
			LigneBarre(TexteUnGpu(DureeUnGpu), 1.0f, CouleurBarreUnGpu)
		]
		+ SVerticalBox::Slot()
		.AutoHeight()
		[
			LigneBarre(TexteGpus(Fenetre), Fraction, CouleurBleu)
		];
	// clang-format on
}
