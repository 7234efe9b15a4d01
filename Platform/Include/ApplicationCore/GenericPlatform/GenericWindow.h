#pragma once

#include "CoreMinimal.h"

// The platform window behind an SWindow. The stand-in has no native windows: this object
// only gives a stable handle for dialogs that ask for a parent window.
class FGenericWindow
{
public:
	virtual ~FGenericWindow() = default;
	virtual void* GetOSWindowHandle() const { return const_cast<FGenericWindow*>(this); }
	virtual bool IsVisible() const { return true; }
};
