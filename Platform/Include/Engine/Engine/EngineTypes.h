/*
 * Shared enums: a component's mobility and the purpose of a world.
 */
#pragma once

#include "Containers/EnumAsByte.h"
#include "CoreMinimal.h"

namespace EComponentMobility
{
	enum Type
	{
		Static = 0,
		Stationary = 1,
		Movable = 2,
	};
}

namespace EWorldType
{
	enum Type
	{
		None,
		Game,
		Editor,
		PIE,
		EditorPreview,
		GamePreview,
		GameRPC,
		Inactive,
	};
}
