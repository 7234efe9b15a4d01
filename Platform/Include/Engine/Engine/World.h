#pragma once

#include "Engine/EngineTypes.h"
#include "Engine/Level.h"
#include "GameFramework/Actor.h"
#include "UObject/Object.h"

struct FActorSpawnParameters
{
	FName Name;
	// The level the actor goes into; the persistent level when null.
	ULevel* OverrideLevel = nullptr;
};

// A map loaded in the editor: its levels and their actors, and the counters the editor keeps
// of what a lighting build has not built yet. Its outer is the map's package.
class UWorld : public UObject
{
public:
	ULevel* PersistentLevel = nullptr;
	TEnumAsByte<EWorldType::Type> WorldType = EWorldType::None;

	// Objects whose baked lighting is missing or out of date (the editor's
	// "LIGHTING NEEDS TO BE REBUILT" count) and reflection captures not built.
	int32 NumLightingUnbuiltObjects = 0;
	int32 NumUnbuiltReflectionCaptures = 0;

	UWorld* GetWorld() const override { return const_cast<UWorld*>(this); }
	const TArray<ULevel*>& GetLevels() const { return Levels; }
	FString GetMapName() const { return GetName(); }

	// A new world with its persistent level, in the given package or in a new package
	// named after the world.
	static UWorld* CreateWorld(EWorldType::Type InWorldType, bool bInformEngineOfWorld, FName WorldName = NAME_None, UPackage* InWorldPackage = nullptr);
	// Ends the world: leaves the editor's world context and destroys the world's package,
	// and with it the world, its levels, actors and components.
	void DestroyWorld(bool bInformEngineOfWorld, UWorld* NewWorld = nullptr);

	template <typename T = AActor>
	T* SpawnActor(const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		ULevel* Level = SpawnParameters.OverrideLevel ? SpawnParameters.OverrideLevel : PersistentLevel;
		T* Actor = NewObject<T>(Level, SpawnParameters.Name);
		Level->Actors.Add(Actor);
		return Actor;
	}

	// Stand-in: adds a streamed level, visible or not.
	ULevel* AddStandInLevel(FName LevelName, bool bVisible);

private:
	TArray<ULevel*> Levels;
};
