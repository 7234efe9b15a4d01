#include "Render/TextLayout.h"
#include "Render/ShapedText.h"

#include <pango/pangocairo.h>
#include <algorithm>
#include <cmath>
#include <list>
#include <map>
#include <tuple>
#include <unordered_map>
#include <utility>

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

	FTextLayout::FShaped::FShaped(const FShapeKey& Key)
	{
		const std::string& Text = Key.Text;
		// Blocks end at the line feed that closes their last paragraph; the line feed itself (and
		// a carriage return before it) separates two blocks and belongs to neither.
		int Start = 0;
		int Paragraphs = 0;
		const int TextSize = static_cast<int>(Text.size());
		auto AddBlock = [this, &Key](int From, int To)
		{
			FBlock Block;
			Block.Layout = pango_layout_new(SharedContext());
			Block.ByteStart = From;
			pango_layout_set_wrap(Block.Layout, PANGO_WRAP_WORD_CHAR);
			pango_layout_set_font_description(Block.Layout, DescriptionFor(Key.Font));
			pango_layout_set_width(Block.Layout, PangoWidth(Key.WrapWidth));
			pango_layout_set_alignment(Block.Layout, PangoAlign(Key.Align));
			pango_layout_set_line_spacing(Block.Layout, static_cast<float>(Key.LineSpacing));
			pango_layout_set_text(Block.Layout, Key.Text.data() + From, To - From);
			Blocks.push_back(Block);
		};
		for (int Index = 0; Index < TextSize; ++Index)
		{
			if (Text[static_cast<size_t>(Index)] != '\n' || ++Paragraphs < ParagraphsPerBlock || Index + 1 == TextSize)
			{
				continue;
			}
			const int End = Index > Start && Text[static_cast<size_t>(Index - 1)] == '\r' ? Index - 1 : Index;
			AddBlock(Start, End);
			Start = Index + 1;
			Paragraphs = 0;
		}
		AddBlock(Start, TextSize);

		// Shapes every block and places it under the one before.
		double Width = 0;
		for (const FBlock& Block : Blocks)
		{
			PangoRectangle Logical;
			pango_layout_get_extents(Block.Layout, nullptr, &Logical);
			Width = std::max(Width, static_cast<double>(Logical.width) / PANGO_SCALE);
		}
		// Unwrapped centred or right-aligned lines align within the widest line of the whole
		// text, as they would in one layout.
		if (Blocks.size() > 1 && Key.WrapWidth < 0 && Key.Align != ETextAlign::Left)
		{
			for (const FBlock& Block : Blocks)
			{
				pango_layout_set_width(Block.Layout, static_cast<int>(std::ceil(Width * PANGO_SCALE)));
			}
		}
		double Top = 0;
		for (size_t Index = 0; Index < Blocks.size(); ++Index)
		{
			FBlock& Block = Blocks[Index];
			PangoRectangle Ink;
			PangoRectangle Logical;
			pango_layout_get_extents(Block.Layout, &Ink, &Logical);
			Block.Top = Top;
			Block.Height = static_cast<double>(Logical.height) / PANGO_SCALE;
			Block.InkTop = static_cast<double>(Ink.y) / PANGO_SCALE;
			Block.InkBottom = static_cast<double>(Ink.y + Ink.height) / PANGO_SCALE;
			LineCount += pango_layout_get_line_count(Block.Layout);
			if (Ink.width > 0 && Ink.height > 0)
			{
				const double Left = static_cast<double>(Ink.x) / PANGO_SCALE;
				const double Right = static_cast<double>(Ink.x + Ink.width) / PANGO_SCALE;
				const bool bFirstInk = InkRight <= InkLeft;
				InkLeft = bFirstInk ? Left : std::min(InkLeft, Left);
				InkRight = bFirstInk ? Right : std::max(InkRight, Right);
				InkTop = bFirstInk ? Top + Block.InkTop : std::min(InkTop, Top + Block.InkTop);
				InkBottom = bFirstInk ? Top + Block.InkBottom : std::max(InkBottom, Top + Block.InkBottom);
			}
			Top += Block.Height;
		}
		Size.Width = Width;
		Size.Height = Top;
	}

	FTextLayout::FShaped::~FShaped()
	{
		for (const FBlock& Block : Blocks)
		{
			g_object_unref(Block.Layout);
		}
	}

	namespace
	{
		struct FShapeKeyHash
		{
			size_t operator()(const FTextLayout::FShapeKey& Key) const
			{
				size_t Hash = std::hash<std::string>()(Key.Text);
				auto Mix = [&Hash](size_t Value) { Hash ^= Value + 0x9e3779b97f4a7c15ULL + (Hash << 6) + (Hash >> 2); };
				Mix(std::hash<double>()(Key.Font.SizePoints));
				Mix(static_cast<size_t>(Key.Font.bBold) | static_cast<size_t>(Key.Font.bItalic) << 1 | static_cast<size_t>(Key.Font.bMonospace) << 2);
				Mix(std::hash<double>()(Key.WrapWidth));
				Mix(static_cast<size_t>(Key.Align));
				Mix(std::hash<double>()(Key.LineSpacing));
				return Hash;
			}
		};

		// Least recently used first. Layouts in use share their shaped text with the cache, so an
		// entry that leaves it stays alive for as long as a layout still shows it.
		struct FShapeCache
		{
			using FEntry = std::pair<FTextLayout::FShapeKey, std::shared_ptr<const FTextLayout::FShaped>>;
			std::list<FEntry> Entries;
			std::unordered_map<FTextLayout::FShapeKey, std::list<FEntry>::iterator, FShapeKeyHash> Index;
			size_t TextBytes = 0;
			long long TotalShapes = 0;

			void Clear()
			{
				Index.clear();
				Entries.clear();
				TextBytes = 0;
			}

			void Trim()
			{
				while (!Entries.empty() && (Entries.size() > static_cast<size_t>(FTextLayout::ShapeCacheCapacity) || TextBytes > static_cast<size_t>(FTextLayout::ShapeCacheTextBudgetBytes)))
				{
					TextBytes -= Entries.front().first.Text.size();
					Index.erase(Entries.front().first);
					Entries.pop_front();
				}
			}
		};

		FShapeCache& ShapeCache()
		{
			static FShapeCache Cache;
			return Cache;
		}
	}

	long long FTextLayout::GetTotalShapeCount()
	{
		return ShapeCache().TotalShapes;
	}

	int FTextLayout::GetShapeCacheEntryCount()
	{
		return static_cast<int>(ShapeCache().Entries.size());
	}

	void FTextLayout::ClearShapeCache()
	{
		ShapeCache().Clear();
	}

	const FTextLayout::FShaped& FTextLayout::Shaped() const
	{
		if (Current)
		{
			return *Current;
		}
		FShapeCache& Cache = ShapeCache();
		// A key holding NaN equals nothing, not even itself, so it could never be found again.
		const bool bCacheable = Key.Text.size() <= static_cast<size_t>(MaxCachedTextBytes) && !std::isnan(Key.Font.SizePoints) && !std::isnan(Key.WrapWidth) && !std::isnan(Key.LineSpacing);
		if (bCacheable)
		{
			const auto Found = Cache.Index.find(Key);
			if (Found != Cache.Index.end())
			{
				Cache.Entries.splice(Cache.Entries.end(), Cache.Entries, Found->second);
				Current = Found->second->second;
				return *Current;
			}
		}
		Current = std::make_shared<const FShaped>(Key);
		++ShapeCount;
		++Cache.TotalShapes;
		if (bCacheable)
		{
			Cache.Entries.emplace_back(Key, Current);
			Cache.Index.emplace(Key, std::prev(Cache.Entries.end()));
			Cache.TextBytes += Key.Text.size();
			Cache.Trim();
		}
		return *Current;
	}

	FTextLayout::FTextLayout() = default;

	FTextLayout::~FTextLayout() = default;

	bool FTextLayout::SetText(std::string_view Utf8)
	{
		if (Utf8 == Key.Text)
		{
			return false;
		}
		Key.Text.assign(Utf8);
		Current.reset();
		return true;
	}

	bool FTextLayout::SetText(std::string&& Utf8)
	{
		if (Utf8 == Key.Text)
		{
			return false;
		}
		Key.Text = std::move(Utf8);
		Current.reset();
		return true;
	}

	bool FTextLayout::SetFont(const FFontKey& InFont)
	{
		if (InFont == Key.Font)
		{
			return false;
		}
		Key.Font = InFont;
		Current.reset();
		return true;
	}

	bool FTextLayout::SetWrapWidth(double Width)
	{
		if (Width < 0)
		{
			Width = -1;
		}
		if (std::fabs(Width - Key.WrapWidth) < 1e-6)
		{
			return false;
		}
		Key.WrapWidth = Width;
		Current.reset();
		return true;
	}

	bool FTextLayout::SetAlignment(ETextAlign InAlign)
	{
		if (InAlign == Key.Align)
		{
			return false;
		}
		Key.Align = InAlign;
		Current.reset();
		return true;
	}

	bool FTextLayout::SetLineSpacing(double Factor)
	{
		if (Factor == Key.LineSpacing)
		{
			return false;
		}
		Key.LineSpacing = Factor;
		Current.reset();
		return true;
	}

	std::shared_ptr<const FTextLayout::FShaped> FTextLayout::GetShaped() const
	{
		Shaped();
		return Current;
	}

	FTextSize FTextLayout::GetSize() const
	{
		return Shaped().Size;
	}

	int FTextLayout::GetBlockCount() const
	{
		return static_cast<int>(Shaped().Blocks.size());
	}

	PangoLayout* FTextLayout::NativeBlock(int Index) const
	{
		return Shaped().Blocks[static_cast<size_t>(Index)].Layout;
	}

	double FTextLayout::GetBlockTop(int Index) const
	{
		return Shaped().Blocks[static_cast<size_t>(Index)].Top;
	}

	double FTextLayout::GetBlockHeight(int Index) const
	{
		return Shaped().Blocks[static_cast<size_t>(Index)].Height;
	}

	int FTextLayout::BlockAtByte(int ByteIndex) const
	{
		const std::vector<FShaped::FBlock>& Blocks = Shaped().Blocks;
		const auto After = std::upper_bound(Blocks.begin(), Blocks.end(), ByteIndex, [](int Index, const FShaped::FBlock& Block) { return Index < Block.ByteStart; });
		return After == Blocks.begin() ? 0 : static_cast<int>(After - Blocks.begin()) - 1;
	}

	int FTextLayout::BlockAtY(double Y) const
	{
		const std::vector<FShaped::FBlock>& Blocks = Shaped().Blocks;
		const auto After = std::upper_bound(Blocks.begin(), Blocks.end(), Y, [](double Position, const FShaped::FBlock& Block) { return Position < Block.Top; });
		return After == Blocks.begin() ? 0 : static_cast<int>(After - Blocks.begin()) - 1;
	}

	double FTextLayout::GetLineHeight() const
	{
		PangoLayoutIter* Iterator = pango_layout_get_iter(Shaped().Blocks.front().Layout);
		PangoRectangle Logical;
		pango_layout_iter_get_line_extents(Iterator, nullptr, &Logical);
		pango_layout_iter_free(Iterator);
		return static_cast<double>(Logical.height) / PANGO_SCALE;
	}

	int FTextLayout::GetLineCount() const
	{
		return Shaped().LineCount;
	}

	int FTextLayout::GetUnknownGlyphCount() const
	{
		int Count = 0;
		for (const FShaped::FBlock& Block : Shaped().Blocks)
		{
			Count += pango_layout_get_unknown_glyphs_count(Block.Layout);
		}
		return Count;
	}

	FCaretRect FTextLayout::GetCaretRect(int ByteIndex) const
	{
		const int BlockIndex = BlockAtByte(ByteIndex);
		const FShaped::FBlock& Block = Shaped().Blocks[static_cast<size_t>(BlockIndex)];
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
		const FShaped::FBlock& Block = Shaped().Blocks[static_cast<size_t>(BlockAtY(Y))];
		const std::string& Text = Key.Text;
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
