#pragma once

#include "CoreMinimal.h"

// The start of a back end held in memory: an importable farlume package whose langues.fixer
// answers None and whose pont module the benchmark fills with its own functions.
inline FString InMemoryBackEnd(const TCHAR* PontFunctions)
{
	return FString(TEXT(R"(
import base64, json, sys, types

farlume = types.ModuleType('farlume')
farlume.__path__ = []
langues = types.ModuleType('farlume.langues')
langues.fixer = lambda code: None
pont = types.ModuleType('farlume.pont')
farlume.langues = langues
farlume.pont = pont
sys.modules.update({'farlume': farlume, 'farlume.langues': langues, 'farlume.pont': pont})
)")) + PontFunctions;
}
