#pragma once

#include "Core/PontPython.h"
#include "CoreMinimal.h"

class SFarlumeFenetre;
class SVerticalBox;
class SWidget;

// The account page's own blocks, top to bottom; the account cards are in CartesCompte.h.

// Signed in: the greeting and "Sign out"; signed out: the key box (kept in ChampCleCompte) and "Sign in".
TSharedRef<SWidget> ConstruireBlocConnexion(SFarlumeFenetre& Fenetre, bool bConnecte);

// The line under the sign-in card with the buttons of the web site and of the community.
TSharedRef<SWidget> ConstruireLigneSite(SFarlumeFenetre& Fenetre, bool bConnecte);

// The two balance tiles.
TSharedRef<SWidget> ConstruireSoldes(const ReponsePont& Compte, bool bConnecte);

// The storage note, orange when the back end raises its alert; present even when empty.
TSharedRef<SWidget> ConstruireNoteStockage(const ReponsePont& Compte, bool bConnecte);

// The movements card: one row per movement when signed in, else an empty outline.
TSharedRef<SWidget> ConstruireMouvements(const ReponsePont& Compte, bool bConnecte);

// The fixed footer.
TSharedRef<SWidget> ConstruirePiedCompte();

// The hint of the purchase card's amount box: the bounds of a typed amount.
FString TexteAutreMontant(const SFarlumeFenetre& Fenetre);

// A typed amount as the purchase sends it: true when the text, once a currency sign or code and
// the spaces around it are set aside, is a plain amount of dollars (digits, thousands spaces as in
// "1 000", at most one decimal comma or point with one or two decimals). Montant then holds its
// digits and separator in order, spaces left out; it means nothing when the result is false.
bool LireMontantTape(const FString& Texte, FString& Montant);

// The address that the site button opens: the site under the interface language's path, with
// the anchor of the early-access form when the user is signed out.
FString AdresseSiteWeb(bool bConnecte);
