#pragma once

#include "Components/ActorComponent.h"

// A component with a place in the world and a mobility.
class USceneComponent : public UActorComponent
{
public:
	TEnumAsByte<EComponentMobility::Type> Mobility = EComponentMobility::Movable;

	virtual void SetMobility(EComponentMobility::Type NewMobility) { Mobility = NewMobility; }
	EComponentMobility::Type GetMobility() const { return Mobility; }
	bool IsMovable() const { return Mobility == EComponentMobility::Movable; }
};
