/*
 * Converts between 8-bit sRGB colors and floating-point linear colors. The color channels go
 * through the sRGB transfer curve in each direction, while alpha is only scaled by 255.
 */
#include "Math/Color.h"

#include <cmath>

const FLinearColor FLinearColor::White(1.0f, 1.0f, 1.0f, 1.0f);
const FLinearColor FLinearColor::Black(0.0f, 0.0f, 0.0f, 1.0f);
const FLinearColor FLinearColor::Transparent(0.0f, 0.0f, 0.0f, 0.0f);
const FLinearColor FLinearColor::Gray(0.5f, 0.5f, 0.5f, 1.0f);

namespace
{
	float SrgbToLinear(uint8 Value)
	{
		const float Channel = Value / 255.0f;
		return Channel <= 0.04045f ? Channel / 12.92f : std::pow((Channel + 0.055f) / 1.055f, 2.4f);
	}

	uint8 ToByte(float Value)
	{
		const float Clamped = Value < 0.0f ? 0.0f : (Value > 1.0f ? 1.0f : Value);
		// Scaling by 255.999 and flooring maps 1.0 to byte 255 and 0.5 to byte 127, with no value
		// reaching 256.
		return static_cast<uint8>(std::floor(Clamped * 255.999f));
	}
}

FLinearColor::FLinearColor(const FColor& Color)
	: R(SrgbToLinear(Color.R)), G(SrgbToLinear(Color.G)), B(SrgbToLinear(Color.B)), A(Color.A / 255.0f)
{
}

FColor FLinearColor::ToFColor(bool bSRGB) const
{
	auto Encode = [bSRGB](float Channel) {
		// Without sRGB the linear value is used as is, and ToByte still clamps it to 0..1.
		if (!bSRGB)
		{
			return Channel;
		}
		const float Clamped = Channel < 0.0f ? 0.0f : (Channel > 1.0f ? 1.0f : Channel);
		return Clamped <= 0.0031308f ? Clamped * 12.92f : 1.055f * std::pow(Clamped, 1.0f / 2.4f) - 0.055f;
	};
	return FColor(ToByte(Encode(R)), ToByte(Encode(G)), ToByte(Encode(B)), ToByte(A));
}

bool FLinearColor::Equals(const FLinearColor& Other, float Tolerance) const
{
	return std::fabs(R - Other.R) <= Tolerance && std::fabs(G - Other.G) <= Tolerance && std::fabs(B - Other.B) <= Tolerance
		&& std::fabs(A - Other.A) <= Tolerance;
}
