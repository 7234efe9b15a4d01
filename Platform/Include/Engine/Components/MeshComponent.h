/*
 * Drawn mesh kind between UPrimitiveComponent and concrete meshes; adds no members.
 */
#pragma once

#include "Components/PrimitiveComponent.h"

class UMeshComponent : public UPrimitiveComponent
{
};
