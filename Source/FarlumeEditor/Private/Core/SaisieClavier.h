#pragma once

#include "CoreMinimal.h"

class SWidget;

// Whether the user is typing inside this part of the window: a single- or multi-line text
// box under it has the keyboard focus. A poll that would rebuild that part waits instead, so
// that what is being typed is not lost.
bool SaisieEnCours(const TSharedPtr<SWidget>& Zone);
