#pragma once

#include "Delegates/Delegate.h"
#include <memory>
#include <vector>

DECLARE_DELEGATE_RetVal_OneParam(bool, FTickerDelegate, float);

// Periodic callbacks on the game thread, run by whoever calls Tick (the host's frame loop,
// or a test after advancing the stand-in clock).
class FTSTicker
{
public:
	struct FElement;
	using FDelegateHandle = std::weak_ptr<FElement>;

	static FTSTicker& GetCoreTicker();

	// Runs the delegate every Delay seconds (every Tick when 0) until it returns false.
	FDelegateHandle AddTicker(const FTickerDelegate& Delegate, float Delay = 0.0f);
	// Static, as in the engine: the handle knows its ticker.
	static void RemoveTicker(FDelegateHandle Handle);
	// Runs every due element once; reads the stand-in clock.
	void Tick(float DeltaTime);
	int32 Num() const;
	// Forgets every element (tests).
	void Reset();

private:
	std::vector<std::shared_ptr<FElement>> Elements;
};

struct FTSTicker::FElement
{
	FTickerDelegate Delegate;
	double Delay = 0.0;
	double NextFire = 0.0;
	bool bRemoved = false;
	FTSTicker* Owner = nullptr;
};
