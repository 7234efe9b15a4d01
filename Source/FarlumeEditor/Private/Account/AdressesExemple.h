#pragma once

#include "CoreMinimal.h"

// Settings of the module: the sample addresses that the account cards show as hints in their
// address boxes, in the interface language. Plain example values under the reserved
// "example" names, so that no real person's address is ever suggested.

// A personal e-mail address (the notification e-mail card).
FString ExempleAdresseCourriel();

// A school e-mail address (the education card).
FString ExempleAdresseEcole();
