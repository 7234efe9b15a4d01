#pragma once

#include "Layout/Margin.h"
#include "Types/SlateEnums.h"
#include "Widgets/SNullWidget.h"

// A place for one child in a parent widget. A slot made on its own (SVerticalBox::Slot())
// has no owner until the panel takes it; one in a panel tells the panel when its content
// changes, so the panel is laid out again.
class FSlotBase
{
public:
	FSlotBase() : Widget(SNullWidget::NullWidget) {}
	FSlotBase(const FSlotBase&) = default;
	FSlotBase(FSlotBase&&) = default;
	FSlotBase& operator=(const FSlotBase&) = default;
	FSlotBase& operator=(FSlotBase&&) = default;
	virtual ~FSlotBase() = default;

	const TSharedRef<SWidget>& GetWidget() const { return Widget; }
	void AttachWidget(const TSharedRef<SWidget>& InWidget)
	{
		Widget = InWidget;
		NotifyOwner();
	}
	void DetachWidget()
	{
		Widget = SNullWidget::NullWidget;
		NotifyOwner();
	}
	void SetOwnerWidget(SWidget* InOwner) { Owner = InOwner; }
	SWidget* GetOwnerWidget() const { return Owner; }

protected:
	void NotifyOwner()
	{
		if (Owner)
		{
			Owner->Invalidate(EInvalidateWidgetReason::ChildOrder);
		}
	}

	TSharedRef<SWidget> Widget;
	SWidget* Owner = nullptr;
};

template <typename SlotType>
class TSlotBase : public FSlotBase
{
public:
	SlotType& operator[](const TSharedRef<SWidget>& InWidget)
	{
		AttachWidget(InWidget);
		return Me();
	}

protected:
	SlotType& Me() { return static_cast<SlotType&>(*this); }
};

// A slot with padding and alignment, the common case.
template <typename SlotType>
class TPaddingAlignmentSlot : public TSlotBase<SlotType>
{
public:
	SlotType& Padding(const TAttribute<FMargin>& InPadding)
	{
		SetPadding(InPadding);
		return this->Me();
	}
	SlotType& Padding(float Uniform)
	{
		SetPadding(FMargin(Uniform));
		return this->Me();
	}
	SlotType& Padding(float Horizontal, float Vertical)
	{
		SetPadding(FMargin(Horizontal, Vertical));
		return this->Me();
	}
	SlotType& Padding(float Left, float Top, float Right, float Bottom)
	{
		SetPadding(FMargin(Left, Top, Right, Bottom));
		return this->Me();
	}
	SlotType& HAlign(EHorizontalAlignment InAlignment)
	{
		SetHorizontalAlignment(InAlignment);
		return this->Me();
	}
	SlotType& VAlign(EVerticalAlignment InAlignment)
	{
		SetVerticalAlignment(InAlignment);
		return this->Me();
	}

	void SetPadding(const TAttribute<FMargin>& InPadding)
	{
		SlotPadding = InPadding;
		this->NotifyOwner();
	}
	FMargin GetPadding() const { return SlotPadding.Get(FMargin()); }
	void SetHorizontalAlignment(EHorizontalAlignment InAlignment)
	{
		HAlignment = InAlignment;
		this->NotifyOwner();
	}
	void SetVerticalAlignment(EVerticalAlignment InAlignment)
	{
		VAlignment = InAlignment;
		this->NotifyOwner();
	}
	EHorizontalAlignment GetHorizontalAlignment() const { return HAlignment; }
	EVerticalAlignment GetVerticalAlignment() const { return VAlignment; }

	TAttribute<FMargin> SlotPadding;
	EHorizontalAlignment HAlignment = HAlign_Fill;
	EVerticalAlignment VAlignment = VAlign_Fill;
};

// The one child of a compound widget (ChildSlot) or of a bordered widget.
class FSimpleSlot : public TPaddingAlignmentSlot<FSimpleSlot>
{
};

// The children of a widget with one slot.
class FSingleSlotChildren : public FChildren
{
public:
	explicit FSingleSlotChildren(FSlotBase& InSlot) : Slot(InSlot) {}
	int32 Num() const override { return 1; }
	TSharedRef<SWidget> GetChildAt(int32 Index) override { return Slot.GetWidget(); }
	TSharedRef<const SWidget> GetChildAt(int32 Index) const override { return Slot.GetWidget(); }
	SWidget& GetChildWidgetAt(int32 Index) override { return Slot.GetWidget().Get(); }

private:
	FSlotBase& Slot;
};
