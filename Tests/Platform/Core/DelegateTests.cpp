/*
 * Exercises the core callback types: delegates bound with payload arguments to a raw object, a
 * lambda or a shared pointer; attributes holding a fixed value or a getter; and weak and shared
 * pointers over one counter object.
 */
#include "CoreMinimal.h"

#include <gtest/gtest.h>

namespace
{
	class FCounter : public TSharedFromThis<FCounter>
	{
	public:
		int32 Add(int32 Amount, int32 Bonus)
		{
			Total += Amount + Bonus;
			return Total;
		}
		int32 Read() const { return Total; }
		int32 Total = 0;
	};
}

TEST(Delegates, PayloadFollowsTheCallParameters)
{
	FCounter Counter;
	// The payload 100 is passed after the call's own argument, so Execute(5) calls Add(5, 100) and
	// returns 105.
	auto Delegate = TDelegate<int32(int32)>::CreateRaw(&Counter, &FCounter::Add, 100);
	EXPECT_EQ(Delegate.Execute(5), 105);

	auto Lambda = TDelegate<int32(int32)>::CreateLambda([](int32 A, int32 B) { return A * B; }, 3);
	EXPECT_EQ(Lambda.Execute(7), 21);
}

TEST(Delegates, SharedPointerDelegateUnbindsWhenItsObjectDies)
{
	TDelegate<int32(int32)> Delegate;
	EXPECT_FALSE(Delegate.IsBound());
	{
		TSharedRef<FCounter> Counter = MakeShared<FCounter>();
		// The delegate holds only a weak reference, so once Counter leaves the block the object is
		// freed and the delegate reports itself unbound.
		Delegate = TDelegate<int32(int32)>::CreateSP(Counter, &FCounter::Add, 0);
		EXPECT_TRUE(Delegate.IsBound());
		EXPECT_EQ(Delegate.Execute(2), 2);
	}
	EXPECT_FALSE(Delegate.IsBound());
	EXPECT_FALSE(Delegate.ExecuteIfBound(1));
}

TEST(Attributes, BoundGetterIsReadEveryTime)
{
	TSharedRef<FCounter> Counter = MakeShared<FCounter>();
	TAttribute<int32> Live(&Counter.Get(), &FCounter::Read);
	EXPECT_EQ(Live.Get(), 0);
	Counter->Total = 9;
	EXPECT_EQ(Live.Get(), 9);

	TAttribute<int32> Fixed(4);
	EXPECT_TRUE(Fixed.IsSet());
	EXPECT_FALSE(Fixed.IsBound());
	EXPECT_EQ(Fixed.Get(), 4);
	EXPECT_FALSE(TAttribute<int32>().IsSet());
}

TEST(SharedPointers, SharedThisAndWeakPointers)
{
	TSharedPtr<FCounter> Owner = MakeShared<FCounter>();
	TWeakPtr<FCounter> Weak = Owner;
	EXPECT_TRUE(Weak.IsValid());
	// The count is 2: Owner plus the temporary shared pointer that SharedThis returns.
	EXPECT_EQ(SharedThis(Owner.Get()).GetSharedReferenceCount(), 2);
	Owner.Reset();
	EXPECT_FALSE(Weak.Pin().IsValid());
}
