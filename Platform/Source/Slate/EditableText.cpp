/*
 * Implements the editable text box used by both the one-line and the multi-line widget. The text
 * being edited lives in EditedText, with CaretIndex counted in characters, while the text layouts
 * work in UTF-8 byte offsets, so caret positions are converted through ByteIndexOf and
 * CharacterIndexOf, or multiplied and divided by 3 for password bullets. Construct calls
 * ApplyArguments, and RefreshAttributes then pulls any bound text, font and hint into cached
 * state. MeasureContent and PaintContent both call UpdateLayout before they read sizes or carets.
 * Key, character and mouse handlers edit EditedText and CaretIndex and route every edit through
 * EditChanged; commits happen on Enter and when focus is lost.
 */
#include "Framework/Application/SlateApplication.h"
#include "PaintContext.h"
#include "Render/TextLayout.h"
#include "SlateInternal.h"
#include "StandIn/WidgetDump.h"
#include "Widgets/Input/SEditableTextBox.h"
#include "Widgets/Input/SMultiLineEditableTextBox.h"
#include <algorithm>
#include <cmath>

using namespace SlateLayout;

namespace
{
	// Every character of a password field is shown as this one character. Its code lies in
	// Utf8Length's three-byte range, which is why caret and hit-test code multiply or divide by 3
	// in password mode.
	const TCHAR PasswordBullet = 0x2022;

	// Returns the number of bytes a character takes in UTF-8, using the standard code ranges: one
	// below 0x80, two below 0x800, three below 0x10000, else four.
	int32 Utf8Length(TCHAR Character)
	{
		const uint32 Code = static_cast<uint32>(Character);
		return Code < 0x80 ? 1 : (Code < 0x800 ? 2 : (Code < 0x10000 ? 3 : 4));
	}

	// Turns a character index into the UTF-8 byte offset the layout uses by summing the widths of
	// the characters before it; an index past the end stops at the full byte length. For example,
	// characters of widths 1 and 2 give offset 3 for index 2.
	int32 ByteIndexOf(const FString& Text, int32 CharacterIndex)
	{
		int32 Bytes = 0;
		for (int32 Index = 0; Index < CharacterIndex && Index < Text.Len(); ++Index)
		{
			Bytes += Utf8Length(Text[Index]);
		}
		return Bytes;
	}

	// Does the reverse of ByteIndexOf. An offset that falls inside a multi-byte character rounds
	// up to the next character: widths 1 and 2 with ByteIndex 2 give index 2. Offsets past the end
	// give the text length.
	int32 CharacterIndexOf(const FString& Text, int32 ByteIndex)
	{
		int32 Bytes = 0;
		int32 Index = 0;
		while (Index < Text.Len() && Bytes < ByteIndex)
		{
			Bytes += Utf8Length(Text[Index]);
			++Index;
		}
		return Index;
	}
}

// UpdateLayout is const, yet it still changes both layouts through these pointers: Layout holds
// the displayed text and HintLayout holds the hint.
SEditableTextBoxBase::SEditableTextBoxBase()
	: Layout(std::make_unique<FarlumeRender::FTextLayout>()), HintLayout(std::make_unique<FarlumeRender::FTextLayout>())
{
}

SEditableTextBoxBase::~SEditableTextBoxBase() = default;

// A null style falls back to the default style, and an unset font or foreground takes the style's
// value. The edit starts as the binding's current value with the caret at its end. LastBoundText
// records that value, so RefreshAttributes only overwrites edits when the binding later yields
// something different.
void SEditableTextBoxBase::ApplyArguments(const FEditableTextBoxStyle* InStyle, const TAttribute<FText>& InText, const TAttribute<FText>& InHintText,
	const TAttribute<FSlateFontInfo>& InFont, const TAttribute<FSlateColor>& InForeground, const TAttribute<bool>& InReadOnly,
	const TAttribute<FMargin>& InPadding, const FOnTextChanged& InOnTextChanged, const FOnTextCommitted& InOnTextCommitted)
{
	Style = InStyle ? InStyle : &FEditableTextBoxStyle::GetDefault();
	BoundText = InText;
	HintText = InHintText;
	Font = InFont.IsSet() ? InFont : TAttribute<FSlateFontInfo>(Style->TextStyle.Font);
	ForegroundColor = InForeground.IsSet() ? InForeground : TAttribute<FSlateColor>(Style->ForegroundColor);
	IsReadOnly = InReadOnly;
	PaddingOverride = InPadding;
	OnTextChanged = InOnTextChanged;
	OnTextCommitted = InOnTextCommitted;
	LastBoundText = BoundText.Get(FText::GetEmpty());
	EditedText = LastBoundText.ToString();
	CaretIndex = EditedText.Len();
}

// Overwrites any edits with the new value at once and does not fire OnTextChanged. The caret keeps
// its index unless the new text is shorter, in which case it moves to the end.
void SEditableTextBoxBase::SetText(const TAttribute<FText>& InNewText)
{
	BoundText = InNewText;
	LastBoundText = BoundText.Get(FText::GetEmpty());
	EditedText = LastBoundText.ToString();
	CaretIndex = std::min(CaretIndex, EditedText.Len());
	Invalidate(EInvalidateWidgetReason::Layout);
}

void SEditableTextBoxBase::SetHintText(const TAttribute<FText>& InHintText)
{
	HintText = InHintText;
	Invalidate(EInvalidateWidgetReason::Layout);
}

void SEditableTextBoxBase::SetIsPassword(TAttribute<bool> InIsPassword)
{
	IsPasswordAttribute = InIsPassword;
	Invalidate(EInvalidateWidgetReason::Layout);
}

void SEditableTextBoxBase::SetFont(const TAttribute<FSlateFontInfo>& InFont)
{
	Font = InFont;
	Invalidate(EInvalidateWidgetReason::Layout);
}

void SEditableTextBoxBase::SetTextBoxForegroundColor(const TAttribute<FSlateColor>& InForegroundColor)
{
	ForegroundColor = InForegroundColor;
	Invalidate(EInvalidateWidgetReason::Paint);
}

void SEditableTextBoxBase::SetMinimumDesiredWidth(const TAttribute<float>& InMinimumDesiredWidth)
{
	MinDesiredWidth = InMinimumDesiredWidth;
	Invalidate(EInvalidateWidgetReason::Layout);
}

// Clamps the caret to 0..Len so it always names a valid insertion point; for example, 12 on a
// 5-character text becomes 5.
void SEditableTextBoxBase::SetCaretIndex(int32 InCaretIndex)
{
	CaretIndex = std::clamp(InCaretIndex, 0, EditedText.Len());
	Invalidate(EInvalidateWidgetReason::Paint);
}

// In password mode every character is replaced by one bullet, so measuring and painting never see
// the real text.
FString SEditableTextBoxBase::GetDisplayedText() const
{
	return IsPassword() ? FString::ChrN(EditedText.Len(), PasswordBullet) : EditedText;
}

FMargin SEditableTextBoxBase::Padding() const
{
	return PaddingOverride.IsSet() ? PaddingOverride.Get() : Style->Padding;
}

void SEditableTextBoxBase::RefreshAttributes(uint8& Changes)
{
	if (BoundText.IsBound())
	{
		// A live text replaces the edited one when the binding gives something new.
		const FText NewText = BoundText.Get();
		// Comparing against the last bound value, not against EditedText, keeps the user's unsaved
		// edits while the binding keeps returning the same text.
		if (!NewText.ToString().Equals(LastBoundText.ToString(), ESearchCase::CaseSensitive))
		{
			LastBoundText = NewText;
			// If the edits already equal the new value, nothing visible changes and no flags are
			// raised.
			if (!EditedText.Equals(NewText.ToString(), ESearchCase::CaseSensitive))
			{
				EditedText = NewText.ToString();
				CaretIndex = std::min(CaretIndex, EditedText.Len());
				Changes |= ESlateChange::Layout | ESlateChange::Paint;
			}
		}
	}
	// An unset font yields a default FSlateFontInfo; CachedFont is what UpdateLayout later turns
	// into the layout font.
	const FSlateFontInfo NewFont = Font.Get(FSlateFontInfo());
	if (NewFont != CachedFont)
	{
		CachedFont = NewFont;
		Changes |= ESlateChange::Layout | ESlateChange::Paint;
	}
	// The hint is pushed into HintLayout on every refresh, and a true result from SetText adds the
	// change flags.
	if (HintLayout->SetText(ToUtf8(HintText.Get(FText::GetEmpty()).ToString())))
	{
		Changes |= ESlateChange::Layout | ESlateChange::Paint;
	}
}

// Sets the font, the displayed text and a wrap width on both layouts before any size or caret
// query; a width of -1 means no wrapping, and one-line boxes always get -1. For a multi-line box
// with auto wrap, an inner width of 300 and WrapTextAt 200, the width is min(300, 200) = 200;
// without auto wrap it is simply 200.
void SEditableTextBoxBase::UpdateLayout(double InnerWidth) const
{
	const FarlumeRender::FFontKey Key = FontKeyFor(CachedFont);
	Layout->SetFont(Key);
	HintLayout->SetFont(Key);
	Layout->SetText(ToUtf8(GetDisplayedText()));
	double WrapWidth = -1;
	// An infinite inner width comes from unconstrained measuring and cannot serve as a wrap width,
	// and a width below 1 is raised to 1.
	if (bIsMultiLine && AutoWrapText.Get(false) && !std::isinf(InnerWidth))
	{
		WrapWidth = std::max(1.0, InnerWidth);
	}
	const float WrapAt = bIsMultiLine ? WrapTextAt.Get(0.0f) : 0.0f;
	if (WrapAt > 0)
	{
		WrapWidth = WrapWidth < 0 ? WrapAt : std::min(WrapWidth, static_cast<double>(WrapAt));
	}
	Layout->SetWrapWidth(WrapWidth);
	HintLayout->SetWrapWidth(WrapWidth);
}

// The desired size is the text width plus 2, the hint's size only while the text is empty, never
// narrower than MinDesiredWidth, with padding added on both axes. For example, text 80 wide with a
// minimum of 120 and padding 4 per side gives 128.
FVector2D SEditableTextBoxBase::MeasureContent(double AvailableWidth)
{
	const FMargin BoxPadding = Padding();
	UpdateLayout(InnerWidth(AvailableWidth, BoxPadding));
	const FarlumeRender::FTextSize Text = Layout->GetSize();
	const FarlumeRender::FTextSize Hint = HintLayout->GetSize();
	const double Width = std::max({Text.Width + 2.0, EditedText.IsEmpty() ? Hint.Width : 0.0, static_cast<double>(MinDesiredWidth.Get(0.0f))});
	const double Height = std::max(Text.Height, EditedText.IsEmpty() ? Hint.Height : 0.0);
	return FVector2D(Width, Height) + BoxPadding.GetDesiredSize();
}

void SEditableTextBoxBase::PaintContent(FSlatePaintContext& Context, const FGeometry& Geometry, bool bEnabled) const
{
	// Read-only takes precedence over focus, and focus over hover.
	const bool bFocused = HasKeyboardFocus();
	const FSlateBrush* Background = &Style->BackgroundImageNormal;
	if (IsReadOnly.Get(false))
	{
		Background = &Style->BackgroundImageReadOnly;
	}
	else if (bFocused)
	{
		Background = &Style->BackgroundImageFocused;
	}
	else if (IsHovered())
	{
		Background = &Style->BackgroundImageHovered;
	}
	const FSlateRect Rect = Geometry.GetLayoutBoundingRect();
	Context.DrawBrush(Background, Rect, Style->BackgroundColor.GetColor(Context.Foreground));

	const FMargin BoxPadding = Padding();
	const FSlateRect Inner(Rect.Left + BoxPadding.Left, Rect.Top + BoxPadding.Top, Rect.Right - BoxPadding.Right, Rect.Bottom - BoxPadding.Bottom);
	const double InnerWidthNow = std::max(0.0, Inner.Right - Inner.Left);
	// Wrapping is recomputed at the arranged width, which can differ from the width MeasureContent
	// was given.
	UpdateLayout(InnerWidthNow);
	// The clip reaches one unit past each side of the inner area so that a caret at the very start
	// or end is not cut off.
	Context.PushClip(FSlateRect(Inner.Left - 1, Rect.Top, Inner.Right + 1, Rect.Bottom));

	// The layout reports the caret from a UTF-8 byte offset: three bytes per bullet in password
	// mode, otherwise the converted character index.
	const FarlumeRender::FCaretRect Caret = Layout->GetCaretRect(IsPassword() ? CaretIndex * 3 : ByteIndexOf(EditedText, CaretIndex));
	// A one-line text longer than the box scrolls so that the caret stays in view.
	const double ScrollX = (!bIsMultiLine && Caret.X > InnerWidthNow - 2) ? Caret.X - InnerWidthNow + 2 : 0.0;
	// One line sits in the middle of the box's height.
	const double Slack = bIsMultiLine ? 0.0 : std::max(0.0, (Inner.Bottom - Inner.Top) - Layout->GetSize().Height) / 2;
	// Example: an inner width of 100 with the caret at x 150 gives a scroll of 52, so the caret is
	// drawn at 98, two units inside the right edge.
	const FVector2D TextPosition(Inner.Left - ScrollX, Inner.Top + Slack);
	const FLinearColor TextColor = ForegroundColor.Get(FSlateColor::UseForeground()).GetColor(Context.Foreground);
	// The hint is drawn only while nothing is typed, and in the style's hint colour rather than
	// the foreground.
	if (EditedText.IsEmpty())
	{
		Context.DrawText(*HintLayout, TextPosition, Style->HintForegroundColor.GetColor(Context.Foreground));
	}
	else
	{
		Context.DrawText(*Layout, TextPosition, TextColor);
	}
	// The caret is a bar one unit wide and at least one line tall, drawn only when the box has
	// keyboard focus and is editable.
	if (bFocused && !IsReadOnly.Get(false))
	{
		const double X = TextPosition.X + Caret.X;
		const double Y = TextPosition.Y + Caret.Y;
		Context.FillRect(FSlateRect(X, Y, X + 1.0, Y + std::max(Caret.Height, Layout->GetLineHeight())), TextColor);
	}
	Context.PopClip();
}

// Every edit passes through here: layout is invalidated because the text size may change, and
// listeners receive the full new text.
void SEditableTextBoxBase::EditChanged()
{
	Invalidate(EInvalidateWidgetReason::Layout);
	OnTextChanged.ExecuteIfBound(FText::FromString(EditedText));
}

// Read-only boxes and empty input change nothing and raise no event. The caret ends after the
// insertion: inserting "xy" at 3 in "abcdef" gives "abcxydef" with the caret at 5.
void SEditableTextBoxBase::InsertText(const FString& Inserted)
{
	if (IsReadOnly.Get(false) || Inserted.IsEmpty())
	{
		return;
	}
	EditedText = EditedText.Left(CaretIndex) + Inserted + EditedText.Mid(CaretIndex);
	CaretIndex += Inserted.Len();
	EditChanged();
}

void SEditableTextBoxBase::Commit(ETextCommit::Type CommitType)
{
	OnTextCommitted.ExecuteIfBound(FText::FromString(EditedText), CommitType);
}

// Scans back to just after a newline; the first line gives 0.
int32 SEditableTextBoxBase::LineStart(int32 Index) const
{
	while (Index > 0 && EditedText[Index - 1] != TEXT('\n'))
	{
		--Index;
	}
	return Index;
}

// Returns the index of the newline that ends the line, or the text length on the last line.
int32 SEditableTextBoxBase::LineEnd(int32 Index) const
{
	while (Index < EditedText.Len() && EditedText[Index] != TEXT('\n'))
	{
		++Index;
	}
	return Index;
}

// Only the left button moves the caret. The same padding and vertical centring that PaintContent
// applies are removed so the point is in layout coordinates. Focus is requested last, so
// OnFocusReceived sees a mouse cause and keeps this caret.
FReply SEditableTextBoxBase::OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	if (MouseEvent.GetEffectingButton() != EKeys::LeftMouseButton)
	{
		return FReply::Unhandled();
	}
	const FMargin BoxPadding = Padding();
	const double Slack = bIsMultiLine ? 0.0 : std::max(0.0, MyGeometry.GetLocalSize().Y - BoxPadding.GetTotalSpaceAlongY() - Layout->GetSize().Height) / 2;
	const FVector2D Local = MyGeometry.AbsoluteToLocal(MouseEvent.GetScreenSpacePosition()) - FVector2D(BoxPadding.Left, BoxPadding.Top + Slack);
	const int32 Byte = Layout->HitTest(Local.X, Local.Y);
	CaretIndex = IsPassword() ? std::min(Byte / 3, EditedText.Len()) : CharacterIndexOf(EditedText, Byte);
	Invalidate(EInvalidateWidgetReason::Paint);
	return FReply::Handled().SetUserFocus(AsShared(), EFocusCause::Mouse);
}

// Navigation keys work even when the box is read-only; only Backspace, Delete and newline
// insertion check IsReadOnly. Keys not listed here return Unhandled so parents can use them.
FReply SEditableTextBoxBase::OnKeyDown(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent)
{
	const FKey Key = InKeyEvent.GetKey();
	const bool bReadOnly = IsReadOnly.Get(false);
	if (Key == EKeys::Left)
	{
		CaretIndex = std::max(0, CaretIndex - 1);
	}
	else if (Key == EKeys::Right)
	{
		CaretIndex = std::min(EditedText.Len(), CaretIndex + 1);
	}
	else if (Key == EKeys::Home)
	{
		CaretIndex = bIsMultiLine ? LineStart(CaretIndex) : 0;
	}
	else if (Key == EKeys::End)
	{
		CaretIndex = bIsMultiLine ? LineEnd(CaretIndex) : EditedText.Len();
	}
	else if (Key == EKeys::Up || Key == EKeys::Down)
	{
		if (!bIsMultiLine)
		{
			// In a one-line box, Up and Down are left to other widgets.
			return FReply::Unhandled();
		}
		// The column is kept when moving between lines and clamped to the target line's end. In
		// "abc\nde" with the caret at 6, the column is 2, so Up gives min(0 + 2, 3) = 2.
		const int32 Column = CaretIndex - LineStart(CaretIndex);
		if (Key == EKeys::Up)
		{
			const int32 Start = LineStart(CaretIndex);
			if (Start > 0)
			{
				const int32 PreviousStart = LineStart(Start - 1);
				CaretIndex = std::min(PreviousStart + Column, Start - 1);
			}
		}
		else
		{
			// Moving Down from column 3 in "abc\nde": End is 3, so the result is min(3 + 1 + 3, 6)
			// = 6, the end of "de".
			const int32 End = LineEnd(CaretIndex);
			if (End < EditedText.Len())
			{
				CaretIndex = std::min(End + 1 + Column, LineEnd(End + 1));
			}
		}
	}
	else if (Key == EKeys::BackSpace)
	{
		if (!bReadOnly && CaretIndex > 0)
		{
			EditedText.RemoveAt(CaretIndex - 1);
			--CaretIndex;
			EditChanged();
		}
	}
	else if (Key == EKeys::Delete)
	{
		if (!bReadOnly && CaretIndex < EditedText.Len())
		{
			EditedText.RemoveAt(CaretIndex);
			EditChanged();
		}
	}
	else if (Key == EKeys::Enter)
	{
		// In a multi-line box, plain Enter inserts a newline (ignored when read-only) and
		// Ctrl+Enter commits; a one-line box always commits.
		if (bIsMultiLine && !InKeyEvent.IsControlDown())
		{
			InsertText(TEXT("\n"));
		}
		else
		{
			Commit(ETextCommit::OnEnter);
		}
	}
	else
	{
		return FReply::Unhandled();
	}
	Invalidate(EInvalidateWidgetReason::Paint);
	return FReply::Handled();
}

FReply SEditableTextBoxBase::OnKeyChar(const FGeometry& MyGeometry, const FCharacterEvent& InCharacterEvent)
{
	const TCHAR Character = InCharacterEvent.GetCharacter();
	// Ctrl and Alt chords are left unhandled so that shortcuts are not typed as text.
	if (InCharacterEvent.IsControlDown() || InCharacterEvent.IsAltDown())
	{
		return FReply::Unhandled();
	}
	// Characters outside the basic plane may arrive as two UTF-16 halves.
	if (Character >= 0xD800 && Character <= 0xDBFF)
	{
		// The high half is held until its low half arrives, and a new high half replaces an older
		// one.
		PendingHighSurrogate = Character;
		return FReply::Handled();
	}
	if (Character >= 0xDC00 && Character <= 0xDFFF)
	{
		if (PendingHighSurrogate != 0)
		{
			// The two halves combine as 0x10000 + (high - 0xD800) * 1024 + (low - 0xDC00); for
			// example, high 0xD800 and low 0xDC01 give 0x10001. A low half with no pending high
			// half is swallowed.
			const uint32 Code = 0x10000 + ((static_cast<uint32>(PendingHighSurrogate) - 0xD800) << 10) + (static_cast<uint32>(Character) - 0xDC00);
			PendingHighSurrogate = 0;
			InsertText(FString::Chr(static_cast<TCHAR>(Code)));
		}
		return FReply::Handled();
	}
	// Any ordinary character drops an unfinished pair.
	PendingHighSurrogate = 0;
	// Control codes below 0x20 and DEL are not inserted and are returned as Unhandled.
	if (Character < 0x20 || Character == 0x7F)
	{
		return FReply::Unhandled();
	}
	InsertText(FString::Chr(Character));
	return FReply::Handled();
}

FReply SEditableTextBoxBase::OnFocusReceived(const FGeometry& MyGeometry, const FFocusEvent& InFocusEvent)
{
	// Focus from the keyboard or from code puts the caret at the end, while mouse focus keeps the
	// caret that OnMouseButtonDown just placed.
	if (InFocusEvent.GetCause() != EFocusCause::Mouse)
	{
		CaretIndex = EditedText.Len();
	}
	Invalidate(EInvalidateWidgetReason::Paint);
	return FReply::Handled();
}

void SEditableTextBoxBase::OnFocusLost(const FFocusEvent& InFocusEvent)
{
	Invalidate(EInvalidateWidgetReason::Paint);
	// Losing focus always commits: the commit type is OnCleared when focus was cleared, otherwise
	// OnUserMovedFocus.
	Commit(InFocusEvent.GetCause() == EFocusCause::Cleared ? ETextCommit::OnCleared : ETextCommit::OnUserMovedFocus);
}

// Password boxes leave their text out of the dump. Hint and colour are always reported, with the
// colour resolved against the same grey as FSlatePaintContext's default foreground.
void SEditableTextBoxBase::DescribeForDump(FWidgetDumpNode& Node) const
{
	Node.bIsPassword = IsPassword();
	if (!Node.bIsPassword)
	{
		Node.bHasText = true;
		Node.Text = EditedText;
	}
	Node.bHasHint = true;
	Node.Hint = HintText.Get(FText::GetEmpty()).ToString();
	Node.bHasTextColor = true;
	Node.TextColor = ForegroundColor.Get(FSlateColor::UseForeground()).GetColor(FLinearColor(0.8f, 0.8f, 0.8f, 1.0f));
}

void SEditableTextBox::Construct(const FArguments& InArgs)
{
	// bIsMultiLine is set before anything reads it. Only the one-line box takes the password and
	// minimum-width arguments.
	bIsMultiLine = false;
	ApplyArguments(InArgs._Style, InArgs._Text, InArgs._HintText, InArgs._Font, InArgs._ForegroundColor, InArgs._IsReadOnly, InArgs._Padding,
		InArgs._OnTextChanged, InArgs._OnTextCommitted);
	IsPasswordAttribute = InArgs._IsPassword;
	MinDesiredWidth = InArgs._MinDesiredWidth;
}

void SMultiLineEditableTextBox::Construct(const FArguments& InArgs)
{
	bIsMultiLine = true;
	ApplyArguments(InArgs._Style, InArgs._Text, InArgs._HintText, InArgs._Font, InArgs._ForegroundColor, InArgs._IsReadOnly, InArgs._Padding,
		InArgs._OnTextChanged, InArgs._OnTextCommitted);
	// Only the multi-line box stores the wrap settings, and UpdateLayout ignores them when
	// bIsMultiLine is false.
	AutoWrapText = InArgs._AutoWrapText;
	WrapTextAt = InArgs._WrapTextAt;
}
