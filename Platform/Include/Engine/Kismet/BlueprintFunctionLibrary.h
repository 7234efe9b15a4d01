#pragma once

#include "UObject/Object.h"

// Base of classes that only hold static functions callable from scripts.
class UBlueprintFunctionLibrary : public UObject
{
};
