/*
 * Builds the list of render jobs from the window's kept "jobs()" reply. Each job gets one check
 * box, and a job with several shots also gets one indented check box per shot. Each box starts
 * from the "coche" flag in the reply. A click calls the window's BasculerJob with the job's index,
 * or BasculerPlan with that index and the shot's encoded id. An empty or missing list shows a hint
 * to add the open sequence instead.
 */
#include "Window/Prepare/BlocsPreparer.h"

#include "Core/KitWidgets.h"
#include "Core/Langue.h"
#include "Core/Palette.h"
#include "Core/PontPython.h"
#include "Dom/JsonObject.h"
#include "Widgets/Input/SCheckBox.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/Text/STextBlock.h"
#include "Window/SFarlumeFenetre.h"

namespace
{
	// A job's and a shot's keys, made once: the list has hundreds of rows, and each key would
	// otherwise be a new string.
	const FString CleNom(TEXT("nom"));
	const FString CleDetail(TEXT("detail"));
	const FString CleDossierSortie(TEXT("dossier_sortie"));
	const FString CleEtat(TEXT("etat"));
	const FString CleCouleur(TEXT("couleur"));
	const FString CleCoche(TEXT("coche"));
	const FString CleIndex(TEXT("index"));
	const FString ClePlans(TEXT("plans"));
	const FString CleId(TEXT("id"));
	const FString CleImages(TEXT("images"));
	// The fallback text for any missing field in a job or shot row.
	const FString Tiret(TEXT("—"));

	FString TexteListeVide()
	{
		return TexteLangue(
			TEXT("Rien à rendre pour l'instant : ouvrez votre séquence dans Sequencer, puis cliquez sur « Ajouter la séquence ouverte »."),
			TEXT("Nothing to render yet: open your sequence in Sequencer, then click « Add the open sequence »."),
			TEXT("Nada que renderizar todavía: abra su secuencia en Sequencer y haga clic en «Añadir la secuencia abierta»."),
			TEXT("Noch nichts zu rendern: Öffnen Sie Ihre Sequenz im Sequencer und klicken Sie dann auf „Geöffnete Sequenz hinzufügen“."),
			TEXT("レンダリングするものはまだありません。Sequencer でシーケンスを開き、「開いているシーケンスを追加」をクリックしてください。"),
			TEXT("暂无可渲染内容：请在 Sequencer 中打开序列，然后点击“添加已打开的序列”。"),
			TEXT("아직 렌더링할 항목이 없습니다. Sequencer에서 시퀀스를 연 다음 “열린 시퀀스 추가”를 클릭하세요."));
	}

	// A missing output folder still gets the "Frames →" prefix, followed by a dash.
	FString TexteDossierSortie(const FString& Dossier)
	{
		return TexteLangueFormat(TEXT("Images → %s"), TEXT("Frames → %s"), TEXT("Fotogramas → %s"), TEXT("Bilder → %s"),
			TEXT("フレーム → %s"), TEXT("帧 → %s"), TEXT("프레임 → %s"), *Dossier);
	}

	// A job's row inside its check box, so that a click anywhere on the row toggles the job.
	TSharedRef<SWidget> LigneJob(const TSharedPtr<FJsonObject>& Job)
	{
		// clang-format off
		return SNew(SHorizontalBox)
			+ SHorizontalBox::Slot()
			.FillWidth(1.0f)
			.Padding(FMargin(8.0f, 0.0f, 8.0f, 0.0f))
			[
				SNew(SVerticalBox)
				+ SVerticalBox::Slot()
				.AutoHeight()
				[
					BlocTexte(TexteChamp(Job, CleNom, Tiret), 11, CouleurTexte, true)
				]
				+ SVerticalBox::Slot()
				.AutoHeight()
				[
					BlocTexte(TexteChamp(Job, CleDetail, Tiret), 9, CouleurSecondaire, false)
				]
				+ SVerticalBox::Slot()
				.AutoHeight()
				[
					BlocTexte(TexteDossierSortie(TexteChamp(Job, CleDossierSortie, Tiret)), 9, CouleurSecondaire, false)
				]
			]
			+ SHorizontalBox::Slot()
			.AutoWidth()
			.VAlign(VAlign_Center)
			[
				BlocTexte(TexteChamp(Job, CleEtat, Tiret), 9, CouleurEtat(TexteChamp(Job, CleCouleur, Tiret)), false)
			];
		// clang-format on
	}

	// A missing or non-boolean "coche" field reads as unchecked.
	ECheckBoxState EtatCoche(const TSharedPtr<FJsonObject>& Objet)
	{
		bool bCoche = false;
		Objet->TryGetBoolField(CleCoche, bCoche);
		return bCoche ? ECheckBoxState::Checked : ECheckBoxState::Unchecked;
	}
}

// A shot without an "images" field shows a dash as its frame count.
FString TextePlanImages(const FString& Identifiant, const TSharedPtr<FJsonObject>& Plan)
{
	return TexteLangueFormat(TEXT("%s · %s images"), TEXT("%s · %s frames"), TEXT("%s · %s fotogramas"), TEXT("%s · %s Bilder"),
		TEXT("%s · %s フレーム"), TEXT("%s · %s 帧"), TEXT("%s · %s 프레임"), *Identifiant, *TexteChamp(Plan, CleImages, Tiret));
}

TSharedRef<SWidget> ConstruireListeJobs(SFarlumeFenetre& Fenetre)
{
	// clang-format off
	const TArray<TSharedPtr<FJsonObject>> Jobs = ObjetsDuTableau(Fenetre.ReponseJobs, TEXT("jobs"));
	// Job rows, shot rows and spacers are added to this one vertical box in reading order.
	const TSharedRef<SVerticalBox> Liste = SNew(SVerticalBox);

	// A failed "jobs()" has no list either: its error is not shown on this page.
	if (Jobs.Num() == 0)
	{
		Liste->AddSlot()
			.AutoHeight()
			[
				BlocTexte(TexteListeVide(), 10, CouleurSecondaire, false)
			];
		return Liste;
	}

	for (const TSharedPtr<FJsonObject>& Job : Jobs)
	{
		// A job without an "index" field takes 0, and that 0 is what BasculerJob then receives for
		// it.
		const int32 Index = EntierChamp(Job, CleIndex, 0);

		Liste->AddSlot()
			.AutoHeight()
			.Padding(FMargin(0.0f, 0.0f, 0.0f, 4.0f))
			[
				SNew(SCheckBox)
				.IsChecked(EtatCoche(Job))
				.OnCheckStateChanged(FOnCheckStateChanged::CreateSP(&Fenetre, &SFarlumeFenetre::BasculerJob, Index))
				[
					LigneJob(Job)
				]
			];

		// A job of a single shot is ticked as a whole.
		const TArray<TSharedPtr<FJsonObject>> Plans = ObjetsDuTableau(Job, ClePlans);
		if (Plans.Num() > 1)
		{
			for (const TSharedPtr<FJsonObject>& Plan : Plans)
			{
				// A shot without an "id" field is shown with a dash, and the encoded dash is what
				// BasculerPlan receives.
				const FString Identifiant = TexteChamp(Plan, CleId, Tiret);
				// An indent of 28 units places the shot boxes under their job's row.
				Liste->AddSlot()
					.AutoHeight()
					.Padding(FMargin(28.0f, 0.0f, 0.0f, 2.0f))
					[
						SNew(SCheckBox)
						.IsChecked(EtatCoche(Plan))
						.OnCheckStateChanged(FOnCheckStateChanged::CreateSP(&Fenetre, &SFarlumeFenetre::BasculerPlan, Index, EncoderArgument(Identifiant)))
						[
							BlocTexte(TextePlanImages(Identifiant, Plan), 9, CouleurTexte, false)
						]
					];
			}
		}

		// A null widget with 10 units of bottom padding serves as the gap between one job's rows
		// and the next job.
		Liste->AddSlot()
			.AutoHeight()
			.Padding(FMargin(0.0f, 0.0f, 0.0f, 10.0f))
			[
				SNullWidget::NullWidget
			];
	}
	return Liste;
	// clang-format on
}
