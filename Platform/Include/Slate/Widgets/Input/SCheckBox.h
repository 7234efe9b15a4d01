/*
 * Declares a check box widget whose look (check box, radio or toggle) comes from its style, unless
 * the Type argument overrides it. The state lives in a TAttribute, so a caller can bind it to its
 * own data. In that case the state shown is whatever the binding returns, and OnCheckStateChanged
 * is how the caller learns it should change. Input overrides track the pressed state and toggle on
 * click, and RefreshAttributes keeps cached copies of the state and padding for measuring and
 * painting.
 */
#pragma once

#include "Styling/AppStyle.h"
#include "Styling/SlateTypes.h"
#include "Widgets/SCompoundWidget.h"

DECLARE_DELEGATE_OneParam(FOnCheckStateChanged, ECheckBoxState);

// A check box, radio button or toggle button (by its style). A click toggles the state and
// calls the handler with the new state; with a bound state, the binding decides what is shown.
class SCheckBox : public SCompoundWidget
{
public:
	// Type is left unset by default, so the style decides the kind of box. The state starts as
	// Unchecked and the style is the "Checkbox" entry of FAppStyle.
	SLATE_BEGIN_ARGS(SCheckBox)
		: _Content(), _Style(&FAppStyle::Get().GetWidgetStyle<FCheckBoxStyle>("Checkbox")), _Type(), _IsChecked(ECheckBoxState::Unchecked),
		  _HAlign(HAlign_Fill), _CheckBoxContentUsesAutoWidth(true), _Padding(), _ClickMethod(EButtonClickMethod::DownAndUp),
		  _ForegroundColor(), _BorderBackgroundColor(), _IsFocusable(true)
		{}
		SLATE_DEFAULT_SLOT(FArguments, Content)
		SLATE_STYLE_ARGUMENT(FCheckBoxStyle, Style)
		SLATE_ARGUMENT(TOptional<ESlateCheckBoxType::Type>, Type)
		SLATE_EVENT(FOnCheckStateChanged, OnCheckStateChanged)
		SLATE_ATTRIBUTE(ECheckBoxState, IsChecked)
		SLATE_ARGUMENT(EHorizontalAlignment, HAlign)
		SLATE_ARGUMENT(bool, CheckBoxContentUsesAutoWidth)
		SLATE_ATTRIBUTE(FMargin, Padding)
		SLATE_ARGUMENT(EButtonClickMethod, ClickMethod)
		SLATE_ATTRIBUTE(FSlateColor, ForegroundColor)
		SLATE_ATTRIBUTE(FSlateColor, BorderBackgroundColor)
		SLATE_ARGUMENT(bool, IsFocusable)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs);

	// True only for Checked; an Undetermined state counts as not checked.
	bool IsChecked() const { return GetCheckedState() == ECheckBoxState::Checked; }
	// An unbound attribute yields Unchecked.
	ECheckBoxState GetCheckedState() const { return IsCheckboxChecked.Get(ECheckBoxState::Unchecked); }
	bool IsPressed() const { return bIsPressed; }
	// Replaces the attribute entirely, so passing a binding hands control of the shown state to
	// the caller.
	void SetIsChecked(TAttribute<ECheckBoxState> InIsChecked);
	void ToggleCheckedState();
	void SetContent(const TSharedRef<SWidget>& InContent) { ChildSlot[InContent]; }
	void SetStyle(const FCheckBoxStyle* InStyle);

	bool SupportsKeyboardFocus() const override { return bIsFocusable; }
	FReply OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	FReply OnMouseButtonDoubleClick(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	FReply OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	void OnMouseCaptureLost() override;
	FReply OnKeyDown(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent) override;
	void DescribeForDump(FWidgetDumpNode& Node) const override;

protected:
	FVector2D MeasureContent(double AvailableWidth) override;
	void ArrangeContent(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;
	void PaintContent(FSlatePaintContext& Context, const FGeometry& Geometry, bool bEnabled) const override;
	void RefreshAttributes(uint8& Changes) override;

private:
	bool IsToggleButton() const;
	FMargin ContentPadding() const;

	const FCheckBoxStyle* Style = nullptr;
	// When set, this takes the place of the type carried by the style.
	TOptional<ESlateCheckBoxType::Type> TypeOverride;
	TAttribute<ECheckBoxState> IsCheckboxChecked;
	TAttribute<FMargin> PaddingAttribute;
	FOnCheckStateChanged OnCheckStateChanged;
	// The last state read from IsCheckboxChecked, so painting need not evaluate the binding.
	ECheckBoxState CachedState = ECheckBoxState::Unchecked;
	FMargin CachedPadding;
	bool bIsFocusable = true;
	bool bIsPressed = false;
};
