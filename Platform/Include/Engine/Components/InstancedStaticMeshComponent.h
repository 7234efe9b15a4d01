/*
 * Instanced mesh kind with no members; it keeps UStaticMeshComponent's baked-lighting rules
 * unchanged.
 */
#pragma once

#include "Components/StaticMeshComponent.h"

class UInstancedStaticMeshComponent : public UStaticMeshComponent
{
};
