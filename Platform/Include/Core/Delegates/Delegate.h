/*
 * Single-cast delegates keep their callable in one heap block behind a unique_ptr, which stays
 * null while unbound. Every Create function wraps its target in a lambda that stores any extra
 * payload values in a tuple and passes them after the call's own arguments. Bind functions replace
 * the whole binding, and copying a delegate clones the block, so each copy has its own callable
 * and payload. Shared-pointer bindings also record a weak owner: IsBound checks it, and Execute
 * locks it for the length of the call.
 */
#pragma once

#include "CoreTypes.h"
#include "Templates/SharedPointer.h"
#include <cassert>
#include <functional>
#include <memory>
#include <tuple>
#include <utility>

// Single-cast delegates. A delegate made with CreateSP holds its object weakly: once the
// object is gone the delegate is no longer bound and ExecuteIfBound does nothing.
template <typename FuncType>
class TDelegate;

template <typename RetValType, typename... ParamTypes>
class TDelegate<RetValType(ParamTypes...)>
{
public:
	typedef RetValType RetValType_t;

	TDelegate() = default;
	TDelegate(std::nullptr_t) {}
	// Cloning gives the copy its own callable and payload; an unbound source yields an unbound
	// copy.
	TDelegate(const TDelegate& Other) : Binding(Other.Binding ? Other.Binding->Clone() : nullptr) {}
	TDelegate(TDelegate&& Other) noexcept = default;
	TDelegate& operator=(const TDelegate& Other)
	{
		// Self-assignment keeps the current binding without allocating a clone.
		if (this != &Other)
		{
			Binding = Other.Binding ? Other.Binding->Clone() : nullptr;
		}
		return *this;
	}
	TDelegate& operator=(TDelegate&& Other) noexcept = default;

	template <typename FunctorType, typename... VarTypes>
	static TDelegate CreateLambda(FunctorType&& Functor, VarTypes... Vars)
	{
		// clang-format off
		TDelegate Result;
		// The lambda is mutable, so the functor and the stored payload may change between calls.
		// For example, with TDelegate<void(int)>, CreateLambda(F, 5) and then Execute(1) calls
		// F(1, 5).
		Result.Binding = MakeBinding([Functor = std::forward<FunctorType>(Functor), Payload = std::make_tuple(std::move(Vars)...)](ParamTypes... Params) mutable -> RetValType
		{
			// std::apply unpacks the payload as lvalue references and appends it after the
			// forwarded call arguments.
			return std::apply([&](auto&... Bound) -> RetValType { return Functor(std::forward<ParamTypes>(Params)..., Bound...); }, Payload);
		});
		return Result;
		// clang-format on
	}

	template <typename... VarTypes>
	static TDelegate CreateStatic(RetValType (*Function)(ParamTypes..., VarTypes...), VarTypes... Vars)
	{
		// The function pointer takes the call parameters first and the bound values after them, so
		// CreateLambda's payload handling is reused as it is.
		return CreateLambda([Function](ParamTypes... Params, VarTypes... Bound) -> RetValType { return Function(std::forward<ParamTypes>(Params)..., Bound...); }, std::move(Vars)...);
	}

	template <typename UserClass, typename MethodType, typename... VarTypes>
	static TDelegate CreateRaw(UserClass* Object, MethodType Method, VarTypes... Vars)
	{
		TDelegate Result;
		// No owner is recorded, so IsBound stays true however long the object lives. BoundObject
		// exists only so that IsBoundToObject and RemoveAll can match the object by its address.
		Result.Binding = MakeBinding(MakeMethodCall(Object, Method, std::move(Vars)...));
		Result.Binding->BoundObject = Object;
		return Result;
	}

	template <typename UserClass, typename MethodType, typename... VarTypes>
	static TDelegate CreateSP(const TSharedRef<UserClass>& Object, MethodType Method, VarTypes... Vars)
	{
		TDelegate Result;
		Result.Binding = MakeBinding(MakeMethodCall(&Object.Get(), Method, std::move(Vars)...));
		Result.Binding->BoundObject = &Object.Get();
		Result.Binding->Owner = std::weak_ptr<const void>(Object.GetStd());
		// A default weak_ptr also reports expired. Without this flag, raw, lambda and static
		// bindings would read as unbound.
		Result.Binding->bHasOwner = true;
		return Result;
	}

	template <typename UserClass, typename MethodType, typename... VarTypes>
	static TDelegate CreateSP(const TSharedPtr<UserClass>& Object, MethodType Method, VarTypes... Vars)
	{
		// Each shared-pointer overload ends in the TSharedRef version.
		return CreateSP(Object.ToSharedRef(), Method, std::move(Vars)...);
	}

	template <typename UserClass, typename MethodType, typename... VarTypes>
	static TDelegate CreateSP(UserClass* Object, MethodType Method, VarTypes... Vars)
	{
		// The object must provide AsShared; the shared reference it returns is cast back to
		// UserClass.
		return CreateSP(StaticCastSharedRef<UserClass>(Object->AsShared()), Method, std::move(Vars)...);
	}

	template <typename UserClass, typename MethodType, typename... VarTypes>
	static TDelegate CreateSP(const UserClass* Object, MethodType Method, VarTypes... Vars)
	{
		// Only the object pointer loses const; a const member function pointer still works.
		return CreateSP(const_cast<UserClass*>(Object), Method, std::move(Vars)...);
	}

	template <typename... ArgTypes> void BindLambda(ArgTypes&&... Args) { *this = CreateLambda(std::forward<ArgTypes>(Args)...); }
	template <typename... ArgTypes> void BindRaw(ArgTypes&&... Args) { *this = CreateRaw(std::forward<ArgTypes>(Args)...); }
	template <typename... ArgTypes> void BindSP(ArgTypes&&... Args) { *this = CreateSP(std::forward<ArgTypes>(Args)...); }
	template <typename... ArgTypes> void BindStatic(ArgTypes&&... Args) { *this = CreateStatic(std::forward<ArgTypes>(Args)...); }

	// Bound when a binding exists and either it has no owner or its owner is still alive.
	bool IsBound() const { return Binding && (!Binding->bHasOwner || !Binding->Owner.expired()); }
	void Unbind() { Binding.reset(); }
	// True when the delegate calls a method of this object (raw or shared-pointer binding).
	bool IsBoundToObject(const void* InUserObject) const { return InUserObject != nullptr && Binding && Binding->BoundObject == InUserObject; }

	RetValType Execute(ParamTypes... Params) const
	{
		// Callers must check IsBound first; this assert is the only guard.
		assert(IsBound());
		// Keep the object alive while its method runs.
		std::shared_ptr<const void> Alive = Binding->Owner.lock();
		// For bindings without an owner, the lock above returns an empty pointer and has no
		// effect.
		return Binding->Call(std::forward<ParamTypes>(Params)...);
	}

	// The callable's return value is discarded; the result only says whether a call happened.
	bool ExecuteIfBound(ParamTypes... Params) const
	{
		if (!IsBound())
		{
			return false;
		}
		Execute(std::forward<ParamTypes>(Params)...);
		return true;
	}

private:
	template <typename UserClass, typename MethodType, typename... VarTypes>
	static auto MakeMethodCall(UserClass* Object, MethodType Method, VarTypes... Vars)
	{
		return [Object, Method, Payload = std::make_tuple(std::move(Vars)...)](ParamTypes... Params) mutable -> RetValType {
			return std::apply([&](auto&... Bound) -> RetValType { return (Object->*Method)(std::forward<ParamTypes>(Params)..., Bound...); }, Payload);
		};
	}

	// The callable and what it is bound to, in one block: widgets copy their delegates from
	// their declaration, and each copy is one allocation.
	struct FBinding
	{
		virtual ~FBinding() = default;
		virtual RetValType Call(ParamTypes... Params) = 0;
		virtual std::unique_ptr<FBinding> Clone() const = 0;

		// Empty unless the binding was made through CreateSP.
		std::weak_ptr<const void> Owner;
		// Compared by address only and never dereferenced here.
		const void* BoundObject = nullptr;
		bool bHasOwner = false;
	};

	template <typename CallableType>
	struct TBinding final : FBinding
	{
		explicit TBinding(CallableType&& InCallable) : Callable(std::move(InCallable)) {}
		RetValType Call(ParamTypes... Params) override { return Callable(std::forward<ParamTypes>(Params)...); }
		// Copy-constructs the whole TBinding, so Owner, BoundObject and bHasOwner carry over to
		// the clone.
		std::unique_ptr<FBinding> Clone() const override { return std::make_unique<TBinding>(*this); }

		CallableType Callable;
	};

	template <typename CallableType>
	static std::unique_ptr<FBinding> MakeBinding(CallableType&& Callable)
	{
		// decay_t makes the binding store the callable by value, whether it was passed as an
		// lvalue or an rvalue.
		return std::make_unique<TBinding<std::decay_t<CallableType>>>(std::forward<CallableType>(Callable));
	}

	// Null while unbound: most widget attributes never bind, and each holds a delegate.
	std::unique_ptr<FBinding> Binding;
};

typedef TDelegate<void()> FSimpleDelegate;

#define DECLARE_DELEGATE(DelegateName) typedef TDelegate<void()> DelegateName;
#define DECLARE_DELEGATE_OneParam(DelegateName, P1) typedef TDelegate<void(P1)> DelegateName;
#define DECLARE_DELEGATE_TwoParams(DelegateName, P1, P2) typedef TDelegate<void(P1, P2)> DelegateName;
#define DECLARE_DELEGATE_ThreeParams(DelegateName, P1, P2, P3) typedef TDelegate<void(P1, P2, P3)> DelegateName;
#define DECLARE_DELEGATE_RetVal(R, DelegateName) typedef TDelegate<R()> DelegateName;
#define DECLARE_DELEGATE_RetVal_OneParam(R, DelegateName, P1) typedef TDelegate<R(P1)> DelegateName;
#define DECLARE_DELEGATE_RetVal_TwoParams(R, DelegateName, P1, P2) typedef TDelegate<R(P1, P2)> DelegateName;
#define DECLARE_DELEGATE_RetVal_ThreeParams(R, DelegateName, P1, P2, P3) typedef TDelegate<R(P1, P2, P3)> DelegateName;

// Handle of a registration in a multicast list or ticker.
class FDelegateHandle
{
public:
	FDelegateHandle() = default;
	static FDelegateHandle Generate();
	// Id 0 means no registration; default-constructed and Reset handles are invalid.
	bool IsValid() const { return Id != 0; }
	void Reset() { Id = 0; }
	bool operator==(const FDelegateHandle& Other) const { return Id == Other.Id; }
	bool operator!=(const FDelegateHandle& Other) const { return Id != Other.Id; }

private:
	uint64 Id = 0;
};

#include "Delegates/MulticastDelegate.h"
