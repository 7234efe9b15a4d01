#pragma once

#include "CoreMinimal.h"

/**
 * Takes the text of a command file as the pilot read it. When it holds a command (a JSON object
 * with a number "id") whose id differs from the last accepted one, queues the steps of its
 * actions and then the acknowledgement, and returns true; otherwise queues nothing.
 */
bool AccepterCommandePilote(const FString& Texte);

/** Runs the first queued step, if there is one, and gives the delay it returned. */
bool ExecuterEtapePilote(double& Delai);

/** Removes the pilot's core ticker, when it runs; the module calls it as it shuts down. */
void ArreterPilote();
