#pragma once

#include <cstddef>
#include <memory>
#include <utility>

// Where the reader makes its values and objects. A reply of a few hundred rows is thousands of
// small blocks made in one burst and freed in another, at every reload of a page; the general
// allocator serves such bursts slowly. The pool keeps freed blocks by size and hands them out
// again. It never gives memory back: what it holds is what the largest replies needed at once.
namespace JsonNodePool
{
	void* Allocate(std::size_t Size);
	void Release(void* Block, std::size_t Size);

	template <typename Type>
	struct TAllocator
	{
		using value_type = Type;

		TAllocator() = default;
		template <typename OtherType>
		TAllocator(const TAllocator<OtherType>&) {}

		Type* allocate(std::size_t Count) { return static_cast<Type*>(Allocate(Count * sizeof(Type))); }
		void deallocate(Type* Block, std::size_t Count) { Release(Block, Count * sizeof(Type)); }

		template <typename OtherType>
		bool operator==(const TAllocator<OtherType>&) const { return true; }
	};

	template <typename Type, typename... ArgTypes>
	std::shared_ptr<Type> Make(ArgTypes&&... Args)
	{
#if defined(__SANITIZE_ADDRESS__)
		// Each value in a block of its own, so that the address checker sees every one.
		return std::make_shared<Type>(std::forward<ArgTypes>(Args)...);
#else
		return std::allocate_shared<Type>(TAllocator<Type>(), std::forward<ArgTypes>(Args)...);
#endif
	}
}
