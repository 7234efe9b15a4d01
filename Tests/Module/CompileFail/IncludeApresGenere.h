// The header tool refuses this header: an include comes after its .generated.h.
// clang-format off
#pragma once

#include "CoreMinimal.h"
#include "IncludeApresGenere.generated.h"
#include "Kismet/BlueprintFunctionLibrary.h"

UCLASS()
class UIncludeApresGenere : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()
};
// clang-format on
