/*
 * Holds an actor's components in a set, plus one root component and a display label. The typed
 * lookups walk that set and keep what Cast accepts, so set order decides which match
 * FindComponentByClass returns first. Destroy raises a flag that actor iterations check to skip
 * the actor.
 */
#pragma once

#include "Components/ActorComponent.h"
#include "Containers/Set.h"
#include "UObject/Object.h"

class ULevel;
class USceneComponent;

// Something placed in a level: a set of components. An actor's outer is its level.
class AActor : public UObject
{
public:
	UWorld* GetWorld() const override;
	ULevel* GetLevel() const;

	const TSet<UActorComponent*>& GetComponents() const { return OwnedComponents; }
	template <typename T>
	void GetComponents(TArray<T*>& OutComponents, bool bIncludeFromChildActors = false) const
	{
		// Reset first, so earlier contents of OutComponents are dropped.
		OutComponents.Reset();
		for (UActorComponent* Component : OwnedComponents)
		{
			if (T* Typed = Cast<T>(Component))
			{
				OutComponents.Add(Typed);
			}
		}
	}
	template <typename T>
	T* FindComponentByClass() const
	{
		for (UActorComponent* Component : OwnedComponents)
		{
			if (T* Typed = Cast<T>(Component))
			{
				return Typed;
			}
		}
		return nullptr;
	}
	// A set: adding the same component twice keeps one entry.
	void AddOwnedComponent(UActorComponent* Component) { OwnedComponents.Add(Component); }
	void RemoveOwnedComponent(UActorComponent* Component) { OwnedComponents.Remove(Component); }

	USceneComponent* GetRootComponent() const { return RootComponent; }
	bool SetRootComponent(USceneComponent* NewRootComponent);

	// An empty label falls back to the object name from GetName.
	FString GetActorLabel() const { return ActorLabel.IsEmpty() ? GetName() : ActorLabel; }
	void SetActorLabel(const FString& NewActorLabel) { ActorLabel = NewActorLabel; }

	// Starts the actor's destruction: from then on it is garbage and iterations skip it.
	bool Destroy();
	bool IsActorBeingDestroyed() const { return bActorIsBeingDestroyed; }

private:
	TSet<UActorComponent*> OwnedComponents;
	USceneComponent* RootComponent = nullptr;
	FString ActorLabel;
	bool bActorIsBeingDestroyed = false;
};
