#pragma once

#include "IImageWrapper.h"
#include "ImageCore.h"
#include "Modules/ModuleInterface.h"

// The engine module "ImageWrapper".
class IImageWrapperModule : public IModuleInterface
{
public:
	virtual TSharedPtr<IImageWrapper> CreateImageWrapper(const EImageFormat Format) = 0;
	// The image in a file format (PNG here); false, with OutData empty, when it cannot be written.
	virtual bool CompressImage(TArray64<uint8>& OutData, EImageFormat ToFormat, const FImageView& InImage, int32 Quality) = 0;
};
