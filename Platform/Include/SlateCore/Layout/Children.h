#pragma once

#include "CoreTypes.h"
#include "Templates/SharedPointer.h"

class SWidget;

// The children a widget owns, whether shown or not.
class FChildren
{
public:
	virtual ~FChildren() = default;
	virtual int32 Num() const = 0;
	virtual TSharedRef<SWidget> GetChildAt(int32 Index) = 0;
	virtual TSharedRef<const SWidget> GetChildAt(int32 Index) const = 0;

	// The stand-in's walks over the tree, done every frame: the child itself, without a new
	// reference to it (its slot keeps it alive).
	virtual SWidget& GetChildWidgetAt(int32 Index) { return GetChildAt(Index).Get(); }
};

// The children of a widget that has none.
class FNoChildren : public FChildren
{
public:
	int32 Num() const override { return 0; }
	TSharedRef<SWidget> GetChildAt(int32 Index) override;
	TSharedRef<const SWidget> GetChildAt(int32 Index) const override;
};
