// Texte accentué avec sa marque.
#include "ModuleFautif.h"
