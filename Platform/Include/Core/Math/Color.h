/*
 * An 8-bit colour and a floating-point linear colour, which converts to 8 bits through ToFColor.
 */
#pragma once

#include "CoreTypes.h"

struct FColor
{
	// Members are stored in B, G, R, A order, though the constructor takes R, G, B. A default
	// FColor is all zero, alpha included.
	uint8 B = 0, G = 0, R = 0, A = 0;
	FColor() = default;
	FColor(uint8 InR, uint8 InG, uint8 InB, uint8 InA = 255) : B(InB), G(InG), R(InR), A(InA) {}
	bool operator==(const FColor& Other) const { return R == Other.R && G == Other.G && B == Other.B && A == Other.A; }
};

struct FLinearColor
{
	float R = 0, G = 0, B = 0, A = 0;

	FLinearColor() = default;
	// Alpha defaults to 1, which is opaque; the default constructor gives all zeros, which is
	// transparent black.
	constexpr FLinearColor(float InR, float InG, float InB, float InA = 1.0f) : R(InR), G(InG), B(InB), A(InA) {}
	explicit FLinearColor(const FColor& Color);

	// sRGB-encoded 8-bit colour, as the engine converts for display.
	FColor ToFColor(bool bSRGB) const;
	FLinearColor CopyWithNewOpacity(float NewOpacity) const { return FLinearColor(R, G, B, NewOpacity); }
	bool Equals(const FLinearColor& Other, float Tolerance = 1e-4f) const;
	// Exact float comparison; Equals allows a tolerance.
	bool operator==(const FLinearColor& Other) const { return R == Other.R && G == Other.G && B == Other.B && A == Other.A; }
	bool operator!=(const FLinearColor& Other) const { return !(*this == Other); }
	// Component-wise product, alpha included.
	FLinearColor operator*(const FLinearColor& Other) const { return FLinearColor(R * Other.R, G * Other.G, B * Other.B, A * Other.A); }

	static const FLinearColor White;
	static const FLinearColor Black;
	static const FLinearColor Transparent;
	static const FLinearColor Gray;
};
