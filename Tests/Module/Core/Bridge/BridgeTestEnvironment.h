#pragma once

#include "BackEndScripte.h"
#include "Core/Langue.h"
#include "Core/PontPython.h"
#include "IPythonScriptPlugin.h"
#include "StandIn/Python.h"

#include <gtest/gtest.h>

// The editor's Python with the scripted back end and this folder's helpers on its path.
class FBridgeTestEnvironment : public ::testing::Environment
{
public:
	void SetUp() override
	{
		FStandInPython::SetPathFolders({
			FString(TEXT(FARLUME_SOURCE_DIR "/Tests/Python/scripted")),
			FString(TEXT(FARLUME_TEST_DIR "/python")),
		});
		FModuleManager::Get().LoadModule(TEXT("PythonScriptPlugin"));
		ASSERT_TRUE(IPythonScriptPlugin::Get() && IPythonScriptPlugin::Get()->IsPythonAvailable());
	}
};

// Runs test-side Python (scripting the back end, reading what it was asked).
inline FString RunTestPython(const FString& Command)
{
	return FBackEndScripte::Python(Command);
}

inline FString Script(const FString& Call)
{
	return FBackEndScripte::Script(Call);
}

inline FString Helpers(const FString& Call)
{
	return RunTestPython(TEXT("__import__('essais_pont').") + Call);
}

// Each case starts with a back end that remembers nothing, in English.
class BridgeTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		Script(TEXT("effacer()"));
		ReglageLangue() = ELangue::En;
	}

	void TearDown() override
	{
		FStandInPython::SetAvailable(true);
		ReglageLangue() = ReglageLangueNonLu;
	}
};

inline FString ErreurDe(const ReponsePont& Reponse)
{
	FString Erreur;
	EXPECT_TRUE(Reponse.IsValid());
	if (Reponse.IsValid())
	{
		Reponse->TryGetStringField(TEXT("erreur"), Erreur);
	}
	return Erreur;
}

inline const TCHAR* const UnexpectedProblemEnglish = TEXT("The plugin ran into an unexpected problem. Try again; if it keeps happening, write to us on Discord.");
