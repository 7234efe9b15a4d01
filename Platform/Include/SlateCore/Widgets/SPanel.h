#pragma once

#include "Widgets/DeclarativeSyntaxSupport.h"
#include <type_traits>
#include <vector>

// The children of a panel, kept as slots in order, side by side in one array: a page has
// thousands of slots, and a block each would be as many allocations and cache misses. A slot's
// reference is good until the next slot is added or removed.
template <typename SlotType>
class TPanelChildren : public FChildren
{
	static_assert(std::is_nothrow_move_constructible_v<SlotType>, "slots are moved when the array grows");

public:
	// A slot being set up in place, as Panel->AddSlot().Padding(...)[ Widget ] does: it joins the
	// panel when the statement that made it ends. It cannot be kept or copied.
	class FScopedWidgetSlotArguments : public SlotType
	{
	public:
		FScopedWidgetSlotArguments(SWidget* InPanel, TPanelChildren& InChildren, int32 InIndex)
			: PanelWidget(InPanel), PanelChildren(InChildren), PanelIndex(InIndex)
		{
		}
		FScopedWidgetSlotArguments(const FScopedWidgetSlotArguments&) = delete;
		FScopedWidgetSlotArguments& operator=(const FScopedWidgetSlotArguments&) = delete;
		~FScopedWidgetSlotArguments() override
		{
			PanelChildren.Add(PanelWidget, std::move(static_cast<SlotType&>(*this)), PanelIndex);
			PanelWidget->Invalidate(EInvalidateWidgetReason::ChildOrder);
		}

	private:
		SWidget* PanelWidget;
		TPanelChildren& PanelChildren;
		int32 PanelIndex;
	};

	int32 Num() const override { return static_cast<int32>(Slots.size()); }
	TSharedRef<SWidget> GetChildAt(int32 Index) override { return Slots[static_cast<size_t>(Index)].GetWidget(); }
	TSharedRef<const SWidget> GetChildAt(int32 Index) const override { return Slots[static_cast<size_t>(Index)].GetWidget(); }
	SWidget& GetChildWidgetAt(int32 Index) override { return Slots[static_cast<size_t>(Index)].GetWidget().Get(); }

	SlotType& Add(SWidget* Owner, const SlotType& Source, int32 Index = INDEX_NONE)
	{
		return Insert(Owner, SlotType(Source), Index);
	}
	SlotType& Add(SWidget* Owner, SlotType&& Source, int32 Index = INDEX_NONE)
	{
		return Insert(Owner, std::move(Source), Index);
	}
	// Takes over the slots of a widget's declaration, which are used once: they are moved, not
	// copied.
	void AddSlots(SWidget* Owner, const TArray<SlotType>& SlotArguments)
	{
		Slots.reserve(Slots.size() + static_cast<size_t>(SlotArguments.Num()));
		for (const SlotType& Slot : SlotArguments)
		{
			Add(Owner, std::move(const_cast<SlotType&>(Slot)));
		}
	}
	SlotType& operator[](int32 Index) { return Slots[static_cast<size_t>(Index)]; }
	const SlotType& operator[](int32 Index) const { return Slots[static_cast<size_t>(Index)]; }
	void RemoveAt(int32 Index) { Slots.erase(Slots.begin() + Index); }
	void Empty() { Slots.clear(); }

	auto begin() const { return Slots.begin(); }
	auto end() const { return Slots.end(); }

private:
	SlotType& Insert(SWidget* Owner, SlotType&& NewSlot, int32 Index)
	{
		NewSlot.SetOwnerWidget(Owner);
		if (Index < 0 || Index >= Num())
		{
			return Slots.emplace_back(std::move(NewSlot));
		}
		return *Slots.insert(Slots.begin() + Index, std::move(NewSlot));
	}

	std::vector<SlotType> Slots;
};

// A widget that arranges several children.
class SPanel : public SWidget
{
};
