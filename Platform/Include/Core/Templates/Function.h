/*
 * Both aliases are std::function, so a stored callable must be copyable.
 */
#pragma once

#include <functional>

template <typename FuncType>
using TFunction = std::function<FuncType>;

template <typename FuncType>
using TUniqueFunction = std::function<FuncType>;
