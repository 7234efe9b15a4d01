/*
 * Wraps a std::vector and converts between the engine's int32 counts and indices and the vector's
 * size_t, with indexing checked by assert. Adding functions return the index of the new element,
 * and searches return INDEX_NONE when nothing matches, so callers test positions rather than
 * iterators. Element order is insertion order unless a sort or removal changes it.
 */
#pragma once

#include "CoreTypes.h"
#include <algorithm>
#include <cassert>
#include <initializer_list>
#include <utility>
#include <vector>

// A dynamic array with the engine's interface over std::vector.
template <typename T>
class TArray
{
public:
	typedef T ElementType;

	TArray() = default;
	TArray(std::initializer_list<T> Init) : Items(Init) {}
	TArray(const T* Data, int32 Count) : Items(Data, Data + Count) {}

	int32 Num() const { return static_cast<int32>(Items.size()); }
	bool IsEmpty() const { return Items.empty(); }
	bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Num(); }

	// Bounds are checked only by assert, so builds that disable asserts index without a check.
	T& operator[](int32 Index)
	{
		assert(IsValidIndex(Index));
		return Items[static_cast<std::size_t>(Index)];
	}
	const T& operator[](int32 Index) const
	{
		assert(IsValidIndex(Index));
		return Items[static_cast<std::size_t>(Index)];
	}

	T* GetData() { return Items.data(); }
	const T* GetData() const { return Items.data(); }
	// Counts back from the end: with five elements, Last() is index 4 and Last(1) is index 3.
	T& Last(int32 IndexFromEnd = 0) { return (*this)[Num() - 1 - IndexFromEnd]; }
	const T& Last(int32 IndexFromEnd = 0) const { return (*this)[Num() - 1 - IndexFromEnd]; }
	T& Top() { return Last(); }

	int32 Add(const T& Item)
	{
		Items.push_back(Item);
		return Num() - 1;
	}
	int32 Add(T&& Item)
	{
		Items.push_back(std::move(Item));
		return Num() - 1;
	}
	template <typename... ArgTypes>
	int32 Emplace(ArgTypes&&... Args)
	{
		Items.emplace_back(std::forward<ArgTypes>(Args)...);
		return Num() - 1;
	}
	// The reference points into the vector and is no longer valid once a later add makes the array
	// grow.
	template <typename... ArgTypes>
	T& Emplace_GetRef(ArgTypes&&... Args) { return Items.emplace_back(std::forward<ArgTypes>(Args)...); }
	T& Add_GetRef(const T& Item)
	{
		Items.push_back(Item);
		return Items.back();
	}
	// Searches linearly with operator== and adds only when no equal element exists, returning the
	// index either way.
	int32 AddUnique(const T& Item)
	{
		const int32 Existing = Find(Item);
		return Existing != INDEX_NONE ? Existing : Add(Item);
	}
	// Returns the index of the first new element: with three elements, AddDefaulted(2) returns 3
	// and leaves five.
	int32 AddDefaulted(int32 Count = 1)
	{
		const int32 First = Num();
		Items.resize(Items.size() + static_cast<std::size_t>(Count));
		return First;
	}
	// New elements are value-initialized with T{}, which zeroes plain types.
	int32 AddZeroed(int32 Count = 1)
	{
		const int32 First = Num();
		Items.resize(Items.size() + static_cast<std::size_t>(Count), T{});
		return First;
	}
	int32 AddUninitialized(int32 Count = 1) { return AddDefaulted(Count); }
	void Append(const TArray& Other) { Items.insert(Items.end(), Other.Items.begin(), Other.Items.end()); }
	void Append(const T* Data, int32 Count) { Items.insert(Items.end(), Data, Data + Count); }
	void Insert(const T& Item, int32 Index) { Items.insert(Items.begin() + Index, Item); }
	void Push(const T& Item) { Add(Item); }
	T Pop()
	{
		T Value = std::move(Items.back());
		Items.pop_back();
		return Value;
	}

	void RemoveAt(int32 Index, int32 Count = 1) { Items.erase(Items.begin() + Index, Items.begin() + Index + Count); }
	// Removes every element equal to Item, not just the first, keeping the order of the rest, and
	// returns how many went.
	int32 Remove(const T& Item)
	{
		const auto OldSize = Items.size();
		Items.erase(std::remove(Items.begin(), Items.end(), Item), Items.end());
		return static_cast<int32>(OldSize - Items.size());
	}
	template <typename Predicate>
	int32 RemoveAll(Predicate Pred)
	{
		const auto OldSize = Items.size();
		Items.erase(std::remove_if(Items.begin(), Items.end(), Pred), Items.end());
		return static_cast<int32>(OldSize - Items.size());
	}
	// Empty frees the storage before reserving Slack, while Reset below keeps whatever capacity
	// the array already had.
	void Empty(int32 Slack = 0)
	{
		Items.clear();
		Items.shrink_to_fit();
		Items.reserve(static_cast<std::size_t>(Slack));
	}
	void Reset(int32 Slack = 0)
	{
		Items.clear();
		Items.reserve(static_cast<std::size_t>(Slack));
	}
	void Reserve(int32 Count) { Items.reserve(static_cast<std::size_t>(Count)); }
	void SetNum(int32 Count) { Items.resize(static_cast<std::size_t>(Count)); }
	void SetNumZeroed(int32 Count) { Items.resize(static_cast<std::size_t>(Count), T{}); }
	void SetNumUninitialized(int32 Count) { Items.resize(static_cast<std::size_t>(Count)); }

	// Returns the first matching index, scanning from the front with operator==.
	int32 Find(const T& Item) const
	{
		for (int32 Index = 0; Index < Num(); ++Index)
		{
			if (Items[static_cast<std::size_t>(Index)] == Item)
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}
	bool Find(const T& Item, int32& OutIndex) const
	{
		OutIndex = Find(Item);
		return OutIndex != INDEX_NONE;
	}
	// Compares elements directly with the key through operator==, so the element type must be
	// comparable with KeyType.
	template <typename KeyType>
	int32 IndexOfByKey(const KeyType& Key) const
	{
		for (int32 Index = 0; Index < Num(); ++Index)
		{
			if (Items[static_cast<std::size_t>(Index)] == Key)
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}
	template <typename Predicate>
	int32 IndexOfByPredicate(Predicate Pred) const
	{
		for (int32 Index = 0; Index < Num(); ++Index)
		{
			if (Pred(Items[static_cast<std::size_t>(Index)]))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}
	template <typename Predicate>
	T* FindByPredicate(Predicate Pred)
	{
		const int32 Index = IndexOfByPredicate(Pred);
		return Index == INDEX_NONE ? nullptr : &Items[static_cast<std::size_t>(Index)];
	}
	template <typename Predicate>
	const T* FindByPredicate(Predicate Pred) const
	{
		const int32 Index = IndexOfByPredicate(Pred);
		return Index == INDEX_NONE ? nullptr : &Items[static_cast<std::size_t>(Index)];
	}
	bool Contains(const T& Item) const { return Find(Item) != INDEX_NONE; }
	template <typename Predicate>
	bool ContainsByPredicate(Predicate Pred) const { return IndexOfByPredicate(Pred) != INDEX_NONE; }
	template <typename Predicate>
	TArray FilterByPredicate(Predicate Pred) const
	{
		TArray Result;
		for (const T& Item : Items)
		{
			if (Pred(Item))
			{
				Result.Add(Item);
			}
		}
		return Result;
	}

	// Sorts with operator< or the predicate; StableSort keeps equal elements in their existing
	// order, Sort does not promise to.
	void Sort() { std::sort(Items.begin(), Items.end()); }
	template <typename Predicate>
	void Sort(Predicate Pred) { std::sort(Items.begin(), Items.end(), Pred); }
	void StableSort() { std::stable_sort(Items.begin(), Items.end()); }
	template <typename Predicate>
	void StableSort(Predicate Pred) { std::stable_sort(Items.begin(), Items.end(), Pred); }

	// Equal only when both hold the same elements in the same order.
	bool operator==(const TArray& Other) const { return Items == Other.Items; }
	bool operator!=(const TArray& Other) const { return !(*this == Other); }

	auto begin() { return Items.begin(); }
	auto end() { return Items.end(); }
	auto begin() const { return Items.begin(); }
	auto end() const { return Items.end(); }

private:
	std::vector<T> Items;
};

// A view here is a const reference to an array, so passing one copies nothing and the caller's
// array must outlive it.
template <typename T>
using TArrayView = const TArray<T>&;
