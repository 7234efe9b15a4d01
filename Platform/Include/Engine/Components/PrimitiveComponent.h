#pragma once

#include "Components/SceneComponent.h"

// A component that is drawn. It receives baked lighting only when it does not move and
// its kind supports it.
class UPrimitiveComponent : public USceneComponent
{
public:
	virtual bool SupportsStaticLighting() const { return false; }
	virtual bool HasStaticLighting() const { return Mobility == EComponentMobility::Static && SupportsStaticLighting(); }
	// Whether a lighting build can bake it; bOverlookInvalidComponents lets the build skip
	// components it cannot judge instead of reporting them.
	virtual bool HasValidSettingsForStaticLighting(bool bOverlookInvalidComponents) const { return true; }
};
