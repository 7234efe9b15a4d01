/*
 * Skinned mesh kind with no members; SupportsStaticLighting stays false from UPrimitiveComponent.
 */
#pragma once

#include "Components/SkinnedMeshComponent.h"

class USkeletalMeshComponent : public USkinnedMeshComponent
{
};
