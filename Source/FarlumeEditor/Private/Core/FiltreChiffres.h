#pragma once

#include "CoreMinimal.h"

// A typed text reduced to what a numeric argument may hold: its decimal digits (the C
// runtime's wide-character digit test) and the signs given, in order, then cut to the first
// LongueurMax characters. Nothing else reaches the call text, so no quote can end the argument.
FString FiltrerChiffres(const FString& Texte, const TCHAR* SignesPermis, int32 LongueurMax);
