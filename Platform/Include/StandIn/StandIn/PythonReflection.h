#pragma once

#include "CoreMinimal.h"

// What the engine's reflection offers to Python, as the stand-in records it: the built-in
// module `unreal` has a class per reflected class (its name without the U/A/F prefix)
// whose static functions carry snake_case names, e.g. unreal.FarlumeOutils.etat_eclairage().
namespace FStandInPythonReflection
{
	// A static function with no parameters returning a string. Registering the same
	// class and function again replaces it. Safe before Python starts.
	void RegisterStaticFunction(const FString& ClassName, const FString& FunctionName, TFunction<FString()> Function);
	void UnregisterStaticFunction(const FString& ClassName, const FString& FunctionName);

	bool HasClass(const FString& ClassName);
	TArray<FString> GetClassNames();
	TArray<FString> GetFunctionNames(const FString& ClassName);
	// Null when the class or the function is not registered.
	TFunction<FString()> FindStaticFunction(const FString& ClassName, const FString& FunctionName);

	// The name Python sees for an engine name: "EtatEclairage" gives "etat_eclairage",
	// "GetHTTPStatus" gives "get_http_status".
	FString PythonName(const FString& EngineName);
}
