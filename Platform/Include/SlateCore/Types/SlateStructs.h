#pragma once

#include "CoreTypes.h"

// A size that may be left unset (then the widget uses its content's size).
struct FOptionalSize
{
	FOptionalSize() = default;
	FOptionalSize(float InSize) : Size(InSize), bIsSet(true) {}

	bool IsSet() const { return bIsSet; }
	float Get() const { return Size; }
	bool operator==(const FOptionalSize& Other) const { return bIsSet == Other.bIsSet && (!bIsSet || Size == Other.Size); }
	bool operator!=(const FOptionalSize& Other) const { return !(*this == Other); }

private:
	float Size = 0.0f;
	bool bIsSet = false;
};
