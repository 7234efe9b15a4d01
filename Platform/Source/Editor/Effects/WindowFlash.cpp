#include "StandIn/HostEffects.h"
#include "StandIn/SlateDesktop.h"
#include "Widgets/SWindow.h"

namespace
{
	// A window's flash is an outside effect like the others: it goes to the host's effects.
	struct FWindowFlashToHostEffects
	{
		FWindowFlashToHostEffects()
		{
			FStandInDesktop::SetOnWindowFlashed([](const SWindow& Window) {
				if (IStandInHostEffects* Effects = FStandInHostEffects::Get())
				{
					Effects->FlashWindow(Window.GetTitle().ToString());
				}
			});
		}
	} WindowFlashToHostEffects;
}
