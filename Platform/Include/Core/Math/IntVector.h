#pragma once

#include "CoreTypes.h"

// Three integers; the engine returns screenshot sizes in one (Z unused).
struct FIntVector
{
	int32 X = 0;
	int32 Y = 0;
	int32 Z = 0;

	constexpr FIntVector() = default;
	constexpr FIntVector(int32 InX, int32 InY, int32 InZ) : X(InX), Y(InY), Z(InZ) {}
	bool operator==(const FIntVector& Other) const { return X == Other.X && Y == Other.Y && Z == Other.Z; }
	bool operator!=(const FIntVector& Other) const { return !(*this == Other); }

	static constexpr FIntVector ZeroValue() { return FIntVector(0, 0, 0); }
};
