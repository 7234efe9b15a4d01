/*
 * Drives the scripted back end from the tests. Each helper builds a Python expression on the
 * farlume.script module and evaluates it in the editor's Python. Replies are passed as raw
 * triple-quoted strings. The calls received are read back as Base64 of a JSON object, through the
 * module's own decoder.
 */
#include "BackEndScripte.h"

#include "Core/PontPython.h"
#include "Dom/JsonObject.h"
#include "IPythonScriptPlugin.h"

#include <gtest/gtest.h>

namespace
{
	const TCHAR* const ModuleScript = TEXT("__import__('farlume.script', fromlist=['script'])");
}

FString FBackEndScripte::Python(const FString& Commande)
{
	FPythonCommandEx Python;
	Python.Command = Commande;
	// Evaluating a statement puts the expression's value into CommandResult.
	Python.ExecutionMode = EPythonCommandExecutionMode::EvaluateStatement;
	const bool bReussi = IPythonScriptPlugin::Get()->ExecPythonCommandEx(Python);
	// A raised error fails the test without stopping it; the error report is still returned.
	EXPECT_TRUE(bReussi) << TCHAR_TO_UTF8(*Python.CommandResult);
	return Python.CommandResult;
}

FString FBackEndScripte::Script(const FString& Appel)
{
	return Python(FString(ModuleScript) + TEXT(".") + Appel);
}

void FBackEndScripte::Repondre(const FString& Nom, const FString& Json)
{
	Script(FString::Printf(TEXT("repondre_json('%s', r'''%s''')"), *Nom, *Json));
}

void FBackEndScripte::RepondreSuite(const FString& Nom, const TArray<FString>& Jsons)
{
	FString Liste;
	for (const FString& Json : Jsons)
	{
		// Each JSON text becomes a Python object; the trailing comma also allows an empty list.
		Liste += FString::Printf(TEXT("__import__('json').loads(r'''%s'''), "), *Json);
	}
	Script(FString::Printf(TEXT("repondre_suite('%s', [%s])"), *Nom, *Liste));
}

void FBackEndScripte::Lever(const FString& Nom, const FString& Message)
{
	Script(FString::Printf(TEXT("lever('%s', r'''%s''')"), *Nom, *Message));
}

TArray<FString> FBackEndScripte::Appels()
{
	// Read back the way the module reads a reply: Base64 of a JSON object.
	const FString Resultat = Python(FString::Printf(
		TEXT("__import__('base64').b64encode(__import__('json').dumps({'appels': %s.appels()}).encode()).decode()"), ModuleScript));
	const ReponsePont Reponse = DecoderResultatPython(Resultat);

	TArray<FString> Appels;
	const TArray<TSharedPtr<FJsonValue>>* Valeurs = nullptr;
	// When there is no "appels" array the list stays empty.
	if (Reponse->TryGetArrayField(TEXT("appels"), Valeurs))
	{
		for (const TSharedPtr<FJsonValue>& Valeur : *Valeurs)
		{
			Appels.Add(Valeur->AsString());
		}
	}
	return Appels;
}

void FBackEndScripte::OublierAppels()
{
	// Only the call log is cleared; the scripted replies remain.
	Script(TEXT("_appels.clear()"));
}

void FBackEndScripte::Effacer()
{
	Script(TEXT("effacer()"));
}
