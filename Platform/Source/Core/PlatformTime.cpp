#include "HAL/PlatformTime.h"
#include "StandIn/Clock.h"

double FPlatformTime::Seconds()
{
	return FStandInClock::Seconds();
}
