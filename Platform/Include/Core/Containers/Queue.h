#pragma once

#include "CoreTypes.h"
#include <deque>
#include <utility>

enum class EQueueMode
{
	Mpsc,
	Spsc,
};

// First-in first-out queue. The engine's is lock-free for one consumer; the stand-in runs
// everything on the game thread, so a plain deque gives the same observable behaviour.
template <typename T, EQueueMode Mode = EQueueMode::Spsc>
class TQueue
{
public:
	bool Enqueue(const T& Item)
	{
		Items.push_back(Item);
		return true;
	}
	bool Enqueue(T&& Item)
	{
		Items.push_back(std::move(Item));
		return true;
	}
	bool Dequeue(T& OutItem)
	{
		if (Items.empty())
		{
			return false;
		}
		OutItem = std::move(Items.front());
		Items.pop_front();
		return true;
	}
	bool Pop()
	{
		if (Items.empty())
		{
			return false;
		}
		Items.pop_front();
		return true;
	}
	T* Peek() { return Items.empty() ? nullptr : &Items.front(); }
	bool IsEmpty() const { return Items.empty(); }
	void Empty() { Items.clear(); }

private:
	std::deque<T> Items;
};
