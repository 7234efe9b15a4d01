#pragma once

#include "CoreMinimal.h"

// A paying button acts once per intent. The engine's button runs its click again for the second
// press of a double click, and a hurried user clicks twice: the second activation would pay
// again, or act on the box the first one emptied.

// The system's double-click time, in seconds of the platform clock. The engine passes the
// operating system's double clicks on as events but exposes no duration of its own; this is the
// default of the desktops the editor runs on (Windows, and SDL on Linux).
inline constexpr double DelaiDoubleClic = 0.5;

// True when this paying action may run now; false for another activation of the same action
// within the double-click time of the one that last ran, which must then do nothing. The
// activations are kept in the map the caller owns, by the action's name.
bool PremiereActivation(TMap<FString, double>& Activations, const FString& Action);
