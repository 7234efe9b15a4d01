/*
 * Keeps one process-wide registry mapping class names to tables of named functions, each taking no
 * arguments and returning text. A single mutex guards the registry, and every call locks it for
 * its whole length. A class exists only while it holds at least one function, because removing the
 * last one drops the class. PythonName turns CamelCase engine names into snake_case.
 */
#include "StandIn/PythonReflection.h"

#include <cwctype>
#include <map>
#include <mutex>
#include <string>

namespace
{
	typedef std::map<std::wstring, TFunction<FString()>> FFunctionTable;

	struct FRegistry
	{
		std::mutex Mutex;
		// std::map keeps keys ordered by character code, so both name lists come back in that
		// order.
		std::map<std::wstring, FFunctionTable> Classes;
	};

	// Made on first use, so that static registrations of any library may run in any order.
	FRegistry& Registry()
	{
		// A function-local static is initialized once and thread-safely on first call.
		static FRegistry Instance;
		return Instance;
	}
}

void FStandInPythonReflection::RegisterStaticFunction(const FString& ClassName, const FString& FunctionName, TFunction<FString()> Function)
{
	FRegistry& Table = Registry();
	std::lock_guard<std::mutex> Lock(Table.Mutex);
	// Operator[] creates the class on its first function; registering an existing name again
	// replaces the earlier function.
	Table.Classes[ClassName.GetStdString()][FunctionName.GetStdString()] = std::move(Function);
}

void FStandInPythonReflection::UnregisterStaticFunction(const FString& ClassName, const FString& FunctionName)
{
	FRegistry& Table = Registry();
	std::lock_guard<std::mutex> Lock(Table.Mutex);
	auto Class = Table.Classes.find(ClassName.GetStdString());
	if (Class == Table.Classes.end())
	{
		return;
	}
	// Removing a name that is not registered does nothing; the class is dropped only once its
	// table is empty.
	Class->second.erase(FunctionName.GetStdString());
	if (Class->second.empty())
	{
		Table.Classes.erase(Class);
	}
}

bool FStandInPythonReflection::HasClass(const FString& ClassName)
{
	FRegistry& Table = Registry();
	std::lock_guard<std::mutex> Lock(Table.Mutex);
	return Table.Classes.count(ClassName.GetStdString()) != 0;
}

TArray<FString> FStandInPythonReflection::GetClassNames()
{
	FRegistry& Table = Registry();
	std::lock_guard<std::mutex> Lock(Table.Mutex);
	TArray<FString> Names;
	for (const auto& Class : Table.Classes)
	{
		Names.Add(FString(Class.first));
	}
	return Names;
}

TArray<FString> FStandInPythonReflection::GetFunctionNames(const FString& ClassName)
{
	FRegistry& Table = Registry();
	std::lock_guard<std::mutex> Lock(Table.Mutex);
	TArray<FString> Names;
	auto Class = Table.Classes.find(ClassName.GetStdString());
	if (Class != Table.Classes.end())
	{
		for (const auto& Function : Class->second)
		{
			Names.Add(FString(Function.first));
		}
	}
	return Names;
}

TFunction<FString()> FStandInPythonReflection::FindStaticFunction(const FString& ClassName, const FString& FunctionName)
{
	FRegistry& Table = Registry();
	std::lock_guard<std::mutex> Lock(Table.Mutex);
	auto Class = Table.Classes.find(ClassName.GetStdString());
	if (Class == Table.Classes.end())
	{
		return nullptr;
	}
	auto Function = Class->second.find(FunctionName.GetStdString());
	// The function is returned by value, so it can be called after the lock is released. A missing
	// class or function gives an empty function.
	return Function == Class->second.end() ? nullptr : Function->second;
}

FString FStandInPythonReflection::PythonName(const FString& EngineName)
{
	const std::wstring& Name = EngineName.GetStdString();
	std::wstring Result;
	for (std::size_t Index = 0; Index < Name.size(); ++Index)
	{
		const wchar_t Character = Name[Index];
		// A capital gets an underscore before it when it follows a lowercase letter or digit, or
		// when it ends an acronym. GetHTTPStatus2Code traces to get_http_status2_code: H follows
		// t, S ends HTTP because t comes next, and C follows 2.
		if (std::iswupper(static_cast<wint_t>(Character)) && Index > 0)
		{
			const wchar_t Previous = Name[Index - 1];
			const bool bAfterLowerOrDigit = std::iswlower(static_cast<wint_t>(Previous)) || std::iswdigit(static_cast<wint_t>(Previous));
			// The last capital of an acronym starts the next word: HTTPStatus gives http_status.
			const bool bEndsAcronym = std::iswupper(static_cast<wint_t>(Previous)) && Index + 1 < Name.size()
				&& std::iswlower(static_cast<wint_t>(Name[Index + 1]));
			if ((bAfterLowerOrDigit || bEndsAcronym) && Result.back() != L'_')
			{
				Result += L'_';
			}
		}
		Result += static_cast<wchar_t>(std::towlower(static_cast<wint_t>(Character)));
	}
	return FString(std::move(Result));
}
