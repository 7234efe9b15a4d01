/*
 * Keeps a single process-wide settings record, created on first use, that the namespace functions
 * change and FDisplayMetrics::RebuildDisplayMetrics reads to describe one primary monitor. Reset
 * restores the defaults, and NotifyWindowFlashed calls the callback only when one is set.
 */
#include "GenericPlatform/GenericApplication.h"
#include "StandIn/SlateDesktop.h"

namespace
{
	struct FDesktopSettings
	{
		FPlatformRect WorkArea = FPlatformRect(0, 0, 1920, 1040);
		int32 DisplayWidth = 1920;
		int32 DisplayHeight = 1080;
		std::function<void(const SWindow&)> OnWindowFlashed;
	};

	FDesktopSettings& Settings()
	{
		// A function-local static ensures the record exists before its first use.
		static FDesktopSettings Desktop;
		return Desktop;
	}
}

namespace FStandInDesktop
{
	void SetPrimaryWorkArea(const FPlatformRect& WorkArea)
	{
		Settings().WorkArea = WorkArea;
	}

	FPlatformRect GetPrimaryWorkArea()
	{
		return Settings().WorkArea;
	}

	void SetPrimaryDisplaySize(int32 Width, int32 Height)
	{
		Settings().DisplayWidth = Width;
		Settings().DisplayHeight = Height;
	}

	void SetOnWindowFlashed(std::function<void(const SWindow&)> Callback)
	{
		Settings().OnWindowFlashed = std::move(Callback);
	}

	void NotifyWindowFlashed(const SWindow& Window)
	{
		if (Settings().OnWindowFlashed)
		{
			Settings().OnWindowFlashed(Window);
		}
	}

	void Reset()
	{
		Settings() = FDesktopSettings();
	}
}

void FDisplayMetrics::RebuildDisplayMetrics(FDisplayMetrics& OutDisplayMetrics)
{
	const FDesktopSettings& Desktop = Settings();
	// Each dimension is the larger of the display size and the work area's far edge, so a work
	// area set past the display enlarges it. Example: a display width of 1920 with a work area
	// right edge of 2000 gives 2000.
	const int32 Width = Desktop.DisplayWidth > Desktop.WorkArea.Right ? Desktop.DisplayWidth : Desktop.WorkArea.Right;
	const int32 Height = Desktop.DisplayHeight > Desktop.WorkArea.Bottom ? Desktop.DisplayHeight : Desktop.WorkArea.Bottom;
	OutDisplayMetrics.PrimaryDisplayWidth = Width;
	OutDisplayMetrics.PrimaryDisplayHeight = Height;
	OutDisplayMetrics.PrimaryDisplayWorkAreaRect = Desktop.WorkArea;
	OutDisplayMetrics.VirtualDisplayRect = FPlatformRect(0, 0, Width, Height);
	// Clearing first makes repeated rebuilds leave exactly one monitor entry.
	OutDisplayMetrics.MonitorInfo.Reset();
	FMonitorInfo Monitor;
	Monitor.Name = TEXT("Stand-in display");
	Monitor.ID = TEXT("0");
	Monitor.NativeWidth = Width;
	Monitor.NativeHeight = Height;
	Monitor.DisplayRect = FPlatformRect(0, 0, Width, Height);
	Monitor.WorkArea = Desktop.WorkArea;
	Monitor.bIsPrimary = true;
	OutDisplayMetrics.MonitorInfo.Add(Monitor);
}
