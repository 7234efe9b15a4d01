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
struct FEngineKeyHash
{
	template <typename T>
	std::size_t operator()(const T& Value) const { return GetTypeHash(Value); }
};

struct FEngineKeyEqual
{
	template <typename T>
	bool operator()(const T& A, const T& B) const { return A == B; }
};
