#pragma once

#include "CoreMinimal.h"

// Baked lighting data of one mesh level of detail, as a lighting build leaves it.
class FMeshMapBuildData
{
};

// Baked shadowing data of one light.
class FLightComponentMapBuildData
{
};
