#pragma once

#include "UObject/Object.h"

// A top-level object: the outermost object of a map or an asset.
class UPackage : public UObject
{
public:
	// Stand-in: destroys the package and everything inside it (not the transient package).
	static void DestroyStandInPackage(UPackage* Package);
};
