#pragma once

#include "UObject/Object.h"

// A static mesh asset. The stand-in keeps only its name.
class UStaticMesh : public UObject
{
};
