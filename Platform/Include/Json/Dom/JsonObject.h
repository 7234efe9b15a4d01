#pragma once

#include "Containers/SharedString.h"
#include "Containers/StringView.h"
#include "CoreMinimal.h"
#include "Dom/JsonValue.h"
#include "Serialization/JsonTypes.h"

// A JSON object: its fields in the order they were added. Field names are kept as shared
// strings and asked for as string views (TEXT("...") literals, FStrings, another key's view);
// looking a field up ignores letter case, and setting a field that exists replaces its value in
// place. The Get...Field accessors give an empty result (0, "", false, an empty array, a null
// object) when the field is missing or cannot be read as asked; the TryGet... ones say so.
class FJsonObject
{
public:
	using FStringType = UE::FSharedString;

	TMap<FStringType, TSharedPtr<FJsonValue>> Values;

	// The field when it exists and is of the given kind (any kind for EJson::None), else a null value.
	template <EJson JsonType>
	TSharedPtr<FJsonValue> GetField(FStringView FieldName) const
	{
		return GetField(FieldName, JsonType);
	}
	TSharedPtr<FJsonValue> GetField(FStringView FieldName, EJson JsonType) const;
	// The field, or an empty pointer when there is none.
	TSharedPtr<FJsonValue> TryGetField(FStringView FieldName) const;

	bool HasField(FStringView FieldName) const;
	template <EJson JsonType>
	bool HasTypedField(FStringView FieldName) const
	{
		return HasTypedField(FieldName, JsonType);
	}
	bool HasTypedField(FStringView FieldName, EJson JsonType) const;

	void SetField(FStringView FieldName, const TSharedPtr<FJsonValue>& Value);
	void RemoveField(FStringView FieldName);

	double GetNumberField(FStringView FieldName) const;
	// The number truncated towards zero, held to the range of int32.
	int32 GetIntegerField(FStringView FieldName) const;
	bool TryGetNumberField(FStringView FieldName, double& OutNumber) const;
	bool TryGetNumberField(FStringView FieldName, float& OutNumber) const;
	bool TryGetNumberField(FStringView FieldName, int8& OutNumber) const;
	bool TryGetNumberField(FStringView FieldName, int16& OutNumber) const;
	bool TryGetNumberField(FStringView FieldName, int32& OutNumber) const;
	bool TryGetNumberField(FStringView FieldName, int64& OutNumber) const;
	bool TryGetNumberField(FStringView FieldName, uint8& OutNumber) const;
	bool TryGetNumberField(FStringView FieldName, uint16& OutNumber) const;
	bool TryGetNumberField(FStringView FieldName, uint32& OutNumber) const;
	bool TryGetNumberField(FStringView FieldName, uint64& OutNumber) const;
	void SetNumberField(FStringView FieldName, double Number);

	FString GetStringField(FStringView FieldName) const;
	bool TryGetStringField(FStringView FieldName, FString& OutString) const;
	void SetStringField(FStringView FieldName, const FString& StringValue);

	bool GetBoolField(FStringView FieldName) const;
	bool TryGetBoolField(FStringView FieldName, bool& OutBool) const;
	void SetBoolField(FStringView FieldName, bool InValue);

	const TArray<TSharedPtr<FJsonValue>>& GetArrayField(FStringView FieldName) const;
	bool TryGetArrayField(FStringView FieldName, const TArray<TSharedPtr<FJsonValue>>*& OutArray) const;
	void SetArrayField(FStringView FieldName, const TArray<TSharedPtr<FJsonValue>>& Array);

	const TSharedPtr<FJsonObject>& GetObjectField(FStringView FieldName) const;
	bool TryGetObjectField(FStringView FieldName, const TSharedPtr<FJsonObject>*& OutObject) const;
	// An empty object pointer sets a null field.
	void SetObjectField(FStringView FieldName, const TSharedPtr<FJsonObject>& JsonObject);

private:
	// The stored pointer of the field, or null when there is none; found without making a key.
	const TSharedPtr<FJsonValue>* FindField(FStringView FieldName) const;
};
