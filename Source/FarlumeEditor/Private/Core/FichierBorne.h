#pragma once

#include "CoreMinimal.h"

/** The largest options or command file the module reads; a larger one counts as unreadable. */
constexpr int64 TailleMaxFichierBorne = 1024 * 1024;

/**
 * Loads a small text file whole with the engine's loader, only when it is a regular file of at
 * most TailleMaxFichierBorne bytes; false otherwise, as for a missing file. A file too large is
 * said once in the log (again only after it has been read fine in between).
 */
bool ChargerFichierBorne(FString& Texte, const FString& Chemin);
