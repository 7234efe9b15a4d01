// How the stand-in host's process allocates memory.

#include <malloc.h>

namespace
{
	// Switching pages frees the whole previous widget tree: tens of thousands of small blocks.
	// glibc keeps freed small blocks unmerged in its fast bins and merges all of them at once at
	// the next large request, a pause of milliseconds in the middle of the next page's layout.
	// Without fast bins a block is merged as it is freed, and the per-thread cache still serves
	// small blocks freed and asked for again at once.
	struct FAllocatorSetup
	{
		FAllocatorSetup()
		{
			mallopt(M_MXFAST, 0);
		}
	};

	const FAllocatorSetup AllocatorSetup;
}
