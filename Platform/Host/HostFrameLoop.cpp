#include "HostFrameLoop.h"

#include "Containers/Ticker.h"
#include "Framework/Application/SlateApplication.h"
#include "StandIn/Clock.h"

#include <chrono>
#include <thread>

long RunFrameLoop(const FFrameLoopSettings& Settings, const std::atomic<bool>& bStopRequested)
{
	const double Start = FStandInClock::Seconds();
	double LastFrame = Start;
	long Frames = 0;
	while (!bStopRequested.load())
	{
		if (Settings.bVirtualTime)
		{
			FStandInClock::Advance(Settings.FrameSeconds);
		}
		else
		{
			// Sleeps in short steps so that a stop request is seen at once.
			while (!bStopRequested.load() && FStandInClock::Seconds() < LastFrame + Settings.FrameSeconds)
			{
				const double Left = LastFrame + Settings.FrameSeconds - FStandInClock::Seconds();
				std::this_thread::sleep_for(std::chrono::duration<double>(std::min(Left, 0.01)));
			}
		}
		const double Now = FStandInClock::Seconds();
		const float DeltaTime = static_cast<float>(Now - LastFrame);
		LastFrame = Now;

		FTSTicker::GetCoreTicker().Tick(DeltaTime);
		FSlateApplication::Get().Tick(DeltaTime);
		++Frames;

		if (Settings.Seconds && Now - Start >= *Settings.Seconds - 1e-9)
		{
			break;
		}
	}
	return Frames;
}
