#include "Render/TextLayout.h"

#include <pango/pangocairo.h>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace FarlumeRender
{
	namespace
	{
		// The engine sizes fonts in points at 96 dots per inch.
		constexpr double FontDpi = 96.0;

		PangoContext* SharedContext()
		{
			static PangoContext* Context = []
			{
				PangoFontMap* FontMap = pango_cairo_font_map_new();
				PangoContext* NewContext = pango_font_map_create_context(FontMap);
				g_object_unref(FontMap);
				pango_cairo_context_set_resolution(NewContext, FontDpi);
				cairo_font_options_t* Options = cairo_font_options_create();
				cairo_font_options_set_antialias(Options, CAIRO_ANTIALIAS_GRAY);
				cairo_font_options_set_hint_metrics(Options, CAIRO_HINT_METRICS_OFF);
				pango_cairo_context_set_font_options(NewContext, Options);
				cairo_font_options_destroy(Options);
				return NewContext;
			}();
			return Context;
		}

		const PangoFontDescription* DescriptionFor(const FFontKey& Font)
		{
			static std::map<std::tuple<bool, bool, bool, double>, PangoFontDescription*> Cache;
			const auto Key = std::make_tuple(Font.bBold, Font.bItalic, Font.bMonospace, Font.SizePoints);
			auto Found = Cache.find(Key);
			if (Found != Cache.end())
			{
				return Found->second;
			}
			PangoFontDescription* Description = pango_font_description_new();
			pango_font_description_set_family(Description, Font.bMonospace ? "DejaVu Sans Mono" : "DejaVu Sans");
			pango_font_description_set_weight(Description, Font.bBold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
			pango_font_description_set_style(Description, Font.bItalic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
			pango_font_description_set_size(Description, static_cast<int>(std::lround(std::max(Font.SizePoints, 1.0) * PANGO_SCALE)));
			Cache.emplace(Key, Description);
			return Description;
		}
	}

	namespace
	{
		int PangoWidth(double Width)
		{
			return Width < 0 ? -1 : static_cast<int>(std::floor(Width * PANGO_SCALE));
		}

		PangoAlignment PangoAlign(ETextAlign Align)
		{
			return Align == ETextAlign::Left ? PANGO_ALIGN_LEFT : (Align == ETextAlign::Center ? PANGO_ALIGN_CENTER : PANGO_ALIGN_RIGHT);
		}
	}

	FTextLayout::FTextLayout()
	{
		MakeBlocks();
	}

	FTextLayout::~FTextLayout()
	{
		ClearBlocks();
	}

	void FTextLayout::ClearBlocks()
	{
		for (FBlock& Block : Blocks)
		{
			g_object_unref(Block.Layout);
		}
		Blocks.clear();
	}

	void FTextLayout::MakeBlocks()
	{
		ClearBlocks();
		// Blocks end at the line feed that closes their last paragraph; the line feed itself (and
		// a carriage return before it) separates two blocks and belongs to neither.
		int Start = 0;
		int Paragraphs = 0;
		const int Size = static_cast<int>(Text.size());
		auto AddBlock = [this](int From, int To)
		{
			FBlock Block;
			Block.Layout = pango_layout_new(SharedContext());
			Block.ByteStart = From;
			pango_layout_set_wrap(Block.Layout, PANGO_WRAP_WORD_CHAR);
			pango_layout_set_font_description(Block.Layout, DescriptionFor(Font));
			pango_layout_set_width(Block.Layout, PangoWidth(WrapWidth));
			pango_layout_set_alignment(Block.Layout, PangoAlign(Align));
			pango_layout_set_line_spacing(Block.Layout, static_cast<float>(LineSpacing));
			pango_layout_set_text(Block.Layout, Text.data() + From, To - From);
			Blocks.push_back(Block);
		};
		for (int Index = 0; Index < Size; ++Index)
		{
			if (Text[static_cast<size_t>(Index)] != '\n' || ++Paragraphs < ParagraphsPerBlock || Index + 1 == Size)
			{
				continue;
			}
			const int End = Index > Start && Text[static_cast<size_t>(Index - 1)] == '\r' ? Index - 1 : Index;
			AddBlock(Start, End);
			Start = Index + 1;
			Paragraphs = 0;
		}
		AddBlock(Start, Size);
		AlignWidth = -1;
	}

	void FTextLayout::MarkChanged() const
	{
		bSizeValid = false;
		// The shared edge is found again from the new shapes.
		if (AlignWidth >= 0)
		{
			AlignWidth = -1;
			for (const FBlock& Block : Blocks)
			{
				pango_layout_set_width(Block.Layout, PangoWidth(WrapWidth));
			}
		}
	}

	bool FTextLayout::SetText(std::string_view Utf8)
	{
		if (Utf8 == Text)
		{
			return false;
		}
		Text.assign(Utf8);
		MakeBlocks();
		MarkChanged();
		return true;
	}

	bool FTextLayout::SetFont(const FFontKey& InFont)
	{
		if (InFont == Font)
		{
			return false;
		}
		Font = InFont;
		for (const FBlock& Block : Blocks)
		{
			pango_layout_set_font_description(Block.Layout, DescriptionFor(Font));
		}
		MarkChanged();
		return true;
	}

	bool FTextLayout::SetWrapWidth(double Width)
	{
		if (Width < 0)
		{
			Width = -1;
		}
		if (std::fabs(Width - WrapWidth) < 1e-6)
		{
			return false;
		}
		WrapWidth = Width;
		for (const FBlock& Block : Blocks)
		{
			pango_layout_set_width(Block.Layout, PangoWidth(WrapWidth));
		}
		MarkChanged();
		return true;
	}

	bool FTextLayout::SetAlignment(ETextAlign InAlign)
	{
		if (InAlign == Align)
		{
			return false;
		}
		Align = InAlign;
		for (const FBlock& Block : Blocks)
		{
			pango_layout_set_alignment(Block.Layout, PangoAlign(Align));
		}
		MarkChanged();
		return true;
	}

	bool FTextLayout::SetLineSpacing(double Factor)
	{
		if (Factor == LineSpacing)
		{
			return false;
		}
		LineSpacing = Factor;
		for (const FBlock& Block : Blocks)
		{
			pango_layout_set_line_spacing(Block.Layout, static_cast<float>(Factor));
		}
		MarkChanged();
		return true;
	}

	void FTextLayout::Place() const
	{
		if (bSizeValid)
		{
			return;
		}
		double Width = 0;
		for (FBlock& Block : Blocks)
		{
			PangoRectangle Logical;
			pango_layout_get_extents(Block.Layout, nullptr, &Logical);
			Width = std::max(Width, static_cast<double>(Logical.width) / PANGO_SCALE);
		}
		// Unwrapped centred or right-aligned lines align within the widest line of the whole text.
		const bool bShareEdge = Blocks.size() > 1 && WrapWidth < 0 && Align != ETextAlign::Left;
		if (bShareEdge && std::fabs(AlignWidth - Width) > 1e-6)
		{
			AlignWidth = Width;
			for (const FBlock& Block : Blocks)
			{
				pango_layout_set_width(Block.Layout, static_cast<int>(std::ceil(Width * PANGO_SCALE)));
			}
		}
		double Top = 0;
		for (FBlock& Block : Blocks)
		{
			PangoRectangle Logical;
			pango_layout_get_extents(Block.Layout, nullptr, &Logical);
			Block.Top = Top;
			Block.Height = static_cast<double>(Logical.height) / PANGO_SCALE;
			Top += Block.Height;
		}
		CachedSize.Width = Width;
		CachedSize.Height = Top;
		bSizeValid = true;
		++ShapeCount;
	}

	FTextSize FTextLayout::GetSize() const
	{
		Place();
		return CachedSize;
	}

	double FTextLayout::GetBlockTop(int Index) const
	{
		Place();
		return Blocks[static_cast<size_t>(Index)].Top;
	}

	double FTextLayout::GetBlockHeight(int Index) const
	{
		Place();
		return Blocks[static_cast<size_t>(Index)].Height;
	}

	int FTextLayout::BlockAtByte(int ByteIndex) const
	{
		const auto After = std::upper_bound(Blocks.begin(), Blocks.end(), ByteIndex, [](int Index, const FBlock& Block) { return Index < Block.ByteStart; });
		return After == Blocks.begin() ? 0 : static_cast<int>(After - Blocks.begin()) - 1;
	}

	int FTextLayout::BlockAtY(double Y) const
	{
		Place();
		const auto After = std::upper_bound(Blocks.begin(), Blocks.end(), Y, [](double Position, const FBlock& Block) { return Position < Block.Top; });
		return After == Blocks.begin() ? 0 : static_cast<int>(After - Blocks.begin()) - 1;
	}

	double FTextLayout::GetLineHeight() const
	{
		PangoLayoutIter* Iterator = pango_layout_get_iter(Blocks.front().Layout);
		PangoRectangle Logical;
		pango_layout_iter_get_line_extents(Iterator, nullptr, &Logical);
		pango_layout_iter_free(Iterator);
		return static_cast<double>(Logical.height) / PANGO_SCALE;
	}

	int FTextLayout::GetLineCount() const
	{
		int Count = 0;
		for (const FBlock& Block : Blocks)
		{
			Count += pango_layout_get_line_count(Block.Layout);
		}
		return Count;
	}

	int FTextLayout::GetUnknownGlyphCount() const
	{
		int Count = 0;
		for (const FBlock& Block : Blocks)
		{
			Count += pango_layout_get_unknown_glyphs_count(Block.Layout);
		}
		return Count;
	}

	FCaretRect FTextLayout::GetCaretRect(int ByteIndex) const
	{
		const int BlockIndex = BlockAtByte(ByteIndex);
		const FBlock& Block = Blocks[static_cast<size_t>(BlockIndex)];
		const double Top = GetBlockTop(BlockIndex);
		PangoRectangle Strong;
		pango_layout_get_cursor_pos(Block.Layout, ByteIndex - Block.ByteStart, &Strong, nullptr);
		FCaretRect Result;
		Result.X = static_cast<double>(Strong.x) / PANGO_SCALE;
		Result.Y = Top + static_cast<double>(Strong.y) / PANGO_SCALE;
		Result.Height = static_cast<double>(Strong.height) / PANGO_SCALE;
		return Result;
	}

	int FTextLayout::HitTest(double X, double Y) const
	{
		const FBlock& Block = Blocks[static_cast<size_t>(BlockAtY(Y))];
		int Index = 0;
		int Trailing = 0;
		pango_layout_xy_to_index(Block.Layout, static_cast<int>(X * PANGO_SCALE), static_cast<int>((Y - Block.Top) * PANGO_SCALE), &Index, &Trailing);
		Index += Block.ByteStart;
		// Trailing counts characters after the index; step over that many UTF-8 characters.
		while (Trailing > 0 && Index < static_cast<int>(Text.size()))
		{
			++Index;
			while (Index < static_cast<int>(Text.size()) && (static_cast<unsigned char>(Text[static_cast<size_t>(Index)]) & 0xC0) == 0x80)
			{
				++Index;
			}
			--Trailing;
		}
		return Index;
	}
}
