/*
 * Builds the session offer card: two model buttons, counters for cards and minutes, an
 * auto-extension box, the estimated total, a confirmation box and the reserve button. All of this
 * state lives on SFarlumeFenetre. Checkboxes and the reserve button read it through bound getters
 * and write it through the window's handlers. The total comes from TotalSession, which multiplies
 * the selected model's hourly price by the card count and the duration.
 */
#include "Project/BlocsSession.h"

#include "Core/Formatage.h"
#include "Core/KitCartes.h"
#include "Core/KitWidgets.h"
#include "Core/Langue.h"
#include "Core/Palette.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Input/SCheckBox.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/Text/STextBlock.h"
#include "Window/SFarlumeFenetre.h"

#include <cmath>

namespace
{
	// The chosen cards for the chosen duration at the chosen model's price, rounded up to the
	// cent; -1 (shown as a dash) when the price is unknown.
	double TotalSession(const SFarlumeFenetre& Fenetre)
	{
		// The price is looked up with the key of the model selected now, so it changes with
		// ModeleCarte and not with the buttons' own keys.
		const double Prix = Fenetre.TarifCarteHeure(Fenetre.CleModeleCarte());
		// A negative price means the window has no price for that key, and it short-circuits
		// before any multiplication.
		if (Prix < 0.0)
		{
			return -1.0;
		}
		// Minutes are turned into hours before rounding up. For example, 3 cards at 120 per hour
		// for 90 minutes gives 540. 1 card at 99 for 45 minutes gives 74.25, which rounds up to
		// 75.
		return std::ceil(Fenetre.NombreCartes * Prix * Fenetre.DureeSessionMinutes / 60.0);
	}
}

// Total is computed once, when the card is built, and is baked into the total and confirmation
// texts as fixed strings. Those two lines only reflect new counter or model values when the card
// is built again.
TSharedRef<SWidget> CarteOffreSession(SFarlumeFenetre& Fenetre)
{
	// clang-format off
	const double Total = TotalSession(Fenetre);

	const FString Cartes = TexteLangue(TEXT("Cartes"), TEXT("Cards"), TEXT("Tarjetas"), TEXT("Karten"), TEXT("カード"), TEXT("显卡"), TEXT("카드"));
	const FString Duree = TexteLangue(TEXT("Durée"), TEXT("Duration"), TEXT("Duración"), TEXT("Dauer"), TEXT("時間"), TEXT("时长"), TEXT("기간"));
	const FString ProlongationAuto = TexteLangue(
		TEXT("Si un rendu tourne encore à la fin, prolonger automatiquement de 30 min"),
		TEXT("If a render is still running at the end, extend automatically by 30 min"),
		TEXT("Si un render sigue en curso al final, prolongar automáticamente 30 min"),
		TEXT("Läuft am Ende noch ein Rendering, automatisch um 30 Min. verlängern"),
		TEXT("終了時にレンダリングが実行中なら、自動で 30 分延長する"),
		TEXT("结束时若仍有渲染在进行，自动延长 30 分钟"),
		TEXT("종료 시 렌더링이 진행 중이면 30분 자동 연장"));
	const FString Facturation = TexteLangue(
		TEXT("Seules les cartes obtenues sont facturées. Votre heure commence quand elles sont prêtes."),
		TEXT("Only the cards you get are charged. Your hour starts when they are ready."),
		TEXT("Solo se cobran las tarjetas que obtenga. El tiempo empieza a contar cuando están listas."),
		TEXT("Berechnet werden nur die Karten, die Sie erhalten. Die Zeit läuft erst, sobald sie bereit sind."),
		TEXT("料金は確保できたカードの分だけです。時間はカードの準備ができてから始まります。"),
		TEXT("只对实际获得的显卡收费。显卡就绪后才开始计时。"),
		TEXT("확보된 카드에 대해서만 요금이 청구됩니다. 시간은 카드가 준비된 뒤부터 계산됩니다."));
	const FString Reserver = TexteLangue(
		TEXT("Réserver les cartes"), TEXT("Reserve the cards"), TEXT("Reservar las tarjetas"), TEXT("Karten reservieren"),
		TEXT("カードを予約"), TEXT("预留所选显卡"), TEXT("카드 예약"));

	// Indices 0 and 1 are what ChoisirModeleCarte receives and what BoutonOptionSession compares
	// with ModeleCarte. The checkboxes poll their getters, and the reserve button is enabled only
	// while ReservationPossible returns true.
	return Carte(
		SNew(SVerticalBox)
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(FMargin(0.0f, 0.0f, 0.0f, 10.0f))
		[
			SNew(SHorizontalBox)
			+ SHorizontalBox::Slot()
			.AutoWidth()
			.Padding(FMargin(0.0f, 0.0f, 10.0f, 0.0f))
			[
				BoutonOptionSession(Fenetre, 0, TEXT("RTX 4090"), Fenetre.TarifCarteHeure(TEXT("rtx4090")))
			]
			+ SHorizontalBox::Slot()
			.AutoWidth()
			[
				BoutonOptionSession(Fenetre, 1, TEXT("RTX 5090"), Fenetre.TarifCarteHeure(TEXT("rtx5090")))
			]
		]
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(FMargin(0.0f, 0.0f, 0.0f, 8.0f))
		[
			LigneCompteur(Fenetre, Cartes, &SFarlumeFenetre::NombreCartes, 1, 1, 8, false)
		]
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(FMargin(0.0f, 0.0f, 0.0f, 8.0f))
		[
			LigneCompteur(Fenetre, Duree, &SFarlumeFenetre::DureeSessionMinutes, 30, 60, 720, true)
		]
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(FMargin(0.0f, 4.0f, 0.0f, 10.0f))
		[
			SNew(SCheckBox)
			.IsChecked(TAttribute<ECheckBoxState>::Create(TAttribute<ECheckBoxState>::FGetter::CreateSP(&Fenetre, &SFarlumeFenetre::EtatProlongationAuto)))
			.OnCheckStateChanged(FOnCheckStateChanged::CreateSP(&Fenetre, &SFarlumeFenetre::ChoisirProlongationAuto))
			[
				BlocTexte(ProlongationAuto, 10, CouleurTexte, false)
			]
		]
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(FMargin(0.0f, 4.0f, 0.0f, 4.0f))
		[
			BlocTexte(TexteTotalSession(Total), 16, CouleurTexte, true)
		]
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(FMargin(0.0f, 0.0f, 0.0f, 10.0f))
		[
			BlocTexte(Facturation, 10, CouleurSecondaire, false)
		]
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(FMargin(0.0f, 0.0f, 0.0f, 10.0f))
		[
			SNew(SCheckBox)
			.IsChecked(TAttribute<ECheckBoxState>::Create(TAttribute<ECheckBoxState>::FGetter::CreateSP(&Fenetre, &SFarlumeFenetre::EtatReservationConfirmee)))
			.OnCheckStateChanged(FOnCheckStateChanged::CreateSP(&Fenetre, &SFarlumeFenetre::ConfirmerReservation))
			[
				BlocTexte(AccorderPluriel(TexteConfirmationReservation(Fenetre, Total)), 10, CouleurTexte, true)
			]
		]
		+ SVerticalBox::Slot()
		.AutoHeight()
		[
			SNew(SHorizontalBox)
			+ SHorizontalBox::Slot()
			.AutoWidth()
			[
				BoutonAction(Reserver, FOnClicked::CreateSP(&Fenetre, &SFarlumeFenetre::ReserverSession), EStyleBouton::Principal,
					FMargin(18.0f, 9.0f, 18.0f, 9.0f), TAttribute<bool>::Create(TAttribute<bool>::FGetter::CreateSP(&Fenetre, &SFarlumeFenetre::ReservationPossible)))
			]
		],
		CouleurCadre);
	// clang-format on
}
