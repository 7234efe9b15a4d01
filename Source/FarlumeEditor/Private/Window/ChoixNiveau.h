#pragma once

#include "CoreMinimal.h"

class SFarlumeFenetre;
class SWidget;

/**
 * The render-level chooser: a row of three radio boxes, "normal", "rush" and "extra", made
 * from a fresh "niveau()" at every build (one call; the reply is not kept). The row wraps at the
 * width it is given, its lines kept at the right: the caller places it in a slot that fills. A click sends
 * "choisir_niveau('<key>')" and rebuilds the page that holds the chooser; on the quote page it
 * also asks a new quote ("estimer()") and unticks the acceptance and night boxes.
 *
 * bPageDevis: true on the quote page (page 1), false on page 0.
 * NiveauACocher: the level key to tick in place of the back end's current level, so that the
 * quote page ticks the level its kept quote was made at ("niveau" of the quote reply). Empty:
 * the level of "niveau()" is ticked. Compared ignoring case; a key outside the three ticks none.
 */
TSharedRef<SWidget> ConstruireChoixNiveau(SFarlumeFenetre& Fenetre, bool bPageDevis, const FString& NiveauACocher = FString());
