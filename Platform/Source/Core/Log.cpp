/*
 * Routes log lines either to an installed sink, which then receives every message, or to standard
 * error as "Category: Verbosity: Message" in UTF-8. Also defines the failure paths for check and
 * ensure.
 */
#include "Containers/StringConv.h"
#include "Logging/LogMacros.h"
#include "Misc/AssertionMacros.h"

#include <cstdio>
#include <cstdlib>

DEFINE_LOG_CATEGORY(LogTemp);

namespace
{
	FLogOutput::FSink& CurrentSink()
	{
		static FLogOutput::FSink Sink;
		return Sink;
	}

	const TCHAR* VerbosityName(ELogVerbosity::Type Verbosity)
	{
		switch (Verbosity)
		{
		case ELogVerbosity::Fatal: return TEXT("Fatal");
		case ELogVerbosity::Error: return TEXT("Error");
		case ELogVerbosity::Warning: return TEXT("Warning");
		case ELogVerbosity::Display: return TEXT("Display");
		// Any other verbosity prints as Log.
		default: return TEXT("Log");
		}
	}
}

void FLogOutput::SetSink(FSink Sink)
{
	CurrentSink() = std::move(Sink);
}

void FLogOutput::Write(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const FString& Message)
{
	if (CurrentSink())
	{
		CurrentSink()(FString(Category.Name), Verbosity, Message);
		return;
	}
	const FString Line = FString::Printf(TEXT("%s: %s: %s"), Category.Name, VerbosityName(Verbosity), *Message);
	std::fprintf(stderr, "%s\n", FTCHARToUTF8(*Line).Get());
}

namespace AssertionPrivate
{
	void Fail(const char* Expression, const char* File, int Line)
	{
		std::fprintf(stderr, "Assertion failed: %s [%s:%d]\n", Expression, File, Line);
		// A failed check prints where it failed and then ends the process.
		std::abort();
	}

	bool Ensure(const char* Expression, const char* File, int Line)
	{
		std::fprintf(stderr, "Ensure condition failed: %s [%s:%d]\n", Expression, File, Line);
		// A failed ensure only prints and returns false, so execution continues.
		return false;
	}
}
