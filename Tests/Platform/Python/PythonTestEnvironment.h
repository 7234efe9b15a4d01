#pragma once

#include "IPythonScriptPlugin.h"
#include "StandIn/Python.h"

#include <gtest/gtest.h>

#include <cstdlib>

// Starts the editor's Python once for the whole program, with this folder's helpers on its
// path and a PYTHONPATH that the isolated interpreter must not take.
class FPythonTestEnvironment : public ::testing::Environment
{
public:
	void SetUp() override
	{
		setenv("PYTHONPATH", FARLUME_TEST_DIR "/python_environnement", 1);
		FStandInPython::SetPathFolders({FString(TEXT(FARLUME_TEST_DIR "/python"))});
		FModuleManager::Get().LoadModule(TEXT("PythonScriptPlugin"));
		ASSERT_NE(IPythonScriptPlugin::Get(), nullptr);
		ASSERT_TRUE(IPythonScriptPlugin::Get()->IsPythonAvailable());
	}
};

struct FPythonOutcome
{
	bool bSucceeded = false;
	FString Result;
	TArray<FPythonLogOutputEntry> Log;
};

inline FPythonOutcome RunPython(const FString& Command, EPythonCommandExecutionMode Mode = EPythonCommandExecutionMode::EvaluateStatement)
{
	FPythonCommandEx PythonCommand;
	PythonCommand.Command = Command;
	PythonCommand.ExecutionMode = Mode;
	FPythonOutcome Outcome;
	Outcome.bSucceeded = IPythonScriptPlugin::Get()->ExecPythonCommandEx(PythonCommand);
	Outcome.Result = PythonCommand.CommandResult;
	Outcome.Log = PythonCommand.LogOutput;
	return Outcome;
}
