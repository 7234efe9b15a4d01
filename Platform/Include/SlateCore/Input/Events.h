/*
 * Defines the input events handed to widgets. FInputEvent carries the modifier keys, the user
 * index and the repeat flag. FKeyEvent adds a key with its character and key codes,
 * FCharacterEvent adds a typed character, and FPointerEvent adds screen positions, the pressed
 * buttons, the button that caused the event and the wheel movement. FFocusEvent stands apart and
 * holds only the focus cause and the user. The UE::Slate vector wrappers let the pointer
 * constructors take a double or a float vector and let results convert to a float vector. Every
 * event is filled in by its constructor and read through const getters only.
 */
#pragma once

#include "Containers/Set.h"
#include "CoreMinimal.h"
#include "GenericPlatform/GenericApplication.h"
#include "InputCoreTypes.h"
#include "Types/SlateEnums.h"

namespace UE::Slate
{
	// A 2-D point given in double or single precision.
	struct FDeprecateVector2DParameter : public FVector2D
	{
		FDeprecateVector2DParameter(const FVector2D& Value) : FVector2D(Value) {}
		// Widens the float components to double, so no precision is lost.
		FDeprecateVector2DParameter(const FVector2f& Value) : FVector2D(Value.X, Value.Y) {}
	};

	// A 2-D result usable as a double or a single precision vector.
	struct FDeprecateVector2DResult : public FVector2D
	{
		FDeprecateVector2DResult() = default;
		FDeprecateVector2DResult(const FVector2D& Value) : FVector2D(Value) {}
		// Narrows each component to float, so large or very precise coordinates can lose digits.
		operator FVector2f() const { return FVector2f(static_cast<float>(X), static_cast<float>(Y)); }
	};
}

// What every input event carries.
class FInputEvent
{
public:
	FInputEvent() = default;
	FInputEvent(const FModifierKeysState& InModifierKeys, uint32 InUserIndex, bool bInIsRepeat)
		: ModifierKeys(InModifierKeys), UserIndex(InUserIndex), bIsRepeat(bInIsRepeat)
	{
	}
	virtual ~FInputEvent() = default;

	const FModifierKeysState& GetModifierKeys() const { return ModifierKeys; }
	bool IsRepeat() const { return bIsRepeat; }
	// These helpers only forward to the stored FModifierKeysState.
	bool IsShiftDown() const { return ModifierKeys.IsShiftDown(); }
	bool IsLeftShiftDown() const { return ModifierKeys.IsLeftShiftDown(); }
	bool IsControlDown() const { return ModifierKeys.IsControlDown(); }
	bool IsLeftControlDown() const { return ModifierKeys.IsLeftControlDown(); }
	bool IsAltDown() const { return ModifierKeys.IsAltDown(); }
	bool IsLeftAltDown() const { return ModifierKeys.IsLeftAltDown(); }
	bool IsCommandDown() const { return ModifierKeys.IsCommandDown(); }
	uint32 GetUserIndex() const { return UserIndex; }

protected:
	FModifierKeysState ModifierKeys;
	uint32 UserIndex = 0;
	bool bIsRepeat = false;
};

class FKeyEvent : public FInputEvent
{
public:
	FKeyEvent() = default;
	// The key and both codes are stored exactly as given, with no check that they agree.
	FKeyEvent(const FKey InKey, const FModifierKeysState& InModifierKeys, const uint32 InUserIndex, const bool bInIsRepeat,
		const uint32 InCharacterCode, const uint32 InKeyCode)
		: FInputEvent(InModifierKeys, InUserIndex, bInIsRepeat), Key(InKey), CharacterCode(InCharacterCode), KeyCode(InKeyCode)
	{
	}

	FKey GetKey() const { return Key; }
	uint32 GetCharacter() const { return CharacterCode; }
	uint32 GetKeyCode() const { return KeyCode; }

private:
	FKey Key;
	uint32 CharacterCode = 0;
	uint32 KeyCode = 0;
};

class FCharacterEvent : public FInputEvent
{
public:
	FCharacterEvent() = default;
	FCharacterEvent(const TCHAR InCharacter, const FModifierKeysState& InModifierKeys, const uint32 InUserIndex, const bool bInIsRepeat)
		: FInputEvent(InModifierKeys, InUserIndex, bInIsRepeat), Character(InCharacter)
	{
	}

	TCHAR GetCharacter() const { return Character; }

private:
	TCHAR Character = 0;
};

// A mouse (or other pointer) event, positions on the desktop in screen units.
class FPointerEvent : public FInputEvent
{
public:
	FPointerEvent() = default;
	// Pointer events are never repeats: bIsRepeat is always passed as false.
	FPointerEvent(uint32 InUserIndex, uint32 InPointerIndex, const UE::Slate::FDeprecateVector2DParameter& InScreenSpacePosition,
		const UE::Slate::FDeprecateVector2DParameter& InLastScreenSpacePosition, const TSet<FKey>& InPressedButtons, FKey InEffectingButton,
		float InWheelDelta, const FModifierKeysState& InModifierKeys)
		: FInputEvent(InModifierKeys, InUserIndex, false), ScreenSpacePosition(InScreenSpacePosition),
		  LastScreenSpacePosition(InLastScreenSpacePosition), PressedButtons(InPressedButtons), EffectingButton(InEffectingButton),
		  PointerIndex(InPointerIndex), WheelDelta(InWheelDelta)
	{
	}
	// Uses user 0 and pointer index 10, the same values as FSlateApplicationBase's CursorUserIndex
	// and CursorPointerIndex.
	FPointerEvent(const UE::Slate::FDeprecateVector2DParameter& InScreenSpacePosition, const UE::Slate::FDeprecateVector2DParameter& InLastScreenSpacePosition,
		const TSet<FKey>& InPressedButtons, FKey InEffectingButton, float InWheelDelta, const FModifierKeysState& InModifierKeys)
		: FPointerEvent(0, 10, InScreenSpacePosition, InLastScreenSpacePosition, InPressedButtons, InEffectingButton, InWheelDelta, InModifierKeys)
	{
	}

	const FVector2D& GetScreenSpacePosition() const { return ScreenSpacePosition; }
	const FVector2D& GetLastScreenSpacePosition() const { return LastScreenSpacePosition; }
	// Movement since the last position. For example, going from (100, 50) to (110, 45) gives (10,
	// -5).
	FVector2D GetCursorDelta() const { return ScreenSpacePosition - LastScreenSpacePosition; }
	// True only if the button is in the pressed set carried by this event.
	bool IsMouseButtonDown(FKey MouseButton) const { return PressedButtons.Contains(MouseButton); }
	FKey GetEffectingButton() const { return EffectingButton; }
	float GetWheelDelta() const { return WheelDelta; }
	uint32 GetPointerIndex() const { return PointerIndex; }
	const TSet<FKey>& GetPressedButtons() const { return PressedButtons; }
	// Always false, since no constructor records a touch.
	bool IsTouchEvent() const { return false; }

private:
	FVector2D ScreenSpacePosition;
	FVector2D LastScreenSpacePosition;
	TSet<FKey> PressedButtons;
	FKey EffectingButton;
	uint32 PointerIndex = 0;
	float WheelDelta = 0.0f;
};

class FFocusEvent
{
public:
	FFocusEvent() = default;
	// Explicit, so an EFocusCause never turns into a focus event without being asked for.
	explicit FFocusEvent(EFocusCause InCause, uint32 InUserIndex = 0) : Cause(InCause), UserIndex(InUserIndex) {}
	EFocusCause GetCause() const { return Cause; }
	uint32 GetUser() const { return UserIndex; }

private:
	// A default-made focus event reads as SetDirectly for user 0.
	EFocusCause Cause = EFocusCause::SetDirectly;
	uint32 UserIndex = 0;
};
