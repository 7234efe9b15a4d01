/*
 * Runs one Python command for the host. Run takes the GIL, sets aside any error its caller has
 * pending and starts an FOutputCapture, which swaps sys.stdout and sys.stderr for in-memory
 * streams. It then calls RunCode, which chooses the compile mode, reads a file when the command
 * names one, and compiles and evaluates the code in __main__'s namespace or in a private one. On
 * failure TakeErrorReport turns the pending exception into the command's result text. Finally the
 * captured output is split into lines for the command's log and the host's log, and the caller's
 * streams and error are put back.
 */
#include "Misc/FileHelper.h"
#include "PythonInterpreter.h"

#include <filesystem>
#include <string>

// What Python printed goes to the host's log; the command itself never does, since
// commands may carry what the user typed.
DEFINE_LOG_CATEGORY_STATIC(LogPython, Log, All);

using PythonInterpreter::FPyRef;

namespace
{
	// Sends sys.stdout and sys.stderr to memory for the length of one command, then puts
	// back whatever was there (nested commands each restore their caller's streams).
	class FOutputCapture
	{
	public:
		// If io or StringIO cannot be reached, the error is cleared and capturing stays off, so
		// the command still runs, writing to the current streams.
		FOutputCapture()
		{
			FPyRef Io(PyImport_ImportModule("io"));
			if (Io)
			{
				Out = FPyRef(PyObject_CallMethod(Io.Get(), "StringIO", nullptr));
				Err = FPyRef(PyObject_CallMethod(Io.Get(), "StringIO", nullptr));
			}
			if (!Out || !Err)
			{
				PyErr_Clear();
				return;
			}
			// PySys_GetObject lends its reference, so an owned one is taken to keep the previous
			// streams alive while sys holds the capture streams.
			PreviousOut = FPyRef(Py_XNewRef(PySys_GetObject("stdout")));
			PreviousErr = FPyRef(Py_XNewRef(PySys_GetObject("stderr")));
			PySys_SetObject("stdout", Out.Get());
			PySys_SetObject("stderr", Err.Get());
			bCapturing = true;
		}

		void Finish(TArray<FPythonLogOutputEntry>& LogOutput)
		{
			// The destructor calls this too, with an ignored array, so the streams are restored
			// even when Finish was never reached; bCapturing makes the second call do nothing.
			if (!bCapturing)
			{
				return;
			}
			bCapturing = false;
			PySys_SetObject("stdout", PreviousOut.Get());
			PySys_SetObject("stderr", PreviousErr.Get());
			Collect(Out.Get(), EPythonLogOutputType::Info, LogOutput);
			Collect(Err.Get(), EPythonLogOutputType::Error, LogOutput);
			// Errors raised while restoring or reading the streams must not reach the caller as if
			// the command had raised them.
			PyErr_Clear();
		}

		~FOutputCapture()
		{
			TArray<FPythonLogOutputEntry> Ignored;
			Finish(Ignored);
		}

	private:
		static void Collect(PyObject* Stream, EPythonLogOutputType Type, TArray<FPythonLogOutputEntry>& LogOutput)
		{
			FPyRef Value(PyObject_CallMethod(Stream, "getvalue", nullptr));
			const FString Text = PythonInterpreter::ToString(Value.Get());
			TArray<FString> Lines;
			// Empty pieces are culled, so blank lines are dropped: "a\n\nb\n" gives two entries, a
			// and b.
			Text.ParseIntoArray(Lines, TEXT("\n"), true);
			for (const FString& Line : Lines)
			{
				FPythonLogOutputEntry Entry;
				Entry.Type = Type;
				Entry.Output = Line;
				LogOutput.Add(Entry);
				if (Type == EPythonLogOutputType::Error)
				{
					UE_LOG(LogPython, Error, TEXT("%s"), *Line);
				}
				else
				{
					UE_LOG(LogPython, Log, TEXT("%s"), *Line);
				}
			}
		}

		FPyRef Out;
		FPyRef Err;
		FPyRef PreviousOut;
		FPyRef PreviousErr;
		bool bCapturing = false;
	};

	// The pending Python error as Python prints it (the traceback and the exception line), then cleared.
	FString TakeErrorReport()
	{
		// clang-format off
		PyObject* Type = nullptr;
		PyObject* Value = nullptr;
		PyObject* Traceback = nullptr;
		// Fetch hands over the three references and clears the error; the FPyRefs below release
		// them.
		PyErr_Fetch(&Type, &Value, &Traceback);
		if (!Type)
		{
			return TEXT("Python failed without an exception.");
		}
		// Normalizing makes Value an exception instance even when a class or a bare value was
		// raised, so a traceback can be attached to it.
		PyErr_NormalizeException(&Type, &Value, &Traceback);
		FPyRef TypeRef(Type);
		FPyRef ValueRef(Value);
		FPyRef TracebackRef(Traceback);
		if (Value && Traceback)
		{
			PyException_SetTraceback(Value, Traceback);
		}

		FPyRef TracebackModule(PyImport_ImportModule("traceback"));
		// format_exception returns a list of strings that each end in a newline, so joining them
		// with "" gives the report exactly as Python prints it.
		FPyRef Lines(TracebackModule ? PyObject_CallMethod(TracebackModule.Get(), "format_exception", "OOO",
			Type, Value ? Value : Py_None, Traceback ? Traceback : Py_None) : nullptr);
		FPyRef Empty(PyUnicode_FromString(""));
		FPyRef Joined(Lines && Empty ? PyUnicode_Join(Empty.Get(), Lines.Get()) : nullptr);
		if (Joined)
		{
			return PythonInterpreter::ToString(Joined.Get());
		}

		// Formatting failed (out of memory, say): at least the exception's type name.
		PyErr_Clear();
		const char* TypeName = PyExceptionClass_Check(Type) ? PyExceptionClass_Name(Type) : "exception";
		return FString::Printf(TEXT("%s (its report could not be formatted)"), UTF8_TO_TCHAR(TypeName));
		// clang-format on
	}

	PyObject* MainNamespace()
	{
		// AddModule creates __main__ if it is missing. Both the module and its dict are borrowed
		// references, so nothing here releases them.
		PyObject* Main = PyImport_AddModule("__main__");
		return Main ? PyModule_GetDict(Main) : nullptr;
	}

	bool IsExistingFile(const FString& Command)
	{
		// Only text that could be one path is checked against the filesystem: non-empty, at most
		// 4096 characters and on a single line.
		if (Command.IsEmpty() || Command.Len() > 4096 || Command.Contains(TEXT("\n")))
		{
			return false;
		}
		std::error_code Error;
		// The error_code overload makes a malformed or unreadable path yield false instead of
		// throwing.
		return std::filesystem::is_regular_file(std::filesystem::path(Command.GetStdString()), Error);
	}

	// Compiles and runs the command; false with a Python error pending when it raised.
	bool RunCode(FPythonCommandEx& Command)
	{
		PyObject* Globals = MainNamespace();
		if (!Globals)
		{
			return false;
		}
		FPyRef PrivateGlobals;
		FPyRef Source;
		FPyRef FileName;
		// The exec mode serves ExecuteFile and any other mode. Eval gives back the expression's
		// value, and single runs one statement the way the interactive prompt does, so an
		// expression statement's value is printed to the captured stdout.
		const char* Mode = "exec";

		switch (Command.ExecutionMode)
		{
		case EPythonCommandExecutionMode::EvaluateStatement:
			Mode = "eval";
			break;
		case EPythonCommandExecutionMode::ExecuteStatement:
			Mode = "single";
			break;
		case EPythonCommandExecutionMode::ExecuteFile:
			// When the named file does not exist, Source stays null and the command text itself is
			// compiled below under the name <string>.
			if (IsExistingFile(Command.Command))
			{
				TArray<uint8> Bytes;
				FFileHelper::LoadFileToArray(Bytes, *Command.Command);
				// The source is passed as bytes, so compile decodes it by the file's own coding
				// declaration, defaulting to UTF-8.
				Source = FPyRef(PyBytes_FromStringAndSize(reinterpret_cast<const char*>(Bytes.GetData()), static_cast<Py_ssize_t>(Bytes.Num())));
				FileName = FPyRef(PythonInterpreter::FromString(Command.Command));
				if (!Source || !FileName)
				{
					return false;
				}
				if (Command.FileExecutionScope == EPythonFileExecutionScope::Private)
				{
					// The private namespace gets builtins and __name__ "__main__", so a file's
					// main guard still runs but its names stay out of the shared __main__.
					PrivateGlobals = FPyRef(PyDict_New());
					if (!PrivateGlobals
						|| PyDict_SetItemString(PrivateGlobals.Get(), "__builtins__", PyEval_GetBuiltins()) != 0
						|| PyDict_SetItemString(PrivateGlobals.Get(), "__name__", FPyRef(PyUnicode_FromString("__main__")).Get()) != 0)
					{
						return false;
					}
					Globals = PrivateGlobals.Get();
				}
				if (PyDict_SetItemString(Globals, "__file__", FileName.Get()) != 0)
				{
					return false;
				}
			}
			break;
		}

		if (!Source)
		{
			Source = FPyRef(PythonInterpreter::FromString(Command.Command));
			FileName = FPyRef(PyUnicode_FromString("<string>"));
			if (!Source || !FileName)
			{
				return false;
			}
		}

		// The builtin compile accepts both the bytes source of a file and the str source of a
		// command. The dictionary lends the reference, so it is not released.
		PyObject* Compile = PyDict_GetItemString(PyEval_GetBuiltins(), "compile");
		if (!Compile)
		{
			PyErr_SetString(PyExc_RuntimeError, "compile is missing from builtins");
			return false;
		}
		FPyRef Code(PyObject_CallFunction(Compile, "OOs", Source.Get(), FileName.Get(), Mode));
		if (!Code)
		{
			return false;
		}
		// Using one dict for both globals and locals makes the code's top-level names land in that
		// namespace.
		FPyRef Result(PyEval_EvalCode(Code.Get(), Globals, Globals));
		if (!Result)
		{
			return false;
		}
		if (Command.ExecutionMode == EPythonCommandExecutionMode::EvaluateStatement)
		{
			// Only an evaluation fills CommandResult, with the value's repr: evaluating 'a' gives
			// the text 'a' with its quotes.
			FPyRef Printed(PyObject_Repr(Result.Get()));
			if (!Printed)
			{
				return false;
			}
			Command.CommandResult = PythonInterpreter::ToString(Printed.Get());
		}
		return true;
	}
}

bool PythonInterpreter::Run(FPythonCommandEx& Command)
{
	// The command object may be reused, so results from an earlier run are cleared first.
	Command.CommandResult.Empty();
	Command.LogOutput.Empty();

	FGilScope Gil;
	// A command run from inside another (a reflected function called from Python) must
	// neither see nor lose an error its caller has pending.
	PyObject* OuterType = nullptr;
	PyObject* OuterValue = nullptr;
	PyObject* OuterTraceback = nullptr;
	PyErr_Fetch(&OuterType, &OuterValue, &OuterTraceback);

	bool bSucceeded = false;
	{
		// The inner block makes Capture restore the streams before the command's errors are
		// cleared and the caller's error is put back, all while Gil is still held.
		FOutputCapture Capture;
		bSucceeded = RunCode(Command);
		if (!bSucceeded)
		{
			Command.CommandResult = TakeErrorReport();
		}
		Capture.Finish(Command.LogOutput);
	}
	// Clears anything this command left pending before restoring the caller's error, since
	// PyErr_Restore overwrites without releasing.
	PyErr_Clear();
	PyErr_Restore(OuterType, OuterValue, OuterTraceback);
	return bSucceeded;
}
