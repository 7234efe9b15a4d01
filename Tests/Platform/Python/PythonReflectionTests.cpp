/*
 * Registers C++ lambdas that return FString as static functions under class names in Python's
 * unreal module through FStandInPythonReflection, then calls them with RunPython. The tests check
 * lookup and listing of a class, registration and replacement after first use, removal of a class
 * along with its last function, errors raised as Python exceptions, calls back into Python from a
 * registered function, and the PythonName conversion to snake case. Each test unregisters what it
 * registered, so the unreal module seen by later tests keeps no class from an earlier one.
 */
#include "PythonTestEnvironment.h"

#include "StandIn/PythonReflection.h"

namespace
{
	TEST(PythonReflection, StaticFunctionIsReachedThroughTheUnrealModule)
	{
		// The returned FString reaches Python as a str, so its repr wraps the JSON text in single
		// quotes, with é and ê kept.
		FStandInPythonReflection::RegisterStaticFunction(TEXT("EssaiOutils"), TEXT("etat_essai"), [] { return FString(TEXT("{\"\u00e9tat\": \"pr\u00eat\"}")); });
		const FPythonOutcome Outcome = RunPython(TEXT("__import__('unreal').EssaiOutils.etat_essai()"));
		EXPECT_TRUE(Outcome.bSucceeded) << TCHAR_TO_UTF8(*Outcome.Result);
		EXPECT_TRUE(Outcome.Result.Equals(TEXT("'{\"\u00e9tat\": \"pr\u00eat\"}'"))) << TCHAR_TO_UTF8(*Outcome.Result);
		// The class object carries the registered name and is listed by dir on the module.
		EXPECT_TRUE(RunPython(TEXT("__import__('unreal').EssaiOutils.__name__")).Result.Equals(TEXT("'EssaiOutils'")));
		EXPECT_TRUE(RunPython(TEXT("'EssaiOutils' in dir(__import__('unreal'))")).Result.Equals(TEXT("True")));
		FStandInPythonReflection::UnregisterStaticFunction(TEXT("EssaiOutils"), TEXT("etat_essai"));
	}

	TEST(PythonReflection, LaterRegistrationsAndReplacementsAreSeen)
	{
		FStandInPythonReflection::RegisterStaticFunction(TEXT("EssaiTardif"), TEXT("premiere"), [] { return FString(TEXT("1")); });
		EXPECT_TRUE(RunPython(TEXT("__import__('unreal').EssaiTardif.premiere()")).Result.Equals(TEXT("'1'")));

		// Registering after first use adds a function, and registering an existing name replaces
		// its lambda.
		FStandInPythonReflection::RegisterStaticFunction(TEXT("EssaiTardif"), TEXT("seconde"), [] { return FString(TEXT("2")); });
		FStandInPythonReflection::RegisterStaticFunction(TEXT("EssaiTardif"), TEXT("premiere"), [] { return FString(TEXT("un")); });
		EXPECT_TRUE(RunPython(TEXT("__import__('unreal').EssaiTardif.seconde()")).Result.Equals(TEXT("'2'")));
		EXPECT_TRUE(RunPython(TEXT("__import__('unreal').EssaiTardif.premiere()")).Result.Equals(TEXT("'un'")));

		FStandInPythonReflection::UnregisterStaticFunction(TEXT("EssaiTardif"), TEXT("premiere"));
		FStandInPythonReflection::UnregisterStaticFunction(TEXT("EssaiTardif"), TEXT("seconde"));
		// Once its last function is unregistered, the class itself is gone from the module.
		const FPythonOutcome Gone = RunPython(TEXT("__import__('unreal').EssaiTardif"));
		EXPECT_FALSE(Gone.bSucceeded);
		EXPECT_TRUE(Gone.Result.Contains(TEXT("AttributeError: module 'unreal' has no attribute 'EssaiTardif'"))) << TCHAR_TO_UTF8(*Gone.Result);
	}

	TEST(PythonReflection, MisuseRaisesInPythonOnly)
	{
		FStandInPythonReflection::RegisterStaticFunction(TEXT("EssaiOutils"), TEXT("etat_essai"), [] { return FString(TEXT("x")); });
		// A misuse fails as a Python exception, reported in Result, for an argument given to a
		// function that takes none, for a missing function and for an unknown class.
		const FPythonOutcome WithArgument = RunPython(TEXT("__import__('unreal').EssaiOutils.etat_essai(1)"));
		EXPECT_FALSE(WithArgument.bSucceeded);
		EXPECT_TRUE(WithArgument.Result.Contains(TEXT("TypeError: etat_essai() takes no arguments"))) << TCHAR_TO_UTF8(*WithArgument.Result);
		EXPECT_FALSE(RunPython(TEXT("__import__('unreal').EssaiOutils.absente()")).bSucceeded);
		EXPECT_FALSE(RunPython(TEXT("__import__('unreal').Inconnue")).bSucceeded);
		FStandInPythonReflection::UnregisterStaticFunction(TEXT("EssaiOutils"), TEXT("etat_essai"));
	}

	TEST(PythonReflection, FunctionCalledFromPythonMayRunPythonAgain)
	{
		// The lambda runs Python again while the outer command is still running; the inner failure
		// stays inside its own call.
		FStandInPythonReflection::RegisterStaticFunction(TEXT("EssaiOutils"), TEXT("etat_essai"), [] {
			const FPythonOutcome Inner = RunPython(TEXT("'interieur ' + str(6 * 7)"));
			const FPythonOutcome Failing = RunPython(TEXT("1 / 0"));
			return Inner.Result + (Failing.bSucceeded ? TEXT(" ?") : TEXT(" puis erreur"));
		});
		const FPythonOutcome Outcome = RunPython(TEXT("__import__('essai_python').appeler_outil()"));
		EXPECT_TRUE(Outcome.bSucceeded) << TCHAR_TO_UTF8(*Outcome.Result);
		// The inner Result is the repr 'interieur 42', so the outer string holds single quotes and
		// its own repr switches to double quotes.
		EXPECT_TRUE(Outcome.Result.Equals(TEXT("\"'interieur 42' puis erreur\""))) << TCHAR_TO_UTF8(*Outcome.Result);
		FStandInPythonReflection::UnregisterStaticFunction(TEXT("EssaiOutils"), TEXT("etat_essai"));
	}

	TEST(PythonReflection, EngineNamesBecomeSnakeCase)
	{
		const struct
		{
			const TCHAR* Engine;
			const TCHAR* Python;
		} Cases[] = {
			{TEXT("EtatEclairage"), TEXT("etat_eclairage")},
			{TEXT("GetHTTPStatus"), TEXT("get_http_status")},
			{TEXT("Version2Support"), TEXT("version2_support")},
			{TEXT("already_snake"), TEXT("already_snake")},
			{TEXT("X"), TEXT("x")},
		};
		for (const auto& Case : Cases)
		{
			EXPECT_TRUE(FStandInPythonReflection::PythonName(Case.Engine).Equals(Case.Python)) << TCHAR_TO_UTF8(*FStandInPythonReflection::PythonName(Case.Engine));
		}
	}
}
