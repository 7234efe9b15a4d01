/*
 * Offers PNG as the only format, both as a wrapper and as one-shot compression of an image view;
 * any other format yields null or false.
 */
#include "IImageWrapperModule.h"
#include "Modules/ModuleManager.h"
#include "PngImageWrapper.h"

class FImageWrapperModule : public IImageWrapperModule
{
public:
	TSharedPtr<IImageWrapper> CreateImageWrapper(const EImageFormat Format) override
	{
		if (Format == EImageFormat::PNG)
		{
			return MakeShared<FPngImageWrapper>();
		}
		return nullptr;
	}

	bool CompressImage(TArray64<uint8>& OutData, EImageFormat ToFormat, const FImageView& InImage, int32 Quality) override
	{
		OutData.Empty();
		// Rows are taken as tightly packed, width times four bytes, since no row stride is passed
		// on.
		if (ToFormat != EImageFormat::PNG || InImage.Format != ERawImageFormat::BGRA8 || InImage.NumSlices != 1 || InImage.RawData == nullptr)
		{
			return false;
		}
		FPngImageWrapper Png;
		const int64 Size = static_cast<int64>(InImage.SizeX) * InImage.SizeY * static_cast<int64>(sizeof(FColor));
		if (!Png.SetRaw(InImage.RawData, Size, InImage.SizeX, InImage.SizeY, ERGBFormat::BGRA, 8))
		{
			return false;
		}
		OutData = Png.GetCompressed(Quality);
		// OutData was emptied first, so every failure leaves it empty.
		return !OutData.IsEmpty();
	}
};

IMPLEMENT_MODULE(FImageWrapperModule, ImageWrapper)
