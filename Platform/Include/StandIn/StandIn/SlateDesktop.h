#pragma once

#include "GenericPlatform/GenericApplication.h"
#include <functional>

class SWindow;

// Settings of the stand-in's virtual desktop that the engine takes from the operating system.
namespace FStandInDesktop
{
	// The primary display's work area (the desktop less its task bar); 0, 0, 1920, 1040 by default.
	void SetPrimaryWorkArea(const FPlatformRect& WorkArea);
	FPlatformRect GetPrimaryWorkArea();
	// The primary display's full size; 1920 x 1080 by default.
	void SetPrimaryDisplaySize(int32 Width, int32 Height);
	// Called whenever a window is flashed (the host writes it to its log).
	void SetOnWindowFlashed(std::function<void(const SWindow&)> Callback);
	void NotifyWindowFlashed(const SWindow& Window);
	// Back to the defaults.
	void Reset();
}
