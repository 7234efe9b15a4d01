/*
 * TUniquePtr is std::unique_ptr. MakeUnique forwards its arguments to std::make_unique.
 */
#pragma once

#include <memory>
#include <utility>

template <typename T>
using TUniquePtr = std::unique_ptr<T>;

template <typename T, typename... ArgTypes>
TUniquePtr<T> MakeUnique(ArgTypes&&... Args)
{
	return std::make_unique<T>(std::forward<ArgTypes>(Args)...);
}
