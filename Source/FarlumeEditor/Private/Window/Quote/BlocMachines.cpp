/*
 * Builds the hero row of the quote. On the left is the GPU count on a dark blue panel, with a
 * subtitle that depends on the level and on whether a single machine is used. On the right is the
 * remote duration in large type, with a speed-up badge below it. TexteDureeDistante, which is also
 * exported, chooses how that duration reads. An extra rush with a guarantee shows the guaranteed
 * duration, and a rush shows an approximate value prefixed with "~ ". Other levels show a
 * two-bound "intervalle_s" range when present, or the plain duration.
 */
#include "Window/Quote/BlocsDevis.h"

#include "Core/Formatage.h"
#include "Core/KitWidgets.h"
#include "Core/Langue.h"
#include "Core/Palette.h"
#include "Core/PontPython.h"
#include "Dom/JsonObject.h"
#include "Styling/AppStyle.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/Text/STextBlock.h"
#include "Window/SFarlumeFenetre.h"

namespace
{
	const FLinearColor CouleurPanneauGpu(0.02f, 0.10f, 0.55f, 1.0f);
	const FLinearColor CouleurNombreGpu(0.85f, 0.92f, 1.0f, 1.0f);

	// Levels from the service are matched without regard to case, so "Extra" and "extra" select
	// the same wording.
	bool EstNiveau(const FString& Niveau, const TCHAR* Cle)
	{
		return Niveau.Equals(Cle, ESearchCase::IgnoreCase);
	}

	// A bound of the remote-duration range in whole minutes: halves round up, and anything under
	// a minute (a missing or absurd bound included) shows as one.
	int32 MinutesIntervalle(double Secondes)
	{
		// For example, 89 s gives floor(1.48 + 0.5) = 1 and 90 s gives 2. 20 s gives 0, which
		// becomes 1 below, and NaN also fails the test and becomes 1.
		const double Minutes = FMath::FloorToDouble(Secondes / 60.0 + 0.5);
		if (!(Minutes >= 1.0))
		{
			return 1;
		}
		// Clamps before the cast, because converting a double beyond the int32 range to int32 is
		// undefined.
		constexpr int32 PlusGrandEntier = 2147483647;
		return Minutes >= static_cast<double>(PlusGrandEntier) ? PlusGrandEntier : static_cast<int32>(Minutes);
	}

	// The caller guarantees exactly two elements. For example, bounds [600, 1500] give "10 – 25
	// min". Once the upper bound reaches an hour, both bounds go through FormaterDuree instead.
	FString TexteIntervalle(const TArray<TSharedPtr<FJsonValue>>& Bornes)
	{
		const double Bas = Bornes[0]->AsNumber();
		const double Haut = Bornes[1]->AsNumber();
		if (Haut < 3600.0)
		{
			return FString::Printf(TEXT("%d – %d min"), MinutesIntervalle(Bas), MinutesIntervalle(Haut));
		}
		return FormaterDuree(Bas) + TEXT(" – ") + FormaterDuree(Haut);
	}

	// For example, 2.34 becomes floor(23.9) / 10 = 2.3 and shows as "2.3", while 3.96 becomes
	// floor(40.1) / 10 = 4.0 and shows as "4".
	FString TexteAcceleration(double Facteur)
	{
		// One decimal, halves up, with a point in every language and none for a whole number.
		const FString Nombre = FString::SanitizeFloat(FMath::FloorToDouble(Facteur * 10.0 + 0.5) / 10.0, 0);
		return TexteLangueFormat(
			TEXT("≈ %s× plus rapide qu'un seul GPU"),
			TEXT("≈ %s× faster than a single GPU"),
			TEXT("≈ %s× más rápido que una sola GPU"),
			TEXT("≈ %s× schneller als eine einzelne GPU"),
			TEXT("1 基の GPU より約 %s 倍速い"),
			TEXT("比单块 GPU 快约 %s 倍"),
			TEXT("GPU 1개보다 약 %s배 빠름"),
			*Nombre);
	}

	TSharedRef<SWidget> BadgeAcceleration(const SFarlumeFenetre& Fenetre)
	{
		// A missing field defaults to 0. The negated test also hides the badge for NaN, so only a
		// speed-up of at least 1.5 is ever advertised.
		const double Facteur = NombreChamp(Fenetre.ReponseDevis, TEXT("acceleration"), 0.0);
		if (!(Facteur >= 1.5))
		{
			return SNullWidget::NullWidget;
		}
		return BlocTexte(TexteAcceleration(Facteur), 14, CouleurVert, true);
	}

	// Only the exact text "1" counts as a single machine, so the "—" fallback and any larger count
	// take the parallel wording.
	FString SousTitreMachines(const FString& Niveau, const FString& Machines)
	{
		const bool bUneMachine = Machines.Equals(TEXT("1"), ESearchCase::IgnoreCase);
		if (EstNiveau(Niveau, TEXT("extra")))
		{
			return bUneMachine
				? TexteLangue(
					  TEXT("+ une machine de réserve, lancée dès que vous acceptez"),
					  TEXT("+ a spare machine, started as soon as you accept"),
					  TEXT("+ una máquina de reserva, iniciada en cuanto acepte"),
					  TEXT("+ eine Reservemaschine, gestartet, sobald Sie annehmen"),
					  TEXT("+ 予備マシン 1 台、承認と同時に起動"),
					  TEXT("+ 一台备用机器，确认后立即启动"),
					  TEXT("+ 예비 머신 1대, 승인 즉시 시작"))
				: TexteLangue(
					  TEXT("en parallèle + machines de réserve, lancées dès que vous acceptez"),
					  TEXT("in parallel + spare machines, started as soon as you accept"),
					  TEXT("en paralelo + máquinas de reserva, iniciadas en cuanto acepte"),
					  TEXT("parallel + Reservemaschinen, gestartet, sobald Sie annehmen"),
					  TEXT("並列 + 予備マシン、承認と同時に起動"),
					  TEXT("并行 + 备用机器，确认后立即启动"),
					  TEXT("병렬 + 예비 머신, 승인 즉시 시작"));
		}
		return bUneMachine
			? TexteLangue(
				  TEXT("réservée rien que pour vous"),
				  TEXT("reserved just for you"),
				  TEXT("reservada solo para usted"),
				  TEXT("nur für Sie reserviert"),
				  TEXT("この注文専用に確保"),
				  TEXT("为您专属预留"),
				  TEXT("이 주문 전용으로 확보"))
			: TexteLangue(
				  TEXT("en parallèle, rien que pour vous"),
				  TEXT("in parallel, just for you"),
				  TEXT("en paralelo, solo para usted"),
				  TEXT("parallel, nur für Sie"),
				  TEXT("並列、この注文専用"),
				  TEXT("并行，为您专属"),
				  TEXT("병렬, 이 주문 전용"));
	}
}

FString TexteDureeDistante(const SFarlumeFenetre& Fenetre)
{
	const ReponsePont& Devis = Fenetre.ReponseDevis;
	// A missing level counts as "normal", which goes to the range or plain branch.
	const FString Niveau = TexteChamp(Devis, TEXT("niveau"), TEXT("normal"));

	// The guaranteed duration replaces the measured one only for the extra level with a positive
	// guarantee. An extra quote without one falls through like a normal quote.
	if (EstNiveau(Niveau, TEXT("extra")) && NombreChamp(Devis, TEXT("garantie_s"), 0.0) > 0.0)
	{
		return FormaterDuree(NombreChamp(Devis, TEXT("garantie_s"), 0.0));
	}

	// A missing remote duration is passed to FormaterDuree as -1.
	const FString Duree = FormaterDuree(NombreChamp(Devis, TEXT("duree_distante_s"), -1.0));
	if (EstNiveau(Niveau, TEXT("rush")))
	{
		return TEXT("~ ") + Duree;
	}

	const TArray<TSharedPtr<FJsonValue>>* Bornes = nullptr;
	// The range is used only when "intervalle_s" is an array of exactly two elements. Any other
	// length shows the plain duration.
	if (Devis.IsValid() && Devis->TryGetArrayField(TEXT("intervalle_s"), Bornes) && Bornes->Num() == 2)
	{
		return TexteIntervalle(*Bornes);
	}
	return Duree;
}

TSharedRef<SWidget> ConstruireBlocMachines(const SFarlumeFenetre& Fenetre)
{
	// clang-format off
	const FString Machines = TexteChamp(Fenetre.ReponseDevis, TEXT("machines"), TEXT("—"));
	// The empty fallback never matches "extra", so a quote without a level gets the non-extra
	// subtitles.
	const FString Niveau = TexteChamp(Fenetre.ReponseDevis, TEXT("niveau"), FString());

	return SNew(SHorizontalBox)
		+ SHorizontalBox::Slot()
		.AutoWidth()
		.VAlign(VAlign_Center)
		.Padding(FMargin(0.0f, 0.0f, 24.0f, 0.0f))
		[
			SNew(SBorder)
			.BorderImage(FAppStyle::GetBrush(TEXT("WhiteBrush")))
			.BorderBackgroundColor(CouleurPanneauGpu)
			.Padding(FMargin(22.0f, 12.0f, 22.0f, 12.0f))
			[
				SNew(SVerticalBox)
				+ SVerticalBox::Slot()
				.AutoHeight()
				.HAlign(HAlign_Center)
				[
					BlocTexte(Machines + TEXT(" GPU"), 34, CouleurNombreGpu, true)
				]
				+ SVerticalBox::Slot()
				.AutoHeight()
				.HAlign(HAlign_Center)
				[
					BlocTexte(SousTitreMachines(Niveau, Machines), 9, CouleurTitre, false)
				]
			]
		]
		+ SHorizontalBox::Slot()
		.FillWidth(1.0f)
		.VAlign(VAlign_Center)
		[
			SNew(SVerticalBox)
			+ SVerticalBox::Slot()
			.AutoHeight()
			[
				BlocTexte(TexteDureeDistante(Fenetre), 34, CouleurTexte, true)
			]
			+ SVerticalBox::Slot()
			.AutoHeight()
			[
				BadgeAcceleration(Fenetre)
			]
		];
	// clang-format on
}
