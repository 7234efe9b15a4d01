#pragma once

#include "CoreMinimal.h"

// Test-side Python against the scripted back end.
namespace FBackEndScripte
{
	// Runs test-side Python in the editor's Python; its printed result, or the error report
	// (and a test failure) when it raised.
	FString Python(const FString& Commande);
	// Runs one call of farlume.script (for example "effacer()"); its printed result.
	FString Script(const FString& Appel);
	// Every later call of this name answers this JSON object.
	void Repondre(const FString& Nom, const FString& Json);
	// Successive calls of this name answer these JSON objects in order; the last one stays.
	void RepondreSuite(const FString& Nom, const TArray<FString>& Jsons);
	// Every later call of this name raises in Python.
	void Lever(const FString& Nom, const FString& Message);
	// The call texts received since the last Effacer, in order.
	TArray<FString> Appels();
	// Forgets the calls received, keeping the replies.
	void OublierAppels();
	// Forgets the replies and the calls.
	void Effacer();
}
