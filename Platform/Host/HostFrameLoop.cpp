#include "HostFrameLoop.h"

#include "Containers/Ticker.h"
#include "Framework/Application/SlateApplication.h"
#include "StandIn/Clock.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace
{
	void RunFrame(double& LastFrame)
	{
		const double Now = FStandInClock::Seconds();
		// The delta is the clock's advance since the previous frame, which is FrameSeconds per
		// frame in virtual time.
		const float DeltaTime = static_cast<float>(Now - LastFrame);
		LastFrame = Now;
		FTSTicker::GetCoreTicker().Tick(DeltaTime);
		FSlateApplication::Get().Tick(DeltaTime);
	}

	void WriteAtomically(const std::filesystem::path& File, const std::string& Text)
	{
		// The text goes to a .tmp file and is renamed over the target, so the driver never reads a
		// half-written "pret".
		const std::filesystem::path Temporary = File.string() + ".tmp";
		{
			std::ofstream Out(Temporary, std::ios::binary | std::ios::trunc);
			Out << Text;
		}
		std::error_code Error;
		std::filesystem::rename(Temporary, File, Error);
	}

	long RunDrivenLoop(const FFrameLoopSettings& Settings, const std::atomic<bool>& bStopRequested)
	{
		const std::filesystem::path Folder(Settings.ControlDir);
		const std::filesystem::path Request = Folder / "avancer";
		double LastFrame = FStandInClock::Seconds();
		long Frames = 0;
		// One frame first, so that the windows are laid out before the driver looks at them.
		RunFrame(LastFrame);
		++Frames;
		if (Settings.AfterStep)
		{
			Settings.AfterStep();
		}
		WriteAtomically(Folder / "pret", "0\n");
		while (!bStopRequested.load() && !std::filesystem::exists(Folder / "quitter"))
		{
			long long Id = 0;
			double Seconds = 0.0;
			{
				std::ifstream In(Request);
				// A missing or incomplete request is polled again after 2 ms.
				if (!In || !(In >> Id >> Seconds))
				{
					std::this_thread::sleep_for(std::chrono::milliseconds(2));
					continue;
				}
			}
			std::error_code Error;
			// The request is removed before its frames run, so it is never run twice.
			std::filesystem::remove(Request, Error);
			// A negative span counts as 0, and the do-while always runs at least one frame. With
			// FrameSeconds 0.02 and a span of 0.05, frames run at +0.02, +0.04 and +0.06.
			const double End = FStandInClock::Seconds() + std::max(Seconds, 0.0);
			do
			{
				FStandInClock::Advance(Settings.FrameSeconds);
				RunFrame(LastFrame);
				++Frames;
			} while (FStandInClock::Seconds() < End - 1e-9 && !bStopRequested.load());
			if (Settings.AfterStep)
			{
				Settings.AfterStep();
			}
			WriteAtomically(Folder / "pret", std::to_string(Id) + "\n");
		}
		return Frames;
	}
}

long RunFrameLoop(const FFrameLoopSettings& Settings, const std::atomic<bool>& bStopRequested)
{
	if (!Settings.ControlDir.empty())
	{
		return RunDrivenLoop(Settings, bStopRequested);
	}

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
		RunFrame(LastFrame);
		++Frames;
		// This is the clock reading taken by the frame just run.
		const double Now = LastFrame;

		// The 1e-9 margin stops floating-point sums that reach Seconds from adding one more frame.
		if (Settings.Seconds && Now - Start >= *Settings.Seconds - 1e-9)
		{
			break;
		}
	}
	return Frames;
}
