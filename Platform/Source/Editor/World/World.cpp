/*
 * Links actors, levels and worlds: an actor finds its level as its outer and its world through
 * that level's OwningWorld. CreateWorld makes a world in its own package, with the persistent
 * level first in Levels. DestroyWorld hands the editor a replacement world when needed and then
 * drops the whole package.
 */
#include "Engine/World.h"

#include "Components/SceneComponent.h"
#include "Editor.h"
#include "Engine/Level.h"
#include "GameFramework/Actor.h"
#include "UObject/Package.h"

UWorld* AActor::GetWorld() const
{
	ULevel* Level = GetLevel();
	return Level ? Level->OwningWorld : nullptr;
}

ULevel* AActor::GetLevel() const
{
	return dynamic_cast<ULevel*>(GetOuter());
}

bool AActor::SetRootComponent(USceneComponent* NewRootComponent)
{
	// A null root clears it; a component owned by another actor is refused and the old root kept.
	if (NewRootComponent != nullptr && NewRootComponent->GetOwner() != this)
	{
		return false;
	}
	RootComponent = NewRootComponent;
	return true;
}

bool AActor::Destroy()
{
	// A second call returns true without marking the actor again.
	if (bActorIsBeingDestroyed)
	{
		return true;
	}
	bActorIsBeingDestroyed = true;
	MarkAsGarbage();
	return true;
}

UWorld* UWorld::CreateWorld(EWorldType::Type InWorldType, bool bInformEngineOfWorld, FName WorldName, UPackage* InWorldPackage)
{
	const FName Name = WorldName.IsNone() ? FName(TEXT("Untitled")) : WorldName;
	// With no name and no package, the world is called Untitled and lives in /Temp/Untitled.
	UPackage* Package = InWorldPackage ? InWorldPackage : CreatePackage(*(FString(TEXT("/Temp/")) + Name.ToString()));
	UWorld* World = NewObject<UWorld>(Package, Name);
	World->WorldType = InWorldType;
	World->PersistentLevel = NewObject<ULevel>(World, TEXT("PersistentLevel"));
	World->PersistentLevel->OwningWorld = World;
	World->Levels.Add(World->PersistentLevel);
	if (bInformEngineOfWorld && GEditor && InWorldType == EWorldType::Editor)
	{
		GEditor->GetEditorWorldContext().SetCurrentWorld(World);
	}
	return World;
}

void UWorld::DestroyWorld(bool bInformEngineOfWorld, UWorld* NewWorld)
{
	// Done before the package goes, so the editor never holds the destroyed world.
	if (GEditor && GEditor->GetEditorWorldContext().World() == this)
	{
		GEditor->GetEditorWorldContext().SetCurrentWorld(NewWorld);
	}
	// A world whose outermost is the transient package is not removed, since that package is kept.
	UPackage::DestroyStandInPackage(GetOutermost());
}

ULevel* UWorld::AddStandInLevel(FName LevelName, bool bVisible)
{
	ULevel* Level = NewObject<ULevel>(this, LevelName);
	Level->OwningWorld = this;
	Level->bIsVisible = bVisible;
	Levels.Add(Level);
	return Level;
}
