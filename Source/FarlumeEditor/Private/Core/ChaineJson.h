#pragma once

#include "CoreMinimal.h"

// A text placed between double quotes in a JSON document: backslash, double quote and control
// characters escaped, everything else (the apostrophe included) as it is.
FString EchapperChaineJson(const FString& Texte);
