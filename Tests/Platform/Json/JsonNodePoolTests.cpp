#include "JsonNodePool.h"
#include "JsonTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace
{
	struct FHeldBlock
	{
		unsigned char* Bytes;
		std::size_t Size;
		unsigned char Mark;
	};

	bool StillMarked(const FHeldBlock& Block)
	{
		for (std::size_t Index = 0; Index < Block.Size; ++Index)
		{
			if (Block.Bytes[Index] != Block.Mark)
			{
				return false;
			}
		}
		return true;
	}
}

// Blocks of every size, freed and made again in a mixed order: a live block is never handed out
// twice, so none is overwritten, and each keeps the alignment of a general allocation.
TEST(JsonNodePool, LiveBlocksNeverOverlapThroughFreeingAndReuse)
{
	std::vector<FHeldBlock> Held;
	uint32_t Seed = 12345;
	const auto Next = [&Seed] { Seed = Seed * 1664525u + 1013904223u; return Seed >> 8; };
	for (int Round = 0; Round < 20000; ++Round)
	{
		if (!Held.empty() && Next() % 3 == 0)
		{
			const std::size_t Index = Next() % Held.size();
			ASSERT_TRUE(StillMarked(Held[Index])) << "round " << Round;
			JsonNodePool::Release(Held[Index].Bytes, Held[Index].Size);
			Held[Index] = Held.back();
			Held.pop_back();
			continue;
		}
		const std::size_t Size = 1 + Next() % 160; // beyond the pooled sizes too
		FHeldBlock Block{static_cast<unsigned char*>(JsonNodePool::Allocate(Size)), Size, static_cast<unsigned char>(Next())};
		ASSERT_EQ(reinterpret_cast<std::uintptr_t>(Block.Bytes) % alignof(std::max_align_t), 0u);
		std::memset(Block.Bytes, Block.Mark, Size);
		Held.push_back(Block);
	}
	for (const FHeldBlock& Block : Held)
	{
		EXPECT_TRUE(StillMarked(Block));
		JsonNodePool::Release(Block.Bytes, Block.Size);
	}
}

// A reply kept while later ones are read and dropped, as a page keeps its reply across reloads
// of the others, reads the same at the end.
TEST(JsonNodePool, AKeptReplyOutlivesTheRepliesReadAndDroppedAfterIt)
{
	const FString Fixture = JsonTest::LoadFixture("jobs_reply.json");
	const TSharedPtr<FJsonObject> Kept = JsonTest::ReadObject(Fixture);
	ASSERT_TRUE(Kept.IsValid());
	const FString Before = JsonTest::Condensed(Kept.ToSharedRef());

	TSharedPtr<FJsonValue> Survivor;
	for (int Round = 0; Round < 50; ++Round)
	{
		const TSharedPtr<FJsonObject> Other = JsonTest::ReadObject(Round % 2 ? Fixture : TEXT(R"({"a":[1,"deux",{"trois":true}],"b":null})"));
		ASSERT_TRUE(Other.IsValid());
		if (Round == 10)
		{
			// One value of a dropped reply stays alive on its own.
			Survivor = Other->Values.begin()->Value;
		}
	}
	EXPECT_EQ(JsonTest::Condensed(Kept.ToSharedRef()), Before);
	ASSERT_TRUE(Survivor.IsValid());
	EXPECT_EQ(Survivor->AsArray().Num(), 3);
	EXPECT_EQ(Survivor->AsArray()[1]->AsString().GetStdString(), L"deux");
}
