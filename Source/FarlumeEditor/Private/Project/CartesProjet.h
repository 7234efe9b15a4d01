#pragma once

#include "CoreMinimal.h"

class SFarlumeFenetre;
class SWidget;

// The background-sync card, which the account page shows; the null widget when it is hidden.
TSharedRef<SWidget> ConstruireBlocSynchro(SFarlumeFenetre& Fenetre, bool bConnecte);

// The card's state sentence for the kept reply's state word, and its upload progress sentence.
FString TexteEtatSynchro(const SFarlumeFenetre& Fenetre);
FString TexteEnvoiSynchro(const SFarlumeFenetre& Fenetre);
