#pragma once

#include "CoreMinimal.h"

// What a Python command is and what it gives back, as the Python scripting plug-in defines them.

enum class EPythonCommandFlags : uint8
{
	None = 0,
	// No dialogs: the command runs where nobody can answer one.
	Unattended = 1 << 0,
};

enum class EPythonCommandExecutionMode : uint8
{
	// The command is a file path, or else literal Python code run as a file.
	ExecuteFile,
	// One statement; an expression statement prints its value into the log output.
	ExecuteStatement,
	// One expression; its printed form (repr) goes into the command result.
	EvaluateStatement,
};

enum class EPythonFileExecutionScope : uint8
{
	// A file runs in a namespace of its own.
	Private,
	// A file runs in the console's namespace (__main__).
	Public,
};

enum class EPythonLogOutputType : uint8
{
	Info,
	Warning,
	Error,
};

struct FPythonLogOutputEntry
{
	EPythonLogOutputType Type = EPythonLogOutputType::Info;
	FString Output;
};

struct FPythonCommandEx
{
	EPythonCommandFlags Flags = EPythonCommandFlags::None;
	EPythonCommandExecutionMode ExecutionMode = EPythonCommandExecutionMode::ExecuteFile;
	EPythonFileExecutionScope FileExecutionScope = EPythonFileExecutionScope::Private;
	FString Command;
	// Out: the evaluated value's printed form, or the report of the Python error.
	FString CommandResult;
	// Out: what the command printed, one entry per line.
	TArray<FPythonLogOutputEntry> LogOutput;
};
