#pragma once

#include "UObject/Object.h"

class AActor;

// A set of actors in a world. The persistent level is always there; streamed levels take
// part only while visible.
class ULevel : public UObject
{
public:
	TArray<AActor*> Actors;
	UWorld* OwningWorld = nullptr;
	bool bIsVisible = true;

	UWorld* GetWorld() const override { return OwningWorld; }
};
