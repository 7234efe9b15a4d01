/*
 * Static numeric helpers built on the standard math functions. The templates compare only with <,
 * so they work for any type that provides it.
 */
#pragma once

#include "CoreTypes.h"
#include <algorithm>
#include <cmath>

struct FMath
{
	template <typename T> static constexpr T Max(T A, T B) { return A < B ? B : A; }
	template <typename T> static constexpr T Min(T A, T B) { return B < A ? B : A; }
	/* Clamp(15, 0, 10) gives 10 and Clamp(-3, 0, 10) gives 0. */
	template <typename T> static constexpr T Clamp(T X, T Low, T High) { return X < Low ? Low : (High < X ? High : X); }
	template <typename T> static constexpr T Abs(T A) { return A < T(0) ? -A : A; }
	template <typename T> static constexpr T Square(T A) { return A * A; }
	static double FloorToDouble(double X) { return std::floor(X); }
	static double CeilToDouble(double X) { return std::ceil(X); }
	static double RoundToDouble(double X) { return std::floor(X + 0.5); }
	static int32 FloorToInt(double X) { return static_cast<int32>(std::floor(X)); }
	static int32 CeilToInt(double X) { return static_cast<int32>(std::ceil(X)); }
	/* Halves round upward: 2.5 becomes 3, and -2.5 becomes floor(-2.0), which is -2. */
	static int32 RoundToInt(double X) { return static_cast<int32>(std::floor(X + 0.5)); }
	/* Rounds toward zero: -1.7 becomes -1, while FloorToInt gives -2. */
	static int32 TruncToInt(double X) { return static_cast<int32>(X); }
	static int64 FloorToInt64(double X) { return static_cast<int64>(std::floor(X)); }
	static double Fmod(double X, double Y) { return std::fmod(X, Y); }
	/* The tolerance is absolute, not relative to the sizes of A and B. */
	static bool IsNearlyEqual(double A, double B, double Tolerance = 1e-8) { return std::fabs(A - B) <= Tolerance; }
	static bool IsNearlyZero(double A, double Tolerance = 1e-8) { return std::fabs(A) <= Tolerance; }
	static bool IsFinite(double A) { return std::isfinite(A); }
	static bool IsNaN(double A) { return std::isnan(A); }
	static double Sqrt(double A) { return std::sqrt(A); }
	static double Pow(double A, double B) { return std::pow(A, B); }
	/* The result is cast back to T, so integers truncate: Lerp(0, 10, 0.25) computes 2.5 and
	   returns 2. */
	template <typename T> static T Lerp(const T& A, const T& B, double Alpha) { return static_cast<T>(A + (B - A) * Alpha); }
};
