/*
 * Shared, shared-reference and weak pointers, each a thin wrapper over one std::shared_ptr or
 * std::weak_ptr. Ownership and counts are the standard library's, so every wrapper made from one
 * object shares one count. TSharedRef asserts non-null when built. TSharedPtr may be null and
 * asserts only when dereferenced or turned into a ref. All these asserts are compiled out when
 * NDEBUG is defined. Conversions, casts, MakeShared and MakeShareable all pass through GetStd.
 */
#pragma once

#include "CoreTypes.h"
#include <cassert>
#include <memory>
#include <type_traits>
#include <utility>

// The engine's shared pointers over std::shared_ptr. A TSharedRef is never null.
template <typename ObjectType> class TSharedRef;
template <typename ObjectType> class TSharedPtr;
template <typename ObjectType> class TWeakPtr;

template <typename ObjectType>
class TSharedPtr
{
public:
	TSharedPtr() = default;
	// Lets nullptr be passed or assigned wherever a TSharedPtr is expected.
	TSharedPtr(std::nullptr_t) {}
	// Explicit, so a std::shared_ptr never turns into a TSharedPtr unnoticed.
	explicit TSharedPtr(std::shared_ptr<ObjectType> InPointer) : Pointer(std::move(InPointer)) {}
	// Upcasts only: the enable_if admits OtherType when OtherType* converts to ObjectType*. The
	// result shares Other's count.
	template <typename OtherType, typename = std::enable_if_t<std::is_convertible_v<OtherType*, ObjectType*>>>
	TSharedPtr(const TSharedPtr<OtherType>& Other) : Pointer(Other.GetStd()) {}
	template <typename OtherType, typename = std::enable_if_t<std::is_convertible_v<OtherType*, ObjectType*>>>
	TSharedPtr(const TSharedRef<OtherType>& Other) : Pointer(Other.GetStd()) {}

	bool IsValid() const { return static_cast<bool>(Pointer); }
	explicit operator bool() const { return IsValid(); }
	ObjectType* Get() const { return Pointer.get(); }
	ObjectType* operator->() const
	{
		assert(Pointer);
		return Pointer.get();
	}
	ObjectType& operator*() const
	{
		assert(Pointer);
		return *Pointer;
	}
	// Asserts the pointer is set, because the TSharedRef constructor demands non-null. The result
	// is one more owner.
	TSharedRef<ObjectType> ToSharedRef() const
	{
		assert(Pointer);
		return TSharedRef<ObjectType>(Pointer);
	}
	void Reset() { Pointer.reset(); }
	// std::shared_ptr::use_count, which is 0 for a null pointer.
	int32 GetSharedReferenceCount() const { return static_cast<int32>(Pointer.use_count()); }

	const std::shared_ptr<ObjectType>& GetStd() const { return Pointer; }

	// Compares the stored addresses, so two pointers to one object are equal however they were
	// obtained.
	template <typename OtherType>
	bool operator==(const TSharedPtr<OtherType>& Other) const { return Pointer == Other.GetStd(); }
	template <typename OtherType>
	bool operator!=(const TSharedPtr<OtherType>& Other) const { return Pointer != Other.GetStd(); }
	template <typename OtherType>
	bool operator==(const TSharedRef<OtherType>& Other) const { return Pointer == Other.GetStd(); }
	bool operator==(std::nullptr_t) const { return !Pointer; }
	bool operator!=(std::nullptr_t) const { return static_cast<bool>(Pointer); }

private:
	std::shared_ptr<ObjectType> Pointer;
};

template <typename ObjectType>
class TSharedRef
{
public:
	// The way in from a std::shared_ptr. Its non-null assert is what lets Get and operator*
	// dereference without checks.
	explicit TSharedRef(std::shared_ptr<ObjectType> InPointer) : Pointer(std::move(InPointer)) { assert(Pointer); }
	template <typename OtherType, typename = std::enable_if_t<std::is_convertible_v<OtherType*, ObjectType*>>>
	TSharedRef(const TSharedRef<OtherType>& Other) : Pointer(Other.GetStd()) {}

	ObjectType& Get() const { return *Pointer; }
	ObjectType* operator->() const { return Pointer.get(); }
	ObjectType& operator*() const { return *Pointer; }
	TSharedPtr<ObjectType> ToSharedPtr() const { return TSharedPtr<ObjectType>(Pointer); }
	// Returns true without looking at the pointer, relying on the constructor's check.
	bool IsValid() const { return true; }
	int32 GetSharedReferenceCount() const { return static_cast<int32>(Pointer.use_count()); }

	const std::shared_ptr<ObjectType>& GetStd() const { return Pointer; }

	template <typename OtherType>
	bool operator==(const TSharedRef<OtherType>& Other) const { return Pointer == Other.GetStd(); }
	template <typename OtherType>
	bool operator!=(const TSharedRef<OtherType>& Other) const { return Pointer != Other.GetStd(); }
	template <typename OtherType>
	bool operator==(const TSharedPtr<OtherType>& Other) const { return Pointer == Other.GetStd(); }

private:
	std::shared_ptr<ObjectType> Pointer;
};

template <typename ObjectType>
class TWeakPtr
{
public:
	TWeakPtr() = default;
	TWeakPtr(std::nullptr_t) {}
	// Converts to std::shared_ptr<ObjectType> and keeps only a weak reference, so the object's
	// life is not extended.
	template <typename OtherType, typename = std::enable_if_t<std::is_convertible_v<OtherType*, ObjectType*>>>
	TWeakPtr(const TSharedPtr<OtherType>& Shared) : Pointer(std::shared_ptr<ObjectType>(Shared.GetStd())) {}
	template <typename OtherType, typename = std::enable_if_t<std::is_convertible_v<OtherType*, ObjectType*>>>
	TWeakPtr(const TSharedRef<OtherType>& Shared) : Pointer(std::shared_ptr<ObjectType>(Shared.GetStd())) {}
	template <typename OtherType, typename = std::enable_if_t<std::is_convertible_v<OtherType*, ObjectType*>>>
	TWeakPtr(const TWeakPtr<OtherType>& Weak) : Pointer(Weak.GetStd()) {}

	// Gives a null TSharedPtr once the object is gone, else a new owner that lives as long as the
	// result.
	TSharedPtr<ObjectType> Pin() const { return TSharedPtr<ObjectType>(Pointer.lock()); }
	bool IsValid() const { return !Pointer.expired(); }
	void Reset() { Pointer.reset(); }
	// Compares the live object's address. After expiry, lock yields null, so only a null Other
	// matches.
	bool HasSameObject(const void* Other) const { return Pointer.lock().get() == Other; }
	const std::weak_ptr<ObjectType>& GetStd() const { return Pointer; }
	// Equality by control block, tested with owner_before both ways. Two weak pointers to one
	// object stay equal after it expires, and two empty ones are equal.
	bool operator==(const TWeakPtr& Other) const { return !Pointer.owner_before(Other.Pointer) && !Other.Pointer.owner_before(Pointer); }

private:
	std::weak_ptr<ObjectType> Pointer;
};

// AsShared needs a std::shared_ptr to already own the object. Otherwise shared_from_this throws
// std::bad_weak_ptr.
template <typename ObjectType>
class TSharedFromThis : public std::enable_shared_from_this<ObjectType>
{
public:
	TSharedRef<ObjectType> AsShared() { return TSharedRef<ObjectType>(this->shared_from_this()); }
	TSharedRef<const ObjectType> AsShared() const { return TSharedRef<const ObjectType>(this->shared_from_this()); }
	TWeakPtr<ObjectType> AsWeak() { return TWeakPtr<ObjectType>(AsShared()); }
	// True while some shared owner exists; test it before calling AsShared.
	bool DoesSharedInstanceExist() const { return !this->weak_from_this().expired(); }
};

// The shared reference of an object held by shared pointers, typed as the object's own class.
template <typename ObjectType>
TSharedRef<ObjectType> SharedThis(ObjectType* This)
{
	// AsShared is typed as the class given to TSharedFromThis. The static_pointer_cast retypes it
	// without changing the count.
	return TSharedRef<ObjectType>(std::static_pointer_cast<ObjectType>(This->AsShared().GetStd()));
}

template <typename ObjectType, typename... ArgTypes>
TSharedRef<ObjectType> MakeShared(ArgTypes&&... Args)
{
	// One allocation holds both the object and its count; the result is never null.
	return TSharedRef<ObjectType>(std::make_shared<ObjectType>(std::forward<ArgTypes>(Args)...));
}

// What MakeShareable returns: converts to either pointer kind.
template <typename ObjectType>
struct TRawPtrWrapper
{
	// Each conversion copies this pointer, adding an owner. The wrapper's own share ends with it.
	std::shared_ptr<ObjectType> Pointer;
	template <typename OtherType>
	operator TSharedPtr<OtherType>() const { return TSharedPtr<OtherType>(std::shared_ptr<OtherType>(Pointer)); }
	template <typename OtherType>
	operator TSharedRef<OtherType>() const { return TSharedRef<OtherType>(std::shared_ptr<OtherType>(Pointer)); }
};

template <typename ObjectType>
TRawPtrWrapper<ObjectType> MakeShareable(ObjectType* Object)
{
	// Takes ownership, and the last owner deletes Object. A null Object gives a null pointer,
	// which trips the assert if converted to TSharedRef.
	return TRawPtrWrapper<ObjectType>{std::shared_ptr<ObjectType>(Object)};
}

template <typename To, typename From>
TSharedRef<To> StaticCastSharedRef(const TSharedRef<From>& Ref)
{
	// No runtime check: the object must really be a To, as with static_cast.
	return TSharedRef<To>(std::static_pointer_cast<To>(Ref.GetStd()));
}

template <typename To, typename From>
TSharedPtr<To> StaticCastSharedPtr(const TSharedPtr<From>& Ptr)
{
	return TSharedPtr<To>(std::static_pointer_cast<To>(Ptr.GetStd()));
}

template <typename To, typename From>
TSharedRef<To> ConstCastSharedRef(const TSharedRef<From>& Ref)
{
	// Adds or removes const, keeping the same owners.
	return TSharedRef<To>(std::const_pointer_cast<To>(Ref.GetStd()));
}

template <typename ObjectType>
uint32 GetTypeHash(const TSharedPtr<ObjectType>& Pointer)
{
	// Hashes the object's address, in line with operator==, so equal pointers hash alike.
	return static_cast<uint32>(std::hash<const void*>()(Pointer.Get()));
}

template <typename ObjectType>
uint32 GetTypeHash(const TSharedRef<ObjectType>& Pointer)
{
	// Hashes the same address as the TSharedPtr overload, so a ref and a pointer to one object
	// hash alike.
	return static_cast<uint32>(std::hash<const void*>()(&Pointer.Get()));
}
