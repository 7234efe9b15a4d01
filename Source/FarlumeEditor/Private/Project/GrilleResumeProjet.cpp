/*
 * Builds the project summary grid of four value cards (orders, amount spent, budget left and cloud
 * copy) together with the text helpers behind them. Amounts are read in cents from the bridge
 * reply and formatted by FormaterMontant. Missing fields fall back to per-card defaults, such as
 * -1 for "no budget" and 0 for spending and stored bytes.
 */
#include "Project/BlocsProjet.h"

#include "Core/Formatage.h"
#include "Core/KitWidgets.h"
#include "Core/Langue.h"
#include "Widgets/Layout/SUniformGridPanel.h"

namespace
{
	FString ValeurBudgetReste(const ReponsePont& Projet)
	{
		// A missing or negative budget means none was set. Testing this first means the remainder
		// field is never read for such a project.
		if (NombreChamp(Projet, TEXT("budget_cents"), -1.0) < 0.0)
		{
			return TexteLangue(
				TEXT("Aucun budget"),
				TEXT("No budget set"),
				TEXT("Sin presupuesto"),
				TEXT("Kein Budget festgelegt"),
				TEXT("予算未設定"),
				TEXT("未设置预算"),
				TEXT("예산 미설정"));
		}
		const double Reste = NombreChamp(Projet, TEXT("budget_reste_cents"), -1.0);
		// A negative remainder is the overrun. For example, -1250 cents becomes the "Reached" text
		// with FormaterMontant applied to 1250.
		return Reste < 0.0 ? TexteBudgetDepasse(Reste) : FormaterMontant(Reste);
	}

	FString ValeurCopieCloud(const ReponsePont& Projet)
	{
		const double Octets = NombreChamp(Projet, TEXT("octets_stockes"), 0.0);
		// Zero or missing bytes means there is no copy, so the storage cost is never read.
		if (Octets <= 0.0)
		{
			return TexteLangue(TEXT("aucune"), TEXT("none"), TEXT("ninguna"), TEXT("keine"), TEXT("なし"), TEXT("无"), TEXT("없음"));
		}
		// Under half a cent a month, the copy fits in what the account includes.
		if (NombreChamp(Projet, TEXT("cout_stockage_mois_cents"), 0.0) < 0.5)
		{
			return TexteStockageInclus(Octets);
		}
		return TexteCoutStockage(Projet, Octets);
	}
}

TSharedRef<SWidget> ConstruireGrilleResumeProjet(const ReponsePont& Projet)
{
	// clang-format off
	const FString Commandes = TexteLangue(TEXT("Commandes"), TEXT("Orders"), TEXT("Pedidos"), TEXT("Aufträge"), TEXT("注文"), TEXT("订单"), TEXT("주문"));
	const FString Depense = TexteLangue(
		TEXT("Dépensé sur ce projet"),
		TEXT("Spent on this project"),
		TEXT("Gastado en este proyecto"),
		TEXT("Für dieses Projekt ausgegeben"),
		TEXT("このプロジェクトの支出"),
		TEXT("此项目已花费"),
		TEXT("이 프로젝트 지출"));
	const FString BudgetReste = TexteLangue(
		TEXT("Budget restant"), TEXT("Budget left"), TEXT("Presupuesto restante"), TEXT("Restbudget"), TEXT("残り予算"), TEXT("剩余预算"), TEXT("남은 예산"));
	const FString CopieCloud = TexteLangue(
		TEXT("Copie dans le cloud"),
		TEXT("Copy in the cloud"),
		TEXT("Copia en la nube"),
		TEXT("Kopie in der Cloud"),
		TEXT("クラウド上のコピー"),
		TEXT("云端副本"),
		TEXT("클라우드 사본"));

	// Four cells sit in row 0, columns 0 to 3, and the uniform grid gives each the same width.
	return SNew(SUniformGridPanel)
		.SlotPadding(FMargin(0.0f, 0.0f, 10.0f, 0.0f))
		+ SUniformGridPanel::Slot(0, 0)
		[
			CarteValeur(Commandes, TexteCommandes(Projet))
		]
		+ SUniformGridPanel::Slot(1, 0)
		[
			CarteValeur(Depense, FormaterMontant(NombreChamp(Projet, TEXT("depense_cents"), 0.0)))
		]
		+ SUniformGridPanel::Slot(2, 0)
		[
			CarteValeur(BudgetReste, ValeurBudgetReste(Projet))
		]
		+ SUniformGridPanel::Slot(3, 0)
		[
			CarteValeur(CopieCloud, ValeurCopieCloud(Projet))
		];
	// clang-format on
}

FString TexteCommandes(const ReponsePont& Projet)
{
	// Both counts are read as text with a dash default, so a missing reply shows "— (— in
	// progress)".
	const FString Nombre = TexteChamp(Projet, TEXT("commandes"), TEXT("—"));
	const FString EnCours = TexteChamp(Projet, TEXT("en_cours"), TEXT("—"));
	return TexteLangueFormat(
		TEXT("%s (%s en cours)"),
		TEXT("%s (%s in progress)"),
		TEXT("%s (%s en curso)"),
		TEXT("%s (%s laufend)"),
		TEXT("%s（進行中 %s）"),
		TEXT("%s（进行中 %s）"),
		TEXT("%s(진행 중 %s)"), *Nombre, *EnCours);
}

FString TexteBudgetDepasse(double BudgetResteCents)
{
	// The sign is flipped so the overrun prints as a positive amount.
	const FString Depassement = FormaterMontant(-BudgetResteCents);
	return TexteLangueFormat(
		TEXT("Atteint (dépassé de %s)"),
		TEXT("Reached (over by %s)"),
		TEXT("Alcanzado (superado en %s)"),
		TEXT("Erreicht (um %s überschritten)"),
		TEXT("到達（%s 超過）"),
		TEXT("已达到（超出 %s）"),
		TEXT("도달(%s 초과)"), *Depassement);
}

FString TexteStockageInclus(double Octets)
{
	const FString Taille = FormaterTaille(Octets);
	return TexteLangueFormat(
		TEXT("%s · inclus"),
		TEXT("%s · included"),
		TEXT("%s · incluido"),
		TEXT("%s · inklusive"),
		TEXT("%s · 含まれる"),
		TEXT("%s · 已包含"),
		TEXT("%s · 포함"), *Taille);
}

FString TexteCoutStockage(const ReponsePont& Projet, double Octets)
{
	const FString Taille = FormaterTaille(Octets);
	// When reached through ValeurCopieCloud, this cost is at least half a cent a month, because
	// smaller values take the "included" branch instead.
	const FString Cout = FormaterMontant(NombreChamp(Projet, TEXT("cout_stockage_mois_cents"), 0.0));
	return TexteLangueFormat(
		TEXT("%s · ≈ %s / mois au-delà de l'inclus"),
		TEXT("%s · ≈ %s / month beyond what is included"),
		TEXT("%s · ≈ %s / mes por encima de lo incluido"),
		TEXT("%s · ≈ %s / Monat über das Inklusivvolumen hinaus"),
		TEXT("%s · 含まれる容量を超えると月 ≈ %s"),
		TEXT("%s · 超出包含部分约 %s / 月"),
		TEXT("%s · 포함 용량 초과 시 월 ≈ %s"), *Taille, *Cout);
}
