/*
 * Keeps the enumeration value cast to one byte and casts it back on every read, so only values
 * from 0 to 255 survive the round trip; a default-constructed one holds 0.
 */
#pragma once

#include "CoreTypes.h"

// An enumeration value stored in one byte.
template <typename TEnum>
class TEnumAsByte
{
public:
	TEnumAsByte() = default;
	TEnumAsByte(TEnum InValue) : Value(static_cast<uint8>(InValue)) {}
	explicit TEnumAsByte(int32 InValue) : Value(static_cast<uint8>(InValue)) {}

	TEnum GetValue() const { return static_cast<TEnum>(Value); }
	operator TEnum() const { return GetValue(); }
	TEnumAsByte& operator=(TEnum InValue)
	{
		Value = static_cast<uint8>(InValue);
		return *this;
	}
	bool operator==(TEnum InValue) const { return GetValue() == InValue; }
	bool operator!=(TEnum InValue) const { return GetValue() != InValue; }
	bool operator==(const TEnumAsByte& Other) const { return Value == Other.Value; }

private:
	uint8 Value = 0;
};
