/*
 * TActorIterator collects matching actors into an array when constructed and then steps an index
 * over that copy; TActorRange reuses it to fill its own array for range-based loops.
 */
#pragma once

#include "Engine/World.h"

// Walks the actors of a type in a world's visible levels, skipping actors being destroyed.
template <typename ActorType>
class TActorIterator
{
public:
	explicit TActorIterator(const UWorld* InWorld)
	{
		if (InWorld)
		{
			for (ULevel* Level : InWorld->GetLevels())
			{
				// Null entries and hidden streamed levels are skipped, so their actors never
				// appear.
				if (Level == nullptr || !Level->bIsVisible)
				{
					continue;
				}
				for (AActor* Actor : Level->Actors)
				{
					ActorType* Typed = Cast<ActorType>(Actor);
					if (Typed && IsValid(Actor) && !Actor->IsActorBeingDestroyed())
					{
						Found.Add(Typed);
					}
				}
			}
		}
	}

	// Becomes false once Index passes the last found actor; a null world gives false at once.
	explicit operator bool() const { return Found.IsValidIndex(Index); }
	ActorType* operator*() const { return Found[Index]; }
	ActorType* operator->() const { return Found[Index]; }
	TActorIterator& operator++()
	{
		++Index;
		return *this;
	}

private:
	TArray<ActorType*> Found;
	int32 Index = 0;
};

// The same walk for range-based loops.
template <typename ActorType>
class TActorRange
{
public:
	explicit TActorRange(const UWorld* InWorld)
	{
		for (TActorIterator<ActorType> It(InWorld); It; ++It)
		{
			Found.Add(*It);
		}
	}
	auto begin() const { return Found.begin(); }
	auto end() const { return Found.end(); }

private:
	TArray<ActorType*> Found;
};
