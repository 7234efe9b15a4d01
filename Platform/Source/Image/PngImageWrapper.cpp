/*
 * Encodes a copy of raw 8-bit pixels to PNG through libpng. SetRaw checks the input and stores the
 * pixels with their row stride; GetCompressed writes them into a memory buffer and returns an
 * empty array on any failure.
 */
#include "PngImageWrapper.h"

#include <png.h>

#include <csetjmp>
#include <vector>

bool FPngImageWrapper::SetRaw(const void* RawData, int64 RawSize, const int32 InWidth, const int32 InHeight, const ERGBFormat InFormat, const int32 BitDepth, const int32 BytesPerRow)
{
	// Every format but Gray is taken as four channels.
	const int32 Channels = InFormat == ERGBFormat::Gray ? 1 : 4;
	const int64 MinimumRow = static_cast<int64>(InWidth) * Channels;
	const int64 Row = BytesPerRow > 0 ? BytesPerRow : MinimumRow;
	// Width 3 RGBA with no stride gives 12-byte rows, so height 2 needs 24 bytes; a stride of 16
	// needs and copies 32.
	if (!RawData || BitDepth != 8 || InFormat == ERGBFormat::Invalid || InWidth <= 0 || InHeight <= 0 || Row < MinimumRow
		|| RawSize < Row * InHeight)
	{
		// Clearing on failure makes a later GetCompressed return empty rather than older pixels.
		Raw.Reset();
		return false;
	}
	Raw = TArray<uint8>(static_cast<const uint8*>(RawData), static_cast<int32>(Row * InHeight));
	Width = InWidth;
	Height = InHeight;
	RowBytes = static_cast<int32>(Row);
	Format = InFormat;
	return true;
}

TArray64<uint8> FPngImageWrapper::GetCompressed(int32 Quality)
{
	TArray64<uint8> Encoded;
	if (Raw.IsEmpty())
	{
		return Encoded;
	}
	png_structp Png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
	png_infop Info = Png ? png_create_info_struct(Png) : nullptr;
	if (!Info)
	{
		png_destroy_write_struct(&Png, nullptr);
		return Encoded;
	}
	// libpng jumps back here on an error; partial output is dropped and an empty array returned.
	if (setjmp(png_jmpbuf(Png)))
	{
		png_destroy_write_struct(&Png, &Info);
		return TArray64<uint8>();
	}
	png_set_write_fn(
		Png, &Encoded,
		[](png_structp Writer, png_bytep Data, png_size_t Length) {
		static_cast<TArray64<uint8>*>(png_get_io_ptr(Writer))->Append(Data, static_cast<int32>(Length));
	},
		nullptr);
	const int ColourType = Format == ERGBFormat::Gray ? PNG_COLOR_TYPE_GRAY : PNG_COLOR_TYPE_RGBA;
	png_set_IHDR(Png, Info, static_cast<png_uint_32>(Width), static_cast<png_uint_32>(Height), 8, ColourType, PNG_INTERLACE_NONE,
		PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
	png_write_info(Png, Info);
	if (Format == ERGBFormat::BGRA)
	{
		// Swaps channel order while writing, so BGRA input is stored as RGBA.
		png_set_bgr(Png);
	}
	std::vector<png_bytep> Rows(static_cast<std::size_t>(Height));
	for (int32 Y = 0; Y < Height; ++Y)
	{
		// Rows are addressed by RowBytes, so padding after each row is skipped.
		Rows[static_cast<std::size_t>(Y)] = Raw.GetData() + static_cast<std::size_t>(Y) * static_cast<std::size_t>(RowBytes);
	}
	png_write_image(Png, Rows.data());
	png_write_end(Png, nullptr);
	png_destroy_write_struct(&Png, &Info);
	return Encoded;
}
