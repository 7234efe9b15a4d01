/*
 * Bodies of the test class: fixed JSON text, and an empty function.
 */
#include "ReflectedFixture.h"

FString UOutilsEssai::EtatEssai()
{
	return TEXT("{\"essai\": 1}");
}

void UOutilsEssai::Interne(int32 Valeur)
{
}
