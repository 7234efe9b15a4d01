#pragma once

#include "Components/SceneComponent.h"

// What every light has: whether it lights the world at all, and whether a lighting build
// bakes it (a static light entirely; a stationary one its shadowing).
class ULightComponentBase : public USceneComponent
{
public:
	uint32 bAffectsWorld : 1 = 1;
	uint32 CastShadows : 1 = 1;

	float Intensity = 1.0f;

	virtual bool HasStaticLighting() const;
	virtual bool HasStaticShadowing() const;
};
