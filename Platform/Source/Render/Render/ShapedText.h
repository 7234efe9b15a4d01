#pragma once

#include "Render/TextLayout.h"

#include <vector>

namespace FarlumeRender
{
	// A shaped text: its Pango layouts, one per block of paragraphs, and where they sit.
	struct FTextLayout::FShaped
	{
		struct FBlock
		{
			PangoLayout* Layout = nullptr;
			// Where the block's text starts in the text.
			int ByteStart = 0;
			double Top = 0;
			double Height = 0;
			// How far the glyphs reach above and below the block's top (they may pass its
			// logical box: accents, tall scripts).
			double InkTop = 0;
			double InkBottom = 0;
		};

		explicit FShaped(const FShapeKey& Key);
		~FShaped();
		FShaped(const FShaped&) = delete;
		FShaped& operator=(const FShaped&) = delete;

		std::vector<FBlock> Blocks;
		FTextSize Size;
		int LineCount = 0;
		// The box the glyphs cover, from the layout's top-left corner (empty when none show).
		double InkLeft = 0;
		double InkTop = 0;
		double InkRight = 0;
		double InkBottom = 0;
	};
}
