/*
 * Writes every line as UTF-8 to standard output and, after a successful OpenFile, to that file
 * too, under one mutex so lines from several threads do not interleave; CaptureEngineLog feeds the
 * engine's messages into the same Line.
 */
#include "HostLog.h"

#include "Logging/LogMacros.h"

FHostLog::~FHostLog()
{
	// The sink captures this, so it is cleared before the object goes away.
	ReleaseEngineLog();
	if (File)
	{
		std::fclose(File);
	}
}

bool FHostLog::OpenFile(const std::string& Path)
{
	File = std::fopen(Path.c_str(), "w");
	return File != nullptr;
}

void FHostLog::Line(const FString& Text)
{
	const FTCHARToUTF8 Utf8(*Text);
	std::lock_guard<std::mutex> Lock(Mutex);
	std::fwrite(Utf8.Get(), 1, static_cast<std::size_t>(Utf8.Length()), stdout);
	std::fputc('\n', stdout);
	std::fflush(stdout);
	if (File)
	{
		std::fwrite(Utf8.Get(), 1, static_cast<std::size_t>(Utf8.Length()), File);
		std::fputc('\n', File);
		std::fflush(File);
	}
}

void FHostLog::CaptureEngineLog()
{
	FLogOutput::SetSink([this](const FString& Category, ELogVerbosity::Type Verbosity, const FString& Message) {
		const TCHAR* Level = nullptr;
		switch (Verbosity)
		{
		case ELogVerbosity::Fatal: Level = TEXT("Fatal: "); break;
		case ELogVerbosity::Error: Level = TEXT("Error: "); break;
		case ELogVerbosity::Warning: Level = TEXT("Warning: "); break;
		case ELogVerbosity::Display: Level = TEXT("Display: "); break;
		case ELogVerbosity::Log: Level = TEXT(""); break;
		// Verbose and finer levels return here and write nothing.
		default: return;
		}
		// For example, category "LogHost" at Warning with message "x" gives "LogHost: Warning: x";
		// Log level adds no level word.
		Line(Category + TEXT(": ") + Level + Message);
	});
}

void FHostLog::ReleaseEngineLog()
{
	FLogOutput::SetSink(nullptr);
}
