/*
 * UE_LOG formats its message with FString::Printf and passes it to FLogOutput::Write with the
 * category and verbosity. Write hands it to the sink installed by SetSink.
 */
#pragma once

#include "Containers/UnrealString.h"
#include "Logging/LogVerbosity.h"
#include <functional>

struct FLogCategoryBase
{
	const TCHAR* Name;
};

// Where log lines go: the host's log, or a test's recorder.
namespace FLogOutput
{
	typedef std::function<void(const FString& Category, ELogVerbosity::Type Verbosity, const FString& Message)> FSink;
	void SetSink(FSink Sink);
	void Write(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const FString& Message);
}

#define DECLARE_LOG_CATEGORY_EXTERN(CategoryName, DefaultVerbosity, CompileTimeVerbosity) extern FLogCategoryBase CategoryName;
// The category's name is its identifier's spelling, turned into a string and widened by TEXT.
#define DEFINE_LOG_CATEGORY(CategoryName) FLogCategoryBase CategoryName{TEXT(#CategoryName)};
#define DEFINE_LOG_CATEGORY_STATIC(CategoryName, DefaultVerbosity, CompileTimeVerbosity) static FLogCategoryBase CategoryName{TEXT(#CategoryName)};

#define UE_LOG(CategoryName, Verbosity, Format, ...) \
	FLogOutput::Write(CategoryName, ELogVerbosity::Verbosity, FString::Printf(Format, ##__VA_ARGS__))

DECLARE_LOG_CATEGORY_EXTERN(LogTemp, Log, All)
