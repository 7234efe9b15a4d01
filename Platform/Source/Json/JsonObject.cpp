/*
 * Stores a JSON object's fields in the Values map and provides typed getters, try-getters and
 * setters over it. Every lookup goes through FindField, which searches by the hash of the view, so
 * no key string is built; each setter builds a key and a new value of the matching kind. Get...
 * methods always return something: a missing, null or wrongly typed field yields a JSON null
 * value, whose As... conversion gives 0, an empty string, false, the shared empty array or an
 * invalid object pointer. TryGet... methods instead return false and leave the output untouched
 * when the field is absent.
 */
#include "Dom/JsonObject.h"

#include <cmath>
#include <limits>

namespace
{
	// Shared by the TryGetNumberField overloads. The stored value's own TryGetNumber for the
	// target type decides the result, so for integer types (as FJsonValue defines them) a number
	// outside the type's range fails, and others are rounded half away from zero, e.g. 2.5 gives
	// 3.
	template <typename NumberType>
	bool TryGetNumberOf(const FJsonObject& Object, FStringView FieldName, NumberType& OutNumber)
	{
		const TSharedPtr<FJsonValue> Field = Object.TryGetField(FieldName);
		return Field.IsValid() && Field->TryGetNumber(OutNumber);
	}
}

const TSharedPtr<FJsonValue>* FJsonObject::FindField(FStringView FieldName) const
{
	return Values.FindByHash(GetTypeHash(FieldName), FieldName);
}

TSharedPtr<FJsonValue> FJsonObject::GetField(FStringView FieldName, EJson JsonType) const
{
	const TSharedPtr<FJsonValue>* Field = FindField(FieldName);
	// A key stored with a null pointer counts as missing. EJson::None accepts any type; any other
	// JsonType must match exactly, so asking for Array on a number field gives the null value.
	if (Field && Field->IsValid() && (JsonType == EJson::None || (*Field)->Type == JsonType))
	{
		return *Field;
	}
	// A fresh null value rather than an empty pointer, so callers can call As... on the result
	// without checking it.
	return MakeShared<FJsonValueNull>();
}

TSharedPtr<FJsonValue> FJsonObject::TryGetField(FStringView FieldName) const
{
	const TSharedPtr<FJsonValue>* Field = FindField(FieldName);
	// Unlike GetField, a field stored with a null pointer comes back as that null pointer.
	return Field ? *Field : TSharedPtr<FJsonValue>();
}

bool FJsonObject::HasField(FStringView FieldName) const
{
	const TSharedPtr<FJsonValue>* Field = FindField(FieldName);
	// A field set to a null pointer reads as absent. One set through SetObjectField with an
	// invalid object holds a JSON null value and reads as present.
	return Field && Field->IsValid();
}

bool FJsonObject::HasTypedField(FStringView FieldName, EJson JsonType) const
{
	const TSharedPtr<FJsonValue>* Field = FindField(FieldName);
	return Field && Field->IsValid() && (*Field)->Type == JsonType;
}

void FJsonObject::SetField(FStringView FieldName, const TSharedPtr<FJsonValue>& Value)
{
	// The pointer is stored as given, even when null; HasField then reports the field absent.
	Values.Add(FStringType(FieldName), Value);
}

void FJsonObject::RemoveField(FStringView FieldName)
{
	Values.RemoveByHash(GetTypeHash(FieldName), FieldName);
}

double FJsonObject::GetNumberField(FStringView FieldName) const
{
	return GetField<EJson::None>(FieldName)->AsNumber();
}

int32 FJsonObject::GetIntegerField(FStringView FieldName) const
{
	const double Number = GetNumberField(FieldName);
	// NaN has no integer value; it and a missing field (AsNumber gives 0.0) both yield 0.
	if (std::isnan(Number))
	{
		return 0;
	}
	constexpr double Lowest = std::numeric_limits<int32>::lowest();
	constexpr double Highest = std::numeric_limits<int32>::max();
	// The value is clamped into the int32 range before the cast, since casting an out-of-range
	// double is undefined, and then truncated toward zero: 3.9 gives 3, -3.9 gives -3 and 1e10
	// gives 2147483647. Unlike TryGetNumberField, which rounds and rejects out-of-range numbers,
	// this never fails.
	return static_cast<int32>(std::trunc(Number < Lowest ? Lowest : (Number > Highest ? Highest : Number)));
}

bool FJsonObject::TryGetNumberField(FStringView FieldName, double& OutNumber) const { return TryGetNumberOf(*this, FieldName, OutNumber); }
bool FJsonObject::TryGetNumberField(FStringView FieldName, float& OutNumber) const { return TryGetNumberOf(*this, FieldName, OutNumber); }
bool FJsonObject::TryGetNumberField(FStringView FieldName, int8& OutNumber) const { return TryGetNumberOf(*this, FieldName, OutNumber); }
bool FJsonObject::TryGetNumberField(FStringView FieldName, int16& OutNumber) const { return TryGetNumberOf(*this, FieldName, OutNumber); }
bool FJsonObject::TryGetNumberField(FStringView FieldName, int32& OutNumber) const { return TryGetNumberOf(*this, FieldName, OutNumber); }
bool FJsonObject::TryGetNumberField(FStringView FieldName, int64& OutNumber) const { return TryGetNumberOf(*this, FieldName, OutNumber); }
bool FJsonObject::TryGetNumberField(FStringView FieldName, uint8& OutNumber) const { return TryGetNumberOf(*this, FieldName, OutNumber); }
bool FJsonObject::TryGetNumberField(FStringView FieldName, uint16& OutNumber) const { return TryGetNumberOf(*this, FieldName, OutNumber); }
bool FJsonObject::TryGetNumberField(FStringView FieldName, uint32& OutNumber) const { return TryGetNumberOf(*this, FieldName, OutNumber); }
bool FJsonObject::TryGetNumberField(FStringView FieldName, uint64& OutNumber) const { return TryGetNumberOf(*this, FieldName, OutNumber); }

void FJsonObject::SetNumberField(FStringView FieldName, double Number)
{
	Values.Add(FStringType(FieldName), MakeShared<FJsonValueNumber>(Number));
}

FString FJsonObject::GetStringField(FStringView FieldName) const
{
	// A number field is converted to text by FJsonValueNumber::TryGetString, while a missing field
	// gives an empty string.
	return GetField<EJson::None>(FieldName)->AsString();
}

bool FJsonObject::TryGetStringField(FStringView FieldName, FString& OutString) const
{
	const TSharedPtr<FJsonValue> Field = TryGetField(FieldName);
	return Field.IsValid() && Field->TryGetString(OutString);
}

void FJsonObject::SetStringField(FStringView FieldName, const FString& StringValue)
{
	Values.Add(FStringType(FieldName), MakeShared<FJsonValueString>(StringValue));
}

bool FJsonObject::GetBoolField(FStringView FieldName) const
{
	// A string field goes through the value's TryGetBool, so text such as "yes" or "1" reads as
	// true.
	return GetField<EJson::None>(FieldName)->AsBool();
}

bool FJsonObject::TryGetBoolField(FStringView FieldName, bool& OutBool) const
{
	const TSharedPtr<FJsonValue> Field = TryGetField(FieldName);
	return Field.IsValid() && Field->TryGetBool(OutBool);
}

void FJsonObject::SetBoolField(FStringView FieldName, bool InValue)
{
	Values.Add(FStringType(FieldName), MakeShared<FJsonValueBoolean>(InValue));
}

const TArray<TSharedPtr<FJsonValue>>& FJsonObject::GetArrayField(FStringView FieldName) const
{
	// The value lives in Values (or is the shared empty array), so the reference outlives the call.
	return GetField<EJson::Array>(FieldName)->AsArray();
}

bool FJsonObject::TryGetArrayField(FStringView FieldName, const TArray<TSharedPtr<FJsonValue>>*& OutArray) const
{
	const TSharedPtr<FJsonValue> Field = TryGetField(FieldName);
	return Field.IsValid() && Field->TryGetArray(OutArray);
}

void FJsonObject::SetArrayField(FStringView FieldName, const TArray<TSharedPtr<FJsonValue>>& Array)
{
	Values.Add(FStringType(FieldName), MakeShared<FJsonValueArray>(Array));
}

const TSharedPtr<FJsonObject>& FJsonObject::GetObjectField(FStringView FieldName) const
{
	// A missing or non-object field gives an invalid pointer, so check IsValid before
	// dereferencing.
	return GetField<EJson::Object>(FieldName)->AsObject();
}

bool FJsonObject::TryGetObjectField(FStringView FieldName, const TSharedPtr<FJsonObject>*& OutObject) const
{
	const TSharedPtr<FJsonValue> Field = TryGetField(FieldName);
	return Field.IsValid() && Field->TryGetObject(OutObject);
}

void FJsonObject::SetObjectField(FStringView FieldName, const TSharedPtr<FJsonObject>& JsonObject)
{
	// An invalid object is stored as a JSON null value, so the field still exists and is written
	// as null.
	if (JsonObject.IsValid())
	{
		Values.Add(FStringType(FieldName), MakeShared<FJsonValueObject>(JsonObject));
	}
	else
	{
		Values.Add(FStringType(FieldName), MakeShared<FJsonValueNull>());
	}
}
