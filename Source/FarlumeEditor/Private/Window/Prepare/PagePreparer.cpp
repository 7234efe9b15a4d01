#include "Window/SFarlumeFenetre.h"

#include "Core/KitCartes.h"
#include "Core/KitWidgets.h"
#include "Core/Langue.h"
#include "Core/PontPython.h"
#include "Dom/JsonObject.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/Layout/SScrollBox.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/SNullWidget.h"
#include "Window/ChoixNiveau.h"
#include "Window/Prepare/BlocsPreparer.h"

namespace
{
	// The render jobs to tick, the open sequence to add, and a word on local rendering.
	TSharedRef<SWidget> ColonneJobs(SFarlumeFenetre& Fenetre)
	{
		// clang-format off
		const FString Titre = TexteLangue(
			TEXT("Rendus à faire"), TEXT("Renders to do"), TEXT("Renders pendientes"), TEXT("Anstehende Renderings"),
			TEXT("実行するレンダリング"), TEXT("待渲染任务"), TEXT("진행할 렌더링"));

		return SNew(SVerticalBox)
			+ SVerticalBox::Slot()
			.AutoHeight()
			.Padding(FMargin(0.0f, 0.0f, 0.0f, 10.0f))
			[
				TitreSection(Titre)
			]
			+ SVerticalBox::Slot()
			.FillHeight(1.0f)
			[
				SNew(SScrollBox)
				+ SScrollBox::Slot()
				[
					ConstruireListeJobs(Fenetre)
				]
			]
			+ SVerticalBox::Slot()
			.AutoHeight()
			.Padding(FMargin(0.0f, 6.0f, 0.0f, 6.0f))
			[
				ConstruireAjoutSequence(Fenetre)
			]
			+ SVerticalBox::Slot()
			.AutoHeight()
			[
				ConstruireNoteRenduLocal()
			];
		// clang-format on
	}

	// The analysis' figures and checks (or the hint or its error), then the faster-render
	// offer, the level chooser and the two actions at the bottom.
	TSharedRef<SWidget> ColonneAnalyse(SFarlumeFenetre& Fenetre)
	{
		// clang-format off
		const FString Titre = TexteLangue(
			TEXT("Analyse du projet"), TEXT("Project analysis"), TEXT("Análisis del proyecto"), TEXT("Projektanalyse"),
			TEXT("プロジェクト分析"), TEXT("项目分析"), TEXT("프로젝트 분석"));

		const TSharedRef<SVerticalBox> Colonne = SNew(SVerticalBox);
		Colonne->AddSlot()
			.AutoHeight()
			.Padding(FMargin(0.0f, 0.0f, 0.0f, 10.0f))
			[
				TitreSection(Titre)
			];

		const bool bAnalyseReussie = Fenetre.ReponseAnalyse.IsValid() && !ReponseEnErreur(Fenetre.ReponseAnalyse);
		if (bAnalyseReussie)
		{
			Colonne->AddSlot()
				.AutoHeight()
				.Padding(FMargin(0.0f, 0.0f, 0.0f, 10.0f))
				[
					ConstruireChiffresAnalyse(Fenetre.ReponseJobs, Fenetre.ReponseAnalyse)
				];
			Colonne->AddSlot()
				.FillHeight(1.0f)
				[
					ConstruireVerifications(Fenetre.ReponseAnalyse)
				];
			Colonne->AddSlot()
				.AutoHeight()
				[
					ConstruireLigneHorsLigne(Fenetre.ReponseAnalyse)
				];
			Colonne->AddSlot()
				.AutoHeight()
				[
					ConstruireOffreAcceleree(Fenetre)
				];
		}
		else
		{
			Colonne->AddSlot()
				.AutoHeight()
				[
					ConstruireSansAnalyse(Fenetre.ReponseAnalyse)
				];
			// Keeps the controls below at the bottom of the column.
			Colonne->AddSlot()
				.FillHeight(1.0f)
				[
					SNullWidget::NullWidget
				];
		}

		// The whole width, so that the chooser wraps at it; its lines keep to the right.
		Colonne->AddSlot()
			.AutoHeight()
			.Padding(FMargin(0.0f, 0.0f, 0.0f, 8.0f))
			[
				ConstruireChoixNiveau(Fenetre, false)
			];
		Colonne->AddSlot()
			.AutoHeight()
			.HAlign(HAlign_Right)
			[
				ConstruireBoutonsPreparer(Fenetre)
			];
		return Colonne;
		// clang-format on
	}
}

TSharedRef<SWidget> SFarlumeFenetre::ConstruireOngletPreparer()
{
	// clang-format off
	const TSharedRef<SWidget> Colonnes = SNew(SHorizontalBox)
		+ SHorizontalBox::Slot()
		.FillWidth(0.42f)
		.Padding(FMargin(0.0f, 0.0f, 18.0f, 0.0f))
		[
			ColonneJobs(*this)
		]
		+ SHorizontalBox::Slot()
		.FillWidth(0.58f)
		[
			ColonneAnalyse(*this)
		];

	if (VersionPriseEnCharge())
	{
		return Colonnes;
	}

	return SNew(SVerticalBox)
		+ SVerticalBox::Slot()
		.AutoHeight()
		[
			ConstruireAvertissementVersion(ReponseVersion)
		]
		+ SVerticalBox::Slot()
		.FillHeight(1.0f)
		[
			Colonnes
		];
	// clang-format on
}

bool SFarlumeFenetre::VersionPriseEnCharge() const
{
	bool bPriseEnCharge = true;
	if (ReponseVersion.IsValid())
	{
		ReponseVersion->TryGetBoolField(TEXT("prise_en_charge"), bPriseEnCharge);
	}
	return bPriseEnCharge;
}
