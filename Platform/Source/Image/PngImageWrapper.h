/*
 * Holds one copied image between SetRaw and GetCompressed; an empty Raw means no valid image is
 * set.
 */
#pragma once

#include "IImageWrapper.h"

// PNG encoding of 8-bit RGBA, BGRA or grey images through libpng.
class FPngImageWrapper : public IImageWrapper
{
public:
	bool SetRaw(const void* RawData, int64 RawSize, const int32 Width, const int32 Height, const ERGBFormat Format, const int32 BitDepth, const int32 BytesPerRow = 0) override;
	TArray64<uint8> GetCompressed(int32 Quality = 0) override;
	int64 GetWidth() const override { return Width; }
	int64 GetHeight() const override { return Height; }

private:
	TArray<uint8> Raw;
	int32 Width = 0;
	int32 Height = 0;
	// Row stride of Raw, at least Width times the channel count.
	int32 RowBytes = 0;
	ERGBFormat Format = ERGBFormat::Invalid;
};
