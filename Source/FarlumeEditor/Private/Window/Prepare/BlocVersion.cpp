/*
 * Builds the orange warning card for an unsupported engine version, showing the reply's "message"
 * or a dash, with 12 units below it before the page's columns.
 */
#include "Window/Prepare/BlocsPreparer.h"

#include "Core/KitWidgets.h"
#include "Core/Palette.h"
#include "Core/PontPython.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/Text/STextBlock.h"

TSharedRef<SWidget> ConstruireAvertissementVersion(const ReponsePont& Version)
{
	// clang-format off
	return SNew(SBox)
		.Padding(FMargin(0.0f, 0.0f, 0.0f, 12.0f))
		[
			Carte(BlocTexte(TexteChamp(Version, TEXT("message"), TEXT("—")), 11, CouleurOrange, true), CouleurOrange)
		];
	// clang-format on
}
