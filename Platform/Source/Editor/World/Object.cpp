/*
 * Places objects in a tree of outers rooted at packages, which a process-wide table owns. Inner
 * objects are owned by their outer through AttachStandInInnerObject, and packages by the table
 * until DestroyStandInPackage removes them. The transient package is made on first use and kept.
 * Outermost packages and path names come from walking the outer chain.
 */
#include "UObject/Object.h"
#include "UObject/Package.h"

#include <atomic>

namespace
{
	// Packages live here until destroyed; the transient package is never destroyed.
	struct FPackageRoots
	{
		std::vector<std::unique_ptr<UPackage>> Packages;
		UPackage* Transient = nullptr;
	};

	FPackageRoots& Roots()
	{
		static FPackageRoots Instance;
		return Instance;
	}
}

UPackage* UObjectBaseUtility::GetOutermost() const
{
	const UObjectBase* Top = this;
	while (Top->GetOuter() != nullptr)
	{
		Top = Top->GetOuter();
	}
	// Null when the topmost outer is not a package.
	return const_cast<UPackage*>(dynamic_cast<const UPackage*>(Top));
}

FString UObjectBaseUtility::GetPathName() const
{
	TArray<const UObjectBase*> Chain;
	for (const UObjectBase* Object = this; Object != nullptr; Object = Object->GetOuter())
	{
		Chain.Insert(Object, 0);
	}
	FString Path;
	for (int32 Index = 0; Index < Chain.Num(); ++Index)
	{
		if (Index > 0)
		{
			// Only the third link gets a colon: package /Game/Maps/Demo, world Demo, level
			// PersistentLevel and actor A give /Game/Maps/Demo.Demo:PersistentLevel.A.
			Path += (Index == 2) ? TEXT(":") : TEXT(".");
		}
		Path += Chain[Index]->GetFName().ToString();
	}
	return Path;
}

UWorld* UObject::GetWorld() const
{
	// Walks outward until a class that knows its world, such as an actor, answers; an object with
	// no outer has none.
	return GetOuter() ? GetOuter()->GetWorld() : nullptr;
}

TArray<UObject*> UObject::GetStandInInnerObjects() const
{
	TArray<UObject*> Result;
	for (const std::unique_ptr<UObject>& Inner : InnerObjects)
	{
		Result.Add(Inner.get());
	}
	return Result;
}

void AttachStandInInnerObject(UObject* Outer, std::unique_ptr<UObject> Inner)
{
	check(Outer != nullptr);
	Outer->InnerObjects.push_back(std::move(Inner));
}

UPackage* CreatePackage(const TCHAR* PackageName)
{
	std::unique_ptr<UPackage> Package = std::make_unique<UPackage>();
	Package->ObjectName = FName(PackageName);
	UPackage* Result = Package.get();
	// Names are not checked, so the same name twice makes two packages.
	Roots().Packages.push_back(std::move(Package));
	return Result;
}

UPackage* GetTransientPackage()
{
	FPackageRoots& Table = Roots();
	if (Table.Transient == nullptr)
	{
		Table.Transient = CreatePackage(TEXT("/Engine/Transient"));
	}
	return Table.Transient;
}

UObject* GetStandInTransientOuter()
{
	return GetTransientPackage();
}

FName MakeStandInObjectName()
{
	static std::atomic<int32> NextNumber{0};
	// Pre-increment, so the first name is Object_1; the atomic keeps numbers distinct across
	// threads.
	return FName(FString::Printf(TEXT("Object_%d"), ++NextNumber));
}

void UPackage::DestroyStandInPackage(UPackage* Package)
{
	FPackageRoots& Table = Roots();
	// Null and the transient package are ignored, so objects made in the transient package keep
	// their outer.
	if (Package == nullptr || Package == Table.Transient)
	{
		return;
	}
	std::erase_if(Table.Packages, [Package](const std::unique_ptr<UPackage>& Owned) { return Owned.get() == Package; });
}
