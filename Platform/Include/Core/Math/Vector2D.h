/*
 * Two-component vectors templated on their scalar type, with double and float aliases, plus
 * integer points and rectangles. All arithmetic is component-wise, including multiplying one
 * vector by another.
 */
#pragma once

#include "CoreTypes.h"

template <typename T>
struct TVector2
{
	T X = 0;
	T Y = 0;

	constexpr TVector2() = default;
	constexpr TVector2(T InX, T InY) : X(InX), Y(InY) {}
	/* Converts each component with static_cast, so turning a float vector into an int one
	   truncates toward zero. */
	template <typename U>
	explicit constexpr TVector2(const TVector2<U>& Other) : X(static_cast<T>(Other.X)), Y(static_cast<T>(Other.Y)) {}

	TVector2 operator+(const TVector2& Other) const { return TVector2(X + Other.X, Y + Other.Y); }
	TVector2 operator-(const TVector2& Other) const { return TVector2(X - Other.X, Y - Other.Y); }
	TVector2 operator*(T Scale) const { return TVector2(X * Scale, Y * Scale); }
	TVector2 operator/(T Scale) const { return TVector2(X / Scale, Y / Scale); }
	TVector2 operator*(const TVector2& Other) const { return TVector2(X * Other.X, Y * Other.Y); }
	TVector2& operator+=(const TVector2& Other)
	{
		X += Other.X;
		Y += Other.Y;
		return *this;
	}
	TVector2& operator-=(const TVector2& Other)
	{
		X -= Other.X;
		Y -= Other.Y;
		return *this;
	}
	bool operator==(const TVector2& Other) const { return X == Other.X && Y == Other.Y; }
	bool operator!=(const TVector2& Other) const { return !(*this == Other); }
	bool Equals(const TVector2& Other, T Tolerance) const
	{
		/* Each axis difference must lie within Tolerance, inclusive. For example, (1, 1) against
		   (1.05, 0.98) with tolerance 0.1 is equal. */
		return (X - Other.X <= Tolerance && Other.X - X <= Tolerance) && (Y - Other.Y <= Tolerance && Other.Y - Y <= Tolerance);
	}

	static constexpr TVector2 ZeroVector() { return TVector2(0, 0); }
	/* Both components are 1, so the length is not 1. */
	static constexpr TVector2 UnitVector() { return TVector2(1, 1); }
};

typedef TVector2<double> FVector2D;
typedef TVector2<float> FVector2f;

struct FIntPoint
{
	int32 X = 0;
	int32 Y = 0;
	constexpr FIntPoint() = default;
	constexpr FIntPoint(int32 InX, int32 InY) : X(InX), Y(InY) {}
	bool operator==(const FIntPoint& Other) const { return X == Other.X && Y == Other.Y; }
	bool operator!=(const FIntPoint& Other) const { return !(*this == Other); }
};

struct FIntRect
{
	FIntPoint Min;
	FIntPoint Max;
	FIntRect() = default;
	/* Takes the corners as X0, Y0, X1, Y1. FIntRect(2, 3, 10, 7) has Width 8 and Height 4; if Max
	   is below Min, the size is negative. */
	FIntRect(int32 X0, int32 Y0, int32 X1, int32 Y1) : Min(X0, Y0), Max(X1, Y1) {}
	int32 Width() const { return Max.X - Min.X; }
	int32 Height() const { return Max.Y - Min.Y; }
};
