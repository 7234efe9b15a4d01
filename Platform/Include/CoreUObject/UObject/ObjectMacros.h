#pragma once

// The reflection markers of the engine. The stand-in has no header tool in the compiler's
// path: the markers expand to nothing, and a build step reads them from the headers to make
// each class's registration (see Platform/Source/Editor/Reflection).
#define UCLASS(...)
#define UINTERFACE(...)
#define USTRUCT(...)
#define UENUM(...)
#define UFUNCTION(...)
#define UPROPERTY(...)
#define UPARAM(...)
#define UMETA(...)
#define GENERATED_BODY(...)
#define GENERATED_UCLASS_BODY(...)
#define GENERATED_USTRUCT_BODY(...)
