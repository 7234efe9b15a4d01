/*
 * Mesh kind with no members; its inherited false SupportsStaticLighting makes HasStaticLighting
 * false.
 */
#pragma once

#include "Components/MeshComponent.h"

class USkinnedMeshComponent : public UMeshComponent
{
};
