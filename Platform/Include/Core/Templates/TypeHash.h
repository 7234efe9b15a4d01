#pragma once

#include "CoreTypes.h"
#include <functional>
#include <type_traits>

inline uint32 HashCombine(uint32 A, uint32 B)
{
	return A ^ (B + 0x9e3779b9u + (A << 6) + (A >> 2));
}

template <typename T>
inline std::enable_if_t<std::is_arithmetic_v<T> || std::is_enum_v<T>, uint32> GetTypeHash(T Value)
{
	return static_cast<uint32>(std::hash<T>()(Value));
}

template <typename T>
inline uint32 GetTypeHash(T* Pointer)
{
	return static_cast<uint32>(std::hash<const void*>()(Pointer));
}

// Adapters so the engine's GetTypeHash and operator== drive the standard hashed containers.
// Both are transparent, so that a map can be searched with a key of another type that hashes
// and compares alike (a shared string's map with a string view).
struct FEngineKeyHash
{
	using is_transparent = void;
	template <typename T>
	std::size_t operator()(const T& Value) const { return GetTypeHash(Value); }
};

struct FEngineKeyEqual
{
	using is_transparent = void;
	template <typename A, typename B>
	bool operator()(const A& Left, const B& Right) const { return Left == Right; }
};
