#include "Delegates/Delegate.h"

// Each call hands out the next id from a counter, starting at 1.
FDelegateHandle FDelegateHandle::Generate()
{
	static uint64 NextId = 0;
	FDelegateHandle Handle;
	Handle.Id = ++NextId;
	return Handle;
}
