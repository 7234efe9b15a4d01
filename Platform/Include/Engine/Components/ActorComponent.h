#pragma once

#include "Engine/EngineTypes.h"
#include "UObject/Object.h"

class AActor;

// A part of an actor. Made with the actor as its outer, it joins the actor's components;
// it takes part in the world once registered.
class UActorComponent : public UObject
{
public:
	AActor* GetOwner() const;
	UWorld* GetWorld() const override;

	bool IsRegistered() const { return bRegistered; }
	void RegisterComponent() { bRegistered = true; }
	void UnregisterComponent() { bRegistered = false; }

	void PostInitProperties() override;

private:
	bool bRegistered = false;
};
