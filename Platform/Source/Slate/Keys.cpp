/*
 * Defines the named key constants, each an FKey built from its name string, with Invalid carrying
 * the name None. AllKeys gathers every constant except Invalid into a list built once, on first
 * use. GetAllKeys copies that list out, and IsValid accepts a key only if its name is not None and
 * the key appears in the list. IsMouseButton and IsModifierKey test membership in small fixed
 * sets. A new key must be defined here and also appended to AllKeys, or IsValid will reject it.
 */
#include "InputCoreTypes.h"

// Stands for no particular physical key, but it is in AllKeys, so IsValid accepts it.
const FKey EKeys::AnyKey(TEXT("AnyKey"));
// Mouse movement and wheel inputs; none of them belongs to IsMouseButton's set.
const FKey EKeys::MouseX(TEXT("MouseX"));
const FKey EKeys::MouseY(TEXT("MouseY"));
const FKey EKeys::MouseWheelAxis(TEXT("MouseWheelAxis"));
const FKey EKeys::MouseScrollUp(TEXT("MouseScrollUp"));
const FKey EKeys::MouseScrollDown(TEXT("MouseScrollDown"));
// The five buttons that IsMouseButton recognises.
const FKey EKeys::LeftMouseButton(TEXT("LeftMouseButton"));
const FKey EKeys::RightMouseButton(TEXT("RightMouseButton"));
const FKey EKeys::MiddleMouseButton(TEXT("MiddleMouseButton"));
const FKey EKeys::ThumbMouseButton(TEXT("ThumbMouseButton"));
const FKey EKeys::ThumbMouseButton2(TEXT("ThumbMouseButton2"));
// Editing and navigation keys; the text box's OnKeyDown compares against BackSpace, Enter, Home,
// End, the arrows and Delete.
const FKey EKeys::BackSpace(TEXT("BackSpace"));
const FKey EKeys::Tab(TEXT("Tab"));
const FKey EKeys::Enter(TEXT("Enter"));
const FKey EKeys::Pause(TEXT("Pause"));
const FKey EKeys::CapsLock(TEXT("CapsLock"));
const FKey EKeys::Escape(TEXT("Escape"));
const FKey EKeys::SpaceBar(TEXT("SpaceBar"));
const FKey EKeys::PageUp(TEXT("PageUp"));
const FKey EKeys::PageDown(TEXT("PageDown"));
const FKey EKeys::End(TEXT("End"));
const FKey EKeys::Home(TEXT("Home"));
const FKey EKeys::Left(TEXT("Left"));
const FKey EKeys::Up(TEXT("Up"));
const FKey EKeys::Right(TEXT("Right"));
const FKey EKeys::Down(TEXT("Down"));
const FKey EKeys::Insert(TEXT("Insert"));
const FKey EKeys::Delete(TEXT("Delete"));
// Top-row digits are named by spelled-out words, which keeps them distinct from the NumPad keys
// below.
const FKey EKeys::Zero(TEXT("Zero"));
const FKey EKeys::One(TEXT("One"));
const FKey EKeys::Two(TEXT("Two"));
const FKey EKeys::Three(TEXT("Three"));
const FKey EKeys::Four(TEXT("Four"));
const FKey EKeys::Five(TEXT("Five"));
const FKey EKeys::Six(TEXT("Six"));
const FKey EKeys::Seven(TEXT("Seven"));
const FKey EKeys::Eight(TEXT("Eight"));
const FKey EKeys::Nine(TEXT("Nine"));
// Letter keys, each named by its letter.
const FKey EKeys::A(TEXT("A"));
const FKey EKeys::B(TEXT("B"));
const FKey EKeys::C(TEXT("C"));
const FKey EKeys::D(TEXT("D"));
const FKey EKeys::E(TEXT("E"));
const FKey EKeys::F(TEXT("F"));
const FKey EKeys::G(TEXT("G"));
const FKey EKeys::H(TEXT("H"));
const FKey EKeys::I(TEXT("I"));
const FKey EKeys::J(TEXT("J"));
const FKey EKeys::K(TEXT("K"));
const FKey EKeys::L(TEXT("L"));
const FKey EKeys::M(TEXT("M"));
const FKey EKeys::N(TEXT("N"));
const FKey EKeys::O(TEXT("O"));
const FKey EKeys::P(TEXT("P"));
const FKey EKeys::Q(TEXT("Q"));
const FKey EKeys::R(TEXT("R"));
const FKey EKeys::S(TEXT("S"));
const FKey EKeys::T(TEXT("T"));
const FKey EKeys::U(TEXT("U"));
const FKey EKeys::V(TEXT("V"));
const FKey EKeys::W(TEXT("W"));
const FKey EKeys::X(TEXT("X"));
const FKey EKeys::Y(TEXT("Y"));
const FKey EKeys::Z(TEXT("Z"));
// Numeric keypad digits, followed by the keypad operator keys.
const FKey EKeys::NumPadZero(TEXT("NumPadZero"));
const FKey EKeys::NumPadOne(TEXT("NumPadOne"));
const FKey EKeys::NumPadTwo(TEXT("NumPadTwo"));
const FKey EKeys::NumPadThree(TEXT("NumPadThree"));
const FKey EKeys::NumPadFour(TEXT("NumPadFour"));
const FKey EKeys::NumPadFive(TEXT("NumPadFive"));
const FKey EKeys::NumPadSix(TEXT("NumPadSix"));
const FKey EKeys::NumPadSeven(TEXT("NumPadSeven"));
const FKey EKeys::NumPadEight(TEXT("NumPadEight"));
const FKey EKeys::NumPadNine(TEXT("NumPadNine"));
const FKey EKeys::Multiply(TEXT("Multiply"));
const FKey EKeys::Add(TEXT("Add"));
const FKey EKeys::Subtract(TEXT("Subtract"));
const FKey EKeys::Decimal(TEXT("Decimal"));
const FKey EKeys::Divide(TEXT("Divide"));
// Function keys F1 to F12.
const FKey EKeys::F1(TEXT("F1"));
const FKey EKeys::F2(TEXT("F2"));
const FKey EKeys::F3(TEXT("F3"));
const FKey EKeys::F4(TEXT("F4"));
const FKey EKeys::F5(TEXT("F5"));
const FKey EKeys::F6(TEXT("F6"));
const FKey EKeys::F7(TEXT("F7"));
const FKey EKeys::F8(TEXT("F8"));
const FKey EKeys::F9(TEXT("F9"));
const FKey EKeys::F10(TEXT("F10"));
const FKey EKeys::F11(TEXT("F11"));
const FKey EKeys::F12(TEXT("F12"));
// Lock keys, which IsModifierKey does not count as modifiers.
const FKey EKeys::NumLock(TEXT("NumLock"));
const FKey EKeys::ScrollLock(TEXT("ScrollLock"));
// The eight keys that IsModifierKey recognises, with left and right sides kept apart.
const FKey EKeys::LeftShift(TEXT("LeftShift"));
const FKey EKeys::RightShift(TEXT("RightShift"));
const FKey EKeys::LeftControl(TEXT("LeftControl"));
const FKey EKeys::RightControl(TEXT("RightControl"));
const FKey EKeys::LeftAlt(TEXT("LeftAlt"));
const FKey EKeys::RightAlt(TEXT("RightAlt"));
const FKey EKeys::LeftCommand(TEXT("LeftCommand"));
const FKey EKeys::RightCommand(TEXT("RightCommand"));
// Punctuation keys, named by words rather than by their characters.
const FKey EKeys::Semicolon(TEXT("Semicolon"));
const FKey EKeys::Equals(TEXT("Equals"));
const FKey EKeys::Comma(TEXT("Comma"));
const FKey EKeys::Underscore(TEXT("Underscore"));
const FKey EKeys::Hyphen(TEXT("Hyphen"));
const FKey EKeys::Period(TEXT("Period"));
const FKey EKeys::Slash(TEXT("Slash"));
const FKey EKeys::Tilde(TEXT("Tilde"));
const FKey EKeys::LeftBracket(TEXT("LeftBracket"));
const FKey EKeys::Backslash(TEXT("Backslash"));
const FKey EKeys::RightBracket(TEXT("RightBracket"));
const FKey EKeys::Apostrophe(TEXT("Apostrophe"));
// Named None; IsValid rejects it by its name, and it is also left out of AllKeys.
const FKey EKeys::Invalid(TEXT("None"));

namespace
{
	// A function-local static, so the list is built on the first call; its order is the order
	// GetAllKeys reports.
	const TArray<FKey>& AllKeys()
	{
		// Every constant defined above except Invalid, in the same order as the definitions.
		static const TArray<FKey> Keys = {EKeys::AnyKey, EKeys::MouseX, EKeys::MouseY, EKeys::MouseWheelAxis, EKeys::MouseScrollUp, EKeys::MouseScrollDown, EKeys::LeftMouseButton, EKeys::RightMouseButton, EKeys::MiddleMouseButton, EKeys::ThumbMouseButton, EKeys::ThumbMouseButton2, EKeys::BackSpace, EKeys::Tab, EKeys::Enter, EKeys::Pause, EKeys::CapsLock, EKeys::Escape, EKeys::SpaceBar, EKeys::PageUp, EKeys::PageDown, EKeys::End, EKeys::Home, EKeys::Left, EKeys::Up, EKeys::Right, EKeys::Down, EKeys::Insert, EKeys::Delete, EKeys::Zero, EKeys::One, EKeys::Two, EKeys::Three, EKeys::Four, EKeys::Five, EKeys::Six, EKeys::Seven, EKeys::Eight, EKeys::Nine, EKeys::A, EKeys::B, EKeys::C, EKeys::D, EKeys::E, EKeys::F, EKeys::G, EKeys::H, EKeys::I, EKeys::J, EKeys::K, EKeys::L, EKeys::M, EKeys::N, EKeys::O, EKeys::P, EKeys::Q, EKeys::R, EKeys::S, EKeys::T, EKeys::U, EKeys::V, EKeys::W, EKeys::X, EKeys::Y, EKeys::Z, EKeys::NumPadZero, EKeys::NumPadOne, EKeys::NumPadTwo, EKeys::NumPadThree, EKeys::NumPadFour, EKeys::NumPadFive, EKeys::NumPadSix, EKeys::NumPadSeven, EKeys::NumPadEight, EKeys::NumPadNine, EKeys::Multiply, EKeys::Add, EKeys::Subtract, EKeys::Decimal, EKeys::Divide, EKeys::F1, EKeys::F2, EKeys::F3, EKeys::F4, EKeys::F5, EKeys::F6, EKeys::F7, EKeys::F8, EKeys::F9, EKeys::F10, EKeys::F11, EKeys::F12, EKeys::NumLock, EKeys::ScrollLock, EKeys::LeftShift, EKeys::RightShift, EKeys::LeftControl, EKeys::RightControl, EKeys::LeftAlt, EKeys::RightAlt, EKeys::LeftCommand, EKeys::RightCommand, EKeys::Semicolon, EKeys::Equals, EKeys::Comma, EKeys::Underscore, EKeys::Hyphen, EKeys::Period, EKeys::Slash, EKeys::Tilde, EKeys::LeftBracket, EKeys::Backslash, EKeys::RightBracket, EKeys::Apostrophe};
		return Keys;
	}
}

// Replaces OutKeys' contents with a copy of the whole list.
void EKeys::GetAllKeys(TArray<FKey>& OutKeys)
{
	OutKeys = AllKeys();
}

// Searches the list linearly using FKey equality, so each call costs time in proportion to the
// list's length.
bool FKey::IsValid() const
{
	return !KeyName.IsNone() && AllKeys().Contains(*this);
}

// True only for the five mouse buttons; the wheel and axis keys return false.
bool FKey::IsMouseButton() const
{
	return *this == EKeys::LeftMouseButton || *this == EKeys::RightMouseButton || *this == EKeys::MiddleMouseButton || *this == EKeys::ThumbMouseButton
		|| *this == EKeys::ThumbMouseButton2;
}

// Left and right variants count separately, and Command counts as a modifier alongside Shift,
// Control and Alt.
bool FKey::IsModifierKey() const
{
	return *this == EKeys::LeftShift || *this == EKeys::RightShift || *this == EKeys::LeftControl || *this == EKeys::RightControl || *this == EKeys::LeftAlt
		|| *this == EKeys::RightAlt || *this == EKeys::LeftCommand || *this == EKeys::RightCommand;
}
