// Compiled once per case with the module's flags: what the engine's build makes an error and
// its headers refuse. Case 0 holds the module's forms and must compile; every other case must be
// refused, with the message given beside it in CMakeLists.txt.

#include "CoreMinimal.h"
#include "GenericPlatform/GenericApplication.h"

int32 Compteur = 0;

struct FCompteur
{
	int32 Valeur = 0;
	void Ajouter(int32 Pas);
};

#if CAS == 0
void FCompteur::Ajouter(int32 Pas)
{
	const int32 Avant = Valeur;
	Valeur = Avant + Pas;
	Compteur += Pas;
}
FString FormesDuModule(const FString& Texte, int32 Nombre, double Prix)
{
	const FString Debut = Texte.Left(3) + Texte.Mid(1, 2) + Texte.TrimStartAndEnd() + Texte.Replace(TEXT("a"), TEXT("b"));
	const FModifierKeysState Touches(false, false, true, false, false, false, false, false, false);
	return Debut + FString::Printf(TEXT("%d %x %X %i %u %zd %hd %ld %.2f %g %e %p"), Nombre, Nombre, Nombre, Nombre, 1u, std::size_t(2), short(3), 4l, Prix, Prix, Prix, &Touches);
}
#elif CAS == 1
// A local hiding another local.
int32 Somme(int32 Nombre)
{
	int32 Total = 0;
	for (int32 Index = 0; Index < Nombre; ++Index)
	{
		int32 Total = Index;
		Compteur += Total;
	}
	return Total;
}
#elif CAS == 2
// A parameter hiding a member.
void FCompteur::Ajouter(int32 Valeur)
{
	Compteur += Valeur;
}
#elif CAS == 3
// A local hiding a global.
void Remettre()
{
	int32 Compteur = 0;
	(void)Compteur;
}
#elif CAS >= 4 && CAS <= 7
// A dropped result of a member that returns a new string: the string itself is unchanged.
void Oubli(FString& Texte)
{
#if CAS == 4
	Texte.Left(3);
#elif CAS == 5
	Texte.TrimStartAndEnd();
#elif CAS == 6
	Texte.Replace(TEXT("a"), TEXT("b"));
#else
	FString::Printf(TEXT("%d"), 3);
#endif
}
#elif CAS >= 8 && CAS <= 13
// Conversions and length modifiers that the engine's format check does not know.
FString Format(int32 Nombre, double Prix)
{
#if CAS == 8
	return FString::Printf(TEXT("%o"), Nombre);
#elif CAS == 9
	return FString::Printf(TEXT("%F"), Prix);
#elif CAS == 10
	return FString::Printf(TEXT("%G"), Prix);
#elif CAS == 11
	return FString::Printf(TEXT("%E"), Prix);
#elif CAS == 12
	return FString::Printf(TEXT("%jd"), Nombre);
#else
	return FString::Printf(TEXT("%td"), Nombre);
#endif
}
#elif CAS == 14
// The modifier keys are nine flags: no tenth.
FModifierKeysState Touches() { return FModifierKeysState(false, false, false, false, false, false, false, false, false, true); }
#endif
