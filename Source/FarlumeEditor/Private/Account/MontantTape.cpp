#include "Account/BlocsCompte.h"

#include <cwctype>

namespace
{
	// The amount sent keeps at most this many characters; its bounds are the service's to check.
	constexpr int32 LongueurMontantMax = 12;

	// Dollars written the ways people write them, and as the interface shows them in each
	// language ("US$25.00", "25,00 $ US", "25.00 US$"); compared ignoring case. Credits are
	// bought in dollars only: an amount in another currency is no amount to buy.
	const TCHAR* const MarquesMonnaie[] = {
		TEXT("US$"), TEXT("US $"), TEXT("$ US"), TEXT("$US"), TEXT("USD"), TEXT("$")};

	bool EstEspace(TCHAR Caractere)
	{
		// Formatted numbers often hold a no-break or narrow no-break space between thousands.
		return Caractere == TEXT(' ') || Caractere == TEXT('\t') || Caractere == 0x00A0 || Caractere == 0x202F || Caractere == 0x2009;
	}

	bool EstChiffre(TCHAR Caractere)
	{
		return std::iswdigit(static_cast<std::wint_t>(Caractere)) != 0;
	}

	FString SansEspacesAutour(const FString& Texte)
	{
		int32 Debut = 0;
		int32 Fin = Texte.Len();
		while (Debut < Fin && EstEspace(Texte[Debut]))
		{
			++Debut;
		}
		while (Fin > Debut && EstEspace(Texte[Fin - 1]))
		{
			--Fin;
		}
		return Texte.Mid(Debut, Fin - Debut);
	}

	// The text without one currency sign or code at its start or at its end.
	FString SansMarqueMonnaie(const FString& Texte)
	{
		for (const TCHAR* Marque : MarquesMonnaie)
		{
			const FString Signe(Marque);
			if (Texte.StartsWith(Signe, ESearchCase::IgnoreCase))
			{
				return SansEspacesAutour(Texte.RightChop(Signe.Len()));
			}
			if (Texte.EndsWith(Signe, ESearchCase::IgnoreCase))
			{
				return SansEspacesAutour(Texte.LeftChop(Signe.Len()));
			}
		}
		return Texte;
	}
}

bool LireMontantTape(const FString& Texte, FString& Montant)
{
	Montant.Reset();
	const FString Nombre = SansMarqueMonnaie(SansEspacesAutour(Texte));

	// Whole dollars, in groups of three after a thousands space; then at most one decimal
	// comma or point followed by one or two digits.
	int32 Position = 0;
	int32 ChiffresDuGroupe = 0;
	bool bApresEspace = false;
	while (Position < Nombre.Len() && (EstChiffre(Nombre[Position]) || EstEspace(Nombre[Position])))
	{
		const TCHAR Caractere = Nombre[Position++];
		if (EstEspace(Caractere))
		{
			const bool bGroupeValable = bApresEspace ? ChiffresDuGroupe == 3 : ChiffresDuGroupe >= 1 && ChiffresDuGroupe <= 3;
			if (!bGroupeValable)
			{
				return false;
			}
			bApresEspace = true;
			ChiffresDuGroupe = 0;
			continue;
		}
		++ChiffresDuGroupe;
		Montant.AppendChar(Caractere);
	}
	if (Montant.IsEmpty() || (bApresEspace && ChiffresDuGroupe != 3))
	{
		return false;
	}

	if (Position < Nombre.Len())
	{
		const TCHAR Separateur = Nombre[Position++];
		if (Separateur != TEXT(',') && Separateur != TEXT('.'))
		{
			return false;
		}
		Montant.AppendChar(Separateur);
		int32 Decimales = 0;
		while (Position < Nombre.Len() && EstChiffre(Nombre[Position]))
		{
			Montant.AppendChar(Nombre[Position++]);
			++Decimales;
		}
		if (Decimales < 1 || Decimales > 2 || Position < Nombre.Len())
		{
			return false;
		}
	}
	return Montant.Len() <= LongueurMontantMax;
}
