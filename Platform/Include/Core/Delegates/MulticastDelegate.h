/*
 * Keeps delegates in a vector of handle and delegate pairs, in the order they were added. Add
 * issues a handle for each entry; Remove erases the first entry with that handle, and RemoveAll
 * erases entries bound to a given object address. Broadcast skips entries whose shared-pointer
 * owner has expired but leaves them in the list.
 */
#pragma once

#include "Delegates/Delegate.h"
#include <utility>
#include <vector>

// A list of delegates called together. Adding returns a handle that removes that one again;
// RemoveAll removes every delegate bound to an object.
template <typename FuncType>
class TMulticastDelegate;

template <typename... ParamTypes>
class TMulticastDelegate<void(ParamTypes...)>
{
public:
	typedef TDelegate<void(ParamTypes...)> FDelegate;

	FDelegateHandle Add(const FDelegate& Delegate)
	{
		const FDelegateHandle Handle = FDelegateHandle::Generate();
		// Storing the entry copies the delegate, which clones its binding.
		Entries.push_back({Handle, Delegate});
		return Handle;
	}
	template <typename... ArgTypes> FDelegateHandle AddLambda(ArgTypes&&... Args) { return Add(FDelegate::CreateLambda(std::forward<ArgTypes>(Args)...)); }
	template <typename... ArgTypes> FDelegateHandle AddRaw(ArgTypes&&... Args) { return Add(FDelegate::CreateRaw(std::forward<ArgTypes>(Args)...)); }
	template <typename... ArgTypes> FDelegateHandle AddSP(ArgTypes&&... Args) { return Add(FDelegate::CreateSP(std::forward<ArgTypes>(Args)...)); }
	template <typename... ArgTypes> FDelegateHandle AddStatic(ArgTypes&&... Args) { return Add(FDelegate::CreateStatic(std::forward<ArgTypes>(Args)...)); }

	bool Remove(FDelegateHandle Handle)
	{
		// Linear scan that stops at the first match; returns false when no entry has the handle.
		for (auto It = Entries.begin(); It != Entries.end(); ++It)
		{
			if (It->Handle == Handle)
			{
				Entries.erase(It);
				return true;
			}
		}
		return false;
	}
	int32 RemoveAll(const void* InUserObject)
	{
		const std::size_t Before = Entries.size();
		// A null object matches nothing, because IsBoundToObject rejects null.
		std::erase_if(Entries, [InUserObject](const FEntry& Entry) { return Entry.Delegate.IsBoundToObject(InUserObject); });
		// The drop in size is the number of entries removed.
		return static_cast<int32>(Before - Entries.size());
	}
	void Clear() { Entries.clear(); }
	// Entries whose owners have expired count as unbound here.
	bool IsBound() const
	{
		for (const FEntry& Entry : Entries)
		{
			if (Entry.Delegate.IsBound())
			{
				return true;
			}
		}
		return false;
	}
	bool IsBoundToObject(const void* InUserObject) const
	{
		for (const FEntry& Entry : Entries)
		{
			if (Entry.Delegate.IsBoundToObject(InUserObject))
			{
				return true;
			}
		}
		return false;
	}

	// Calls a copy of the list, so a delegate may add or remove delegates while it runs.
	void Broadcast(ParamTypes... Params) const
	{
		// Every binding is cloned on each broadcast. A delegate removed by an earlier one in the
		// same broadcast still runs this time; one that is added first runs on the next broadcast.
		const std::vector<FEntry> Copy = Entries;
		for (const FEntry& Entry : Copy)
		{
			Entry.Delegate.ExecuteIfBound(Params...);
		}
	}

private:
	struct FEntry
	{
		FDelegateHandle Handle;
		FDelegate Delegate;
	};
	std::vector<FEntry> Entries;
};

typedef TMulticastDelegate<void()> FSimpleMulticastDelegate;

#define DECLARE_MULTICAST_DELEGATE(DelegateName) typedef TMulticastDelegate<void()> DelegateName;
#define DECLARE_MULTICAST_DELEGATE_OneParam(DelegateName, P1) typedef TMulticastDelegate<void(P1)> DelegateName;
#define DECLARE_MULTICAST_DELEGATE_TwoParams(DelegateName, P1, P2) typedef TMulticastDelegate<void(P1, P2)> DelegateName;
