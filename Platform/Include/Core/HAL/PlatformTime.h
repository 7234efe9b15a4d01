#pragma once

#include "CoreTypes.h"

// Reads the stand-in's one clock (real time in the host, advanced by hand in tests).
struct FPlatformTime
{
	static double Seconds();
	static uint32 Cycles() { return static_cast<uint32>(Seconds() * 1e6); }
	static uint64 Cycles64() { return static_cast<uint64>(Seconds() * 1e6); }
	static double GetSecondsPerCycle() { return 1e-6; }
};
