#pragma once

#include "CoreMinimal.h"

// Controls of the stand-in editor's embedded Python (CPython), for the host and for tests.
//
// The interpreter runs isolated from the user's environment: no PYTHONPATH, no user or
// site packages. Its path is the folders given here followed by the standard library.
// It starts once per process (loading the module "PythonScriptPlugin" starts it) and is
// never shut down, since CPython cannot be started again reliably.
namespace FStandInPython
{
	// The folders put in front of the standard library on Python's path, in this order:
	// the simulated service's folder for the host, a test's own folder for tests.
	// Applies at once when Python already runs (the previous folders are taken off).
	void SetPathFolders(const TArray<FString>& Folders);
	TArray<FString> GetPathFolders();

	// Starts the interpreter if it has not started yet; true while it runs.
	bool Start();
	bool IsRunning();

	// Makes the plug-in answer that Python is unavailable (false), or restores it (true).
	void SetAvailable(bool bAvailable);
	bool IsAvailable();
}
