/*
 * Stores the pairs in a TArray in the order keys were first added, and keeps an unordered_map from
 * each key to its position in that array so lookups do not scan. Add on a key already present
 * overwrites the value where it stands, so order and count are unchanged. Removal erases the pair
 * and rebuilds the whole index, because every later pair moves down one position.
 */
#pragma once

#include "Containers/Array.h"
#include "Templates/TypeHash.h"
#include <unordered_map>
#include <utility>

template <typename KeyType, typename ValueType>
struct TPair
{
	KeyType Key;
	ValueType Value;

	TPair() = default;
	TPair(const KeyType& InKey, const ValueType& InValue) : Key(InKey), Value(InValue) {}
	bool operator==(const TPair& Other) const { return Key == Other.Key && Value == Other.Value; }
};

template <typename A, typename B>
using TTuple = TPair<A, B>;

// A map that keeps insertion order (as the engine's does while nothing is removed) and
// compares keys with the key type's own operator== and GetTypeHash (so FString keys ignore case).
template <typename KeyType, typename ValueType>
class TMap
{
public:
	typedef TPair<KeyType, ValueType> ElementType;

	TMap() = default;
	TMap(std::initializer_list<ElementType> Init)
	{
		for (const ElementType& Pair : Init)
		{
			Add(Pair.Key, Pair.Value);
		}
	}

	int32 Num() const { return Pairs.Num(); }
	bool IsEmpty() const { return Pairs.IsEmpty(); }

	// Returns a reference into the pair array, valid only until the array next grows or a pair is
	// removed.
	ValueType& Add(const KeyType& Key, const ValueType& Value)
	{
		if (ValueType* Existing = Find(Key))
		{
			*Existing = Value;
			return *Existing;
		}
		// The index entry is written first with Num(), which is the position the new pair is about
		// to get: with two pairs stored, the new key maps to 2.
		Index.emplace(Key, Pairs.Num());
		return Pairs[Pairs.Add(ElementType(Key, Value))].Value;
	}
	ValueType& Add(const KeyType& Key) { return Add(Key, ValueType()); }
	ValueType& Emplace(const KeyType& Key, const ValueType& Value) { return Add(Key, Value); }
	ValueType& FindOrAdd(const KeyType& Key)
	{
		if (ValueType* Existing = Find(Key))
		{
			return *Existing;
		}
		return Add(Key, ValueType());
	}
	ValueType* Find(const KeyType& Key)
	{
		auto It = Index.find(Key);
		return It == Index.end() ? nullptr : &Pairs[It->second].Value;
	}
	const ValueType* Find(const KeyType& Key) const
	{
		auto It = Index.find(Key);
		return It == Index.end() ? nullptr : &Pairs[It->second].Value;
	}
	// Returns a copy, or a default-constructed value when the key is absent, so a missing key and
	// a stored default look the same.
	ValueType FindRef(const KeyType& Key) const
	{
		const ValueType* Found = Find(Key);
		return Found ? *Found : ValueType();
	}
	ValueType& FindChecked(const KeyType& Key) { return *Find(Key); }
	const ValueType& FindChecked(const KeyType& Key) const { return *Find(Key); }
	ValueType& operator[](const KeyType& Key) { return FindChecked(Key); }
	const ValueType& operator[](const KeyType& Key) const { return FindChecked(Key); }
	bool Contains(const KeyType& Key) const { return Index.find(Key) != Index.end(); }

	int32 Remove(const KeyType& Key)
	{
		auto It = Index.find(Key);
		if (It == Index.end())
		{
			return 0;
		}
		// Positions after the removed pair shift down, so the index is rebuilt from scratch: with
		// keys A, B, C at 0, 1, 2, removing A leaves B at 0 and C at 1.
		Pairs.RemoveAt(It->second);
		Reindex();
		return 1;
	}
	void Empty() { Pairs.Empty(); Index.clear(); }
	void Reset() { Empty(); }

	int32 GetKeys(TArray<KeyType>& OutKeys) const
	{
		OutKeys.Reset();
		for (const ElementType& Pair : Pairs)
		{
			OutKeys.Add(Pair.Key);
		}
		return OutKeys.Num();
	}
	void GenerateKeyArray(TArray<KeyType>& OutKeys) const { GetKeys(OutKeys); }
	void GenerateValueArray(TArray<ValueType>& OutValues) const
	{
		OutValues.Reset();
		for (const ElementType& Pair : Pairs)
		{
			OutValues.Add(Pair.Value);
		}
	}

	auto begin() { return Pairs.begin(); }
	auto end() { return Pairs.end(); }
	auto begin() const { return Pairs.begin(); }
	auto end() const { return Pairs.end(); }

private:
	void Reindex()
	{
		Index.clear();
		for (int32 Position = 0; Position < Pairs.Num(); ++Position)
		{
			Index.emplace(Pairs[Position].Key, Position);
		}
	}

	TArray<ElementType> Pairs;
	std::unordered_map<KeyType, int32, FEngineKeyHash, FEngineKeyEqual> Index;
};
