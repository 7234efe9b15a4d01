#pragma once

#include "CoreMinimal.h"

template <typename T>
using TArray64 = TArray<T>;

enum class EImageFormat : int8
{
	Invalid = -1,
	PNG = 0,
};

enum class ERGBFormat : int8
{
	Invalid = -1,
	RGBA = 0,
	BGRA = 1,
	Gray = 2,
};

class IImageWrapper
{
public:
	virtual ~IImageWrapper() = default;
	virtual bool SetRaw(const void* RawData, int64 RawSize, const int32 Width, const int32 Height, const ERGBFormat Format, const int32 BitDepth, const int32 BytesPerRow = 0) = 0;
	// The encoded image; empty when no raw image was set or encoding failed.
	virtual TArray64<uint8> GetCompressed(int32 Quality = 0) = 0;
	virtual int64 GetWidth() const = 0;
	virtual int64 GetHeight() const = 0;
};
