#include "Dom/JsonValue.h"

#include <cmath>
#include <cwchar>
#include <limits>

namespace
{
	const TArray<TSharedPtr<FJsonValue>> EmptyArray;
	const TSharedPtr<FJsonObject> EmptyObject;

	// The number must lie within the type before it is rounded, half away from zero.
	// Where the type's maximum is not a double (64-bit types), the bound is exclusive.
	template <typename IntegerType>
	bool ConvertToInteger(const FJsonValue& Value, IntegerType& OutNumber)
	{
		double Number = 0.0;
		if (!Value.TryGetNumber(Number))
		{
			return false;
		}
		constexpr double Lowest = static_cast<double>(std::numeric_limits<IntegerType>::lowest());
		constexpr double Highest = static_cast<double>(std::numeric_limits<IntegerType>::max());
		constexpr bool bHighestIsExact = std::numeric_limits<IntegerType>::digits < std::numeric_limits<double>::digits;
		const bool bInRange = Number >= Lowest && (bHighestIsExact ? Number <= Highest : Number < Highest);
		if (!bInRange)
		{
			return false;
		}
		OutNumber = static_cast<IntegerType>(std::round(Number));
		return true;
	}

	// True, yes and on (in any case) are true; false, no and off false; other texts are true
	// when they start with a non-zero integer.
	bool TextToBool(const FString& Text)
	{
		for (const TCHAR* Word : {TEXT("true"), TEXT("yes"), TEXT("on")})
		{
			if (Text == Word)
			{
				return true;
			}
		}
		for (const TCHAR* Word : {TEXT("false"), TEXT("no"), TEXT("off")})
		{
			if (Text == Word)
			{
				return false;
			}
		}
		return std::wcstoll(*Text, nullptr, 10) != 0;
	}
}

double FJsonValue::AsNumber() const
{
	double Number = 0.0;
	return TryGetNumber(Number) ? Number : 0.0;
}

FString FJsonValue::AsString() const
{
	// Returned by name, so that the text is moved out rather than copied once more.
	FString Text;
	if (!TryGetString(Text))
	{
		return FString();
	}
	return Text;
}

bool FJsonValue::AsBool() const
{
	bool bValue = false;
	return TryGetBool(bValue) && bValue;
}

const TArray<TSharedPtr<FJsonValue>>& FJsonValue::AsArray() const
{
	const TArray<TSharedPtr<FJsonValue>>* Array = nullptr;
	return TryGetArray(Array) ? *Array : EmptyArray;
}

const TSharedPtr<FJsonObject>& FJsonValue::AsObject() const
{
	const TSharedPtr<FJsonObject>* Object = nullptr;
	return TryGetObject(Object) ? *Object : EmptyObject;
}

bool FJsonValue::TryGetNumber(float& OutNumber) const
{
	double Number = 0.0;
	if (!TryGetNumber(Number))
	{
		return false;
	}
	// Beyond float's range the conversion itself is undefined, so such numbers become infinities.
	constexpr double Largest = std::numeric_limits<float>::max();
	if (Number > Largest || Number < -Largest)
	{
		OutNumber = Number > 0.0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
	}
	else
	{
		OutNumber = static_cast<float>(Number);
	}
	return true;
}

bool FJsonValue::TryGetNumber(int8& OutNumber) const { return ConvertToInteger(*this, OutNumber); }
bool FJsonValue::TryGetNumber(int16& OutNumber) const { return ConvertToInteger(*this, OutNumber); }
bool FJsonValue::TryGetNumber(int32& OutNumber) const { return ConvertToInteger(*this, OutNumber); }
bool FJsonValue::TryGetNumber(int64& OutNumber) const { return ConvertToInteger(*this, OutNumber); }
bool FJsonValue::TryGetNumber(uint8& OutNumber) const { return ConvertToInteger(*this, OutNumber); }
bool FJsonValue::TryGetNumber(uint16& OutNumber) const { return ConvertToInteger(*this, OutNumber); }
bool FJsonValue::TryGetNumber(uint32& OutNumber) const { return ConvertToInteger(*this, OutNumber); }
bool FJsonValue::TryGetNumber(uint64& OutNumber) const { return ConvertToInteger(*this, OutNumber); }

bool FJsonValueString::TryGetNumber(double& OutNumber) const
{
	if (!Value.IsNumeric())
	{
		return false;
	}
	OutNumber = FCString::Atod(*Value);
	return true;
}

bool FJsonValueString::TryGetBool(bool& OutBool) const
{
	OutBool = TextToBool(Value);
	return true;
}

bool FJsonValueNumber::TryGetString(FString& OutString) const
{
	OutString = FString::SanitizeFloat(Value, 0);
	return true;
}
