#pragma once

#include "CoreMinimal.h"

class SFarlumeFenetre;
class SWidget;

// The cards of the account page, in their order on the page. Each is built from the window's
// kept replies and returns the null widget when it is hidden.

TSharedRef<SWidget> ConstruireBlocCourriel(SFarlumeFenetre& Fenetre, bool bConnecte);
TSharedRef<SWidget> ConstruireBlocCreateur(SFarlumeFenetre& Fenetre, bool bConnecte);
TSharedRef<SWidget> ConstruireBlocCodePromo(SFarlumeFenetre& Fenetre, bool bConnecte);
TSharedRef<SWidget> ConstruireBlocScolaire(SFarlumeFenetre& Fenetre, bool bConnecte);
// Inside the education card, for an approved active teacher: the classes and the form that creates one.
TSharedRef<SWidget> ConstruireCarteClasses(SFarlumeFenetre& Fenetre);
// Shown whether the user is signed in or not.
TSharedRef<SWidget> ConstruireBlocLangue(SFarlumeFenetre& Fenetre);
TSharedRef<SWidget> ConstruireBlocRapport(SFarlumeFenetre& Fenetre, bool bConnecte);
TSharedRef<SWidget> ConstruireBlocAchat(SFarlumeFenetre& Fenetre, bool bConnecte);
