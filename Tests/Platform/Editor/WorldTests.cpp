/*
 * Tests editor world objects: actors and components built in code, lighting states by mobility and
 * build data, maps loaded from JSON descriptions, and the editor world context. ActorNames lists
 * actor names in TActorIterator's order, and FindComponent returns the component of class T on the
 * first actor with a given name. Together the tests show that the iterator skips destroyed actors
 * and actors in hidden levels. Malformed descriptions return null, with an error that names the
 * reason and, where given, the place.
 */
#include "Components/DirectionalLightComponent.h"
#include "Components/PointLightComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Editor.h"
#include "Engine/StaticMesh.h"
#include "EngineUtils.h"
#include "StandIn/Editor.h"
#include "StandIn/WorldDescription.h"
#include "StaticMeshComponentLODInfo.h"
#include "UObject/Package.h"

#include <gtest/gtest.h>

namespace
{
	TArray<FString> ActorNames(const UWorld* World)
	{
		TArray<FString> Names;
		for (TActorIterator<AActor> It(World); It; ++It)
		{
			// The iterator skips destroyed actors and actors of hidden levels, so the names
			// reflect what is live and visible.
			Names.Add(It->GetName());
		}
		return Names;
	}

	template <typename T>
	T* FindComponent(const UWorld* World, const TCHAR* ActorName)
	{
		for (TActorIterator<AActor> It(World); It; ++It)
		{
			if (It->GetName() == ActorName)
			{
				// Only the first actor with this name is searched; this returns null if no actor
				// has that name or the actor lacks such a component.
				return It->FindComponentByClass<T>();
			}
		}
		return nullptr;
	}

	TEST(EditorWorld, WorldBuiltInCodeWalksItsActorsAndTheirComponents)
	{
		// The second argument is false here; the last test passes true and then finds the world in
		// the editor world context.
		UWorld* World = UWorld::CreateWorld(EWorldType::Editor, false, TEXT("Plan"), CreatePackage(TEXT("/Game/Maps/Plan")));
		AActor* Lampe = World->SpawnActor<AActor>({TEXT("Lampe")});
		UPointLightComponent* Lumiere = NewObject<UPointLightComponent>(Lampe, TEXT("Lumiere"));
		Lumiere->RegisterComponent();
		UStaticMeshComponent* Socle = NewObject<UStaticMeshComponent>(Lampe, TEXT("Socle"));
		AActor* Parti = World->SpawnActor<AActor>({TEXT("Parti")});
		// Once destroyed, "Parti" is no longer walked.
		Parti->Destroy();
		// The level is added hidden, so its actor "Cache" is not walked until bIsVisible is set
		// below.
		ULevel* Cache = World->AddStandInLevel(TEXT("Cache"), false);
		FActorSpawnParameters DansCache;
		DansCache.Name = TEXT("Cache");
		DansCache.OverrideLevel = Cache;
		World->SpawnActor<AActor>(DansCache);

		EXPECT_EQ(ActorNames(World), TArray<FString>({TEXT("Lampe")}));
		// The count includes the unregistered "Socle", so GetComponents lists owned components
		// whether or not they are registered.
		EXPECT_EQ(Lampe->GetComponents().Num(), 2);
		EXPECT_EQ(Lumiere->GetOwner(), Lampe);
		EXPECT_EQ(Lumiere->GetWorld(), World);
		EXPECT_TRUE(Lumiere->IsRegistered());
		EXPECT_FALSE(Socle->IsRegistered());
		EXPECT_EQ(World->GetOutermost()->GetName(), TEXT("/Game/Maps/Plan"));

		UActorComponent* CommeComposant = Lumiere;
		// A cast to the base class ULightComponent succeeds, and a cast to an unrelated class
		// gives null.
		EXPECT_NE(Cast<ULightComponent>(CommeComposant), nullptr);
		EXPECT_EQ(Cast<UStaticMeshComponent>(CommeComposant), nullptr);
		TArray<UStaticMeshComponent*> Maillages;
		Lampe->GetComponents(Maillages);
		EXPECT_EQ(Maillages, TArray<UStaticMeshComponent*>({Socle}));

		Cache->bIsVisible = true;
		EXPECT_EQ(ActorNames(World), TArray<FString>({TEXT("Lampe"), TEXT("Cache")}));
		World->DestroyWorld(false);
	}

	TEST(EditorWorld, LightTakesPartInBakedLightingOnlyWhenItDoesNotMove)
	{
		UWorld* World = UWorld::CreateWorld(EWorldType::Editor, false, TEXT("Lumieres"));
		AActor* Acteur = World->SpawnActor<AActor>();
		// Each case sets a mobility and whether build data is attached, then lists the expected
		// static lighting, static shadowing and validity of precomputed lighting.
		struct FCase
		{
			EComponentMobility::Type Mobility;
			bool bBuildData;
			bool bStaticLighting;
			bool bStaticShadowing;
			bool bValid;
		} Cases[] = {
			{EComponentMobility::Static, true, true, true, true},
			{EComponentMobility::Stationary, true, false, true, true},
			{EComponentMobility::Stationary, false, false, true, false},
			{EComponentMobility::Movable, true, false, false, false},
		};
		for (const FCase& Case : Cases)
		{
			// A fresh light per case, so no earlier mobility or build data leaks into the next
			// case.
			UDirectionalLightComponent* Light = NewObject<UDirectionalLightComponent>(Acteur);
			Light->SetMobility(Case.Mobility);
			if (Case.bBuildData)
			{
				Light->StandInBuildData = MakeShared<FLightComponentMapBuildData>();
			}
			// The mobility is streamed into the failure message to show which case failed.
			EXPECT_EQ(Light->HasStaticLighting(), Case.bStaticLighting) << Case.Mobility;
			EXPECT_EQ(Light->HasStaticShadowing(), Case.bStaticShadowing) << Case.Mobility;
			EXPECT_EQ(Light->IsPrecomputedLightingValid(), Case.bValid) << Case.Mobility;
		}
		World->DestroyWorld(false);
	}

	TEST(EditorWorld, StaticMeshLightingStatesFollowItsMeshMobilityAndSettings)
	{
		UWorld* World = UWorld::CreateWorld(EWorldType::Editor, false, TEXT("Maillages"));
		AActor* Acteur = World->SpawnActor<AActor>();
		UStaticMeshComponent* Maillage = NewObject<UStaticMeshComponent>(Acteur);
		Maillage->SetMobility(EComponentMobility::Static);

		// Without a mesh the settings cannot be judged: valid only when the caller overlooks that.
		EXPECT_EQ(Maillage->GetStaticMesh(), nullptr);
		// With no mesh, the settings count as valid only when true is passed.
		EXPECT_FALSE(Maillage->HasValidSettingsForStaticLighting(false));
		EXPECT_TRUE(Maillage->HasValidSettingsForStaticLighting(true));

		Maillage->SetStaticMesh(NewObject<UStaticMesh>(World, TEXT("SM_Cube")));
		EXPECT_TRUE(Maillage->HasStaticLighting());
		EXPECT_TRUE(Maillage->HasValidSettingsForStaticLighting(false));
		// Clearing this flag makes the settings invalid even though a mesh is set.
		Maillage->bStandInValidLightingSettings = false;
		EXPECT_FALSE(Maillage->HasValidSettingsForStaticLighting(false));
		// Leaving Static mobility drops static lighting, even with a mesh.
		Maillage->SetMobility(EComponentMobility::Stationary);
		EXPECT_FALSE(Maillage->HasStaticLighting());

		FStaticMeshComponentLODInfo SansDonnees;
		FStaticMeshComponentLODInfo AvecDonnees;
		AvecDonnees.StandInBuildData = MakeShared<FMeshMapBuildData>();
		// Build data comes from the LOD info: a LOD without data gives null.
		EXPECT_EQ(Maillage->GetMeshMapBuildData(SansDonnees, true), nullptr);
		EXPECT_NE(Maillage->GetMeshMapBuildData(AvecDonnees, true), nullptr);

		// Other primitives never take baked lighting by themselves.
		USkeletalMeshComponent* Squelette = NewObject<USkeletalMeshComponent>(Acteur);
		Squelette->SetMobility(EComponentMobility::Static);
		EXPECT_FALSE(Squelette->HasStaticLighting());
		World->DestroyWorld(false);
	}

	TEST(EditorWorld, DescribedMapLoadsWithItsComponentsStates)
	{
		FString Error;
		// The fixture path is built from the FARLUME_TEST_DIR macro; on failure the loader's error
		// is printed.
		UWorld* World = FStandInWorldDescription::LoadWorldFromFile(TEXT(FARLUME_TEST_DIR "/Fixtures/map_lighting.json"), Error);
		ASSERT_NE(World, nullptr) << TCHAR_TO_UTF8(*Error);

		EXPECT_EQ(World->GetOutermost()->GetName(), TEXT("/Game/Maps/Essai"));
		// These counters are read from the description, not counted from its actors.
		EXPECT_EQ(World->NumLightingUnbuiltObjects, 4);
		EXPECT_EQ(World->NumUnbuiltReflectionCaptures, 2);
		// The destroyed actor and the hidden level's actor are not walked.
		EXPECT_EQ(ActorNames(World), TArray<FString>({TEXT("Soleil"), TEXT("Chaise"), TEXT("Vide"), TEXT("Visible")}));

		const ULightComponent* Soleil = FindComponent<UDirectionalLightComponent>(World, TEXT("Soleil"));
		ASSERT_NE(Soleil, nullptr);
		EXPECT_TRUE(Soleil->IsRegistered());
		EXPECT_TRUE(Soleil->bAffectsWorld);
		EXPECT_EQ(Soleil->Mobility, EComponentMobility::Stationary);
		EXPECT_TRUE(Soleil->HasStaticShadowing());
		EXPECT_FALSE(Soleil->IsPrecomputedLightingValid());

		const ULightComponent* Lampe = FindComponent<UPointLightComponent>(World, TEXT("Chaise"));
		ASSERT_NE(Lampe, nullptr);
		// Chaise's point light is loaded unregistered, not affecting the world, and Movable.
		EXPECT_FALSE(Lampe->IsRegistered());
		EXPECT_FALSE(Lampe->bAffectsWorld);
		EXPECT_EQ(Lampe->Mobility, EComponentMobility::Movable);

		const UStaticMeshComponent* Chaise = FindComponent<UStaticMeshComponent>(World, TEXT("Chaise"));
		ASSERT_NE(Chaise, nullptr);
		ASSERT_NE(Chaise->GetStaticMesh(), nullptr);
		EXPECT_EQ(Chaise->GetStaticMesh()->GetName(), TEXT("SM_Chaise"));
		EXPECT_TRUE(Chaise->HasStaticLighting());
		EXPECT_TRUE(Chaise->HasValidSettingsForStaticLighting(false));
		// Chaise has two LODs, and only the second carries build data.
		ASSERT_EQ(Chaise->LODData.Num(), 2);
		EXPECT_EQ(Chaise->GetMeshMapBuildData(Chaise->LODData[0]), nullptr);
		EXPECT_NE(Chaise->GetMeshMapBuildData(Chaise->LODData[1]), nullptr);

		const UStaticMeshComponent* Vide = FindComponent<UStaticMeshComponent>(World, TEXT("Vide"));
		ASSERT_NE(Vide, nullptr);
		EXPECT_EQ(Vide->GetStaticMesh(), nullptr);
		EXPECT_EQ(Vide->LODData.Num(), 0);
		// "Vide" has a static mesh component with no mesh and no LODs, next to a skeletal mesh
		// component.
		EXPECT_NE(FindComponent<USkeletalMeshComponent>(World, TEXT("Vide")), nullptr);

		const UStaticMeshComponent* Instances = FindComponent<UStaticMeshComponent>(World, TEXT("Visible"));
		ASSERT_NE(Instances, nullptr);
		ASSERT_EQ(Instances->LODData.Num(), 1);
		EXPECT_NE(Instances->GetMeshMapBuildData(Instances->LODData[0]), nullptr);
		World->DestroyWorld(false);
	}

	TEST(EditorWorld, MalformedDescriptionsAreRefusedWithTheirPlace)
	{
		// Each case pairs a description with a fragment its error must contain; places appear as
		// indices, as in "actor 0, component 0".
		const struct
		{
			const TCHAR* Json;
			const TCHAR* Reason;
		} Cases[] = {
			{TEXT("[1, 2]"), TEXT("not a JSON object")},
			{TEXT("{\"actors\": []}"), TEXT("\"package\"")},
			{TEXT("{\"package\": \"/Game/A\", \"unbuilt_objects\": -1}"), TEXT("unbuilt_objects")},
			{TEXT("{\"package\": \"/Game/A\", \"actors\": [{\"components\": [{\"type\": \"fusee\"}]}]}"), TEXT("actor 0, component 0: unknown component type \"fusee\"")},
			{TEXT("{\"package\": \"/Game/A\", \"actors\": [{\"components\": [{\"type\": \"point_light\", \"mobility\": \"vite\"}]}]}"), TEXT("unknown mobility")},
			{TEXT("{\"package\": \"/Game/A\", \"levels\": [{\"visible\": 1}]}"), TEXT("level 0: \"visible\"")},
		};
		for (const auto& Case : Cases)
		{
			FString Error;
			// The JSON is printed on failure to show which case was wrongly accepted.
			EXPECT_EQ(FStandInWorldDescription::LoadWorld(Case.Json, Error), nullptr) << TCHAR_TO_UTF8(Case.Json);
			EXPECT_TRUE(Error.Contains(Case.Reason)) << TCHAR_TO_UTF8(*Error);
		}
	}

	TEST(EditorWorld, EditorWorldContextHoldsTheWorldUntilItIsDestroyed)
	{
		// Start sets GEditor and Stop clears it, so this test brackets its world between the two
		// calls.
		FStandInEditor::Start();
		ASSERT_NE(GEditor, nullptr);
		UWorld* World = UWorld::CreateWorld(EWorldType::Editor, true, TEXT("Ouvert"));
		EXPECT_EQ(GEditor->GetEditorWorldContext().World(), World);
		// Destroying the world empties the editor context again.
		World->DestroyWorld(false);
		EXPECT_EQ(GEditor->GetEditorWorldContext().World(), nullptr);
		FStandInEditor::Stop();
		EXPECT_EQ(GEditor, nullptr);
	}
}
