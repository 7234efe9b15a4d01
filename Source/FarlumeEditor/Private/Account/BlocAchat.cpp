#include "Window/SFarlumeFenetre.h"

void SFarlumeFenetre::AcheterCredits(const FString& TexteMontant)
{
}
