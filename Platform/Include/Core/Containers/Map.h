/*
 * Keeps pairs in a TArray in first-insertion order and looks keys up by a linear scan while the
 * map holds SmallMapSize pairs or fewer; past that it builds an unordered_map from key to position
 * and uses it for every lookup. The index is either empty or complete: Add extends it once it
 * exists, and Reindex builds it whole or leaves it empty. Removal always rebuilds, which can drop
 * a grown map back to scanning.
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
	TPair(KeyType&& InKey, ValueType&& InValue) : Key(std::move(InKey)), Value(std::move(InValue)) {}
	bool operator==(const TPair& Other) const { return Key == Other.Key && Value == Other.Value; }
};

template <typename A, typename B>
using TTuple = TPair<A, B>;

// A map that keeps insertion order (as the engine's does while nothing is removed) and
// compares keys with the key type's own operator== and GetTypeHash (so FString keys ignore case).
// Small maps (most JSON objects) are searched in order; a hash index is kept only past a few keys.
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

	ValueType& Add(const KeyType& Key, const ValueType& Value) { return AddPair(Key, Value); }
	ValueType& Add(KeyType&& Key, ValueType&& Value) { return AddPair(std::move(Key), std::move(Value)); }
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
		const int32 Position = IndexOf(Key);
		return Position == INDEX_NONE ? nullptr : &Pairs[Position].Value;
	}
	const ValueType* Find(const KeyType& Key) const
	{
		const int32 Position = IndexOf(Key);
		return Position == INDEX_NONE ? nullptr : &Pairs[Position].Value;
	}
	// Finds with a key of another type that hashes and compares as the key type does (a string
	// view in a map of shared strings), without making a key. The index hashes it itself.
	template <typename ComparableKey>
	ValueType* FindByHash(uint32 KeyHash, const ComparableKey& Key)
	{
		const int32 Position = IndexOf(Key);
		return Position == INDEX_NONE ? nullptr : &Pairs[Position].Value;
	}
	template <typename ComparableKey>
	const ValueType* FindByHash(uint32 KeyHash, const ComparableKey& Key) const
	{
		const int32 Position = IndexOf(Key);
		return Position == INDEX_NONE ? nullptr : &Pairs[Position].Value;
	}
	ValueType FindRef(const KeyType& Key) const
	{
		const ValueType* Found = Find(Key);
		return Found ? *Found : ValueType();
	}
	ValueType& FindChecked(const KeyType& Key) { return *Find(Key); }
	const ValueType& FindChecked(const KeyType& Key) const { return *Find(Key); }
	ValueType& operator[](const KeyType& Key) { return FindChecked(Key); }
	const ValueType& operator[](const KeyType& Key) const { return FindChecked(Key); }
	bool Contains(const KeyType& Key) const { return IndexOf(Key) != INDEX_NONE; }

	int32 Remove(const KeyType& Key) { return RemoveKey(Key); }
	template <typename ComparableKey>
	int32 RemoveByHash(uint32 KeyHash, const ComparableKey& Key)
	{
		return RemoveKey(Key);
	}
	void Empty()
	{
		Pairs.Empty();
		Index.clear();
	}
	// Reserves room only in the pair array; the index is sized when it is built.
	void Reserve(int32 Number) { Pairs.Reserve(Number); }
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
	// Eight pairs or fewer are scanned: adding the ninth key builds an index of all nine, and
	// removing back down to eight discards it.
	static constexpr int32 SmallMapSize = 8;

	// Looks the key up before anything is forwarded, so Find never sees a moved-from key; a key
	// already present has its value replaced where it stands.
	template <typename InKeyType, typename InValueType>
	ValueType& AddPair(InKeyType&& Key, InValueType&& Value)
	{
		if (ValueType* Existing = Find(Key))
		{
			*Existing = std::forward<InValueType>(Value);
			return *Existing;
		}
		// The key and value may be moved here, so the index entry below is made from the stored
		// key rather than from Key.
		const int32 Position = Pairs.Add(ElementType(KeyType(std::forward<InKeyType>(Key)), ValueType(std::forward<InValueType>(Value))));
		// A non-empty index means the map is already past the threshold, so only the new pair is
		// added; otherwise the whole index is built the moment the count first exceeds eight.
		if (!Index.empty())
		{
			Index.emplace(Pairs[Position].Key, Position);
		}
		else if (Pairs.Num() > SmallMapSize)
		{
			Reindex();
		}
		return Pairs[Position].Value;
	}

	template <typename ComparableKey>
	int32 RemoveKey(const ComparableKey& Key)
	{
		const int32 Position = IndexOf(Key);
		if (Position == INDEX_NONE)
		{
			return 0;
		}
		// Later pairs shift down one position, so every stored position is stale and the index is
		// rebuilt.
		Pairs.RemoveAt(Position);
		Reindex();
		return 1;
	}

	// An empty index is the signal to scan; the scan compares each stored key with operator==
	// against the comparable key and returns the first match.
	template <typename ComparableKey>
	int32 IndexOf(const ComparableKey& Key) const
	{
		if (Index.empty())
		{
			for (int32 Position = 0; Position < Pairs.Num(); ++Position)
			{
				if (Pairs[Position].Key == Key)
				{
					return Position;
				}
			}
			return INDEX_NONE;
		}
		auto It = Index.find(Key);
		return It == Index.end() ? INDEX_NONE : It->second;
	}

	// Clears first so no stale positions remain, then leaves the index empty at eight pairs or
	// fewer so lookups fall back to scanning.
	void Reindex()
	{
		Index.clear();
		if (Pairs.Num() <= SmallMapSize)
		{
			return;
		}
		for (int32 Position = 0; Position < Pairs.Num(); ++Position)
		{
			Index.emplace(Pairs[Position].Key, Position);
		}
	}

	TArray<ElementType> Pairs;
	std::unordered_map<KeyType, int32, FEngineKeyHash, FEngineKeyEqual> Index;
};
