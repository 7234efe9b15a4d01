#pragma once

#include "CoreMinimal.h"
#include <functional>

enum class EDelayedRegisterRunPhase : uint8
{
	StartOfEnginePreInit,
	FileSystemReady,
	TaskGraphSystemReady,
	StatSystemReady,
	IniSystemReady,
	EarliestPossiblePluginsLoaded,
	ShaderTypesReady,
	PreObjectSystemReady,
	ObjectSystemReady,
	DeviceProfileManagerReady,
	// The host editor numbers the end of its start-up 11; nothing is registered at 10.
	EndOfEngineInit = 11,
	NumPhases,
};

// Runs a callback when the engine reaches a start-up phase; right away when it already has.
struct FDelayedAutoRegisterHelper
{
	FDelayedAutoRegisterHelper(EDelayedRegisterRunPhase Phase, TFunction<void()> RegistrationFunction, bool bRerunOnLiveCodingReload = false);

	// The host (or a test) announces that the engine reached a phase.
	static void RunAndClearDelayedAutoRegisterDelegates(EDelayedRegisterRunPhase RunPhase);
	// Stand-in: back to "no phase reached" (tests).
	static void ResetForTests();
};
