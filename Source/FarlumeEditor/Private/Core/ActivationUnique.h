#pragma once

#include "CoreMinimal.h"

// A paying button acts once per intent. The engine's button runs its click again for the second
// press of a double click, and a hurried user clicks twice: the second activation would pay
// again, or act on the box the first one emptied.

// The system's double-click time, in seconds of the platform clock. The engine passes the
// operating system's double clicks on as events but exposes no duration of its own; this is the
// default of the desktops the editor runs on (Windows, and SDL on Linux).
inline constexpr double DelaiDoubleClic = 0.5;

// True when this paying action may run now. The rule is keyed on what is paid: the action and
// its object (an amount, a code; empty when the action names nothing more). It is false for
// another activation of the same action with the same object within the double-click time of the
// one that last ran, and for one with an empty object within that time of any activation of the
// action (the second press of a double click finds the box the first one emptied). Two different
// payments in quick succession both run. The activations are kept in the map the caller owns.
bool PremiereActivation(TMap<FString, double>& Activations, const FString& Action, const FString& Objet);
