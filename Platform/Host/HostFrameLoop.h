#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>

// The editor's frame loop: the core ticker, then the widget application's frame step (active
// timers, layout, paint). In real time a frame comes every 1/60 s of the wall clock; in virtual
// time the clock is moved by 1/60 s per frame and nothing waits. It ends after the given
// seconds of the editor's clock (at least one frame runs), or when asked to stop.
struct FFrameLoopSettings
{
	bool bVirtualTime = false;
	std::optional<double> Seconds;
	double FrameSeconds = 1.0 / 60.0;
	// Lock-step driving from outside: when set, the clock is virtual and moves only when a
	// driver asks. The driver writes `<ControlDir>/avancer` holding "ID SECONDS"; the loop
	// removes it, runs that much editor time frame by frame, calls AfterStep (which writes the
	// windows' widget trees there), then writes `<ControlDir>/pret` holding ID. A file
	// `<ControlDir>/quitter` ends the loop.
	std::string ControlDir;
	std::function<void()> AfterStep;
};

// Runs frames until the end; returns the number of frames run.
long RunFrameLoop(const FFrameLoopSettings& Settings, const std::atomic<bool>& bStopRequested);
