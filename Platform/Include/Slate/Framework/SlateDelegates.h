#pragma once

#include "Delegates/Delegate.h"
#include "Input/Reply.h"

// Notifies that a button-like widget was clicked.
DECLARE_DELEGATE_RetVal(FReply, FOnClicked);
