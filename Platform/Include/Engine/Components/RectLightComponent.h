/*
 * A ULocalLightComponent kind with no members of its own; casts tell it apart.
 */
#pragma once

#include "Components/LocalLightComponent.h"

class URectLightComponent : public ULocalLightComponent
{
};
