#include "PythonInterpreter.h"

#include "StandIn/Clock.h"

// The built-in module `hote_horloge`: the stand-in editor's one clock, read from Python, so that
// a simulated service moves with the editor's time (virtual in tests and tours, real otherwise).
// It belongs to the stand-in only; the engine's Python has no such module.
namespace
{
	PyObject* Unix(PyObject*, PyObject*)
	{
		return PyFloat_FromDouble(FStandInClock::UnixNow());
	}

	PyMethodDef ClockMethods[] = {
		{"unix", &Unix, METH_NOARGS, "Unix seconds (UTC) of the editor's clock."},
		{nullptr, nullptr, 0, nullptr},
	};

	PyModuleDef ClockDefinition = {
		PyModuleDef_HEAD_INIT,
		"hote_horloge",
		"The stand-in editor's clock.",
		-1,
		ClockMethods,
		nullptr,
		nullptr,
		nullptr,
		nullptr,
	};
}

PyObject* PythonInterpreter::CreateHostClockModule()
{
	return PyModule_Create(&ClockDefinition);
}
