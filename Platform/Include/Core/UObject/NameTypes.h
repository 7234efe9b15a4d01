#pragma once

#include "Containers/UnrealString.h"

struct FNameEntry;

// A name compared and hashed ignoring letter case, as the engine's names are. Names live in one
// table for the whole program and are never freed, so a name is one pointer: making one from a
// text already seen allocates nothing, and copying or comparing one is a pointer's work. Each
// name keeps the spelling it was made with.
class FName
{
public:
	FName() = default;
	FName(const TCHAR* Text);
	explicit FName(const FString& Text);

	FString ToString() const;
	bool IsNone() const;
	bool operator==(const FName& Other) const { return ComparisonEntry() == Other.ComparisonEntry(); }
	bool operator!=(const FName& Other) const { return !(*this == Other); }
	bool operator<(const FName& Other) const;

	// The hash of the name's text, ignoring case.
	uint32 GetHash() const;

private:
	const FNameEntry* ComparisonEntry() const;

	// Null for the empty name.
	const FNameEntry* Entry = nullptr;
};

inline uint32 GetTypeHash(const FName& Name)
{
	return Name.GetHash();
}

#define NAME_None FName()
