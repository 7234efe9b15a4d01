/*
 * Returns sample addresses, chosen by TexteLangue for the interface language, that serve as hints
 * in the account cards' address boxes; every sample uses a reserved example domain.
 */
#include "Account/AdressesExemple.h"

#include "Core/Langue.h"

FString ExempleAdresseCourriel()
{
	// Japanese, Chinese and Korean users are shown the English sample.
	return TexteLangue(
		TEXT("marie.martin@example.com"), TEXT("alex@example.com"), TEXT("lucia.garcia@example.com"),
		TEXT("max.mustermann@example.com"), TEXT("alex@example.com"), TEXT("alex@example.com"), TEXT("alex@example.com"));
}

FString ExempleAdresseEcole()
{
	return TexteLangue(
		TEXT("camille.martin@etu.universite.example"), TEXT("alex@students.university.example"), TEXT("lucia@alumnos.universidad.example"),
		TEXT("max.mustermann@stud.hochschule.example"), TEXT("hanako@daigaku.example"), TEXT("xiaoming@daxue.example"), TEXT("minjun@daehak.example"));
}
