/*
 * Builds the unreal module lazily. Any name not found in the module's dict reaches its
 * __getattr__, which hands it to GetClass. The first request for a registered class name creates a
 * Python class for it, and each request also attaches the functions registered since then. Every
 * attribute is an instance of one heap type holding the class and function names as str; calling
 * it asks the registry for the C++ function and returns its text as a str. __dir__ adds the
 * registry's class names to the module's own names.
 */
#include "PythonInterpreter.h"

#include "StandIn/PythonReflection.h"

#include <map>
#include <string>

// The built-in module `unreal`: one class per reflected class, made on first access and
// kept, whose attributes are the class's static functions. Touched only with the GIL held.

using PythonInterpreter::FPyRef;

namespace
{
	// A reflected static function as Python sees it: callable with no arguments, named after
	// the function; the C++ function is looked up at each call, so a registration made or
	// replaced after the class was first used is the one called.
	struct FStaticFunctionObject
	{
		// PyObject_HEAD must come first so a PyObject* can be cast to this struct.
		PyObject_HEAD
		PyObject* ClassName;
		// Both names are owned references, set in AddFunction and released in
		// StaticFunctionDealloc.
		PyObject* FunctionName;
	};

	// Instances of a heap type hold a reference to that type, so the type is read before the
	// object is freed and released after it.
	void StaticFunctionDealloc(PyObject* Self)
	{
		FStaticFunctionObject* Function = reinterpret_cast<FStaticFunctionObject*>(Self);
		PyTypeObject* Type = Py_TYPE(Self);
		Py_XDECREF(Function->ClassName);
		Py_XDECREF(Function->FunctionName);
		Type->tp_free(Self);
		Py_DECREF(Type);
	}

	PyObject* StaticFunctionCall(PyObject* Self, PyObject* Arguments, PyObject* Keywords)
	{
		FStaticFunctionObject* Function = reinterpret_cast<FStaticFunctionObject*>(Self);
		// Any positional or keyword argument raises TypeError naming the function.
		if (PyTuple_GET_SIZE(Arguments) != 0 || (Keywords && PyDict_GET_SIZE(Keywords) != 0))
		{
			PyErr_Format(PyExc_TypeError, "%U() takes no arguments", Function->FunctionName);
			return nullptr;
		}
		const FString ClassName = PythonInterpreter::ToString(Function->ClassName);
		const FString FunctionName = PythonInterpreter::ToString(Function->FunctionName);
		// If the function was unregistered after its attribute was made, the call raises
		// RuntimeError rather than running anything.
		const TFunction<FString()> Callable = FStandInPythonReflection::FindStaticFunction(ClassName, FunctionName);
		if (!Callable)
		{
			PyErr_Format(PyExc_RuntimeError, "%U.%U is no longer available", Function->ClassName, Function->FunctionName);
			return nullptr;
		}
		// The function runs with the GIL held; the conversion yields null with a Python error if
		// the str cannot be made.
		const FString Result = Callable();
		return PythonInterpreter::FromString(Result);
	}

	PyObject* StaticFunctionRepr(PyObject* Self)
	{
		FStaticFunctionObject* Function = reinterpret_cast<FStaticFunctionObject*>(Self);
		return PyUnicode_FromFormat("<built-in function %U.%U>", Function->ClassName, Function->FunctionName);
	}

	PyObject* StaticFunctionName(PyObject* Self, void*)
	{
		// A getter must return a new reference, hence Py_NewRef.
		return Py_NewRef(reinterpret_cast<FStaticFunctionObject*>(Self)->FunctionName);
	}

	PyObject* StaticFunctionQualifiedName(PyObject* Self, void*)
	{
		FStaticFunctionObject* Function = reinterpret_cast<FStaticFunctionObject*>(Self);
		return PyUnicode_FromFormat("%U.%U", Function->ClassName, Function->FunctionName);
	}

	// Getters without setters make __name__ and __qualname__ read-only.
	PyGetSetDef StaticFunctionGetSet[] = {
		{"__name__", &StaticFunctionName, nullptr, nullptr, nullptr},
		{"__qualname__", &StaticFunctionQualifiedName, nullptr, nullptr, nullptr},
		{nullptr, nullptr, nullptr, nullptr, nullptr},
	};

	PyType_Slot StaticFunctionSlots[] = {
		{Py_tp_dealloc, reinterpret_cast<void*>(&StaticFunctionDealloc)},
		{Py_tp_call, reinterpret_cast<void*>(&StaticFunctionCall)},
		{Py_tp_repr, reinterpret_cast<void*>(&StaticFunctionRepr)},
		{Py_tp_getset, reinterpret_cast<void*>(StaticFunctionGetSet)},
		{0, nullptr},
	};

	// Default flags alone leave the type without subclassing or garbage-collection support.
	PyType_Spec StaticFunctionSpec = {
		"unreal.StaticFunction",
		sizeof(FStaticFunctionObject),
		0,
		Py_TPFLAGS_DEFAULT,
		StaticFunctionSlots,
	};

	// Created on the first AddFunction and kept for the life of the process.
	PyObject* StaticFunctionType = nullptr;
	// Holds one strong reference per class, never released, so the same class object comes back on
	// every access.
	std::map<std::wstring, PyObject*> Classes;

	bool AddFunction(PyObject* Class, PyObject* ClassNameObject, const FString& FunctionName)
	{
		FPyRef Name(PythonInterpreter::FromString(FunctionName));
		if (!Name)
		{
			return false;
		}
		// Only the class's own dict is checked. An attribute already present is left as it is,
		// which is enough because the call looks the function up each time.
		PyObject* ClassDict = reinterpret_cast<PyTypeObject*>(Class)->tp_dict;
		if (ClassDict && PyDict_Contains(ClassDict, Name.Get()) == 1)
		{
			return true;
		}
		if (!StaticFunctionType)
		{
			StaticFunctionType = PyType_FromSpec(&StaticFunctionSpec);
			if (!StaticFunctionType)
			{
				return false;
			}
		}
		PyTypeObject* Type = reinterpret_cast<PyTypeObject*>(StaticFunctionType);
		// tp_alloc zero-fills the object, so both name fields are null until they are set just
		// below.
		FPyRef Function(Type->tp_alloc(Type, 0));
		if (!Function)
		{
			return false;
		}
		FStaticFunctionObject* Object = reinterpret_cast<FStaticFunctionObject*>(Function.Get());
		Object->ClassName = Py_NewRef(ClassNameObject);
		Object->FunctionName = Py_NewRef(Name.Get());
		// The class takes its own reference to the attribute; the FPyRef drops this function's
		// reference on return.
		return PyObject_SetAttr(Class, Name.Get(), Function.Get()) == 0;
	}

	// The class for a registered name, with every function registered so far; null (with
	// AttributeError set) when nothing is registered under that name.
	PyObject* GetClass(PyObject* NameObject)
	{
		const FString ClassName = PythonInterpreter::ToString(NameObject);
		// ToString gives empty text for a non-str name, so that case also ends in the ordinary
		// missing-attribute error.
		if (ClassName.IsEmpty() || !FStandInPythonReflection::HasClass(ClassName))
		{
			PyErr_Format(PyExc_AttributeError, "module 'unreal' has no attribute '%S'", NameObject);
			return nullptr;
		}
		// Operator[] inserts a null slot, which the failure paths erase so that a later access
		// tries again.
		PyObject*& Class = Classes[ClassName.GetStdString()];
		if (!Class)
		{
			FPyRef Namespace(PyDict_New());
			FPyRef ModuleName(PyUnicode_FromString("unreal"));
			FPyRef Bases(PyTuple_Pack(1, reinterpret_cast<PyObject*>(&PyBaseObject_Type)));
			if (!Namespace || !ModuleName || !Bases || PyDict_SetItemString(Namespace.Get(), "__module__", ModuleName.Get()) != 0)
			{
				Classes.erase(ClassName.GetStdString());
				return nullptr;
			}
			// Calls type(name, (object,), namespace); with __module__ set to "unreal", the class
			// shows as unreal.<name>.
			Class = PyObject_CallFunctionObjArgs(reinterpret_cast<PyObject*>(&PyType_Type), NameObject, Bases.Get(), Namespace.Get(), nullptr);
			if (!Class)
			{
				Classes.erase(ClassName.GetStdString());
				return nullptr;
			}
		}
		// Every access walks the current function list, and AddFunction skips names the class
		// already has.
		for (const FString& FunctionName : FStandInPythonReflection::GetFunctionNames(ClassName))
		{
			if (!AddFunction(Class, NameObject, FunctionName))
			{
				// If adding fails, the class stays cached and the error stays pending for the
				// caller.
				return nullptr;
			}
		}
		// The caller gets a new reference, while Classes keeps its own.
		return Py_NewRef(Class);
	}

	PyObject* ModuleGetAttr(PyObject*, PyObject* Name)
	{
		return GetClass(Name);
	}

	PyObject* ModuleDir(PyObject* Module, PyObject*)
	{
		PyObject* Dict = PyModule_GetDict(Module);
		// Classes are served by __getattr__ and never stored in the module's dict, so their names
		// are appended from the registry.
		FPyRef Names(Dict ? PyDict_Keys(Dict) : PyList_New(0));
		if (!Names)
		{
			return nullptr;
		}
		for (const FString& ClassName : FStandInPythonReflection::GetClassNames())
		{
			FPyRef Name(PythonInterpreter::FromString(ClassName));
			if (!Name || PyList_Append(Names.Get(), Name.Get()) != 0)
			{
				return nullptr;
			}
		}
		// Release hands the list's reference to Python.
		return Names.Release();
	}

	// Functions listed here become module attributes, so Python finds __getattr__ and __dir__ in
	// the module's dict and uses them for missing names and for dir().
	PyMethodDef ModuleMethods[] = {
		{"__getattr__", &ModuleGetAttr, METH_O, nullptr},
		{"__dir__", &ModuleDir, METH_NOARGS, nullptr},
		{nullptr, nullptr, 0, nullptr},
	};

	// A size of -1 declares no per-module state; everything this module keeps lives in this file's
	// globals.
	PyModuleDef ModuleDefinition = {
		PyModuleDef_HEAD_INIT,
		"unreal",
		"The editor's reflected classes and functions.",
		-1,
		ModuleMethods,
		nullptr,
		nullptr,
		nullptr,
		nullptr,
	};
}

// Called by the import system through the inittab entry the first time unreal is imported.
PyObject* PythonInterpreter::CreateUnrealModule()
{
	return PyModule_Create(&ModuleDefinition);
}
