/*
 * Local light kind with no members of its own; spot lights derive from it.
 */
#pragma once

#include "Components/LocalLightComponent.h"

class UPointLightComponent : public ULocalLightComponent
{
};
