#include "Containers/Ticker.h"
#include "HAL/PlatformTime.h"

#include <algorithm>

FTSTicker& FTSTicker::GetCoreTicker()
{
	static FTSTicker CoreTicker;
	return CoreTicker;
}

FTSTicker::FDelegateHandle FTSTicker::AddTicker(const FTickerDelegate& Delegate, float Delay)
{
	auto Element = std::make_shared<FElement>();
	Element->Delegate = Delegate;
	Element->Delay = Delay;
	Element->NextFire = FPlatformTime::Seconds() + Delay;
	Element->Owner = this;
	Elements.push_back(Element);
	return Element;
}

void FTSTicker::RemoveTicker(FDelegateHandle Handle)
{
	if (std::shared_ptr<FElement> Element = Handle.lock())
	{
		Element->bRemoved = true;
		std::vector<std::shared_ptr<FElement>>& OwnerElements = Element->Owner->Elements;
		OwnerElements.erase(std::remove(OwnerElements.begin(), OwnerElements.end(), Element), OwnerElements.end());
	}
}

void FTSTicker::Tick(float DeltaTime)
{
	const double Now = FPlatformTime::Seconds();
	// A callback may add or remove tickers: walk a copy and skip the removed ones.
	const std::vector<std::shared_ptr<FElement>> Snapshot = Elements;
	for (const std::shared_ptr<FElement>& Element : Snapshot)
	{
		if (Element->bRemoved || Element->NextFire > Now)
		{
			continue;
		}
		const bool bKeep = Element->Delegate.IsBound() && Element->Delegate.Execute(DeltaTime);
		// The next fire counts from now, so a long pause runs a ticker once, not once per missed period.
		Element->NextFire = Now + Element->Delay;
		if (!bKeep)
		{
			RemoveTicker(Element);
		}
	}
}

int32 FTSTicker::Num() const
{
	return static_cast<int32>(Elements.size());
}

void FTSTicker::Reset()
{
	for (const std::shared_ptr<FElement>& Element : Elements)
	{
		Element->bRemoved = true;
	}
	Elements.clear();
}
