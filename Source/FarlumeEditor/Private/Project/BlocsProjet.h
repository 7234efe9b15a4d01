#pragma once

#include "Core/PontPython.h"
#include "CoreMinimal.h"

class SFarlumeFenetre;
class SWidget;

// A boolean of a reply; the default when the reply or the key is missing or holds another type.
bool BooleenChamp(const ReponsePont& Reponse, const FString& Cle, bool bDefaut);

// The blocks of page "This project", each built from the replies and form state the window keeps.

// The engine-version compatibility of the cloud, coloured by "compat_etat".
TSharedRef<SWidget> ConstruireCarteCompatibilite(const ReponsePont& Projet);

// The colour of a compatibility state word: ready, partial, not yet, anything else.
FLinearColor CouleurCompatibilite(const FString& Etat);

// "Your other computers": sync state, differing files with the two choices, the sync agent;
// the null widget when "partage_etat()" failed or said nothing.
TSharedRef<SWidget> ConstruireBlocAutresOrdinateurs(SFarlumeFenetre& Fenetre);

// Intentions, rhythm, budget, confidentiality and upload ahead, with "Save" and the last
// action's result and consequences.
TSharedRef<SWidget> ConstruireCarteReglagesProjet(SFarlumeFenetre& Fenetre);

// Orders, spending, budget left and the copy in the cloud.
TSharedRef<SWidget> ConstruireGrilleResumeProjet(const ReponsePont& Projet);

// The removal of the cloud copy behind its confirmation box; the null widget when there is
// no copy to remove.
TSharedRef<SWidget> ConstruireCarteRetraitCopie(SFarlumeFenetre& Fenetre);

// The one-line settings document that "Save" sends, from the window's form state.
FString DocumentReglagesProjet(const SFarlumeFenetre& Fenetre);

// Texts of the page that read the "projet_etat()" reply.
FString TitreProjet(const ReponsePont& Projet);
FString TexteCommandes(const ReponsePont& Projet);
FString TexteBudgetDepasse(double BudgetResteCents);
FString TexteStockageInclus(double Octets);
FString TexteCoutStockage(const ReponsePont& Projet, double Octets);
FString TexteDerniereUtilisation(const ReponsePont& Projet);
