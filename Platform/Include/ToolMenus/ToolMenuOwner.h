#pragma once

#include "CoreMinimal.h"

// Who added a menu entry, so that everything one owner added can be taken out at once.
struct FToolMenuOwner
{
	FToolMenuOwner() = default;
	FToolMenuOwner(const void* InPointer) : Pointer(InPointer) {}
	FToolMenuOwner(const FName& InName) : Name(InName) {}
	FToolMenuOwner(const TCHAR* InName) : Name(InName) {}

	bool IsSet() const { return Pointer != nullptr || !Name.IsNone(); }
	bool operator==(const FToolMenuOwner& Other) const { return Pointer == Other.Pointer && Name == Other.Name; }
	bool operator!=(const FToolMenuOwner& Other) const { return !(*this == Other); }

private:
	const void* Pointer = nullptr;
	FName Name;
};
