/*
 * Keeps one process-wide clock. It runs either on virtual time, which moves only through Advance,
 * or on the steady real clock plus any time advanced on top of it. Unix time is the Unix value
 * captured at start plus Seconds. SetRealTime carries the current reading across a switch, so time
 * does not jump.
 */
#include "StandIn/Clock.h"

#include <chrono>

namespace
{
	struct FClockState
	{
		bool bRealTime = false;
		double Virtual = 0.0;
		double Advanced = 0.0;
		std::chrono::steady_clock::time_point RealStart = std::chrono::steady_clock::now();
		double UnixAtStart = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
		double LocalOffset = 0.0;
	};

	FClockState& State()
	{
		static FClockState Clock;
		return Clock;
	}
}

double FStandInClock::Seconds()
{
	const FClockState& Clock = State();
	if (Clock.bRealTime)
	{
		return std::chrono::duration<double>(std::chrono::steady_clock::now() - Clock.RealStart).count() + Clock.Advanced;
	}
	return Clock.Virtual;
}

void FStandInClock::Advance(double DeltaSeconds)
{
	FClockState& Clock = State();
	// Zero or negative steps are ignored, so Advance never moves time backwards.
	if (DeltaSeconds <= 0.0)
	{
		return;
	}
	if (Clock.bRealTime)
	{
		Clock.Advanced += DeltaSeconds;
	}
	else
	{
		Clock.Virtual += DeltaSeconds;
	}
}

void FStandInClock::SetRealTime(bool bRealTime)
{
	FClockState& Clock = State();
	if (Clock.bRealTime == bRealTime)
	{
		return;
	}
	// The reading is taken before the mode flips. After switching to real time at virtual 12.5 s,
	// Advanced becomes 12.5 and the real clock restarts from zero.
	const double Now = Seconds();
	Clock.bRealTime = bRealTime;
	if (bRealTime)
	{
		Clock.RealStart = std::chrono::steady_clock::now();
		Clock.Advanced = Now;
	}
	else
	{
		Clock.Virtual = Now;
	}
}

bool FStandInClock::IsRealTime()
{
	return State().bRealTime;
}

void FStandInClock::SetUnixEpochAtStart(double UnixSeconds)
{
	State().UnixAtStart = UnixSeconds;
}

double FStandInClock::UnixNow()
{
	return State().UnixAtStart + Seconds();
}

void FStandInClock::SetLocalOffsetSeconds(double Offset)
{
	State().LocalOffset = Offset;
}

double FStandInClock::LocalOffsetSeconds()
{
	return State().LocalOffset;
}

void FStandInClock::Reset()
{
	State() = FClockState();
}
