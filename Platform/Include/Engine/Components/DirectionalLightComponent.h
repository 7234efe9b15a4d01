/*
 * Directional light kind that adds nothing to ULightComponent; casts tell it apart.
 */
#pragma once

#include "Components/LightComponent.h"

class UDirectionalLightComponent : public ULightComponent
{
};
