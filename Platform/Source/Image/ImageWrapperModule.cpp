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
};

IMPLEMENT_MODULE(FImageWrapperModule, ImageWrapper)
