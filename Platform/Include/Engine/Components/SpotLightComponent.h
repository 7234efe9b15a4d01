/*
 * Spot light kind derived from the point light; inherits AttenuationRadius, adds nothing.
 */
#pragma once

#include "Components/PointLightComponent.h"

class USpotLightComponent : public UPointLightComponent
{
};
