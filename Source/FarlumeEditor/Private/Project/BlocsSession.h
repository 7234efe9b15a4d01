#pragma once

#include "CoreMinimal.h"
#include "Dom/JsonObject.h"

class SFarlumeFenetre;
class SWidget;

// The blocks and texts of page "Reserved cards". Each block is built from the window's kept
// session reply and form members; nothing here calls the back end.

// The live session: its state, the countdown to its end, extend and end.
TSharedRef<SWidget> CarteSessionVivante(SFarlumeFenetre& Fenetre, const TSharedRef<FJsonObject>& Session);

// The reservation form: card model, number of cards, duration, automatic extension, total,
// confirmation and "Reserve the cards".
TSharedRef<SWidget> CarteOffreSession(SFarlumeFenetre& Fenetre);

// One stepper row; the buttons change the window's member within its bounds and rebuild the page.
TSharedRef<SWidget> LigneCompteur(SFarlumeFenetre& Fenetre, const FString& Libelle, int32 SFarlumeFenetre::* Valeur,
	int32 Pas, int32 Minimum, int32 Maximum, bool bDuree);

// One card-model chip, highlighted when it is the chosen model; the price is per card and hour.
TSharedRef<SWidget> BoutonOptionSession(SFarlumeFenetre& Fenetre, int32 Index, const FString& Libelle, double Prix);

FString TextePrixCarteHeure(double Prix);
FString TexteTotalSession(double Total);
FString TexteConfirmationReservation(const SFarlumeFenetre& Fenetre, double Total);
FString TexteProlonger(double Tarif, double Cartes);
FString TexteFinSession(const TSharedRef<FJsonObject>& Session);
FString TexteDerniereSession(const TSharedRef<FJsonObject>& Session);

// The time left until the end instant (Unix seconds), as hours:minutes:seconds; read on every
// paint of the countdown.
FText TexteCompteARebours(int64 FinA);
