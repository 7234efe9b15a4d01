#pragma once

#include "Components/MeshComponent.h"
#include "Engine/MapBuildDataRegistry.h"

class UStaticMesh;

// Per level of detail data of a placed static mesh: where its baked lighting is found.
// The stand-in holds the build data itself; no build data means the lighting was never built.
struct FStaticMeshComponentLODInfo
{
	TSharedPtr<FMeshMapBuildData> StandInBuildData;
};

class UStaticMeshComponent : public UMeshComponent
{
public:
	TArray<FStaticMeshComponentLODInfo> LODData;

	UStaticMesh* GetStaticMesh() const { return StaticMesh; }
	virtual bool SetStaticMesh(UStaticMesh* NewMesh);

	bool SupportsStaticLighting() const override { return bStandInSupportsStaticLighting; }
	bool HasValidSettingsForStaticLighting(bool bOverlookInvalidComponents) const override;
	// The baked data of one level of detail; null when there is none.
	const FMeshMapBuildData* GetMeshMapBuildData(const FStaticMeshComponentLODInfo& LODInfo, bool bCheckForResourceCluster = true) const;

	// Stand-in states of what a real mesh derives from its asset and lightmap settings:
	// whether its kind takes baked lighting at all, and whether its lightmap settings
	// (resolution, coordinates) allow a build.
	bool bStandInSupportsStaticLighting = true;
	bool bStandInValidLightingSettings = true;

private:
	UStaticMesh* StaticMesh = nullptr;
};
