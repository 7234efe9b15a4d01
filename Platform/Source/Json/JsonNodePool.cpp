#include "JsonNodePool.h"

#include <new>

namespace
{
	constexpr std::size_t Granule = 16;
	constexpr std::size_t ClassCount = 8;
	constexpr std::size_t LargestBlock = Granule * ClassCount;
	constexpr std::size_t ChunkSize = 64 * 1024;

	struct FFreeBlock
	{
		FFreeBlock* Next;
	};

	// One per thread, so that no lock is taken. A block freed on another thread than the one
	// that made it joins that thread's lists: chunks are never freed, so it stays valid.
	struct FPool
	{
		FFreeBlock* Free[ClassCount] = {};
		char* Cursor = nullptr;
		char* Limit = nullptr;
	};

	FPool& ThreadPool()
	{
		thread_local FPool Pool;
		return Pool;
	}

	std::size_t ClassOf(std::size_t Size)
	{
		return (Size + Granule - 1) / Granule - 1;
	}
}

void* JsonNodePool::Allocate(std::size_t Size)
{
	if (Size == 0 || Size > LargestBlock)
	{
		return ::operator new(Size);
	}
	FPool& Pool = ThreadPool();
	const std::size_t Class = ClassOf(Size);
	if (FFreeBlock* Block = Pool.Free[Class])
	{
		Pool.Free[Class] = Block->Next;
		return Block;
	}
	const std::size_t Rounded = (Class + 1) * Granule;
	if (static_cast<std::size_t>(Pool.Limit - Pool.Cursor) < Rounded)
	{
		Pool.Cursor = static_cast<char*>(::operator new(ChunkSize));
		Pool.Limit = Pool.Cursor + ChunkSize;
	}
	void* Block = Pool.Cursor;
	Pool.Cursor += Rounded;
	return Block;
}

void JsonNodePool::Release(void* Block, std::size_t Size)
{
	if (Size == 0 || Size > LargestBlock)
	{
		::operator delete(Block);
		return;
	}
	FPool& Pool = ThreadPool();
	const std::size_t Class = ClassOf(Size);
	FFreeBlock* Freed = static_cast<FFreeBlock*>(Block);
	Freed->Next = Pool.Free[Class];
	Pool.Free[Class] = Freed;
}
