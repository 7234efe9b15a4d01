/*
 * FKey identifies a key purely by an FName: equality, ordering and hashing all go through that
 * name, which lets keys serve as map and set keys. EKeys holds the named key constants, and
 * GetAllKeys lists them for code that needs every key. Constructors accept FName, wide or narrow
 * text, so a key can be built straight from a literal.
 */
#pragma once

#include "CoreMinimal.h"

// A key or button by its engine name ("Enter", "A", "LeftMouseButton", ...). Names compare
// ignoring case. A key whose name is not one of EKeys' is not valid.
struct FKey
{
	FKey() = default;
	FKey(const FName& InName) : KeyName(InName) {}
	FKey(const TCHAR* InName) : KeyName(InName) {}
	// Narrow text is first widened into an FString before it becomes the FName.
	FKey(const ANSICHAR* InName) : KeyName(FString(InName)) {}

	bool IsValid() const;
	FName GetFName() const { return KeyName; }
	FString ToString() const { return KeyName.ToString(); }
	// The display name is the key name itself as text, so "Enter" shows as "Enter".
	FText GetDisplayName(bool bLongDisplayName = true) const { return FText::FromString(KeyName.ToString()); }
	bool IsMouseButton() const;
	bool IsModifierKey() const;
	bool operator==(const FKey& Other) const { return KeyName == Other.KeyName; }
	bool operator!=(const FKey& Other) const { return !(KeyName == Other.KeyName); }
	// Ordering follows the FName comparison, giving a strict order for sorted containers.
	bool operator<(const FKey& Other) const { return KeyName < Other.KeyName; }

private:
	// The key's whole identity; every comparison, hash and string form derives from it.
	FName KeyName;
};

// Hashes the name alone, matching operator==, so equal keys land in the same TMap or TSet bucket.
inline uint32 GetTypeHash(const FKey& Key)
{
	return GetTypeHash(Key.GetFName());
}

// The engine's named keys. Only the keyboard and mouse keys exist in the stand-in.
struct EKeys
{
	static const FKey AnyKey;
	static const FKey MouseX;
	static const FKey MouseY;
	static const FKey MouseWheelAxis;
	static const FKey MouseScrollUp;
	static const FKey MouseScrollDown;
	static const FKey LeftMouseButton;
	static const FKey RightMouseButton;
	static const FKey MiddleMouseButton;
	static const FKey ThumbMouseButton;
	static const FKey ThumbMouseButton2;

	static const FKey BackSpace;
	static const FKey Tab;
	static const FKey Enter;
	static const FKey Pause;
	static const FKey CapsLock;
	static const FKey Escape;
	static const FKey SpaceBar;
	static const FKey PageUp;
	static const FKey PageDown;
	static const FKey End;
	static const FKey Home;
	static const FKey Left;
	static const FKey Up;
	static const FKey Right;
	static const FKey Down;
	static const FKey Insert;
	static const FKey Delete;

	static const FKey Zero, One, Two, Three, Four, Five, Six, Seven, Eight, Nine;
	static const FKey A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z;
	static const FKey NumPadZero, NumPadOne, NumPadTwo, NumPadThree, NumPadFour, NumPadFive, NumPadSix, NumPadSeven, NumPadEight, NumPadNine;
	static const FKey Multiply, Add, Subtract, Decimal, Divide;
	static const FKey F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12;
	static const FKey NumLock, ScrollLock;
	static const FKey LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt, LeftCommand, RightCommand;
	static const FKey Semicolon, Equals, Comma, Underscore, Hyphen, Period, Slash, Tilde, LeftBracket, Backslash, RightBracket, Apostrophe;

	static const FKey Invalid;

	// Every key of the table above (Invalid excepted).
	static void GetAllKeys(TArray<FKey>& OutKeys);
};
