#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include <memory>
#include <vector>

class UObject;
class UPackage;
class UWorld;

// Makes an object inside an outer, which owns it (the transient package when null).
template <typename T>
T* NewObject(UObject* Outer = nullptr, FName Name = NAME_None);

// Objects of the stand-in's object system. Every object has a name and an outer; an outer owns
// the objects made inside it, and a package (an object without an outer) is owned by the object
// system until it is destroyed. There is no garbage collection: destroying a package destroys
// everything inside it.
class UObjectBase
{
public:
	UObjectBase() = default;
	UObjectBase(const UObjectBase&) = delete;
	UObjectBase& operator=(const UObjectBase&) = delete;
	virtual ~UObjectBase() = default;

	FName GetFName() const { return ObjectName; }
	UObject* GetOuter() const { return OuterPrivate; }

protected:
	FName ObjectName;
	UObject* OuterPrivate = nullptr;

	template <typename T>
	friend T* NewObject(UObject* Outer, FName Name);
	friend UPackage* CreatePackage(const TCHAR* PackageName);
};

class UObjectBaseUtility : public UObjectBase
{
public:
	FString GetName() const { return GetFName().ToString(); }
	// The package at the top of the outer chain.
	UPackage* GetOutermost() const;
	UPackage* GetPackage() const { return GetOutermost(); }
	// "/Game/Maps/Demo.Demo:PersistentLevel.Chair" style: the outer chain joined by dots,
	// with a colon after the first object inside the package's top object.
	FString GetPathName() const;

	template <typename T>
	bool IsA() const { return dynamic_cast<const T*>(this) != nullptr; }

	void MarkAsGarbage() { bGarbage = true; }
	bool IsValidChecked() const { return !bGarbage; }

private:
	bool bGarbage = false;
};

class UObject : public UObjectBaseUtility
{
public:
	// The world this object is in, found through its outers; null outside any world.
	virtual UWorld* GetWorld() const;
	// Called once the object has its name and outer.
	virtual void PostInitProperties() {}

	// Stand-in: the objects this one owns, in the order they were made.
	TArray<UObject*> GetStandInInnerObjects() const;

private:
	std::vector<std::unique_ptr<UObject>> InnerObjects;

	template <typename T>
	friend T* NewObject(UObject* Outer, FName Name);
	friend void AttachStandInInnerObject(UObject* Outer, std::unique_ptr<UObject> Inner);
};

// Gives ownership of a new object to its outer (or to the transient package).
void AttachStandInInnerObject(UObject* Outer, std::unique_ptr<UObject> Inner);
// The package that holds objects made without an outer.
UPackage* GetTransientPackage();
// Makes a top-level package of this name (a new one each time).
UPackage* CreatePackage(const TCHAR* PackageName);
// Stand-in: a unique default name for an object made without one.
FName MakeStandInObjectName();
// Stand-in: the transient package as an outer.
UObject* GetStandInTransientOuter();

template <typename T>
T* NewObject(UObject* Outer, FName Name)
{
	std::unique_ptr<T> Object = std::make_unique<T>();
	T* Result = Object.get();
	Result->ObjectName = Name.IsNone() ? MakeStandInObjectName() : Name;
	Result->OuterPrivate = Outer ? Outer : GetStandInTransientOuter();
	AttachStandInInnerObject(Result->OuterPrivate, std::move(Object));
	Result->PostInitProperties();
	return Result;
}

template <typename To, typename From>
To* Cast(From* Object)
{
	return dynamic_cast<To*>(Object);
}

template <typename To, typename From>
const To* Cast(const From* Object)
{
	return dynamic_cast<const To*>(Object);
}

template <typename To, typename From>
To* CastChecked(From* Object)
{
	To* Result = dynamic_cast<To*>(Object);
	check(Result);
	return Result;
}

// Not null and not marked as garbage.
inline bool IsValid(const UObjectBaseUtility* Object)
{
	return Object != nullptr && Object->IsValidChecked();
}
