#pragma once

// Python.h must come before any standard header.
#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include "CoreMinimal.h"
#include "PythonScriptTypes.h"

namespace PythonInterpreter
{
	// Runs one command with the GIL held for its length only; false when Python raised.
	bool Run(FPythonCommandEx& Command);

	// The built-in module `unreal`, made when Python imports it.
	PyObject* CreateUnrealModule();

	// The built-in module `hote_horloge`, the stand-in editor's clock for Python.
	PyObject* CreateHostClockModule();

	// The built-in module `hote_effets`, the stand-in editor's outside effects for Python.
	PyObject* CreateHostEffectsModule();

	// Python text to engine text (an empty text for anything that is not a str).
	FString ToString(PyObject* Text);
	// Engine text to a new Python str (null with a Python error on failure).
	PyObject* FromString(const FString& Text);

	// Holds the GIL for a scope; nests, so a call that re-enters from Python works.
	class FGilScope
	{
	public:
		FGilScope() : State(PyGILState_Ensure()) {}
		~FGilScope() { PyGILState_Release(State); }
		FGilScope(const FGilScope&) = delete;
		FGilScope& operator=(const FGilScope&) = delete;

	private:
		PyGILState_STATE State;
	};

	// Owns one reference to a Python object.
	class FPyRef
	{
	public:
		FPyRef() = default;
		explicit FPyRef(PyObject* InObject) : Object(InObject) {}
		~FPyRef() { Py_XDECREF(Object); }
		FPyRef(const FPyRef&) = delete;
		FPyRef& operator=(const FPyRef&) = delete;
		FPyRef(FPyRef&& Other) noexcept : Object(Other.Object) { Other.Object = nullptr; }
		FPyRef& operator=(FPyRef&& Other) noexcept
		{
			if (this != &Other)
			{
				Py_XDECREF(Object);
				Object = Other.Object;
				Other.Object = nullptr;
			}
			return *this;
		}

		PyObject* Get() const { return Object; }
		explicit operator bool() const { return Object != nullptr; }
		PyObject* Release()
		{
			PyObject* Result = Object;
			Object = nullptr;
			return Result;
		}

	private:
		PyObject* Object = nullptr;
	};
}
