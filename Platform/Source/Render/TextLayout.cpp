#include "Render/TextLayout.h"
#include "Render/ShapedText.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <pango/pangocairo.h>
#include <tuple>
#include <utility>

namespace FarlumeRender
{
	namespace
	{
		// The engine sizes fonts in points at 96 dots per inch.
		constexpr double FontDpi = 96.0;

		PangoContext* SharedContext()
		{
			static PangoContext* Context = [] {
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

	namespace
	{
		// A run this long without a space or a line feed is wrapped a piece at a time.
		constexpr int LongUnbrokenRunBytes = 1024;
		// The first piece's length; it grows when one line does not fit in it.
		constexpr int WrappedPieceBytes = 512;

		bool HasLongUnbrokenRun(const std::string& Text, int From, int To)
		{
			int Run = 0;
			for (int Index = From; Index < To; ++Index)
			{
				const char Character = Text[static_cast<size_t>(Index)];
				Run = Character == ' ' || Character == '\t' || Character == '\n' ? 0 : Run + 1;
				if (Run >= LongUnbrokenRunBytes)
				{
					return true;
				}
			}
			return false;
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
		auto NewLayout = [&Key](int From, int To) {
			PangoLayout* Layout = pango_layout_new(SharedContext());
			pango_layout_set_wrap(Layout, PANGO_WRAP_WORD_CHAR);
			pango_layout_set_font_description(Layout, DescriptionFor(Key.Font));
			pango_layout_set_width(Layout, PangoWidth(Key.WrapWidth));
			pango_layout_set_alignment(Layout, PangoAlign(Key.Align));
			pango_layout_set_line_spacing(Layout, static_cast<float>(Key.LineSpacing));
			pango_layout_set_text(Layout, Key.Text.data() + From, To - From);
			return Layout;
		};
		auto AddBlock = [this, &Key, &NewLayout](int From, int To) {
			// Pango wraps a run without a break opportunity in time that grows with the square of
			// its length. Such a run is shaped a piece at a time: every line of a piece but its
			// last is kept as a block, and the next piece starts where that last line started.
			// Wrapping goes line by line, so the kept lines are the lines of the whole text.
			// Such a run is a path, a key or a code rather than a word: it is broken between
			// characters without the hyphen Pango adds inside words, so that a piece's last line,
			// which ends its text, looks like the others.
			int PieceBytes = WrappedPieceBytes;
			const bool bInPieces = Key.WrapWidth >= 0 && HasLongUnbrokenRun(Key.Text, From, To);
			auto NewPieceLayout = [bInPieces, &NewLayout](int PieceFrom, int PieceTo) {
				PangoLayout* Layout = NewLayout(PieceFrom, PieceTo);
				if (bInPieces)
				{
					PangoAttrList* Attributes = pango_attr_list_new();
					pango_attr_list_insert(Attributes, pango_attr_insert_hyphens_new(FALSE));
					pango_layout_set_attributes(Layout, Attributes);
					pango_attr_list_unref(Attributes);
				}
				return Layout;
			};
			while (bInPieces && To - From > PieceBytes)
			{
				int Cut = From + PieceBytes;
				while ((static_cast<unsigned char>(Key.Text[static_cast<size_t>(Cut)]) & 0xC0) == 0x80)
				{
					--Cut;
				}
				PangoLayout* Piece = NewPieceLayout(From, Cut);
				const int Lines = pango_layout_get_line_count(Piece);
				if (Lines < 2)
				{
					// One line longer than the piece: a larger piece holds two.
					g_object_unref(Piece);
					PieceBytes *= 2;
					continue;
				}
				const int LastLineStart = From + pango_layout_get_line_readonly(Piece, Lines - 1)->start_index;
				// A last line that starts a paragraph leaves its line feed (and carriage return) out;
				// the spaces a line wraps after take no room in it, so they are left out too.
				int End = LastLineStart;
				if (Key.Text[static_cast<size_t>(End - 1)] == '\n')
				{
					--End;
					End -= End > From && Key.Text[static_cast<size_t>(End - 1)] == '\r' ? 1 : 0;
				}
				else
				{
					while (End - 1 > From && Key.Text[static_cast<size_t>(End - 1)] == ' ')
					{
						--End;
					}
				}
				pango_layout_set_text(Piece, Key.Text.data() + From, End - From);
				Blocks.push_back(FBlock{Piece, From});
				From = LastLineStart;
			}
			Blocks.push_back(FBlock{NewPieceLayout(From, To), From});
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
		uint64_t MixHash(uint64_t Hash, uint64_t Value)
		{
			return Hash ^ (Value + 0x9e3779b97f4a7c15ULL + (Hash << 6) + (Hash >> 2));
		}

		// Equal numbers give equal hashes: 0 and -0 compare equal, so they hash alike.
		uint64_t DoubleHash(double Value)
		{
			return Value == 0 ? 0 : std::bit_cast<uint64_t>(Value);
		}

		// Spreads every bit of the hash over the low ones, which pick the table slot.
		uint64_t FinishHash(uint64_t Hash)
		{
			Hash ^= Hash >> 33;
			Hash *= 0xff51afd7ed558ccdULL;
			Hash ^= Hash >> 33;
			Hash *= 0xc4ceb9fe1a85ec53ULL;
			return Hash ^ (Hash >> 33);
		}

		// The shaped texts of the cache sit in one array; an open-addressing table of the low halves
		// of their hashes finds them, so that looking up an absent text mostly compares hashes only.
		// Every use of an entry gets a new stamp, noted in a queue in order of use: the entry that
		// leaves first is the one whose latest stamp is the oldest (stale notes are skipped).
		// Layouts in use share their shaped text with the cache, so an entry that leaves it stays
		// alive for as long as a layout still shows it.
		class FShapeCache
		{
		public:
			long long TotalShapes = 0;

			int Num() const { return LiveCount; }

			const std::shared_ptr<const FTextLayout::FShaped>* Find(const FTextLayout::FShapeKey& Key, uint64_t Hash)
			{
				for (size_t Slot = Hash & TableMask;; Slot = (Slot + 1) & TableMask)
				{
					const FTableSlot& Candidate = Table[Slot];
					if (Candidate.Entry == NoEntry)
					{
						return nullptr;
					}
					if (Candidate.Tag == static_cast<uint32_t>(Hash) && Entries[Candidate.Entry].Hash == Hash)
					{
						FEntry& Entry = Entries[Candidate.Entry];
						if (Entry.Key == Key)
						{
							NoteUse(Candidate.Entry);
							return &Entry.Shaped;
						}
					}
				}
			}

			void Add(const FTextLayout::FShapeKey& Key, uint64_t Hash, const std::shared_ptr<const FTextLayout::FShaped>& Shaped)
			{
				uint32_t Index;
				if (FreeEntries.empty())
				{
					Index = static_cast<uint32_t>(Entries.size());
					Entries.emplace_back();
				}
				else
				{
					Index = FreeEntries.back();
					FreeEntries.pop_back();
				}
				FEntry& Entry = Entries[Index];
				Entry.Key = Key;
				Entry.Shaped = Shaped;
				Entry.Hash = Hash;
				size_t Slot = Hash & TableMask;
				while (Table[Slot].Entry != NoEntry)
				{
					Slot = (Slot + 1) & TableMask;
				}
				Table[Slot] = {static_cast<uint32_t>(Hash), Index};
				++LiveCount;
				TextBytes += Key.Text.size();
				NoteUse(Index);
				while (LiveCount > FTextLayout::ShapeCacheCapacity || TextBytes > static_cast<size_t>(FTextLayout::ShapeCacheTextBudgetBytes))
				{
					RemoveLeastRecentlyUsed();
				}
			}

			void Clear()
			{
				Entries.clear();
				FreeEntries.clear();
				Uses.clear();
				OldestUse = 0;
				std::fill(Table.begin(), Table.end(), FTableSlot());
				LiveCount = 0;
				TextBytes = 0;
			}

		private:
			static constexpr uint32_t NoEntry = UINT32_MAX;
			// At most half full, so that probes stay short.
			static constexpr size_t TableSize = std::bit_ceil(static_cast<size_t>(FTextLayout::ShapeCacheCapacity) * 2);
			static_assert(TableSize <= (size_t(1) << 32));
			static constexpr size_t TableMask = TableSize - 1;

			struct FEntry
			{
				FTextLayout::FShapeKey Key;
				std::shared_ptr<const FTextLayout::FShaped> Shaped;
				uint64_t Hash = 0;
				// Stamp of the latest use; 0 while the entry is free.
				uint64_t LastUse = 0;
			};
			// The hash's low half holds the bits that pick the slot, so a slot knows where its
			// probe started.
			struct FTableSlot
			{
				uint32_t Tag = 0;
				uint32_t Entry = NoEntry;
			};
			struct FUse
			{
				uint64_t Stamp;
				uint32_t Entry;
			};

			void NoteUse(uint32_t Index)
			{
				// Once the queue holds mostly stale notes, keeps only the latest ones, in order:
				// at most one per entry, so this happens once in thousands of uses.
				if (Uses.size() >= static_cast<size_t>(FTextLayout::ShapeCacheCapacity) * 4)
				{
					const auto Kept = std::remove_if(Uses.begin() + static_cast<std::ptrdiff_t>(OldestUse), Uses.end(), [this](const FUse& Use) { return !IsLatestUse(Use); });
					Uses.erase(std::move(Uses.begin() + static_cast<std::ptrdiff_t>(OldestUse), Kept, Uses.begin()), Uses.end());
					OldestUse = 0;
				}
				Entries[Index].LastUse = ++Clock;
				Uses.push_back({Clock, Index});
			}

			bool IsLatestUse(const FUse& Use) const
			{
				return Entries[Use.Entry].LastUse == Use.Stamp;
			}

			void RemoveLeastRecentlyUsed()
			{
				while (!IsLatestUse(Uses[OldestUse]))
				{
					++OldestUse;
				}
				const uint32_t Index = Uses[OldestUse++].Entry;
				FEntry& Entry = Entries[Index];
				EraseFromTable(Index, Entry.Hash);
				TextBytes -= Entry.Key.Text.size();
				--LiveCount;
				Entry.Shaped.reset();
				Entry.LastUse = 0;
				// A free entry keeps the buffer of a short text for the next one, not a long text's.
				Entry.Key.Text.clear();
				if (Entry.Key.Text.capacity() > ReusedTextCapacity)
				{
					Entry.Key.Text.shrink_to_fit();
				}
				FreeEntries.push_back(Index);
			}

			// Removes an entry's slot and moves later slots of the same probe run back into the
			// hole, so that a probe never stops short of them.
			void EraseFromTable(uint32_t Index, uint64_t Hash)
			{
				size_t Hole = Hash & TableMask;
				while (Table[Hole].Entry != Index)
				{
					Hole = (Hole + 1) & TableMask;
				}
				for (size_t Next = (Hole + 1) & TableMask; Table[Next].Entry != NoEntry; Next = (Next + 1) & TableMask)
				{
					const size_t Home = Table[Next].Tag & TableMask;
					// The slot may fill the hole when its home is not cyclically within (Hole, Next].
					const bool bStaysAfterHole = Hole <= Next ? (Home > Hole && Home <= Next) : (Home > Hole || Home <= Next);
					if (!bStaysAfterHole)
					{
						Table[Hole] = Table[Next];
						Hole = Next;
					}
				}
				Table[Hole] = FTableSlot();
			}

			static constexpr size_t ReusedTextCapacity = 256;

			std::vector<FEntry> Entries;
			std::vector<uint32_t> FreeEntries;
			std::vector<FTableSlot> Table = std::vector<FTableSlot>(TableSize);
			std::vector<FUse> Uses;
			size_t OldestUse = 0;
			uint64_t Clock = 0;
			int LiveCount = 0;
			size_t TextBytes = 0;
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
		return ShapeCache().Num();
	}

	void FTextLayout::ClearShapeCache()
	{
		ShapeCache().Clear();
	}

	uint64_t FTextLayout::KeyHash() const
	{
		if (!bTextHashKnown)
		{
			TextHash = std::hash<std::string_view>()(Key.Text);
			bTextHashKnown = true;
		}
		uint64_t Hash = TextHash;
		Hash = MixHash(Hash, DoubleHash(Key.Font.SizePoints));
		Hash = MixHash(Hash, static_cast<uint64_t>(Key.Font.bBold) | static_cast<uint64_t>(Key.Font.bItalic) << 1 | static_cast<uint64_t>(Key.Font.bMonospace) << 2);
		Hash = MixHash(Hash, DoubleHash(Key.WrapWidth));
		Hash = MixHash(Hash, static_cast<uint64_t>(Key.Align));
		Hash = MixHash(Hash, DoubleHash(Key.LineSpacing));
		return FinishHash(Hash);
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
		const uint64_t Hash = bCacheable ? KeyHash() : 0;
		if (bCacheable)
		{
			if (const std::shared_ptr<const FShaped>* Found = Cache.Find(Key, Hash))
			{
				Current = *Found;
				return *Current;
			}
		}
		Current = std::make_shared<const FShaped>(Key);
		++ShapeCount;
		++Cache.TotalShapes;
		if (bCacheable)
		{
			Cache.Add(Key, Hash, Current);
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
		bTextHashKnown = false;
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
		bTextHashKnown = false;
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
