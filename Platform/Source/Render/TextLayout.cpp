#include "Render/TextLayout.h"

#include <pango/pangocairo.h>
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

	FTextLayout::FTextLayout()
	{
		Layout = pango_layout_new(SharedContext());
		pango_layout_set_wrap(Layout, PANGO_WRAP_WORD_CHAR);
		pango_layout_set_font_description(Layout, DescriptionFor(Font));
	}

	FTextLayout::~FTextLayout()
	{
		g_object_unref(Layout);
	}

	void FTextLayout::MarkChanged() const
	{
		bSizeValid = false;
	}

	bool FTextLayout::SetText(std::string_view Utf8)
	{
		if (Utf8 == Text)
		{
			return false;
		}
		Text.assign(Utf8);
		pango_layout_set_text(Layout, Text.data(), static_cast<int>(Text.size()));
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
		pango_layout_set_font_description(Layout, DescriptionFor(Font));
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
		pango_layout_set_width(Layout, Width < 0 ? -1 : static_cast<int>(std::floor(Width * PANGO_SCALE)));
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
		pango_layout_set_alignment(Layout, Align == ETextAlign::Left ? PANGO_ALIGN_LEFT : (Align == ETextAlign::Center ? PANGO_ALIGN_CENTER : PANGO_ALIGN_RIGHT));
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
		pango_layout_set_line_spacing(Layout, static_cast<float>(Factor));
		MarkChanged();
		return true;
	}

	FTextSize FTextLayout::GetSize() const
	{
		if (!bSizeValid)
		{
			PangoRectangle Logical;
			pango_layout_get_extents(Layout, nullptr, &Logical);
			CachedSize.Width = static_cast<double>(Logical.width) / PANGO_SCALE;
			CachedSize.Height = static_cast<double>(Logical.height) / PANGO_SCALE;
			bSizeValid = true;
			++ShapeCount;
		}
		return CachedSize;
	}

	double FTextLayout::GetLineHeight() const
	{
		PangoLayoutIter* Iterator = pango_layout_get_iter(Layout);
		PangoRectangle Logical;
		pango_layout_iter_get_line_extents(Iterator, nullptr, &Logical);
		pango_layout_iter_free(Iterator);
		return static_cast<double>(Logical.height) / PANGO_SCALE;
	}

	int FTextLayout::GetLineCount() const
	{
		return pango_layout_get_line_count(Layout);
	}

	int FTextLayout::GetUnknownGlyphCount() const
	{
		return pango_layout_get_unknown_glyphs_count(Layout);
	}

	FCaretRect FTextLayout::GetCaretRect(int ByteIndex) const
	{
		PangoRectangle Strong;
		pango_layout_get_cursor_pos(Layout, ByteIndex, &Strong, nullptr);
		FCaretRect Result;
		Result.X = static_cast<double>(Strong.x) / PANGO_SCALE;
		Result.Y = static_cast<double>(Strong.y) / PANGO_SCALE;
		Result.Height = static_cast<double>(Strong.height) / PANGO_SCALE;
		return Result;
	}

	int FTextLayout::HitTest(double X, double Y) const
	{
		int Index = 0;
		int Trailing = 0;
		pango_layout_xy_to_index(Layout, static_cast<int>(X * PANGO_SCALE), static_cast<int>(Y * PANGO_SCALE), &Index, &Trailing);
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
