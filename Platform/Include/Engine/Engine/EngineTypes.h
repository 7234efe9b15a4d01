#pragma once

#include "CoreMinimal.h"
#include "Containers/EnumAsByte.h"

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
