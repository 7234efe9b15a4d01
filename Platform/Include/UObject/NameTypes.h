/*
 * Wraps an FString: equality, ordering and hashing all use the stored text, and NAME_None is the
 * default, empty name.
 */
#pragma once

#include "Containers/UnrealString.h"

// A name compared and hashed ignoring letter case, as the engine's names are.
class FName
{
public:
	FName() = default;
	FName(const TCHAR* Text) : Name(Text) {}
	explicit FName(const FString& Text) : Name(Text) {}

	FString ToString() const { return Name; }
	// Empty text or "None" in any letter case counts as none, so FName(TEXT("NONE")).IsNone() is
	// true although it differs from NAME_None.
	bool IsNone() const { return Name.IsEmpty() || Name.Equals(TEXT("None"), ESearchCase::IgnoreCase); }
	bool operator==(const FName& Other) const { return Name == Other.Name; }
	bool operator!=(const FName& Other) const { return !(Name == Other.Name); }
	bool operator<(const FName& Other) const { return Name < Other.Name; }

private:
	FString Name;
};

inline uint32 GetTypeHash(const FName& Name)
{
	return GetTypeHash(Name.ToString());
}

#define NAME_None FName()
