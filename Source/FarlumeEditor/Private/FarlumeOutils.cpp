/*
 * Reports how far the editor world's static lighting is from built, as a JSON text. It gives the
 * world's own counts of objects and reflection captures that need a build, and adds counts
 * gathered by walking every actor's components. Two helpers tally lights and static meshes into
 * one counter struct. The result also holds the map's package name, escaped for JSON. With no
 * editor world, it returns a reply whose map is empty.
 */
#include "FarlumeOutils.h"

#include "Components/LightComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Core/ChaineJson.h"
#include "Editor.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "GameFramework/Actor.h"
#include "StaticMeshComponentLODInfo.h"
#include "UObject/Package.h"

namespace
{
	// Four tallies filled in one pass over the world; each invalid or unbuilt count is a subset of
	// the count beside it.
	struct FCompteursEclairage
	{
		int32 LumieresPrecalculees = 0;
		int32 LumieresInvalides = 0;
		int32 MaillagesPrecalcules = 0;
		int32 MaillagesNonConstruits = 0;
	};

	// A light that a lighting build would bake: registered, affecting the world, not movable.
	void CompterLumiere(const ULightComponent& Lumiere, FCompteursEclairage& Compteurs)
	{
		if (!Lumiere.IsRegistered()
			|| !Lumiere.bAffectsWorld
			|| !Lumiere.HasStaticShadowing()
			|| Lumiere.Mobility == EComponentMobility::Movable)
		{
			return;
		}

		++Compteurs.LumieresPrecalculees;
		// Among the lights that take part in baking, those whose precomputed lighting is not
		// valid.
		if (!Lumiere.IsPrecomputedLightingValid())
		{
			++Compteurs.LumieresInvalides;
		}
	}

	// A static mesh that a lighting build would bake, and whether its first level of detail has built data.
	void CompterMaillage(const UStaticMeshComponent& Maillage, FCompteursEclairage& Compteurs)
	{
		if (!Maillage.IsRegistered()
			|| Maillage.GetStaticMesh() == nullptr
			|| !Maillage.HasStaticLighting()
			|| !Maillage.HasValidSettingsForStaticLighting(false))
		{
			return;
		}

		++Compteurs.MaillagesPrecalcules;
		// A mesh with no LOD entries counts as unbuilt without a lookup, so LODData[0] is read
		// only when it exists.
		if (Maillage.LODData.Num() == 0 || Maillage.GetMeshMapBuildData(Maillage.LODData[0], true) == nullptr)
		{
			++Compteurs.MaillagesNonConstruits;
		}
	}
}

FString UFarlumeOutils::EtatEclairage()
{
	UWorld* Monde = GEditor ? GEditor->GetEditorWorldContext().World() : nullptr;
	if (Monde == nullptr)
	{
		// With no world there is nothing to count, so only the map field is written, empty.
		return TEXT("{\"carte\": \"\"}");
	}

	FCompteursEclairage Compteurs;
	for (TActorIterator<AActor> Acteur(Monde); Acteur; ++Acteur)
	{
		for (UActorComponent* Composant : Acteur->GetComponents())
		{
			// The light test comes first, so each component adds to at most one of the two
			// tallies.
			if (const ULightComponent* Lumiere = Cast<ULightComponent>(Composant))
			{
				CompterLumiere(*Lumiere, Compteurs);
			}
			else if (const UStaticMeshComponent* Maillage = Cast<UStaticMeshComponent>(Composant))
			{
				CompterMaillage(*Maillage, Compteurs);
			}
		}
	}

	// Escaped because the name goes between quotes in a hand-built JSON text; for example a map at
	// /Game/Maps/Rue gives "carte": "/Game/Maps/Rue".
	const FString Carte = EchapperChaineJson(Monde->GetPackage()->GetName());

	// The counts are written bare with %d, so they read back as JSON numbers.
	return FString::Printf(
		TEXT("{\"carte\": \"%s\", \"objets_non_construits\": %d, \"captures_non_construites\": %d, \"lumieres_precalculees\": %d, \"lumieres_invalides\": %d, \"maillages_precalcules\": %d, \"maillages_non_construits\": %d}"),
		*Carte,
		Monde->NumLightingUnbuiltObjects,
		Monde->NumUnbuiltReflectionCaptures,
		Compteurs.LumieresPrecalculees,
		Compteurs.LumieresInvalides,
		Compteurs.MaillagesPrecalcules,
		Compteurs.MaillagesNonConstruits);
}
