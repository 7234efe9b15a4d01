/*
 * Keeps a process-wide table of named console commands. Each command wraps either a plain delegate
 * or one that takes the remaining words as arguments. Registration returns a raw pointer to the
 * object the table owns, and that pointer is the handle used to unregister; FAutoConsoleCommand
 * ties registration to its own lifetime. User input is trimmed and split on spaces, and its first
 * word is looked up as the command name.
 */
#include "HAL/IConsoleManager.h"

class IConsoleManager::FConsoleCommand : public IConsoleObject
{
public:
	FString Help;
	FConsoleCommandDelegate Command;
	FConsoleCommandWithArgsDelegate CommandWithArgs;
	const FString& GetHelp() const override { return Help; }
};

IConsoleManager& IConsoleManager::Get()
{
	static IConsoleManager Manager;
	return Manager;
}

IConsoleObject* IConsoleManager::RegisterConsoleCommand(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandDelegate& Command, uint32 Flags)
{
	auto Object = MakeShared<FConsoleCommand>();
	Object->Help = Help;
	Object->Command = Command;
	Commands.Add(Name, Object);
	// The pointer is valid only while the table still holds the object.
	return &Object.Get();
}

IConsoleObject* IConsoleManager::RegisterConsoleCommand(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandWithArgsDelegate& Command, uint32 Flags)
{
	auto Object = MakeShared<FConsoleCommand>();
	Object->Help = Help;
	Object->CommandWithArgs = Command;
	Commands.Add(Name, Object);
	return &Object.Get();
}

void IConsoleManager::UnregisterConsoleObject(IConsoleObject* Object)
{
	for (const auto& Pair : Commands)
	{
		if (Pair.Value.Get() == Object)
		{
			// The key is copied before removal, and the loop returns at once, so iteration does
			// not continue over a changed map.
			Commands.Remove(FString(Pair.Key));
			return;
		}
	}
}

IConsoleObject* IConsoleManager::FindConsoleObject(const TCHAR* Name) const
{
	const TSharedPtr<FConsoleCommand>* Found = Commands.Find(Name);
	return Found ? Found->Get() : nullptr;
}

bool IConsoleManager::ProcessUserConsoleInput(const TCHAR* Input)
{
	TArray<FString> Words;
	// Empty pieces from repeated spaces are dropped, so "cmd  a   b" yields the name cmd and the
	// arguments a and b.
	FString(Input).TrimStartAndEnd().ParseIntoArray(Words, TEXT(" "), true);
	if (Words.IsEmpty())
	{
		return false;
	}
	const TSharedPtr<FConsoleCommand>* Found = Commands.Find(Words[0]);
	if (!Found)
	{
		return false;
	}
	// Hold the command: running it may unregister it.
	const TSharedPtr<FConsoleCommand> Command = *Found;
	Words.RemoveAt(0);
	// A command bound both ways runs only its no-argument delegate. Input naming a command with
	// neither delegate bound still returns true.
	if (Command->Command.IsBound())
	{
		Command->Command.Execute();
	}
	else if (Command->CommandWithArgs.IsBound())
	{
		Command->CommandWithArgs.Execute(Words);
	}
	return true;
}

FAutoConsoleCommand::FAutoConsoleCommand(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandDelegate& Command, uint32 Flags)
	: Target(IConsoleManager::Get().RegisterConsoleCommand(Name, Help, Command, Flags))
{
}

FAutoConsoleCommand::FAutoConsoleCommand(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandWithArgsDelegate& Command, uint32 Flags)
	: Target(IConsoleManager::Get().RegisterConsoleCommand(Name, Help, Command, Flags))
{
}

FAutoConsoleCommand::~FAutoConsoleCommand()
{
	IConsoleManager::Get().UnregisterConsoleObject(Target);
}
