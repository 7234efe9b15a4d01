#pragma once

#include "Core/PontPython.h"
#include "CoreMinimal.h"

class SFarlumeFenetre;
class SWidget;

// The blocks of page 2, "Track and retrieve", top to bottom. Each is built whole from the
// replies that the window keeps; none has a live binding.

// The section caption with the refresh period.
TSharedRef<SWidget> ConstruireTitreSuivi();

// Four tiles in a row: state, shots delivered, project upload, reserved price.
TSharedRef<SWidget> ConstruireTuilesSuivi(const ReponsePont& Suivi);

// The progress line, the state's detail and the order's bar.
TSharedRef<SWidget> ConstruireCarteProgression(const SFarlumeFenetre& Fenetre);

// One row per shot: its name, its state and the order's bar in the state's colour.
TSharedRef<SWidget> ConstruireListePlans(const ReponsePont& Suivi);

// The order's events, one line each, in the order the back end gives them.
TSharedRef<SWidget> ConstruireListeEvenements(const ReponsePont& Suivi);

// The automatic-retrieval box, checked as the back end reported at this build.
TSharedRef<SWidget> ConstruireCaseAutoRecup(SFarlumeFenetre& Fenetre, bool bAutoRecup);

// The note that the render goes on with the editor closed.
TSharedRef<SWidget> ConstruireNoteFermeture();

// Cancel, open the frames folder, retrieve and verify.
TSharedRef<SWidget> ConstruireBoutonsSuivi(SFarlumeFenetre& Fenetre);

// The result of the last retrieval of this order.
TSharedRef<SWidget> ConstruireLigneRecuperation(const SFarlumeFenetre& Fenetre);

// The label of a shot's state word.
FString LibelleEtatPlan(const FString& Etat);

// The order's progress for the bars: "progression_pct" as a fraction, never below 0.
double FractionProgression(const ReponsePont& Suivi);

// Whether the order's state code is this one, ignoring case.
bool EtatCommandeEst(const ReponsePont& Suivi, const TCHAR* Code);

// A fraction as a progress bar takes it, kept inside the range a float can hold.
float FractionBarre(double Fraction);
