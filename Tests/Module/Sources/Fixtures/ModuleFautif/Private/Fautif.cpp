#include "ModuleFautif.h"
#include "CoreMinimal.h"
#include "Widgets/SWidget.h"
#include "Dom/JsonObject.h"
#include "StandIn/Clock.h"
#include "Inconnu/Entete.h"
#include <vector>

// Texte accentué sans marque d'ordre des octets.
