#pragma once

// The one clock of the stand-in: tickers, active timers, FPlatformTime and FDateTime read it.
// The host runs it in real time; tests advance it by hand (no test ever sleeps).
namespace FStandInClock
{
	// Seconds since the clock started (FPlatformTime::Seconds).
	double Seconds();
	// Moves virtual time forward; in real-time mode it adds to the real elapsed time.
	void Advance(double DeltaSeconds);
	// Real time follows the wall clock; virtual time moves only with Advance. Virtual by default.
	void SetRealTime(bool bRealTime);
	bool IsRealTime();
	// Unix seconds (UTC) that correspond to Seconds() == 0; the wall clock at start-up unless set.
	void SetUnixEpochAtStart(double UnixSeconds);
	double UnixNow();
	// Offset of local time from UTC, in seconds (0 unless set).
	void SetLocalOffsetSeconds(double Offset);
	double LocalOffsetSeconds();
	// Back to a fresh virtual clock at 0 (tests).
	void Reset();
}
