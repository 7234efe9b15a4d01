#pragma once

#include "Components/MeshComponent.h"
#include "Engine/MapBuildDataRegistry.h"

class UStaticMesh;
// Defined in its own header, as in the engine: code that reads LODData includes it.
struct FStaticMeshComponentLODInfo;

class UStaticMeshComponent : public UMeshComponent
{
public:
	UStaticMeshComponent();
	~UStaticMeshComponent() override;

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
