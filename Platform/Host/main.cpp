#include "Host.h"

#include <csignal>
#include <cstdio>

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
