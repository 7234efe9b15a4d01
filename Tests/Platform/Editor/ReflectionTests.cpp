#include "ReflectedFixture.h"
#include "StandIn/PythonReflection.h"

#include <gtest/gtest.h>

namespace
{
	TEST(Reflection, ScriptCallableStaticFunctionIsOfferedToPythonUnderItsScriptNames)
	{
		// Registered by the build's reading of the fixture header when the program loaded.
		ASSERT_TRUE(FStandInPythonReflection::HasClass(TEXT("OutilsEssai")));
		EXPECT_EQ(FStandInPythonReflection::GetFunctionNames(TEXT("OutilsEssai")), TArray<FString>({TEXT("etat_essai")}));
		const TFunction<FString()> Function = FStandInPythonReflection::FindStaticFunction(TEXT("OutilsEssai"), TEXT("etat_essai"));
		ASSERT_TRUE(static_cast<bool>(Function));
		EXPECT_TRUE(Function().Equals(TEXT("{\"essai\": 1}")));
	}
}
