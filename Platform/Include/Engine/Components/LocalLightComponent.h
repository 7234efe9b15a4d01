/*
 * Base of the point, spot and other local lights; AttenuationRadius starts at 1000.
 */
#pragma once

#include "Components/LightComponent.h"

class ULocalLightComponent : public ULightComponent
{
public:
	float AttenuationRadius = 1000.0f;
};
