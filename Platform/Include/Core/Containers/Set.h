/*
 * Holds elements in a TArray in insertion order and an unordered_map from each element to its
 * position for membership tests. Adding a duplicate changes nothing, and removal rebuilds the
 * whole index because later positions shift.
 */
#pragma once

#include "Containers/Array.h"
#include "Templates/TypeHash.h"
#include <unordered_map>

// A set that keeps insertion order and uses the element type's operator== and GetTypeHash,
// so a TSet<FString> treats names that differ only in letter case as one element.
template <typename ElementType>
class TSet
{
public:
	TSet() = default;
	TSet(std::initializer_list<ElementType> Init)
	{
		for (const ElementType& Element : Init)
		{
			Add(Element);
		}
	}

	int32 Num() const { return Elements.Num(); }
	bool IsEmpty() const { return Elements.IsEmpty(); }
	// When the pointer is given it receives whether an equal element was already present, which is
	// also when the add is skipped.
	void Add(const ElementType& Element, bool* bIsAlreadyInSetPtr = nullptr)
	{
		const bool bAlready = Contains(Element);
		if (bIsAlreadyInSetPtr)
		{
			*bIsAlreadyInSetPtr = bAlready;
		}
		if (!bAlready)
		{
			Index.emplace(Element, Elements.Add(Element));
		}
	}
	bool Contains(const ElementType& Element) const { return Index.find(Element) != Index.end(); }
	const ElementType* Find(const ElementType& Element) const
	{
		auto It = Index.find(Element);
		return It == Index.end() ? nullptr : &Elements[It->second];
	}
	int32 Remove(const ElementType& Element)
	{
		auto It = Index.find(Element);
		if (It == Index.end())
		{
			return 0;
		}
		Elements.RemoveAt(It->second);
		Index.clear();
		for (int32 Position = 0; Position < Elements.Num(); ++Position)
		{
			Index.emplace(Elements[Position], Position);
		}
		return 1;
	}
	void Empty()
	{
		Elements.Empty();
		Index.clear();
	}
	void Reset() { Empty(); }
	TArray<ElementType> Array() const { return Elements; }
	// Ignores order: equal counts plus every element of this set found in the other, so {A, B}
	// equals {B, A}.
	bool operator==(const TSet& Other) const
	{
		if (Num() != Other.Num())
		{
			return false;
		}
		for (const ElementType& Element : Elements)
		{
			if (!Other.Contains(Element))
			{
				return false;
			}
		}
		return true;
	}

	// Only const iteration is offered, so elements cannot be changed in place behind the index.
	auto begin() const { return Elements.begin(); }
	auto end() const { return Elements.end(); }

private:
	TArray<ElementType> Elements;
	std::unordered_map<ElementType, int32, FEngineKeyHash, FEngineKeyEqual> Index;
};
