/*
 * A registry of console commands by name, each with help text and a delegate that takes either
 * nothing or the argument list. Commands can be looked up, unregistered, or run from a command
 * line. FAutoConsoleCommand keeps the registered object in Target, which ties the command to that
 * object's scope.
 */
#pragma once

#include "CoreMinimal.h"

enum EConsoleVariableFlags
{
	ECVF_Default = 0,
	ECVF_Cheat = 1,
};

DECLARE_DELEGATE(FConsoleCommandDelegate);
DECLARE_DELEGATE_OneParam(FConsoleCommandWithArgsDelegate, const TArray<FString>&);

class IConsoleObject
{
public:
	virtual ~IConsoleObject() = default;
	virtual const FString& GetHelp() const = 0;
};

class IConsoleManager
{
public:
	static IConsoleManager& Get();

	IConsoleObject* RegisterConsoleCommand(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandDelegate& Command, uint32 Flags = ECVF_Default);
	IConsoleObject* RegisterConsoleCommand(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandWithArgsDelegate& Command, uint32 Flags = ECVF_Default);
	void UnregisterConsoleObject(IConsoleObject* Object);
	IConsoleObject* FindConsoleObject(const TCHAR* Name) const;
	// Runs a command line ("Name arg arg"); false when no such command.
	bool ProcessUserConsoleInput(const TCHAR* Input);

private:
	class FConsoleCommand;
	// Keyed by command name; each value is a shared pointer to that command's object.
	TMap<FString, TSharedPtr<FConsoleCommand>> Commands;
};

// A console command that lives as long as this object.
class FAutoConsoleCommand
{
public:
	FAutoConsoleCommand(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandDelegate& Command, uint32 Flags = ECVF_Default);
	FAutoConsoleCommand(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandWithArgsDelegate& Command, uint32 Flags = ECVF_Default);
	~FAutoConsoleCommand();

private:
	IConsoleObject* Target = nullptr;
};
