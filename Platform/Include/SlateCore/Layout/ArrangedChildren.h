/*
 * Wraps a TArray of FArrangedWidget that layout fills through AddWidget and callers read by index
 * or with range-for. Empty and Reset both call the array's Reset, which keeps its allocation for
 * the next layout pass.
 */
#pragma once

#include "Containers/Array.h"
#include "Layout/ArrangedWidget.h"

// The children of a widget as the last layout placed them, in painting order.
class FArrangedChildren
{
public:
	void AddWidget(const FArrangedWidget& InWidget) { Array.Add(InWidget); }
	int32 Num() const { return Array.Num(); }
	bool IsValidIndex(int32 Index) const { return Array.IsValidIndex(Index); }
	// Indexing is not checked here, so call IsValidIndex first when the index comes from outside.
	FArrangedWidget& operator[](int32 Index) { return Array[Index]; }
	const FArrangedWidget& operator[](int32 Index) const { return Array[Index]; }
	FArrangedWidget& Last() { return Array.Last(); }
	const FArrangedWidget& Last() const { return Array.Last(); }
	void Empty() { Array.Reset(); }
	void Reset() { Array.Reset(); }
	const TArray<FArrangedWidget>& GetInternalArray() const { return Array; }
	TArray<FArrangedWidget>& GetInternalArray() { return Array; }

	// These let a range-for loop walk the children in the order they were added.
	auto begin() { return Array.begin(); }
	auto end() { return Array.end(); }
	auto begin() const { return Array.begin(); }
	auto end() const { return Array.end(); }

private:
	TArray<FArrangedWidget> Array;
};
