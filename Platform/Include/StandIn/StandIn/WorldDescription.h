#pragma once

#include "CoreMinimal.h"

class UWorld;

// Editor worlds made from a small JSON description of a map:
//
// {
//   "package": "/Game/Maps/Demo",          the map's package name (required)
//   "unbuilt_objects": 2,                  NumLightingUnbuiltObjects (default 0)
//   "unbuilt_reflection_captures": 0,      NumUnbuiltReflectionCaptures (default 0)
//   "actors": [ actor, ... ],              the persistent level's actors
//   "levels": [ {"name": "Streamed", "visible": false, "actors": [ actor, ... ]} ]
// }
//
// actor: {"name": "Sun", "being_destroyed": false, "components": [ component, ... ]}
//
// component: {"type": ..., "name": ..., "registered": true, "mobility": "static" | "stationary" | "movable", ...}
//   lights ("type": "directional_light", "point_light", "spot_light", "rect_light"; mobility
//   "stationary" by default): "affects_world" (true), "build_data" (true: the light's baked data);
//   static meshes ("type": "static_mesh" or "instanced_static_mesh"; mobility "static" by
//   default): "mesh" (asset path, or null for none; default "/Engine/BasicShapes/Cube"),
//   "supports_static_lighting" (true), "valid_lighting_settings" (true),
//   "lods": [ {"build_data": true}, ... ] (default one level with build data);
//   others: "skeletal_mesh", "scene" (a plain scene component).
namespace FStandInWorldDescription
{
	// The world of an editor world context, or null with the reason in OutError.
	UWorld* LoadWorld(const FString& JsonText, FString& OutError);
	UWorld* LoadWorldFromFile(const FString& Path, FString& OutError);
}
