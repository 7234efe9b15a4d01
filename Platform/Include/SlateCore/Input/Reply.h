#pragma once

#include "CoreMinimal.h"
#include "Types/SlateEnums.h"

class SWidget;

// What an event handler answers: handled or not, and requests for the application
// (capture the mouse, release it, move the keyboard focus).
class FReply
{
public:
	static FReply Handled() { return FReply(true); }
	static FReply Unhandled() { return FReply(false); }

	bool IsEventHandled() const { return bIsHandled; }

	FReply& CaptureMouse(TSharedRef<SWidget> InMouseCaptor)
	{
		MouseCaptor = InMouseCaptor;
		return *this;
	}
	FReply& ReleaseMouseCapture()
	{
		bReleaseMouseCapture = true;
		return *this;
	}
	FReply& SetUserFocus(TSharedRef<SWidget> GiveMeFocus, EFocusCause ReasonFocusIsChanging = EFocusCause::SetDirectly, bool bInAllUsers = false)
	{
		FocusRecipient = GiveMeFocus;
		FocusCause = ReasonFocusIsChanging;
		bSetUserFocus = true;
		return *this;
	}
	FReply& ClearUserFocus(bool bInAllUsers = false)
	{
		FocusRecipient.Reset();
		bSetUserFocus = true;
		FocusCause = EFocusCause::Cleared;
		return *this;
	}
	FReply& PreventThrottling() { return *this; }

	const TSharedPtr<SWidget>& GetMouseCaptor() const { return MouseCaptor; }
	bool ShouldReleaseMouse() const { return bReleaseMouseCapture; }
	bool ShouldSetUserFocus() const { return bSetUserFocus; }
	const TSharedPtr<SWidget>& GetUserFocusRecipient() const { return FocusRecipient; }
	EFocusCause GetFocusCause() const { return FocusCause; }

private:
	explicit FReply(bool bInHandled) : bIsHandled(bInHandled) {}

	TSharedPtr<SWidget> MouseCaptor;
	TSharedPtr<SWidget> FocusRecipient;
	EFocusCause FocusCause = EFocusCause::SetDirectly;
	bool bIsHandled = false;
	bool bReleaseMouseCapture = false;
	bool bSetUserFocus = false;
};

// Events that bubble without a geometry-dependent answer use the same type.
using FNoReply = FReply;
