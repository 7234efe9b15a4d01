/*
 * Defers registration functions until a start-up phase is reached. The helper's constructor queues
 * its function, or runs it at once if that phase has already been run.
 * RunAndClearDelayedAutoRegisterDelegates raises the phase reached and runs every queued function
 * at or below it.
 */
#include "Misc/DelayedAutoRegister.h"

#include <vector>

namespace
{
	struct FDelayedRegistrations
	{
		int32 PhaseReached = -1;
		std::vector<std::pair<int32, TFunction<void()>>> Pending;
	};

	FDelayedRegistrations& Registrations()
	{
		static FDelayedRegistrations State;
		return State;
	}
}

FDelayedAutoRegisterHelper::FDelayedAutoRegisterHelper(EDelayedRegisterRunPhase Phase, TFunction<void()> RegistrationFunction, bool bRerunOnLiveCodingReload)
{
	FDelayedRegistrations& State = Registrations();
	if (static_cast<int32>(Phase) <= State.PhaseReached)
	{
		RegistrationFunction();
		return;
	}
	State.Pending.emplace_back(static_cast<int32>(Phase), std::move(RegistrationFunction));
}

void FDelayedAutoRegisterHelper::RunAndClearDelayedAutoRegisterDelegates(EDelayedRegisterRunPhase RunPhase)
{
	FDelayedRegistrations& State = Registrations();
	State.PhaseReached = std::max(State.PhaseReached, static_cast<int32>(RunPhase));
	// Due functions are moved out before any of them runs. A function that constructs another
	// helper then sees the raised phase and runs it immediately, instead of changing Pending
	// mid-loop.
	std::vector<TFunction<void()>> Due;
	for (auto It = State.Pending.begin(); It != State.Pending.end();)
	{
		if (It->first <= State.PhaseReached)
		{
			Due.push_back(std::move(It->second));
			It = State.Pending.erase(It);
		}
		else
		{
			++It;
		}
	}
	for (TFunction<void()>& Function : Due)
	{
		Function();
	}
}

void FDelayedAutoRegisterHelper::ResetForTests()
{
	Registrations().PhaseReached = -1;
}
