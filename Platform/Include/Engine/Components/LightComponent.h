#pragma once

#include "Components/LightComponentBase.h"
#include "Engine/MapBuildDataRegistry.h"

class ULightComponent : public ULightComponentBase
{
public:
	// The light's baked data; null when it was never built or the build was invalidated.
	const FLightComponentMapBuildData* GetLightComponentMapBuildData() const { return StandInBuildData.Get(); }
	// True when a light a build bakes has its baked data.
	virtual bool IsPrecomputedLightingValid() const;

	// Stand-in: what the last lighting build left for this light.
	TSharedPtr<FLightComponentMapBuildData> StandInBuildData;
};
