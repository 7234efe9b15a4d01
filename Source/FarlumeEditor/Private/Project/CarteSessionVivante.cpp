/*
 * Builds the card for a session that is running or being prepared, from the session's JSON object.
 * It shows the state text, the cards text, either a countdown or a preparation note, and buttons
 * to extend or end the session. The "etat" field drives the rest. "active", in any case, turns the
 * state line and the card colour green and allows the countdown. Any other value gives orange text
 * and the default frame colour.
 */
#include "Project/BlocsSession.h"

#include "Core/KitCartes.h"
#include "Core/KitWidgets.h"
#include "Core/Langue.h"
#include "Core/Palette.h"
#include "Core/PontPython.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/Text/STextBlock.h"
#include "Window/SFarlumeFenetre.h"

namespace
{
	// The countdown while the cards run, or the preparation note until they all are ready.
	TSharedRef<SWidget> TempsSession(const TSharedRef<FJsonObject>& Session, bool bActive)
	{
		// clang-format off
		const int64 FinA = Entier64Borne(NombreChamp(Session, TEXT("fin_a"), -1.0), -1);
		// A FinA of 0 or less falls back to the preparation note, even for an active session.
		if (bActive && FinA > 0)
		{
			// The countdown text is a getter attribute, so Slate calls TexteCompteARebours with
			// the captured FinA whenever it needs the text, and the time moves without rebuilding
			// the card.
			return SNew(SVerticalBox)
				+ SVerticalBox::Slot()
				.AutoHeight()
				.Padding(FMargin(0.0f, 10.0f, 0.0f, 0.0f))
				[
					SNew(STextBlock)
					.Font(PoliceTexte(26, true))
					.ColorAndOpacity(FSlateColor(CouleurTexte))
					.Text(TAttribute<FText>::Create(TAttribute<FText>::FGetter::CreateStatic(&TexteCompteARebours, FinA)))
				]
				+ SVerticalBox::Slot()
				.AutoHeight()
				[
					BlocTexte(TexteFinSession(Session), 10, CouleurSecondaire, false)
				];
		}

		return SNew(SBox)
			.Padding(FMargin(0.0f, 6.0f, 0.0f, 0.0f))
			[
				BlocTexte(TexteLangue(
					TEXT("Votre heure commence quand toutes vos cartes sont prêtes (en général 2 à 4 min)."),
					TEXT("Your hour starts when all your cards are ready (usually 2 to 4 min)."),
					TEXT("El tiempo empieza a contar cuando todas sus tarjetas están listas (normalmente de 2 a 4 min)."),
					TEXT("Die Zeit läuft erst, sobald alle Ihre Karten bereit sind (meist 2 bis 4 Min.)."),
					TEXT("すべてのカードの準備ができた時点から時間が始まります（通常 2～4 分）。"),
					TEXT("所有显卡就绪后才开始计时（通常需要 2 到 4 分钟）。"),
					TEXT("시간은 모든 카드가 준비된 뒤부터 계산됩니다(보통 2~4분).")),
					10, CouleurSecondaire, false)
			];
		// clang-format on
	}
}

// bActive is worked out once and drives the state colour, the countdown choice and the card
// colour. A missing "etat" reads as an empty string and therefore counts as not active.
TSharedRef<SWidget> CarteSessionVivante(SFarlumeFenetre& Fenetre, const TSharedRef<FJsonObject>& Session)
{
	// clang-format off
	const bool bActive = TexteChamp(Session, TEXT("etat"), FString()).Equals(TEXT("active"), ESearchCase::IgnoreCase);

	// Both buttons share one margin, so their padding matches.
	const FMargin MargeBouton(16.0f, 8.0f, 16.0f, 8.0f);
	// TexteProlonger receives the session's price per card-hour and its card count, each -1 when
	// the field is missing.
	const FString Prolonger = TexteProlonger(NombreChamp(Session, TEXT("tarif_cents_h_carte"), -1.0), NombreChamp(Session, TEXT("cartes"), -1.0));
	const FString Terminer = TexteLangue(
		TEXT("Terminer la session"), TEXT("End the session"), TEXT("Finalizar la sesión"), TEXT("Sitzung beenden"),
		TEXT("セッションを終了"), TEXT("结束会话"), TEXT("세션 종료"));
	const FString Consigne = TexteLangue(
		TEXT("Lancez vos rendus comme d'habitude (onglets 1 et 2) : pendant la session, ils sont inclus. Un rendu encore en cours à la fin n'est jamais coupé."),
		TEXT("Launch your renders as usual (tabs 1 and 2): during the session they are included. A render still running at the end is never cut off."),
		TEXT("Inicie sus renders como siempre (pestañas 1 y 2): durante la sesión están incluidos. Un render que siga en curso al final nunca se corta."),
		TEXT("Starten Sie Ihre Renderings wie gewohnt (Registerkarten 1 und 2): Während der Sitzung sind sie inbegriffen. Ein Rendering, das am Ende noch läuft, wird nie abgebrochen."),
		TEXT("いつもどおりレンダリングを開始してください（タブ 1 と 2）。セッション中のレンダリングは料金に含まれます。終了時に実行中のレンダリングが途中で止められることはありません。"),
		TEXT("照常启动渲染（选项卡 1 和 2）：会话期间的渲染已包含在内。结束时仍在进行的渲染绝不会被中断。"),
		TEXT("평소처럼 렌더링을 시작하세요(탭 1, 2). 세션 중의 렌더링은 요금에 포함됩니다. 종료 시점에 진행 중인 렌더링은 절대 중단되지 않습니다."));

	// Neither button gets an enabled attribute, so both stay clickable in every session state.
	return Carte(
		SNew(SVerticalBox)
		+ SVerticalBox::Slot()
		.AutoHeight()
		[
			BlocTexte(TexteChamp(Session, TEXT("etat_texte"), TEXT("—")), 12, bActive ? CouleurVert : CouleurOrange, true)
		]
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(FMargin(0.0f, 6.0f, 0.0f, 0.0f))
		[
			BlocTexte(TexteChamp(Session, TEXT("cartes_texte"), TEXT("—")), 10, CouleurTexte, false)
		]
		+ SVerticalBox::Slot()
		.AutoHeight()
		[
			TempsSession(Session, bActive)
		]
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(FMargin(0.0f, 14.0f, 0.0f, 0.0f))
		[
			SNew(SHorizontalBox)
			+ SHorizontalBox::Slot()
			.AutoWidth()
			.Padding(FMargin(0.0f, 0.0f, 10.0f, 0.0f))
			[
				BoutonAction(Prolonger, FOnClicked::CreateSP(&Fenetre, &SFarlumeFenetre::ProlongerSession), EStyleBouton::Principal, MargeBouton)
			]
			+ SHorizontalBox::Slot()
			.AutoWidth()
			[
				BoutonAction(Terminer, FOnClicked::CreateSP(&Fenetre, &SFarlumeFenetre::FermerSession), EStyleBouton::Defaut, MargeBouton)
			]
		]
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(FMargin(0.0f, 10.0f, 0.0f, 0.0f))
		[
			BlocTexte(Consigne, 10, CouleurSecondaire, false)
		],
		bActive ? CouleurVert : CouleurCadre);
	// clang-format on
}
