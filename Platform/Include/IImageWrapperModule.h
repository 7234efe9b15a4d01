/*
 * Module interface with one call: CreateImageWrapper makes a wrapper for a format.
 */
#pragma once

#include "IImageWrapper.h"
#include "Modules/ModuleInterface.h"

// The engine module "ImageWrapper".
class IImageWrapperModule : public IModuleInterface
{
public:
	virtual TSharedPtr<IImageWrapper> CreateImageWrapper(const EImageFormat Format) = 0;
};
