/*
 * Holds a property either as a stored value or as a delegate getter. Get runs a bound getter and
 * caches its result in the mutable Value, so it can return a reference. bIsSet tells a
 * default-constructed attribute from one given a value or a binding, and Get(DefaultValue) relies
 * on it.
 */
#pragma once

#include "Delegates/Delegate.h"
#include <type_traits>
#include <utility>

// A value or a getter evaluated each time the value is read (a live binding).
template <typename ObjectType>
class TAttribute
{
public:
	typedef TDelegate<ObjectType()> FGetter;

	TAttribute() = default;
	template <typename OtherType, typename = std::enable_if_t<std::is_constructible_v<ObjectType, const OtherType&>>>
	TAttribute(const OtherType& InValue) : Value(InValue), bIsSet(true) {}
	TAttribute(const FGetter& InGetter) : Getter(InGetter), bIsSet(true) {}
	template <typename SourceType>
	TAttribute(TSharedRef<SourceType> Object, ObjectType (SourceType::*Method)() const)
		: Getter(FGetter::CreateSP(Object, Method)), bIsSet(true) {}
	template <typename SourceType>
	TAttribute(SourceType* Object, ObjectType (SourceType::*Method)() const)
		: Getter(FGetter::CreateSP(Object, Method)), bIsSet(true) {}

	static TAttribute Create(const FGetter& InGetter) { return TAttribute(InGetter); }
	template <typename FunctorType>
	static TAttribute CreateLambda(FunctorType&& Functor) { return TAttribute(FGetter::CreateLambda(std::forward<FunctorType>(Functor))); }

	const ObjectType& Get() const
	{
		if (Getter.IsBound())
		{
			// Each read overwrites the cache, so a reference returned by an earlier Get then shows
			// the new value.
			Value = Getter.Execute();
		}
		return Value;
	}
	// An unset attribute yields DefaultValue, even though Value holds a default-constructed
	// ObjectType.
	const ObjectType& Get(const ObjectType& DefaultValue) const { return bIsSet ? Get() : DefaultValue; }
	void Set(const ObjectType& InValue)
	{
		// Unbinding first makes the stored value win in every later Get; otherwise the old getter
		// would overwrite it.
		Getter.Unbind();
		Value = InValue;
		bIsSet = true;
	}
	void Bind(const FGetter& InGetter)
	{
		Getter = InGetter;
		bIsSet = true;
	}
	bool IsSet() const { return bIsSet; }
	bool IsBound() const { return Getter.IsBound(); }
	const FGetter& GetBinding() const { return Getter; }

private:
	// The binding first, so that a small value and the flag share one word: widgets hold many.
	FGetter Getter;
	mutable ObjectType Value = ObjectType();
	bool bIsSet = false;
};
