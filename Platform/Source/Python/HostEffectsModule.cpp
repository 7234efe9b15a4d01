#include "PythonInterpreter.h"

#include "StandIn/HostEffects.h"

// The built-in module `hote_effets`: the stand-in editor's outside effects, reached from Python,
// so that a simulated service that opens a folder goes through the host like the editor does
// (logged by the host, recorded by tests). It belongs to the stand-in only.
namespace
{
	PyObject* OuvrirDossier(PyObject*, PyObject* Chemin)
	{
		if (!PyUnicode_Check(Chemin))
		{
			PyErr_SetString(PyExc_TypeError, "ouvrir_dossier() takes a str");
			return nullptr;
		}
		if (IStandInHostEffects* Effects = FStandInHostEffects::Get())
		{
			Effects->ExploreFolder(PythonInterpreter::ToString(Chemin));
		}
		Py_RETURN_NONE;
	}

	PyMethodDef EffectsMethods[] = {
		{"ouvrir_dossier", &OuvrirDossier, METH_O, "Opens a folder in the desktop's file explorer."},
		{nullptr, nullptr, 0, nullptr},
	};

	PyModuleDef EffectsDefinition = {
		PyModuleDef_HEAD_INIT,
		"hote_effets",
		"The stand-in editor's outside effects.",
		-1,
		EffectsMethods,
		nullptr,
		nullptr,
		nullptr,
		nullptr,
	};
}

PyObject* PythonInterpreter::CreateHostEffectsModule()
{
	return PyModule_Create(&EffectsDefinition);
}
