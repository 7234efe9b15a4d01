/*
 * Keeps a panel's child slots in order, each owned through a unique pointer in a vector, so a
 * reference to a slot stays valid while other slots are added or removed; SPanel is an empty
 * widget base for widgets that arrange several children.
 */
#pragma once

#include "Widgets/DeclarativeSyntaxSupport.h"
#include <memory>
#include <vector>

// The children of a panel, kept as slots in order.
template <typename SlotType>
class TPanelChildren : public FChildren
{
public:
	int32 Num() const override { return static_cast<int32>(Slots.size()); }
	TSharedRef<SWidget> GetChildAt(int32 Index) override { return Slots[static_cast<size_t>(Index)]->GetWidget(); }
	TSharedRef<const SWidget> GetChildAt(int32 Index) const override { return Slots[static_cast<size_t>(Index)]->GetWidget(); }
	SWidget& GetChildWidgetAt(int32 Index) override { return Slots[static_cast<size_t>(Index)]->GetWidget().Get(); }

	// Copies Source into a new slot owned by Owner and returns that slot; a negative or too large
	// index appends, e.g. Index 5 with 3 slots adds at position 3.
	SlotType& Add(SWidget* Owner, const SlotType& Source, int32 Index = INDEX_NONE)
	{
		auto NewSlot = std::make_unique<SlotType>(Source);
		NewSlot->SetOwnerWidget(Owner);
		SlotType& Result = *NewSlot;
		if (Index < 0 || Index >= Num())
		{
			Slots.push_back(std::move(NewSlot));
		}
		else
		{
			Slots.insert(Slots.begin() + Index, std::move(NewSlot));
		}
		return Result;
	}
	SlotType& operator[](int32 Index) { return *Slots[static_cast<size_t>(Index)]; }
	const SlotType& operator[](int32 Index) const { return *Slots[static_cast<size_t>(Index)]; }
	void RemoveAt(int32 Index) { Slots.erase(Slots.begin() + Index); }
	void Empty() { Slots.clear(); }

	auto begin() const { return Slots.begin(); }
	auto end() const { return Slots.end(); }

private:
	std::vector<std::unique_ptr<SlotType>> Slots;
};

// A widget that arranges several children.
class SPanel : public SWidget
{
};
