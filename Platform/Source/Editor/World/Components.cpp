#include "Components/ActorComponent.h"
#include "Components/LightComponent.h"
#include "Components/StaticMeshComponent.h"
#include "GameFramework/Actor.h"
#include "StaticMeshComponentLODInfo.h"

AActor* UActorComponent::GetOwner() const
{
	// A component made inside an actor belongs to it.
	return dynamic_cast<AActor*>(GetOuter());
}

UWorld* UActorComponent::GetWorld() const
{
	AActor* Owner = GetOwner();
	return Owner ? Owner->GetWorld() : nullptr;
}

void UActorComponent::PostInitProperties()
{
	if (AActor* Owner = GetOwner())
	{
		Owner->AddOwnedComponent(this);
	}
}

bool ULightComponentBase::HasStaticLighting() const
{
	// Only static lights count here, while stationary ones still pass HasStaticShadowing below.
	return GetOwner() != nullptr && Mobility == EComponentMobility::Static;
}

bool ULightComponentBase::HasStaticShadowing() const
{
	return GetOwner() != nullptr && Mobility != EComponentMobility::Movable;
}

bool ULightComponent::IsPrecomputedLightingValid() const
{
	// Needs both build data and a mobility other than movable; a stationary light with build data
	// is valid.
	return GetLightComponentMapBuildData() != nullptr && HasStaticShadowing();
}

UStaticMeshComponent::UStaticMeshComponent() = default;

UStaticMeshComponent::~UStaticMeshComponent() = default;

bool UStaticMeshComponent::SetStaticMesh(UStaticMesh* NewMesh)
{
	// Returns false when nothing changes, including null replaced by null.
	if (NewMesh == StaticMesh)
	{
		return false;
	}
	StaticMesh = NewMesh;
	return true;
}

bool UStaticMeshComponent::HasValidSettingsForStaticLighting(bool bOverlookInvalidComponents) const
{
	if (GetStaticMesh() == nullptr)
	{
		// Nothing to judge: the build may pass over it when asked to.
		return bOverlookInvalidComponents;
	}
	return bStandInValidLightingSettings;
}

const FMeshMapBuildData* UStaticMeshComponent::GetMeshMapBuildData(const FStaticMeshComponentLODInfo& LODInfo, bool bCheckForResourceCluster) const
{
	return LODInfo.StandInBuildData.Get();
}
