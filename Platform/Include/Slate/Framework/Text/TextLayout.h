#pragma once

// Text justification lives with the other Slate enumerations in the stand-in.
#include "Types/SlateEnums.h"
