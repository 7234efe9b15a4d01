/*
 * Formats the session texts in the seven interface languages: the per-card hourly price, totals,
 * the booking sentence, the extension label, the end and last-session lines, and a countdown.
 * Amounts go through FormaterMontant and durations through FormaterDuree. Session lines read
 * fields of the session object, with "—" or 0 as fallback.
 */
#include "Project/BlocsSession.h"

#include "Core/Formatage.h"
#include "Core/Langue.h"
#include "Core/PontPython.h"
#include "Misc/DateTime.h"
#include "Window/SFarlumeFenetre.h"

#include <cmath>

FString TextePrixCarteHeure(double Prix)
{
	return TexteLangueFormat(TEXT("%s / h par carte"), TEXT("%s / h per card"), TEXT("%s / h por tarjeta"), TEXT("%s / Std. pro Karte"),
		TEXT("カード 1 枚あたり %s / 時間"), TEXT("每张卡 %s / 小时"), TEXT("카드당 %s / 시간"), *FormaterMontant(Prix));
}

FString TexteTotalSession(double Total)
{
	return TexteLangueFormat(TEXT("Total : %s"), TEXT("Total: %s"), TEXT("Total: %s"), TEXT("Gesamt: %s"),
		TEXT("合計: %s"), TEXT("总计：%s"), TEXT("합계: %s"), *FormaterMontant(Total));
}

FString TexteConfirmationReservation(const SFarlumeFenetre& Fenetre, double Total)
{
	// The card count and duration come from the window, with the minutes multiplied by 60, so 120
	// gives 7200.0.
	return TexteLangueFormat(TEXT("Je réserve %d carte(s) pendant %s pour %s"), TEXT("I reserve %d card(s) for %s for %s"),
		TEXT("Reservo %d tarjeta(s) durante %s por %s"), TEXT("Ich reserviere %d Karte(n) für %s für %s"),
		TEXT("%d 枚のカードを %s 予約します（%s）"), TEXT("我预留 %d 张显卡，时长 %s，费用 %s"),
		TEXT("카드 %d장을 %s 동안 %s에 예약합니다"), Fenetre.NombreCartes, *FormaterDuree(Fenetre.DureeSessionMinutes * 60.0), *FormaterMontant(Total));
}

FString TexteProlonger(double Tarif, double Cartes)
{
	// Both numbers come from the reply: one missing (or negative) makes the price unknown,
	// rather than the product of two missing marks.
	const bool bConnus = Tarif >= 0.0 && Cartes >= 0.0;
	// Half an hour at Tarif per card, rounded up: 3 cards at 175 give ceil(262.5) = 263.
	const double Prix = bConnus ? std::ceil(Cartes * Tarif * 0.5) : -1.0;

	return TexteLangueFormat(TEXT("Prolonger de 30 min (%s)"), TEXT("Extend by 30 min (%s)"), TEXT("Prolongar 30 min (%s)"),
		TEXT("Um 30 Min. verlängern (%s)"), TEXT("30 分延長（%s）"), TEXT("延长 30 分钟（%s）"), TEXT("30분 연장(%s)"), *FormaterMontant(Prix));
}

FString TexteFinSession(const TSharedRef<FJsonObject>& Session)
{
	return TexteLangueFormat(TEXT("restant · fin à %s"), TEXT("remaining · ends at %s"), TEXT("restante · termina a las %s"),
		TEXT("verbleibend · Ende um %s"), TEXT("残り · 終了 %s"), TEXT("剩余 · %s 结束"), TEXT("남음 · %s 종료"), *TexteChamp(Session, TEXT("fin_texte"), TEXT("—")));
}

FString TexteDerniereSession(const TSharedRef<FJsonObject>& Session)
{
	// A missing "du_cents" shows as an amount of 0.
	return TexteLangueFormat(TEXT("Dernière session : %s · %s débités"), TEXT("Last session: %s · %s charged"),
		TEXT("Última sesión: %s · %s cobrados"), TEXT("Letzte Sitzung: %s · %s berechnet"),
		TEXT("前回のセッション: %s · 請求額 %s"), TEXT("上次会话：%s · 已扣 %s"), TEXT("지난 세션: %s · %s 청구됨"), *TexteChamp(Session, TEXT("cartes_texte"), TEXT("—")),
		*FormaterMontant(NombreChamp(Session, TEXT("du_cents"), 0.0)));
}

FText TexteCompteARebours(int64 FinA)
{
	const int64 Maintenant = FDateTime::UtcNow().ToUnixTimestamp();
	// Clamped at zero, so a past end shows 0:00:00 instead of a negative time.
	const int64 Restant = FinA > Maintenant ? FinA - Maintenant : 0;
	// Hours are not wrapped: 3725 s gives 1:02:05 and 90000 s gives 25:00:00.
	return FText::FromString(FString::Printf(TEXT("%lld:%02lld:%02lld"),
		static_cast<long long>(Restant / 3600), static_cast<long long>(Restant % 3600 / 60), static_cast<long long>(Restant % 60)));
}
