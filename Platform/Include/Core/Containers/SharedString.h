/*
 * Holds at most a pointer to one heap block carrying a reference count, a length and the
 * characters with a terminating zero. Copies add a reference, moves take the pointer and leave the
 * source empty, and the last release destroys and frees the block. An empty string never
 * allocates: it is a null block, which reads as a zero length and the static NullCharacter.
 */
#pragma once

#include "Containers/StringView.h"
#include "CoreTypes.h"
#include <atomic>
#include <new>

namespace UE
{
	// An immutable string shared by reference count: copies share one allocation of the
	// characters. The engine keys JSON objects with it. Equality, ordering and hashing ignore
	// letter case, as FString's do; it reads as a string view, and becomes an FString only when
	// asked to, explicitly.
	template <typename CharType>
	class TSharedString
	{
	public:
		using ElementType = CharType;

		[[nodiscard]] TSharedString() = default;
		[[nodiscard]] TSharedString(const TSharedString& Other) : Block(Other.Block) { AddReference(Block); }
		[[nodiscard]] TSharedString(TSharedString&& Other) noexcept : Block(Other.Block) { Other.Block = nullptr; }
		[[nodiscard]] TSharedString(TStringView<CharType> Text) : Block(Allocate(Text)) {}
		[[nodiscard]] TSharedString(const CharType* Text) : TSharedString(TStringView<CharType>(Text)) {}
		~TSharedString() { Release(Block); }

		// Adding the reference before releasing the old one means assigning a string to itself
		// leaves the count unchanged instead of freeing the block it keeps.
		TSharedString& operator=(const TSharedString& Other)
		{
			AddReference(Other.Block);
			Release(Block);
			Block = Other.Block;
			return *this;
		}
		TSharedString& operator=(TSharedString&& Other) noexcept
		{
			if (this != &Other)
			{
				Release(Block);
				Block = Other.Block;
				Other.Block = nullptr;
			}
			return *this;
		}
		TSharedString& operator=(TStringView<CharType> Text) { return *this = TSharedString(Text); }
		TSharedString& operator=(const CharType* Text) { return *this = TSharedString(Text); }

		void Reset()
		{
			Release(Block);
			Block = nullptr;
		}

		[[nodiscard]] bool IsEmpty() const { return Block == nullptr; }
		[[nodiscard]] int32 Len() const { return Block ? Block->Length : 0; }
		// The characters, zero-terminated; never null.
		[[nodiscard]] const CharType* operator*() const { return Block ? Characters(Block) : &NullCharacter; }
		TStringView<CharType> ToView() const { return TStringView<CharType>(operator*(), Len()); }

		static const TSharedString Empty;

		[[nodiscard]] friend bool operator==(const TSharedString& A, const TSharedString& B)
		{
			// Two strings that share a block are equal without comparing characters.
			return A.Block == B.Block || A.ToView().Equals(B.ToView(), ESearchCase::IgnoreCase);
		}
		[[nodiscard]] friend bool operator==(const TSharedString& A, const CharType* B) { return A.ToView().Equals(TStringView<CharType>(B), ESearchCase::IgnoreCase); }
		[[nodiscard]] friend bool operator==(const TSharedString& A, TStringView<CharType> B) { return A.ToView().Equals(B, ESearchCase::IgnoreCase); }
		[[nodiscard]] friend bool operator==(TStringView<CharType> A, const TSharedString& B) { return B == A; }
		[[nodiscard]] friend bool operator<(const TSharedString& A, const TSharedString& B) { return A.ToView().Compare(B.ToView(), ESearchCase::IgnoreCase) < 0; }
		// Hashes through the view, so a string view of the same text, whatever its letter case,
		// hashes alike.
		[[nodiscard]] friend uint32 GetTypeHash(const TSharedString& Text) { return GetTypeHash(Text.ToView()); }

	private:
		// The reference count and the length, followed by the characters and their terminating zero.
		struct FBlock
		{
			std::atomic<int32> References;
			int32 Length;
		};

		// The characters start right after the header; the static_assert in Allocate makes sure
		// that address is aligned for CharType.
		static CharType* Characters(FBlock* InBlock) { return reinterpret_cast<CharType*>(InBlock + 1); }

		static FBlock* Allocate(TStringView<CharType> Text)
		{
			if (Text.IsEmpty())
			{
				return nullptr;
			}
			static_assert(alignof(FBlock) >= alignof(CharType));
			// Header plus length plus one for the zero: three characters take sizeof(FBlock) plus
			// room for four characters.
			void* Memory = ::operator new(sizeof(FBlock) + sizeof(CharType) * (static_cast<SIZE_T>(Text.Len()) + 1));
			FBlock* NewBlock = new (Memory) FBlock{{1}, Text.Len()};
			CharType* Destination = Characters(NewBlock);
			for (int32 Index = 0; Index < Text.Len(); ++Index)
			{
				Destination[Index] = Text[Index];
			}
			Destination[Text.Len()] = CharType(0);
			return NewBlock;
		}
		static void AddReference(FBlock* InBlock)
		{
			if (InBlock)
			{
				// Relaxed ordering is enough here, as the caller already holds a reference that
				// keeps the block alive.
				InBlock->References.fetch_add(1, std::memory_order_relaxed);
			}
		}
		static void Release(FBlock* InBlock)
		{
			// fetch_sub returns the count before decrementing, so 1 means this was the last
			// reference; acquire-release ordering makes the other owners' earlier use happen
			// before the destruction.
			if (InBlock && InBlock->References.fetch_sub(1, std::memory_order_acq_rel) == 1)
			{
				InBlock->~FBlock();
				::operator delete(InBlock);
			}
		}

		static constexpr CharType NullCharacter{};

		FBlock* Block = nullptr;
	};

	template <typename CharType>
	inline const TSharedString<CharType> TSharedString<CharType>::Empty;

	using FSharedString = TSharedString<TCHAR>;
	using FAnsiSharedString = TSharedString<ANSICHAR>;
	using FWideSharedString = TSharedString<WIDECHAR>;
}
