/*
 * Keeps the decimal digits and the allowed signs of a typed text, in order, and stops once
 * LongueurMax characters are kept.
 */
#include "Core/FiltreChiffres.h"

#include <cwctype>

FString FiltrerChiffres(const FString& Texte, const TCHAR* SignesPermis, int32 LongueurMax)
{
	const FString Signes(SignesPermis);
	FString Filtre;
	for (const TCHAR Caractere : Texte)
	{
		// Checked before each character, so a LongueurMax of 0 or less gives an empty text;
		// dropped characters do not count toward it.
		if (Filtre.Len() >= LongueurMax)
		{
			break;
		}
		int32 Position = INDEX_NONE;
		if (std::iswdigit(static_cast<wint_t>(Caractere)) || Signes.FindChar(Caractere, Position))
		{
			Filtre.AppendChar(Caractere);
		}
	}
	return Filtre;
}
