#pragma once

#include "HostOptions.h"

#include <atomic>

// The stand-in editor process, from start-up to shut-down. Returns the process's exit code.
int RunHost(const FHostOptions& Options, std::atomic<bool>& bStopRequested);
