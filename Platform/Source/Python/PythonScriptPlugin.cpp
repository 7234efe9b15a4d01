#include "PythonInterpreter.h"

#include "IPythonScriptPlugin.h"
#include "StandIn/Python.h"

// The engine module "PythonScriptPlugin": loading it starts the embedded Python.
class FPythonScriptPlugin final : public IPythonScriptPlugin
{
public:
	virtual void StartupModule() override
	{
		FStandInPython::Start();
	}

	// Python is never shut down: CPython cannot be started again reliably in one process.
	virtual void ShutdownModule() override
	{
	}

	virtual bool IsPythonAvailable() const override
	{
		return FStandInPython::IsAvailable() && FStandInPython::IsRunning();
	}

	virtual bool ExecPythonCommand(const TCHAR* InPythonCommand) override
	{
		FPythonCommandEx Command;
		Command.Command = InPythonCommand;
		return ExecPythonCommandEx(Command);
	}

	virtual bool ExecPythonCommandEx(FPythonCommandEx& InOutPythonCommand) override
	{
		if (!IsPythonAvailable())
		{
			InOutPythonCommand.CommandResult = TEXT("Python is not available.");
			InOutPythonCommand.LogOutput.Reset();
			return false;
		}
		return PythonInterpreter::Run(InOutPythonCommand);
	}
};

IMPLEMENT_MODULE(FPythonScriptPlugin, PythonScriptPlugin)
