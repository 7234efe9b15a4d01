#include "Host.h"

#include <csignal>
#include <cstdio>
#include <malloc.h>

namespace
{
	std::atomic<bool> bStopRequested{false};

	void RequestStop(int)
	{
		bStopRequested.store(true);
	}
}

int main(int ArgumentCount, char** Arguments)
{
	// Switching pages frees the whole previous widget tree: tens of thousands of small blocks.
	// glibc keeps freed small blocks unmerged in its fast bins and merges all of them at once at
	// the next large request, a pause of milliseconds in the middle of the next page's layout.
	// Without fast bins a block is merged as it is freed, and the per-thread cache still serves
	// small blocks freed and asked for again at once.
	mallopt(M_MXFAST, 0);

	FHostOptions Options;
	std::string Error;
	if (!ParseHostOptions(ArgumentCount, Arguments, Options, Error))
	{
		std::fprintf(stderr, "farlume-host: %s\n%s", Error.c_str(), HostUsage());
		return 2;
	}
	if (Options.bHelp)
	{
		std::fputs(HostUsage(), stdout);
		return 0;
	}

	// An interrupt ends the frame loop; the host then writes its outputs and shuts down.
	struct sigaction Action = {};
	Action.sa_handler = RequestStop;
	sigemptyset(&Action.sa_mask);
	sigaction(SIGINT, &Action, nullptr);
	sigaction(SIGTERM, &Action, nullptr);

	return RunHost(Options, bStopRequested);
}
