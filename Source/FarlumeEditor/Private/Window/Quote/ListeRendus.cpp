/*
 * Lists each render of a multi-render quote, one row per element of the reply's "lignes" array,
 * inside a Carte on CouleurCadre under a header that gives their count. A reply with fewer than
 * two elements gets the null widget instead. Each row splits its width half, quarter and quarter
 * between the job name, the duration with the machine count, and the price aligned right.
 */
#include "Window/Quote/BlocsDevis.h"

#include "Core/Formatage.h"
#include "Core/KitWidgets.h"
#include "Core/Langue.h"
#include "Core/Palette.h"
#include "Core/PontPython.h"
#include "Dom/JsonObject.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/Text/STextBlock.h"
#include "Window/SFarlumeFenetre.h"

namespace
{
	FString TexteEnteteRendus(int32 Nombre)
	{
		return TexteLangueFormat(
			TEXT("%d rendus — un prix ferme pour chacun, en parallèle"),
			TEXT("%d renders — a firm price for each, in parallel"),
			TEXT("%d renders — un precio firme para cada uno, en paralelo"),
			TEXT("%d Renderings — je ein Festpreis, parallel"),
			TEXT("%d 件のレンダリング — それぞれ確定価格、並列"),
			TEXT("%d 项渲染 — 各有确定价格，并行"),
			TEXT("렌더링 %d개 — 각각 확정 가격, 병렬"),
			Nombre);
	}

	// Placed right after the machine count, as written (no plural is resolved).
	FString MotMachines()
	{
		return TexteLangue(TEXT(" machine(s)"), TEXT(" machine(s)"), TEXT(" máquina(s)"), TEXT(" Maschine(n)"), TEXT(" 台"), TEXT(" 台机器"), TEXT("대"));
	}

	TSharedRef<SWidget> LigneRendu(const TSharedPtr<FJsonValue>& Valeur, const FString& Machine)
	{
		// clang-format off
		// An element that is not an object shows the defaults in every column.
		const ReponsePont Ligne = Valeur.IsValid() && Valeur->Type == EJson::Object ? Valeur->AsObject() : ReponsePont();
		const FString Duree = FormaterDuree(NombreChamp(Ligne, TEXT("duree_distante_s"), -1.0));

		// Example: a row whose "machines" is "3" reads "<duration> · 3 machine(s)" in English; a
		// missing field puts "—" before the word.
		return SNew(SHorizontalBox)
			+ SHorizontalBox::Slot()
			.FillWidth(0.5f)
			[
				BlocTexte(TexteChamp(Ligne, TEXT("job"), TEXT("—")), 10, CouleurTexte, false)
			]
			+ SHorizontalBox::Slot()
			.FillWidth(0.25f)
			[
				BlocTexte(Duree + TEXT(" · ") + TexteChamp(Ligne, TEXT("machines"), TEXT("—")) + Machine, 10, CouleurSecondaire, false)
			]
			+ SHorizontalBox::Slot()
			.FillWidth(0.25f)
			.HAlign(HAlign_Right)
			[
				BlocTexte(FormaterMontant(NombreChamp(Ligne, TEXT("prix_cents"), -1.0)), 10, CouleurTexte, true)
			];
		// clang-format on
	}
}

TSharedRef<SWidget> ConstruireListeRendus(const SFarlumeFenetre& Fenetre)
{
	// clang-format off
	const TArray<TSharedPtr<FJsonValue>>* Lignes = nullptr;
	// An invalid reply, no "lignes" array, or 0 or 1 element all give the null widget. With 3
	// elements the header reads "3 renders" and three rows follow.
	if (!Fenetre.ReponseDevis.IsValid() || !Fenetre.ReponseDevis->TryGetArrayField(TEXT("lignes"), Lignes) || Lignes->Num() < 2)
	{
		return SNullWidget::NullWidget;
	}

	const TSharedRef<SVerticalBox> Liste = SNew(SVerticalBox)
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(FMargin(0.0f, 0.0f, 0.0f, 6.0f))
		[
			BlocTexte(TexteEnteteRendus(Lignes->Num()), 10, CouleurTexte, true)
		];

	// Built once and shared by every row.
	const FString Machine = MotMachines();
	for (const TSharedPtr<FJsonValue>& Valeur : *Lignes)
	{
		Liste->AddSlot()
			.AutoHeight()
			.Padding(FMargin(0.0f, 2.0f))
			[
				LigneRendu(Valeur, Machine)
			];
	}
	return Carte(Liste, CouleurCadre);
	// clang-format on
}
