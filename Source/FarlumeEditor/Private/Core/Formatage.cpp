/*
 * Turns amounts, durations and sizes into display text in the interface language, and applies
 * French's decimal comma and plural agreement. Each formatter reads IndexLangue at call time, so
 * its result follows the current setting. FormaterMontant and FormaterTaille pass their output
 * through VirguleDecimale. FormaterDuree hands a span of a minute or more to FormaterMinutes or
 * FormaterHeuresMinutes. Negative or NaN inputs give a dash or an "unknown" word instead of a
 * number.
 */
#include "Core/Formatage.h"

#include "Core/Langue.h"
#include "Core/PontPython.h"

namespace
{
	/** Whether the run of digits reads 0 or 1, whatever its length (leading zeros allowed). */
	bool EstZeroOuUn(const FString& Texte, int32 Debut, int32 Fin)
	{
		// Skips leading zeros but always keeps the last digit: "007" stops at "7", and "000" stops
		// at its final "0".
		while (Debut < Fin - 1 && Texte[Debut] == TEXT('0'))
		{
			++Debut;
		}
		// A single significant digit of 0 or 1 is singular: "01" is, "10" is not.
		return Fin - Debut == 1 && (Texte[Debut] == TEXT('0') || Texte[Debut] == TEXT('1'));
	}
}

FString FormaterMontant(double Cents)
{
	// Written as a negated comparison so that NaN, which fails every comparison, also takes the
	// dash.
	if (!(Cents >= 0.0))
	{
		return TEXT("—");
	}
	// Adding zero turns -0 into 0, which would otherwise print as -0.00.
	const double Dollars = Cents / 100.0 + 0.0;
	FString Texte;
	// French takes the default branch: 1234 cents prints "12.34 $ US", then "12,34 $ US" after
	// VirguleDecimale.
	switch (IndexLangue())
	{
	case ELangue::En:
	case ELangue::Ja:
	case ELangue::Zh:
	case ELangue::Ko:
		Texte = FString::Printf(TEXT("US$%.2f"), Dollars);
		break;
	case ELangue::Es:
	case ELangue::De:
		Texte = FString::Printf(TEXT("%.2f US$"), Dollars);
		break;
	default:
		Texte = FString::Printf(TEXT("%.2f $ US"), Dollars);
		break;
	}
	return VirguleDecimale(Texte);
}

FString FormaterDuree(double Secondes)
{
	if (!(Secondes >= 0.0))
	{
		return TEXT("—");
	}
	// Whole seconds in 64 bits: a duration past the 32-bit range still reads as its hours.
	const int64 Entieres = Entier64Borne(FMath::FloorToDouble(Secondes + 0.5), 0);
	// The rounding happens first, so 59.6 s gives 60 and reaches the minutes branch as "1 min".
	if (Entieres >= 3600)
	{
		return FormaterHeuresMinutes(Entieres);
	}
	if (Entieres >= 60)
	{
		return FormaterMinutes(Entieres);
	}
	switch (IndexLangue())
	{
	case ELangue::Ja:
	case ELangue::Zh:
		return FString::Printf(TEXT("%lld 秒"), static_cast<long long>(Entieres));
	case ELangue::Ko:
		return FString::Printf(TEXT("%lld초"), static_cast<long long>(Entieres));
	default:
		return FString::Printf(TEXT("%lld s"), static_cast<long long>(Entieres));
	}
}

FString FormaterMinutes(int64 Secondes)
{
	// Floor division; the Max keeps a call under a minute from printing 0, e.g. 30 s gives 1 min.
	const long long Minutes = FMath::Max<int64>(1, Secondes / 60);
	switch (IndexLangue())
	{
	case ELangue::De:
		return FString::Printf(TEXT("%lld Min."), Minutes);
	case ELangue::Ja:
		return FString::Printf(TEXT("%lld 分"), Minutes);
	case ELangue::Zh:
		return FString::Printf(TEXT("%lld 分钟"), Minutes);
	case ELangue::Ko:
		return FString::Printf(TEXT("%lld분"), Minutes);
	default:
		return FString::Printf(TEXT("%lld min"), Minutes);
	}
}

FString FormaterHeuresMinutes(int64 Secondes)
{
	const long long Heures = Secondes / 3600;
	// e.g. 3725 s: 3725 / 3600 = 1 hour, and a remainder of 125 s gives 2 minutes, printed with
	// two digits as "1 h 02 min".
	const long long Minutes = (Secondes % 3600) / 60;
	switch (IndexLangue())
	{
	case ELangue::De:
		return FString::Printf(TEXT("%lld Std. %02lld Min."), Heures, Minutes);
	case ELangue::Ja:
		return FString::Printf(TEXT("%lld 時間 %02lld 分"), Heures, Minutes);
	case ELangue::Zh:
		return FString::Printf(TEXT("%lld 小时 %02lld 分"), Heures, Minutes);
	case ELangue::Ko:
		return FString::Printf(TEXT("%lld시간 %02lld분"), Heures, Minutes);
	default:
		return FString::Printf(TEXT("%lld h %02lld min"), Heures, Minutes);
	}
}

FString FormaterTaille(double Octets)
{
	if (!(Octets >= 0.0))
	{
		return TexteLangue(
			TEXT("inconnu"),
			TEXT("unknown"),
			TEXT("desconocido"),
			TEXT("unbekannt"),
			TEXT("不明"),
			TEXT("未知"),
			TEXT("알 수 없음"));
	}
	const bool bFrancais = IndexLangue() == ELangue::Fr;
	FString Texte;
	// Decimal units, not binary: 1 500 000 000 bytes read "1.5 GB" and 2 500 000 bytes read "2.5
	// MB"; French writes Go and Mo.
	if (Octets >= 1e9)
	{
		Texte = bFrancais ? FString::Printf(TEXT("%.1f Go"), Octets / 1e9) : FString::Printf(TEXT("%.1f GB"), Octets / 1e9);
	}
	else
	{
		// Adding zero turns -0 into 0, which would otherwise print as -0.0.
		const double Megaoctets = Octets / 1e6 + 0.0;
		Texte = bFrancais ? FString::Printf(TEXT("%.1f Mo"), Megaoctets) : FString::Printf(TEXT("%.1f MB"), Megaoctets);
	}
	return VirguleDecimale(Texte);
}

FString VirguleDecimale(const FString& Texte)
{
	if (IndexLangue() != ELangue::Fr)
	{
		return Texte;
	}
	// Every full stop is replaced, not only a decimal point, so sentence punctuation in the text
	// would change too.
	return Texte.Replace(TEXT("."), TEXT(","), ESearchCase::CaseSensitive);
}

FString AccorderPluriel(const FString& Texte)
{
	if (IndexLangue() != ELangue::Fr)
	{
		return Texte;
	}
	static const FString Marque = TEXT("(s)");
	FString Resultat;
	int32 Suite = 0;
	int32 Position = Texte.Find(Marque, ESearchCase::CaseSensitive, ESearchDir::FromStart, Suite);
	while (Position != INDEX_NONE)
	{
		// Back from the marker: the word it follows, the blanks before that word, then the number.
		int32 Curseur = Position;
		// Walks back over the word the marker is attached to: in "3 fichier(s)" it stops at the
		// start of "fichier".
		while (Curseur > 0 && FChar::IsAlpha(Texte[Curseur - 1]))
		{
			--Curseur;
		}
		while (Curseur > 0 && Texte[Curseur - 1] == TEXT(' '))
		{
			--Curseur;
		}
		const int32 FinNombre = Curseur;
		while (Curseur > 0 && FChar::IsDigit(Texte[Curseur - 1]))
		{
			--Curseur;
		}
		// No digits before the word, as in "fichier(s)" alone, counts as plural. For example, "1
		// fichier(s)" gives "1 fichier", "0 fichier(s)" gives "0 fichier", and "2 fichier(s)"
		// gives "2 fichiers".
		const bool bSingulier = Curseur < FinNombre && EstZeroOuUn(Texte, Curseur, FinNombre);

		// Suite marks the start of the text not yet copied: everything up to the marker is
		// appended, then the marker itself is dropped.
		Resultat += Texte.Mid(Suite, Position - Suite);
		if (!bSingulier)
		{
			Resultat += TEXT("s");
		}
		// The search resumes past this marker, so each marker in a text agrees with its own
		// number.
		Suite = Position + Marque.Len();
		Position = Texte.Find(Marque, ESearchCase::CaseSensitive, ESearchDir::FromStart, Suite);
	}
	Resultat += Texte.Mid(Suite);
	return Resultat;
}

FString MajusculeInitiale(const FString& Texte)
{
	// Only a to z is raised: an empty text, or one starting with an accented or upper-case letter,
	// comes back unchanged.
	if (Texte.IsEmpty() || Texte[0] < TEXT('a') || Texte[0] > TEXT('z'))
	{
		return Texte;
	}
	FString Resultat = Texte;
	Resultat[0] = FChar::ToUpper(Resultat[0]);
	return Resultat;
}
