#pragma once

#include "CoreMinimal.h"
#include "Math/Color.h"

namespace ERawImageFormat
{
	enum Type : uint8
	{
		G8,
		BGRA8,
		Invalid = 0xFF,
	};
}

// What an image is: its size and pixel format.
struct FImageInfo
{
	int32 SizeX = 0;
	int32 SizeY = 0;
	int32 NumSlices = 1;
	ERawImageFormat::Type Format = ERawImageFormat::Invalid;
};

// An image's pixels where they already are, not copied.
struct FImageView : public FImageInfo
{
	FImageView() = default;
	// BGRA8 pixels, SizeX * SizeY of them.
	FImageView(const FColor* InColors, int32 InSizeX, int32 InSizeY)
		: RawData(const_cast<FColor*>(InColors))
	{
		SizeX = InSizeX;
		SizeY = InSizeY;
		Format = ERawImageFormat::BGRA8;
	}

	void* RawData = nullptr;
};
