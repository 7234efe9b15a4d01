#pragma once

#include "CoreMinimal.h"
#include "Modules/ModuleInterface.h"
#include "Modules/ModuleManager.h"
#include "PythonScriptTypes.h"

// The editor's Python scripting plug-in, the engine module "PythonScriptPlugin".
class IPythonScriptPlugin : public IModuleInterface
{
public:
	// The plug-in when its module is loaded, else null; never loads it.
	static IPythonScriptPlugin* Get()
	{
		static const FName ModuleName(TEXT("PythonScriptPlugin"));
		return FModuleManager::GetModulePtr<IPythonScriptPlugin>(ModuleName);
	}

	virtual bool IsPythonAvailable() const = 0;

	// Runs literal Python code (or a file) and tells whether it ran without a Python error.
	virtual bool ExecPythonCommand(const TCHAR* InPythonCommand) = 0;

	// Runs the command in its mode; false when Python raised, with the error's report in CommandResult.
	virtual bool ExecPythonCommandEx(FPythonCommandEx& InOutPythonCommand) = 0;
};
