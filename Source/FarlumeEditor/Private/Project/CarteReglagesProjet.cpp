/*
 * Builds the project settings card: what the user wants to do, how often, an optional budget, a
 * confidentiality box, an ahead-upload box, a save button and the consequences the back end
 * reported. Each choice is bound to SFarlumeFenetre. Checkboxes read their state through getters,
 * some keyed by a choice word, and report changes through handlers. The budget box is kept in
 * Fenetre.ChampBudget so the saved document can read its text later. Saving calls
 * EnregistrerProjet, and the reply kept as ReponseActionProjet feeds both the result line and the
 * consequences list.
 */
#include "Project/BlocsProjet.h"

#include "Core/Formatage.h"
#include "Core/KitCartes.h"
#include "Core/KitWidgets.h"
#include "Core/Langue.h"
#include "Core/Palette.h"
#include "Dom/JsonObject.h"
#include "Styling/AppStyle.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Input/SCheckBox.h"
#include "Widgets/Input/SEditableTextBox.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/Text/STextBlock.h"
#include "Window/SFarlumeFenetre.h"

namespace
{
	// One offered choice. Cle is the fixed word handed to the window's getter and handler, and
	// Libelle is its label in the current language.
	struct FChoixProjet
	{
		const TCHAR* Cle;
		FString Libelle;
	};

	// The list holds a single entry, "rendu". Adding an entry adds a box with no other change
	// here, because each box passes its own key to EtatIntention and BasculerIntention.
	TSharedRef<SWidget> ListeIntentions(SFarlumeFenetre& Fenetre)
	{
		// clang-format off
		const FChoixProjet Intentions[] = {
			{TEXT("rendu"), TexteLangue(
				TEXT("Faire des rendus vidéo"),
				TEXT("Render videos"),
				TEXT("Renderizar vídeos"),
				TEXT("Videos rendern"),
				TEXT("動画をレンダリングする"),
				TEXT("渲染视频"),
				TEXT("동영상 렌더링"))},
		};

		const TSharedRef<SVerticalBox> Liste = SNew(SVerticalBox);
		for (const FChoixProjet& Intention : Intentions)
		{
			// The key is copied as an FString into each bound delegate's payload, so every box
			// keeps its own key after the local array is gone.
			Liste->AddSlot()
			.AutoHeight()
			.Padding(FMargin(0.0f, 2.0f, 0.0f, 2.0f))
			[
				SNew(SCheckBox)
				.IsChecked(&Fenetre, &SFarlumeFenetre::EtatIntention, FString(Intention.Cle))
				.OnCheckStateChanged(FOnCheckStateChanged::CreateSP(&Fenetre, &SFarlumeFenetre::BasculerIntention, FString(Intention.Cle)))
				[
					BlocTexte(Intention.Libelle, 10, CouleurTexte, false)
				]
			];
		}
		return Liste;
		// clang-format on
	}

	// The radio look comes only from the style. Which box appears ticked is decided by EtatRythme,
	// called once for each key.
	TSharedRef<SWidget> LigneRythmes(SFarlumeFenetre& Fenetre)
	{
		// clang-format off
		const FChoixProjet Rythmes[] = {
			{TEXT("essais"), TexteLangue(
				TEXT("Quelques essais"), TEXT("A few tests"), TEXT("Algunas pruebas"), TEXT("Ein paar Tests"), TEXT("数回のテスト"), TEXT("少量测试"), TEXT("몇 번의 테스트"))},
			{TEXT("ponctuel"), TexteLangue(
				TEXT("Un projet ponctuel"),
				TEXT("A one-off project"),
				TEXT("Un proyecto puntual"),
				TEXT("Ein einmaliges Projekt"),
				TEXT("単発のプロジェクト"),
				TEXT("一次性项目"),
				TEXT("일회성 프로젝트"))},
			{TEXT("regulier"), TexteLangue(
				TEXT("Un travail régulier"),
				TEXT("Regular work"),
				TEXT("Trabajo regular"),
				TEXT("Regelmäßige Arbeit"),
				TEXT("定期的な作業"),
				TEXT("常规工作"),
				TEXT("정기적인 작업"))},
		};

		const TSharedRef<SHorizontalBox> Ligne = SNew(SHorizontalBox);
		for (const FChoixProjet& Rythme : Rythmes)
		{
			// The 14-unit right padding applies after every option, the last one included.
			Ligne->AddSlot()
			.AutoWidth()
			.Padding(FMargin(0.0f, 0.0f, 14.0f, 0.0f))
			[
				SNew(SCheckBox)
				.Style(FAppStyle::Get(), TEXT("RadioButton"))
				.IsChecked(&Fenetre, &SFarlumeFenetre::EtatRythme, FString(Rythme.Cle))
				.OnCheckStateChanged(FOnCheckStateChanged::CreateSP(&Fenetre, &SFarlumeFenetre::ChoisirRythme, FString(Rythme.Cle)))
				[
					BlocTexte(Rythme.Libelle, 10, CouleurTexte, false)
				]
			];
		}
		return Ligne;
		// clang-format on
	}

	// The stored budget in the user's decimal form, or nothing when there is no budget.
	FString TexteBudgetInitial(const ReponsePont& Projet)
	{
		// A missing field gives -1, which leaves the box blank, while 0 is a real budget. For
		// example, 12345 cents prints as "123.45" before VirguleDecimale adjusts the separator.
		const double BudgetCents = NombreChamp(Projet, TEXT("budget_cents"), -1.0);
		return BudgetCents >= 0.0 ? VirguleDecimale(FString::Printf(TEXT("%.2f"), BudgetCents / 100.0)) : FString();
	}

	// SAssignNew stores the new text box in Fenetre.ChampBudget, which DocumentReglagesProjet
	// reads when saving. Each rebuild replaces it with a new box seeded from the stored budget, so
	// typed but unsaved text is not carried over.
	TSharedRef<SWidget> LigneBudget(SFarlumeFenetre& Fenetre)
	{
		// clang-format off
		const FString Libelle = TexteLangue(
			TEXT("Budget maximum pour ce projet ($ US, facultatif)"),
			TEXT("Maximum budget for this project (US$, optional)"),
			TEXT("Presupuesto máximo para este proyecto (US$, opcional)"),
			TEXT("Maximales Budget für dieses Projekt (US$, optional)"),
			TEXT("このプロジェクトの予算上限（US$、任意）"),
			TEXT("此项目的预算上限（US$，可选）"),
			TEXT("이 프로젝트의 최대 예산(US$, 선택)"));
		const FString Atteint = TexteLangue(
			TEXT("Atteint : nous arrêtons et vous demandons avant de continuer."),
			TEXT("Reached: we stop and ask you before going on."),
			TEXT("Al alcanzarlo: paramos y le preguntamos antes de continuar."),
			TEXT("Bei Erreichen: Wir halten an und fragen Sie, bevor es weitergeht."),
			TEXT("到達時：いったん停止し、続行する前に確認します。"),
			TEXT("达到上限时：我们会暂停，并在继续前征求您的同意。"),
			TEXT("도달 시: 멈추고 계속하기 전에 확인을 요청합니다."));

		return SNew(SHorizontalBox)
			+ SHorizontalBox::Slot()
			.AutoWidth()
			.VAlign(VAlign_Center)
			.Padding(FMargin(0.0f, 0.0f, 8.0f, 0.0f))
			[
				BlocTexte(Libelle, 10, CouleurTexte, false)
			]
			+ SHorizontalBox::Slot()
			.AutoWidth()
			[
				SNew(SBox)
				.WidthOverride(90.0f)
				[
					SAssignNew(Fenetre.ChampBudget, SEditableTextBox)
					.Text(FText::FromString(TexteBudgetInitial(Fenetre.ReponseProjet)))
				]
			]
			+ SHorizontalBox::Slot()
			.FillWidth(1.0f)
			.VAlign(VAlign_Center)
			.Padding(FMargin(10.0f, 0.0f, 0.0f, 0.0f))
			[
				BlocTexte(Atteint, 9, CouleurSecondaire, false)
			];
		// clang-format on
	}

	// This box is bound to the window with no key, unlike the intention and rhythm boxes.
	TSharedRef<SWidget> CaseConfidentiel(SFarlumeFenetre& Fenetre)
	{
		// clang-format off
		const FString Libelle = TexteLangue(
			TEXT("Mon projet ne doit pas quitter mon ordinateur"),
			TEXT("My project must not leave my computer"),
			TEXT("Mi proyecto no debe salir de mi equipo"),
			TEXT("Mein Projekt darf meinen Computer nicht verlassen"),
			TEXT("プロジェクトをこのコンピューターの外に出さない"),
			TEXT("我的项目不得离开我的电脑"),
			TEXT("내 프로젝트를 이 컴퓨터 밖으로 내보내지 않음"));

		return SNew(SCheckBox)
			.IsChecked(&Fenetre, &SFarlumeFenetre::EtatConfidentiel)
			.OnCheckStateChanged(FOnCheckStateChanged::CreateSP(&Fenetre, &SFarlumeFenetre::BasculerConfidentiel))
			[
				BlocTexte(Libelle, 10, CouleurTexte, false)
			];
		// clang-format on
	}

	TSharedRef<SWidget> CaseEnvoiAvance(SFarlumeFenetre& Fenetre)
	{
		// clang-format off
		const FString Libelle = TexteLangue(
			TEXT("Envoyer le projet à l'avance, quand mon ordinateur est inactif (les rendus démarrent alors en quelques minutes)"),
			TEXT("Upload the project ahead, when my computer is idle (renders then start within minutes)"),
			TEXT("Subir el proyecto por adelantado cuando mi equipo esté inactivo (así los renders empiezan en minutos)"),
			TEXT("Projekt vorab hochladen, wenn mein Computer im Leerlauf ist (Renderings starten dann innerhalb von Minuten)"),
			TEXT("コンピューターがアイドル状態のときにプロジェクトを事前にアップロードする（レンダリングが数分以内に始まります）"),
			TEXT("在电脑空闲时提前上传项目（之后渲染几分钟内即可开始）"),
			TEXT("컴퓨터가 유휴 상태일 때 프로젝트를 미리 업로드(렌더링이 몇 분 안에 시작됨)"));

		// IsEnabled is polled from EnvoiAvanceAutorise. DocumentReglagesProjet applies the same
		// check, so a box ticked while disabled is saved as false.
		return SNew(SCheckBox)
			.IsEnabled(&Fenetre, &SFarlumeFenetre::EnvoiAvanceAutorise)
			.IsChecked(&Fenetre, &SFarlumeFenetre::EtatEnvoiAvance)
			.OnCheckStateChanged(FOnCheckStateChanged::CreateSP(&Fenetre, &SFarlumeFenetre::BasculerEnvoiAvance))
			[
				BlocTexte(Libelle, 10, CouleurTexte, false)
			];
		// clang-format on
	}

	// LigneResultat shows the reply to the last project action in green beside the save button.
	TSharedRef<SWidget> LigneEnregistrer(SFarlumeFenetre& Fenetre)
	{
		// clang-format off
		const FString Enregistrer = TexteLangue(
			TEXT("Enregistrer"), TEXT("Save"), TEXT("Guardar"), TEXT("Speichern"), TEXT("保存"), TEXT("保存"), TEXT("저장"));

		return SNew(SHorizontalBox)
			+ SHorizontalBox::Slot()
			.AutoWidth()
			[
				BoutonAction(Enregistrer, FOnClicked::CreateSP(&Fenetre, &SFarlumeFenetre::EnregistrerProjet), EStyleBouton::Principal, FMargin(16.0f, 8.0f, 16.0f, 8.0f))
			]
			+ SHorizontalBox::Slot()
			.FillWidth(1.0f)
			.VAlign(VAlign_Center)
			.Padding(FMargin(12.0f, 0.0f, 0.0f, 0.0f))
			[
				LigneResultat(Fenetre.ReponseActionProjet, 10, CouleurVert)
			];
		// clang-format on
	}

	// Adds one line for each entry of the reply's "consequences" array. An invalid reply or a
	// missing field leaves the box empty.
	TSharedRef<SWidget> ListeConsequences(const ReponsePont& Action)
	{
		// clang-format off
		const TSharedRef<SVerticalBox> Liste = SNew(SVerticalBox);
		const TArray<TSharedPtr<FJsonValue>>* Consequences = nullptr;
		// TryGetArrayField sets the pointer only when the field exists and is an array, which is
		// why the pointer is dereferenced only inside this branch.
		if (Action.IsValid() && Action->TryGetArrayField(TEXT("consequences"), Consequences))
		{
			for (const TSharedPtr<FJsonValue>& Consequence : *Consequences)
			{
				Liste->AddSlot()
				.AutoHeight()
				.Padding(FMargin(0.0f, 3.0f, 0.0f, 3.0f))
				[
					BlocTexte(Consequence->AsString(), 10, CouleurBleu, false)
				];
			}
		}
		return Liste;
		// clang-format on
	}
}

// Building this card is what sets Fenetre.ChampBudget, which the saved document reads. The rows
// below keep a fixed top-to-bottom order.
TSharedRef<SWidget> ConstruireCarteReglagesProjet(SFarlumeFenetre& Fenetre)
{
	// clang-format off
	const FString Question = TexteLangue(
		TEXT("Que voulez-vous faire de ce projet ?"),
		TEXT("What do you want to do with this project?"),
		TEXT("¿Qué quiere hacer con este proyecto?"),
		TEXT("Was möchten Sie mit diesem Projekt machen?"),
		TEXT("このプロジェクトで何をしますか？"),
		TEXT("您想用此项目做什么？"),
		TEXT("이 프로젝트로 무엇을 하시겠습니까?"));
	const FString Frequence = TexteLangue(
		TEXT("À quelle fréquence ?"), TEXT("How often?"), TEXT("¿Con qué frecuencia?"), TEXT("Wie oft?"), TEXT("頻度は？"), TEXT("使用频率如何？"), TEXT("얼마나 자주 사용하십니까?"));
	const FString ChangerAvis = TexteLangue(
		TEXT("Vous pouvez changer d'avis à tout moment : chaque changement est enregistré et nous vous disons ce qu'il implique."),
		TEXT("You can change your mind at any time: every change is recorded and we tell you what it implies."),
		TEXT("Puede cambiar de opinión en cualquier momento: cada cambio queda registrado y le indicamos lo que implica."),
		TEXT("Sie können es sich jederzeit anders überlegen: Jede Änderung wird festgehalten, und wir sagen Ihnen, was sie bedeutet."),
		TEXT("設定はいつでも変更できます。変更はすべて記録され、その影響をお知らせします。"),
		TEXT("您可以随时改变主意：每次更改都会被记录，我们也会说明其影响。"),
		TEXT("언제든지 바꿀 수 있습니다. 모든 변경 사항은 기록되며 그에 따른 영향을 알려 드립니다."));

	return Carte(
		SNew(SVerticalBox)
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(FMargin(0.0f, 0.0f, 0.0f, 6.0f))
		[
			BlocTexte(Question, 11, CouleurTexte, true)
		]
		+ SVerticalBox::Slot()
		.AutoHeight()
		[
			ListeIntentions(Fenetre)
		]
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(FMargin(0.0f, 10.0f, 0.0f, 4.0f))
		[
			BlocTexte(Frequence, 9, CouleurSecondaire, false)
		]
		+ SVerticalBox::Slot()
		.AutoHeight()
		[
			LigneRythmes(Fenetre)
		]
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(FMargin(0.0f, 10.0f, 0.0f, 0.0f))
		[
			LigneBudget(Fenetre)
		]
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(FMargin(0.0f, 10.0f, 0.0f, 0.0f))
		[
			CaseConfidentiel(Fenetre)
		]
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(FMargin(0.0f, 6.0f, 0.0f, 0.0f))
		[
			CaseEnvoiAvance(Fenetre)
		]
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(FMargin(0.0f, 10.0f, 0.0f, 0.0f))
		[
			LigneEnregistrer(Fenetre)
		]
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(FMargin(0.0f, 6.0f, 0.0f, 0.0f))
		[
			ListeConsequences(Fenetre.ReponseActionProjet)
		]
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(FMargin(0.0f, 6.0f, 0.0f, 0.0f))
		[
			BlocTexte(ChangerAvis, 9, CouleurSecondaire, false)
		],
		CouleurCadre);
	// clang-format on
}
