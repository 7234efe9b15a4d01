#pragma once

#include <atomic>
#include <optional>

// The editor's frame loop: the core ticker, then the widget application's frame step (active
// timers, layout, paint). In real time a frame comes every 1/60 s of the wall clock; in virtual
// time the clock is moved by 1/60 s per frame and nothing waits. It ends after the given
// seconds of the editor's clock (at least one frame runs), or when asked to stop.
struct FFrameLoopSettings
{
	bool bVirtualTime = false;
	std::optional<double> Seconds;
	double FrameSeconds = 1.0 / 60.0;
};

// Runs frames until the end; returns the number of frames run.
long RunFrameLoop(const FFrameLoopSettings& Settings, const std::atomic<bool>& bStopRequested);
