/*
 * FPlatformTime reads one clock; a cycle is one microsecond, so 1.5 seconds gives 1500000 Cycles.
 */
#pragma once

#include "CoreTypes.h"
#include "StandIn/Clock.h"

struct FPlatformTime
{
	static double Seconds() { return FStandInClock::Seconds(); }
	static uint32 Cycles() { return static_cast<uint32>(FStandInClock::Seconds() * 1e6); }
	static uint64 Cycles64() { return static_cast<uint64>(FStandInClock::Seconds() * 1e6); }
	static double GetSecondsPerCycle() { return 1e-6; }
};
