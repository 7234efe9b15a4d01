/*
 * Small readers of the tracking reply, shared by the page's blocks: the progress fraction, the
 * state-code test, the shot-state label and the bar clamp.
 */
#include "Window/Tracking/BlocsSuivi.h"

#include "Core/Langue.h"
#include "Dom/JsonObject.h"

#include <limits>

double FractionProgression(const ReponsePont& Suivi)
{
	const double Fraction = NombreChamp(Suivi, TEXT("progression_pct"), 0.0);
	// NaN fails every comparison, so it falls to 0 with the negative values.
	return Fraction > 0.0 ? Fraction : 0.0;
}

bool EtatCommandeEst(const ReponsePont& Suivi, const TCHAR* Code)
{
	// A missing "etat_code" reads as an empty string, which equals none of the codes the callers
	// pass.
	return TexteChamp(Suivi, TEXT("etat_code"), FString()).Equals(Code, ESearchCase::IgnoreCase);
}

FString LibelleEtatPlan(const FString& Etat)
{
	if (Etat.Equals(TEXT("livre"), ESearchCase::IgnoreCase))
	{
		return TexteLangue(TEXT("Livré"), TEXT("Delivered"), TEXT("Entregado"), TEXT("Geliefert"), TEXT("納品済み"), TEXT("已交付"), TEXT("납품됨"));
	}
	if (Etat.Equals(TEXT("commence"), ESearchCase::IgnoreCase))
	{
		return TexteLangue(TEXT("Rendu en cours"), TEXT("Rendering"), TEXT("Renderizando"), TEXT("Wird gerendert"), TEXT("レンダリング中"), TEXT("渲染中"), TEXT("렌더링 중"));
	}
	if (Etat.Equals(TEXT("echec"), ESearchCase::IgnoreCase))
	{
		return TexteLangue(TEXT("Échec"), TEXT("Failed"), TEXT("Error"), TEXT("Fehlgeschlagen"), TEXT("失敗"), TEXT("失败"), TEXT("실패"));
	}
	// Any other word, the empty one included, reads as waiting.
	return TexteLangue(TEXT("En attente"), TEXT("Waiting"), TEXT("En espera"), TEXT("Wartend"), TEXT("待機中"), TEXT("等待中"), TEXT("대기 중"));
}

float FractionBarre(double Fraction)
{
	// Only the ends are bounded: -0.2 gives 0, and 1e300 gives the largest float instead of
	// infinity. A value such as 1.5 passes through unchanged.
	return static_cast<float>(FMath::Clamp(Fraction, 0.0, static_cast<double>(std::numeric_limits<float>::max())));
}
