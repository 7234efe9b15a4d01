#pragma once

#include "CoreMinimal.h"
#include "Engine/MapBuildDataRegistry.h"

// Per level of detail data of a placed static mesh: where its baked lighting is found.
// The stand-in holds the build data itself; no build data means the lighting was never built.
struct FStaticMeshComponentLODInfo
{
	TSharedPtr<FMeshMapBuildData> StandInBuildData;
};
