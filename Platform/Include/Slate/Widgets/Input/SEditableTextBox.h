/*
 * Declares the editing core shared by the one-line and multi-line text boxes, plus the one-line
 * box. The text being edited lives in EditedText, with CaretIndex as a character index into it.
 * The bound text, hint, font and colours are attributes, which RefreshAttributes reads. Subclass
 * constructors pass their shared arguments through ApplyArguments. Keyboard and character events
 * edit the string and go through EditChanged and Commit, which feed the OnTextChanged and
 * OnTextCommitted delegates. Two text layouts, one for the text and one for the hint, are owned by
 * the box.
 */
#pragma once

#include "Styling/AppStyle.h"
#include "Styling/SlateTypes.h"
#include "Widgets/SLeafWidget.h"
#include <memory>

namespace FarlumeRender
{
	class FTextLayout;
}

// Fired with the whole new text after each edit.
DECLARE_DELEGATE_OneParam(FOnTextChanged, const FText&);
// Fired with the final text and the way the edit ended.
DECLARE_DELEGATE_TwoParams(FOnTextCommitted, const FText&, ETextCommit::Type);

// The editing core shared by the single- and multi-line text boxes: a framed box that takes
// keyboard focus on click and edits with characters, Backspace, Delete, arrows, Home and End.
class SEditableTextBoxBase : public SLeafWidget
{
public:
	// Declared out of line because unique_ptr members of a type that is only forward-declared here
	// need the full type where they are destroyed.
	SEditableTextBoxBase();
	~SEditableTextBoxBase() override;

	// Built from the working string, so it shows typing that has not been committed yet.
	FText GetText() const { return FText::FromString(EditedText); }
	void SetText(const TAttribute<FText>& InNewText);
	FText GetHintText() const { return HintText.Get(FText::GetEmpty()); }
	void SetHintText(const TAttribute<FText>& InHintText);
	void SetIsPassword(TAttribute<bool> InIsPassword);
	// A multi-line box never masks its text, whatever the attribute says.
	bool IsPassword() const { return bIsMultiLine ? false : IsPasswordAttribute.Get(false); }
	void SetIsReadOnly(TAttribute<bool> InIsReadOnly) { IsReadOnly = InIsReadOnly; }
	void SetFont(const TAttribute<FSlateFontInfo>& InFont);
	void SetTextBoxForegroundColor(const TAttribute<FSlateColor>& InForegroundColor);
	void SetMinimumDesiredWidth(const TAttribute<float>& InMinimumDesiredWidth);
	void SetOnTextChanged(FOnTextChanged InOnTextChanged) { OnTextChanged = InOnTextChanged; }
	void SetOnTextCommitted(FOnTextCommitted InOnTextCommitted) { OnTextCommitted = InOnTextCommitted; }
	void SelectAllText() {}
	void ClearSelection() {}
	// Caret position as a character index into the text.
	int32 GetCaretIndex() const { return CaretIndex; }
	void SetCaretIndex(int32 InCaretIndex);
	// What is drawn in the box (bullets for a password, empty when the hint shows).
	FString GetDisplayedText() const;

	bool SupportsKeyboardFocus() const override { return true; }
	FReply OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	FReply OnKeyDown(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent) override;
	FReply OnKeyChar(const FGeometry& MyGeometry, const FCharacterEvent& InCharacterEvent) override;
	FReply OnFocusReceived(const FGeometry& MyGeometry, const FFocusEvent& InFocusEvent) override;
	void OnFocusLost(const FFocusEvent& InFocusEvent) override;
	void DescribeForDump(FWidgetDumpNode& Node) const override;

protected:
	// Each subclass's Construct forwards the arguments both boxes share. Arguments that only one
	// subclass has are stored by that subclass.
	void ApplyArguments(const FEditableTextBoxStyle* InStyle, const TAttribute<FText>& InText, const TAttribute<FText>& InHintText,
		const TAttribute<FSlateFontInfo>& InFont, const TAttribute<FSlateColor>& InForeground, const TAttribute<bool>& InReadOnly,
		const TAttribute<FMargin>& InPadding, const FOnTextChanged& InOnTextChanged, const FOnTextCommitted& InOnTextCommitted);

	FVector2D MeasureContent(double AvailableWidth) override;
	void PaintContent(FSlatePaintContext& Context, const FGeometry& Geometry, bool bEnabled) const override;
	void RefreshAttributes(uint8& Changes) override;

	// Set by the multi-line subclass. It turns password masking off and lets Enter start a new
	// line.
	bool bIsMultiLine = false;
	TAttribute<bool> AutoWrapText = false;
	TAttribute<float> WrapTextAt = 0.0f;
	TAttribute<bool> IsPasswordAttribute = false;
	TAttribute<float> MinDesiredWidth = 0.0f;

private:
	void InsertText(const FString& Inserted);
	void EditChanged();
	void Commit(ETextCommit::Type CommitType);
	FMargin Padding() const;
	// Const, yet it can rebuild the layouts, because const does not reach the objects the
	// unique_ptr members point to.
	void UpdateLayout(double InnerWidth) const;
	int32 LineStart(int32 Index) const;
	int32 LineEnd(int32 Index) const;

	// Not owned; the style passed in must outlive the box.
	const FEditableTextBoxStyle* Style = nullptr;
	TAttribute<FText> BoundText;
	TAttribute<FText> HintText;
	TAttribute<FSlateFontInfo> Font;
	TAttribute<FSlateColor> ForegroundColor;
	TAttribute<bool> IsReadOnly = false;
	TAttribute<FMargin> PaddingOverride;
	FOnTextChanged OnTextChanged;
	FOnTextCommitted OnTextCommitted;

	// The working copy the keys edit; SetText and the bound attribute replace it.
	FString EditedText;
	FText LastBoundText;
	FSlateFontInfo CachedFont;
	int32 CaretIndex = 0;
	// Holds the first half of a UTF-16 surrogate pair until the second half arrives; 0 means
	// nothing is pending.
	TCHAR PendingHighSurrogate = 0;
	// Owned by the box and built by UpdateLayout for the width it is given.
	std::unique_ptr<FarlumeRender::FTextLayout> Layout;
	std::unique_ptr<FarlumeRender::FTextLayout> HintLayout;
};

// A one-line text box.
class SEditableTextBox : public SEditableTextBoxBase
{
public:
	SLATE_BEGIN_ARGS(SEditableTextBox)
		: _Style(&FAppStyle::Get().GetWidgetStyle<FEditableTextBoxStyle>("NormalEditableTextBox")), _Text(), _HintText(), _Font(), _ForegroundColor(),
		  _IsReadOnly(false), _IsPassword(false), _IsCaretMovedWhenGainFocus(true), _SelectAllTextWhenFocused(false), _RevertTextOnEscape(false),
		  _ClearKeyboardFocusOnCommit(true), _MinDesiredWidth(0.0f), _SelectAllTextOnCommit(false), _Justification(ETextJustify::Left)
		{}
		SLATE_STYLE_ARGUMENT(FEditableTextBoxStyle, Style)
		SLATE_ATTRIBUTE(FText, Text)
		SLATE_ATTRIBUTE(FText, HintText)
		SLATE_ATTRIBUTE(FSlateFontInfo, Font)
		SLATE_ATTRIBUTE(FSlateColor, ForegroundColor)
		SLATE_ATTRIBUTE(bool, IsReadOnly)
		SLATE_ATTRIBUTE(bool, IsPassword)
		SLATE_ATTRIBUTE(bool, IsCaretMovedWhenGainFocus)
		SLATE_ATTRIBUTE(bool, SelectAllTextWhenFocused)
		SLATE_ATTRIBUTE(bool, RevertTextOnEscape)
		SLATE_ATTRIBUTE(bool, ClearKeyboardFocusOnCommit)
		SLATE_ATTRIBUTE(FMargin, Padding)
		SLATE_ATTRIBUTE(float, MinDesiredWidth)
		SLATE_ATTRIBUTE(bool, SelectAllTextOnCommit)
		SLATE_ATTRIBUTE(ETextJustify::Type, Justification)
		SLATE_EVENT(FOnTextChanged, OnTextChanged)
		SLATE_EVENT(FOnTextCommitted, OnTextCommitted)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs);
};
