/*
 * Builds an editor world from a JSON map description: a package name, unbuilt counts, the
 * persistent level's actors and further levels, each actor with typed components. The reader
 * helpers return a default for a missing key and throw FDescriptionError for a wrong type, with a
 * location that grows as the loaders descend, such as "level 1, actor 0, component 2". LoadWorld
 * catches that error, destroys the half-built world and reports the message, so the caller gets
 * either a complete world or null with OutError set.
 */
#include "StandIn/WorldDescription.h"

#include "Components/DirectionalLightComponent.h"
#include "Components/InstancedStaticMeshComponent.h"
#include "Components/PointLightComponent.h"
#include "Components/RectLightComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/SpotLightComponent.h"
#include "Engine/StaticMesh.h"
#include "Engine/World.h"
#include "Misc/FileHelper.h"
#include "StaticMeshComponentLODInfo.h"
#include "UObject/Package.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <string>

namespace
{
	using FJson = nlohmann::json;

	// A malformed description; the message says where.
	struct FDescriptionError : std::runtime_error
	{
		using std::runtime_error::runtime_error;
	};

	FString FromUtf8(const std::string& Text)
	{
		// Passes the byte length, so the conversion does not depend on a terminator.
		return FString(FUTF8ToTCHAR(Text.c_str(), static_cast<int32>(Text.size())).Get());
	}

	bool ReadBool(const FJson& Object, const char* Key, bool bDefault, const std::string& Where)
	{
		if (!Object.contains(Key))
		{
			return bDefault;
		}
		if (!Object[Key].is_boolean())
		{
			throw FDescriptionError(Where + ": \"" + Key + "\" must be true or false");
		}
		return Object[Key].get<bool>();
	}

	int32 ReadCount(const FJson& Object, const char* Key, const std::string& Where)
	{
		if (!Object.contains(Key))
		{
			return 0;
		}
		// Accepts JSON integers from 0 to 2147483647; -1, 2.5 or "3" throw.
		if (!Object[Key].is_number_integer() || Object[Key].get<long long>() < 0 || Object[Key].get<long long>() > 0x7fffffff)
		{
			throw FDescriptionError(Where + ": \"" + Key + "\" must be a whole number from 0");
		}
		return static_cast<int32>(Object[Key].get<long long>());
	}

	std::string ReadText(const FJson& Object, const char* Key, const std::string& Default, const std::string& Where)
	{
		if (!Object.contains(Key))
		{
			return Default;
		}
		if (!Object[Key].is_string())
		{
			throw FDescriptionError(Where + ": \"" + Key + "\" must be a text");
		}
		return Object[Key].get<std::string>();
	}

	const FJson& ReadArray(const FJson& Object, const char* Key, const std::string& Where)
	{
		// Static, so the returned reference stays valid after the call when the key is missing.
		static const FJson Empty = FJson::array();
		if (!Object.contains(Key))
		{
			return Empty;
		}
		if (!Object[Key].is_array())
		{
			throw FDescriptionError(Where + ": \"" + Key + "\" must be an array");
		}
		return Object[Key];
	}

	EComponentMobility::Type ReadMobility(const FJson& Object, EComponentMobility::Type Default, const std::string& Where)
	{
		const std::string Text = ReadText(Object, "mobility", "", Where);
		// An empty text counts as missing, so "mobility": "" takes the caller's default.
		if (Text.empty())
		{
			return Default;
		}
		if (Text == "static")
		{
			return EComponentMobility::Static;
		}
		if (Text == "stationary")
		{
			return EComponentMobility::Stationary;
		}
		if (Text == "movable")
		{
			return EComponentMobility::Movable;
		}
		throw FDescriptionError(Where + ": unknown mobility \"" + Text + "\"");
	}

	FName ReadName(const FJson& Object, const std::string& Where)
	{
		const std::string Name = ReadText(Object, "name", "", Where);
		return Name.empty() ? NAME_None : FName(FromUtf8(Name));
	}

	ULightComponent* MakeLight(const std::string& Type, AActor* Actor, FName Name)
	{
		if (Type == "directional_light")
		{
			return NewObject<UDirectionalLightComponent>(Actor, Name);
		}
		if (Type == "point_light")
		{
			return NewObject<UPointLightComponent>(Actor, Name);
		}
		if (Type == "spot_light")
		{
			return NewObject<USpotLightComponent>(Actor, Name);
		}
		if (Type == "rect_light")
		{
			return NewObject<URectLightComponent>(Actor, Name);
		}
		// Null for any other type lets LoadComponent go on to the mesh and scene kinds.
		return nullptr;
	}

	void LoadLight(ULightComponent* Light, const FJson& Description, const std::string& Where)
	{
		// Lights default to stationary, so without a mobility they have static shadowing but not
		// static lighting.
		Light->SetMobility(ReadMobility(Description, EComponentMobility::Stationary, Where));
		Light->bAffectsWorld = ReadBool(Description, "affects_world", true, Where);
		// Build data is added unless "build_data" is false, which makes IsPrecomputedLightingValid
		// fail.
		if (ReadBool(Description, "build_data", true, Where))
		{
			Light->StandInBuildData = MakeShared<FLightComponentMapBuildData>();
		}
	}

	void LoadStaticMesh(UStaticMeshComponent* Mesh, const FJson& Description, const std::string& Where)
	{
		Mesh->SetMobility(ReadMobility(Description, EComponentMobility::Static, Where));
		// A missing "mesh" gives the default cube; an explicit null leaves the component without a
		// mesh.
		if (!Description.contains("mesh") || !Description["mesh"].is_null())
		{
			// The mesh object takes the last path segment as its name: "/Engine/BasicShapes/Cube"
			// gives Cube, and a text with no slash is used whole because npos plus one is 0.
			const std::string Asset = ReadText(Description, "mesh", "/Engine/BasicShapes/Cube", Where);
			// The asset lives with the map, so it goes when the world goes.
			Mesh->SetStaticMesh(NewObject<UStaticMesh>(Mesh->GetOutermost(), FName(FromUtf8(Asset.substr(Asset.find_last_of('/') + 1)))));
		}
		Mesh->bStandInSupportsStaticLighting = ReadBool(Description, "supports_static_lighting", true, Where);
		Mesh->bStandInValidLightingSettings = ReadBool(Description, "valid_lighting_settings", true, Where);
		// Without "lods" the mesh gets one LOD with build data, while an empty array gives none.
		if (!Description.contains("lods"))
		{
			Mesh->LODData.AddDefaulted();
			Mesh->LODData[0].StandInBuildData = MakeShared<FMeshMapBuildData>();
			return;
		}
		const FJson& Lods = ReadArray(Description, "lods", Where);
		for (std::size_t Index = 0; Index < Lods.size(); ++Index)
		{
			const std::string LodWhere = Where + ", lod " + std::to_string(Index);
			if (!Lods[Index].is_object())
			{
				throw FDescriptionError(LodWhere + ": must be an object");
			}
			// AddDefaulted returns the new index, so each entry appends a fresh LOD.
			FStaticMeshComponentLODInfo& Lod = Mesh->LODData[Mesh->LODData.AddDefaulted()];
			if (ReadBool(Lods[Index], "build_data", true, LodWhere))
			{
				Lod.StandInBuildData = MakeShared<FMeshMapBuildData>();
			}
		}
	}

	void LoadComponent(AActor* Actor, const FJson& Description, const std::string& Where)
	{
		if (!Description.is_object())
		{
			throw FDescriptionError(Where + ": must be an object");
		}
		// A missing type reads as empty and ends in the unknown-type error below.
		const std::string Type = ReadText(Description, "type", "", Where);
		const FName Name = ReadName(Description, Where);
		UActorComponent* Component = nullptr;
		if (ULightComponent* Light = MakeLight(Type, Actor, Name))
		{
			LoadLight(Light, Description, Where);
			Component = Light;
		}
		else if (Type == "static_mesh" || Type == "instanced_static_mesh")
		{
			UStaticMeshComponent* Mesh = Type == "static_mesh"
				? NewObject<UStaticMeshComponent>(Actor, Name)
				: NewObject<UInstancedStaticMeshComponent>(Actor, Name);
			LoadStaticMesh(Mesh, Description, Where);
			Component = Mesh;
		}
		else if (Type == "skeletal_mesh" || Type == "scene")
		{
			USceneComponent* Scene = Type == "skeletal_mesh"
				? NewObject<USkeletalMeshComponent>(Actor, Name)
				: NewObject<USceneComponent>(Actor, Name);
			// Skeletal and scene components default to movable.
			Scene->SetMobility(ReadMobility(Description, EComponentMobility::Movable, Where));
			Component = Scene;
		}
		else
		{
			throw FDescriptionError(Where + ": unknown component type \"" + Type + "\"");
		}
		// Registration follows the settings and happens unless "registered" is false.
		if (ReadBool(Description, "registered", true, Where))
		{
			Component->RegisterComponent();
		}
	}

	void LoadActors(UWorld* World, ULevel* Level, const FJson& Actors, const std::string& Where)
	{
		for (std::size_t Index = 0; Index < Actors.size(); ++Index)
		{
			const FJson& Description = Actors[Index];
			const std::string ActorWhere = Where + ", actor " + std::to_string(Index);
			if (!Description.is_object())
			{
				throw FDescriptionError(ActorWhere + ": must be an object");
			}
			FActorSpawnParameters Parameters;
			Parameters.Name = ReadName(Description, ActorWhere);
			// Places the actor in the given level instead of the persistent one.
			Parameters.OverrideLevel = Level;
			AActor* Actor = World->SpawnActor<AActor>(Parameters);
			const FJson& Components = ReadArray(Description, "components", ActorWhere);
			for (std::size_t ComponentIndex = 0; ComponentIndex < Components.size(); ++ComponentIndex)
			{
				LoadComponent(Actor, Components[ComponentIndex], ActorWhere + ", component " + std::to_string(ComponentIndex));
			}
			// Destruction comes after the components are loaded, so the actor keeps them and is
			// only marked.
			if (ReadBool(Description, "being_destroyed", false, ActorWhere))
			{
				Actor->Destroy();
			}
		}
	}

	void LoadWorldContent(UWorld* World, const FJson& Root)
	{
		// Counts are read first, so a bad count fails before any actor is spawned.
		World->NumLightingUnbuiltObjects = ReadCount(Root, "unbuilt_objects", "map");
		World->NumUnbuiltReflectionCaptures = ReadCount(Root, "unbuilt_reflection_captures", "map");
		// The persistent level's actors are located as "map"; extra levels are "level N", counted
		// from 0.
		LoadActors(World, World->PersistentLevel, ReadArray(Root, "actors", "map"), "map");
		const FJson& Levels = ReadArray(Root, "levels", "map");
		for (std::size_t Index = 0; Index < Levels.size(); ++Index)
		{
			const std::string Where = "level " + std::to_string(Index);
			if (!Levels[Index].is_object())
			{
				throw FDescriptionError(Where + ": must be an object");
			}
			ULevel* Level = World->AddStandInLevel(ReadName(Levels[Index], Where), ReadBool(Levels[Index], "visible", true, Where));
			LoadActors(World, Level, ReadArray(Levels[Index], "actors", Where), Where);
		}
	}
}

UWorld* FStandInWorldDescription::LoadWorld(const FString& JsonText, FString& OutError)
{
	// With exceptions turned off, a syntax error yields a discarded value instead of throwing.
	const FJson Root = FJson::parse(TCHAR_TO_UTF8(*JsonText), nullptr, false);
	if (Root.is_discarded() || !Root.is_object())
	{
		OutError = TEXT("the map description is not a JSON object");
		return nullptr;
	}
	UWorld* World = nullptr;
	try
	{
		const std::string PackageName = ReadText(Root, "package", "", "map");
		if (PackageName.empty() || PackageName[0] != '/')
		{
			throw FDescriptionError("map: \"package\" must be a package name such as /Game/Maps/Demo");
		}
		const FString Package = FromUtf8(PackageName);
		// The world is named after the last segment, so /Game/Maps/Demo gives Demo; false keeps
		// the editor's current world unchanged.
		const FString WorldName = Package.Mid(Package.Find(TEXT("/"), ESearchCase::CaseSensitive, ESearchDir::FromEnd) + 1);
		World = UWorld::CreateWorld(EWorldType::Editor, false, FName(WorldName), CreatePackage(*Package));
		LoadWorldContent(World, Root);
	}
	catch (const FDescriptionError& Error)
	{
		if (World)
		{
			// The world has its own package, so destroying it removes everything loaded so far.
			World->DestroyWorld(false);
		}
		OutError = FromUtf8(Error.what());
		return nullptr;
	}
	// Cleared on success, so a stale message never comes with a world.
	OutError.Empty();
	return World;
}

UWorld* FStandInWorldDescription::LoadWorldFromFile(const FString& Path, FString& OutError)
{
	FString Text;
	if (!FFileHelper::LoadFileToString(Text, *Path))
	{
		OutError = FString::Printf(TEXT("cannot read %s"), *Path);
		return nullptr;
	}
	return LoadWorld(Text, OutError);
}
