#include "PythonInterpreter.h"

#include "StandIn/Python.h"

#include <atomic>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

using PythonInterpreter::FGilScope;
using PythonInterpreter::FPyRef;

namespace
{
	std::mutex SettingsMutex;
	TArray<FString> PathFolders;

	std::mutex StartMutex;
	bool bStartAttempted = false;
	std::atomic<bool> bRunning{false};
	std::atomic<bool> bAvailable{true};

	// The folders this stand-in put on sys.path; touched only with the GIL held.
	std::vector<std::wstring> FoldersOnPath;

	PyObject* InitUnrealModule()
	{
		return PythonInterpreter::CreateUnrealModule();
	}

	PyObject* InitHostClockModule()
	{
		return PythonInterpreter::CreateHostClockModule();
	}

	PyObject* InitHostEffectsModule()
	{
		return PythonInterpreter::CreateHostEffectsModule();
	}

	std::wstring AbsoluteFolder(const FString& Folder)
	{
		std::error_code Error;
		const std::filesystem::path Absolute = std::filesystem::absolute(std::filesystem::path(Folder.GetStdString()), Error);
		return Error ? Folder.GetStdString() : Absolute.lexically_normal().wstring();
	}

	// Takes this stand-in's previous folders off sys.path and puts the current ones in front.
	void ApplyPathFolders(const TArray<FString>& Folders)
	{
		PyObject* Path = PySys_GetObject("path");
		if (!Path || !PyList_Check(Path))
		{
			return;
		}
		for (const std::wstring& Old : FoldersOnPath)
		{
			FPyRef OldText(PyUnicode_FromWideChar(Old.c_str(), static_cast<Py_ssize_t>(Old.size())));
			if (!OldText)
			{
				PyErr_Clear();
				continue;
			}
			const Py_ssize_t Index = PySequence_Index(Path, OldText.Get());
			if (Index >= 0)
			{
				PySequence_DelItem(Path, Index);
			}
			PyErr_Clear();
		}
		FoldersOnPath.clear();
		Py_ssize_t Position = 0;
		for (const FString& Folder : Folders)
		{
			const std::wstring Absolute = AbsoluteFolder(Folder);
			FPyRef Text(PyUnicode_FromWideChar(Absolute.c_str(), static_cast<Py_ssize_t>(Absolute.size())));
			if (!Text || PyList_Insert(Path, Position, Text.Get()) != 0)
			{
				PyErr_Clear();
				continue;
			}
			FoldersOnPath.push_back(Absolute);
			++Position;
		}
		FPyRef Importlib(PyImport_ImportModule("importlib"));
		if (Importlib)
		{
			FPyRef Result(PyObject_CallMethod(Importlib.Get(), "invalidate_caches", nullptr));
		}
		PyErr_Clear();
	}

	bool Initialize()
	{
		if (Py_IsInitialized())
		{
			return false;
		}
		if (PyImport_AppendInittab("unreal", &InitUnrealModule) != 0
			|| PyImport_AppendInittab("hote_horloge", &InitHostClockModule) != 0
			|| PyImport_AppendInittab("hote_effets", &InitHostEffectsModule) != 0)
		{
			return false;
		}

		// Isolated from the user's environment: no PYTHONPATH, no user or site packages,
		// no signal handlers taken from the host, no bytecode written beside the sources.
		PyConfig Config;
		PyConfig_InitIsolatedConfig(&Config);
		Config.site_import = 0;
		Config.user_site_directory = 0;
		Config.write_bytecode = 0;
		Config.install_signal_handlers = 0;
		const PyStatus Status = Py_InitializeFromConfig(&Config);
		PyConfig_Clear(&Config);
		if (PyStatus_Exception(Status))
		{
			return false;
		}

		// input() must end at once rather than wait on the host's terminal.
		FPyRef Io(PyImport_ImportModule("io"));
		FPyRef EmptyInput(Io ? PyObject_CallMethod(Io.Get(), "StringIO", nullptr) : nullptr);
		if (EmptyInput)
		{
			PySys_SetObject("stdin", EmptyInput.Get());
		}
		PyErr_Clear();

		TArray<FString> Folders;
		{
			std::lock_guard<std::mutex> Lock(SettingsMutex);
			Folders = PathFolders;
		}
		ApplyPathFolders(Folders);

		// From here on the GIL is taken only for the length of a call.
		PyEval_SaveThread();
		return true;
	}
}

void FStandInPython::SetPathFolders(const TArray<FString>& Folders)
{
	{
		std::lock_guard<std::mutex> Lock(SettingsMutex);
		PathFolders = Folders;
	}
	if (bRunning)
	{
		FGilScope Gil;
		ApplyPathFolders(Folders);
	}
}

TArray<FString> FStandInPython::GetPathFolders()
{
	std::lock_guard<std::mutex> Lock(SettingsMutex);
	return PathFolders;
}

bool FStandInPython::Start()
{
	std::lock_guard<std::mutex> Lock(StartMutex);
	if (!bStartAttempted)
	{
		bStartAttempted = true;
		bRunning = Initialize();
	}
	return bRunning;
}

bool FStandInPython::IsRunning()
{
	return bRunning;
}

void FStandInPython::SetAvailable(bool bInAvailable)
{
	bAvailable = bInAvailable;
}

bool FStandInPython::IsAvailable()
{
	return bAvailable;
}

FString PythonInterpreter::ToString(PyObject* Text)
{
	if (!Text || !PyUnicode_Check(Text))
	{
		return FString();
	}
	// Straight into the text's own storage: replies can be megabytes long.
	const Py_ssize_t Length = PyUnicode_GetLength(Text);
	std::wstring Characters(static_cast<std::size_t>(Length > 0 ? Length : 0), L'\0');
	if (Length < 0 || PyUnicode_AsWideChar(Text, Characters.data(), Length) != Length)
	{
		PyErr_Clear();
		return FString();
	}
	return FString(std::move(Characters));
}

PyObject* PythonInterpreter::FromString(const FString& Text)
{
	return PyUnicode_FromWideChar(*Text, Text.Len());
}
