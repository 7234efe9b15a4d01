#pragma once

#include "CoreMinimal.h"

DECLARE_DELEGATE(FExecuteAction);
DECLARE_DELEGATE_RetVal(bool, FCanExecuteAction);
DECLARE_DELEGATE_RetVal(bool, FIsActionChecked);
DECLARE_DELEGATE_RetVal(bool, FIsActionButtonVisible);

enum class EUserInterfaceActionType : uint8
{
	None,
	Button,
	ToggleButton,
	RadioButton,
	Check,
	CollapsedButton,
};

// What a menu entry or a button does: run, may it run, is it ticked, is it shown.
struct FUIAction
{
	FExecuteAction ExecuteAction;
	FCanExecuteAction CanExecuteAction;
	FIsActionChecked GetActionCheckState;
	FIsActionButtonVisible IsActionVisibleDelegate;

	FUIAction() = default;
	explicit FUIAction(FExecuteAction InExecuteAction) : ExecuteAction(InExecuteAction) {}
	FUIAction(FExecuteAction InExecuteAction, FCanExecuteAction InCanExecuteAction)
		: ExecuteAction(InExecuteAction), CanExecuteAction(InCanExecuteAction) {}
	FUIAction(FExecuteAction InExecuteAction, FCanExecuteAction InCanExecuteAction, FIsActionChecked InIsCheckedDelegate)
		: ExecuteAction(InExecuteAction), CanExecuteAction(InCanExecuteAction), GetActionCheckState(InIsCheckedDelegate) {}

	bool IsBound() const { return ExecuteAction.IsBound(); }
	// True unless a can-execute step says no.
	bool CanExecute() const { return !CanExecuteAction.IsBound() || CanExecuteAction.Execute(); }
	// Runs the action when it may; true when it ran.
	bool Execute() const
	{
		if (ExecuteAction.IsBound() && CanExecute())
		{
			ExecuteAction.Execute();
			return true;
		}
		return false;
	}
	bool IsChecked() const { return GetActionCheckState.IsBound() && GetActionCheckState.Execute(); }
	bool IsVisible() const { return !IsActionVisibleDelegate.IsBound() || IsActionVisibleDelegate.Execute(); }
};
