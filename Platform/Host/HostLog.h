#pragma once

#include "CoreMinimal.h"

#include <cstdio>
#include <mutex>
#include <string>

// The host's log: the engine's log lines and the outside effects, one line each, on the
// standard output and, when asked, in a file (UTF-8, flushed line by line so that a test can
// read it while the host runs).
class FHostLog
{
public:
	FHostLog() = default;
	~FHostLog();
	FHostLog(const FHostLog&) = delete;
	FHostLog& operator=(const FHostLog&) = delete;

	bool OpenFile(const std::string& Path);
	void Line(const FString& Text);
	// Routes the engine's log here; Verbose lines and finer are left out, as the engine does
	// by default.
	void CaptureEngineLog();
	void ReleaseEngineLog();

private:
	std::mutex Mutex;
	std::FILE* File = nullptr;
};
