/*
 * Tests PNG output of the ImageWrapper module by decoding it with libpng's simplified API into
 * RGBA bytes. The tests check that BGRA input passed to SetRaw comes back as RGBA with its
 * channels in place, that SetRaw refuses sizes its buffer cannot hold and then compresses nothing,
 * and that CompressImage encodes an FColor view and refuses an empty one.
 */
#include "IImageWrapperModule.h"
#include "Modules/ModuleManager.h"

#include <gtest/gtest.h>
#include <png.h>

namespace
{
	// Decodes a PNG back to RGBA with libpng's simplified reader.
	bool DecodeRgba(const TArray<uint8>& Encoded, png_image& Image, std::vector<uint8>& Pixels)
	{
		// The libpng simplified API needs a zeroed image with its version set before begin_read.
		Image = {};
		Image.version = PNG_IMAGE_VERSION;
		if (!png_image_begin_read_from_memory(&Image, Encoded.GetData(), static_cast<size_t>(Encoded.Num())))
		{
			return false;
		}
		// The format is set after the header is read, so finish_read converts whatever format was
		// stored into 4-byte RGBA.
		Image.format = PNG_FORMAT_RGBA;
		// For RGBA this is width × height × 4; for example, 2×1 gives 8 bytes.
		Pixels.resize(PNG_IMAGE_SIZE(Image));
		// A row stride of 0 lets libpng derive it from width and format; success is a nonzero
		// result.
		return png_image_finish_read(&Image, nullptr, Pixels.data(), 0, nullptr) != 0;
	}
}

TEST(ImageWrapper, EncodesBgraPixelsAsPngWithChannelsInPlace)
{
	IImageWrapperModule& Module = FModuleManager::LoadModuleChecked<IImageWrapperModule>(TEXT("ImageWrapper"));
	TSharedPtr<IImageWrapper> Wrapper = Module.CreateImageWrapper(EImageFormat::PNG);
	ASSERT_TRUE(Wrapper.IsValid());

	// Two pixels, BGRA: pure red then half-transparent blue.
	const uint8 Bgra[] = {0, 0, 255, 255, 255, 0, 0, 128};
	// 8 bytes exactly hold 2×1 pixels of 4 channels each.
	ASSERT_TRUE(Wrapper->SetRaw(Bgra, sizeof(Bgra), 2, 1, ERGBFormat::BGRA, 8));
	const TArray64<uint8> Encoded = Wrapper->GetCompressed();
	// More than 8 bytes means more than the 8-byte PNG signature alone.
	ASSERT_GT(Encoded.Num(), 8);

	png_image Image;
	std::vector<uint8> Rgba;
	ASSERT_TRUE(DecodeRgba(Encoded, Image, Rgba));
	EXPECT_EQ(Image.width, 2u);
	EXPECT_EQ(Image.height, 1u);
	// BGRA 0,0,255,255 comes back as RGBA 255,0,0,255, so the red and blue channels are swapped
	// into place.
	EXPECT_EQ(Rgba, std::vector<uint8>({255, 0, 0, 255, 0, 0, 255, 128}));
}

TEST(ImageWrapper, RefusesRawImagesThatDoNotHoldTheirSize)
{
	TSharedPtr<IImageWrapper> Wrapper = FModuleManager::LoadModuleChecked<IImageWrapperModule>(TEXT("ImageWrapper")).CreateImageWrapper(EImageFormat::PNG);
	const uint8 Bytes[4] = {};
	// 4 bytes cannot hold 2×1 BGRA pixels, which need 8, and a zero width is refused even though
	// the buffer is non-empty.
	EXPECT_FALSE(Wrapper->SetRaw(Bytes, sizeof(Bytes), 2, 1, ERGBFormat::BGRA, 8));
	EXPECT_FALSE(Wrapper->SetRaw(Bytes, sizeof(Bytes), 0, 1, ERGBFormat::BGRA, 8));
	EXPECT_TRUE(Wrapper->GetCompressed().IsEmpty());
}

TEST(ImageWrapper, CompressesAnImageViewOfColorsToPngAndRefusesAnEmptyOne)
{
	IImageWrapperModule& Module = FModuleManager::LoadModuleChecked<IImageWrapperModule>(TEXT("ImageWrapper"));
	const FColor Colors[] = {FColor(255, 0, 0, 255), FColor(0, 0, 255, 128)};
	TArray64<uint8> Encoded;
	// The FColor values are the same two pixels as the SetRaw test, so the decoded bytes are
	// expected to match.
	ASSERT_TRUE(Module.CompressImage(Encoded, EImageFormat::PNG, FImageView(Colors, 2, 1), 0));

	png_image Image;
	std::vector<uint8> Rgba;
	ASSERT_TRUE(DecodeRgba(Encoded, Image, Rgba));
	EXPECT_EQ(Image.width, 2u);
	EXPECT_EQ(Rgba, std::vector<uint8>({255, 0, 0, 255, 0, 0, 255, 128}));

	// A zero-width view is refused, and the output array is left empty.
	EXPECT_FALSE(Module.CompressImage(Encoded, EImageFormat::PNG, FImageView(Colors, 0, 1), 0));
	EXPECT_TRUE(Encoded.IsEmpty());
	EXPECT_FALSE(Module.CompressImage(Encoded, EImageFormat::PNG, FImageView(), 0));
}
