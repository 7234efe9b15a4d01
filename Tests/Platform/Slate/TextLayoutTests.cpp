// A long text is shaped in blocks of paragraphs; it must measure, place its caret, hit-test and
// align exactly as one shaped text would, whatever the block its lines fall in. Shaped texts are
// shared between layouts with the same settings, never between layouts that differ.
#include "Render/TextLayout.h"

#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace
{
	using FarlumeRender::FTextLayout;

	// Lines of different lengths, one far longer than the rest in the first block only.
	std::vector<std::string> Lines(int Count)
	{
		std::vector<std::string> Result;
		for (int Index = 0; Index < Count; ++Index)
		{
			Result.push_back(Index == 3 ? std::string(120, 'W') : "Ligne " + std::string(static_cast<size_t>(Index % 7 + 1), 'x') + " \xc3\xa9t\xc3\xa9");
		}
		return Result;
	}

	// Puts Separator between parts but not after the last, so n parts give n - 1 line breaks.
	std::string Joined(const std::vector<std::string>& Parts, const char* Separator)
	{
		std::string Text;
		for (size_t Index = 0; Index < Parts.size(); ++Index)
		{
			Text += (Index ? Separator : "") + Parts[Index];
		}
		return Text;
	}

	// Width of one line shaped alone, with no wrap width or alignment set; it is the reference for
	// lines inside the long text.
	double WidthOf(const std::string& Line)
	{
		FTextLayout One;
		One.SetText(Line);
		return One.GetSize().Width;
	}
}

TEST(TextLayoutBlocks, ManyLinesMeasureCaretAndHitTestAsOneText)
{
	// Three full blocks, plus a fourth holding the last 5 paragraphs.
	const int Count = 3 * FTextLayout::ParagraphsPerBlock + 5;
	const std::vector<std::string> Parts = Lines(Count);
	// Both separators must give the same lines; CRLF counts as a single break.
	for (const char* Separator : {"\n", "\r\n"})
	{
		FTextLayout Layout;
		Layout.SetText(Joined(Parts, Separator));
		const double LineHeight = Layout.GetLineHeight();
		ASSERT_GT(LineHeight, 0.0);
		EXPECT_EQ(Layout.GetBlockCount(), 4);
		EXPECT_EQ(Layout.GetLineCount(), Count);
		EXPECT_NEAR(Layout.GetSize().Height, Count * LineHeight, 1e-6);
		EXPECT_NEAR(Layout.GetSize().Width, WidthOf(Parts[3]), 1e-6);

		// Start is a byte offset into the joined text. It advances by each line's byte length plus
		// the separator's 1 or 2 bytes.
		int Start = 0;
		for (int Index = 0; Index < Count; ++Index)
		{
			const FarlumeRender::FCaretRect Caret = Layout.GetCaretRect(Start);
			EXPECT_NEAR(Caret.X, 0.0, 1e-6) << Index;
			EXPECT_NEAR(Caret.Y, Index * LineHeight, 1e-6) << Index;
			// A hit at x 0 halfway down a line returns that line's first offset, whichever block
			// holds the line.
			EXPECT_EQ(Layout.HitTest(0.0, (Index + 0.5) * LineHeight), Start) << Index;
			// The end of a line, just before its line break, stays on that line.
			const int End = Start + static_cast<int>(Parts[static_cast<size_t>(Index)].size());
			EXPECT_NEAR(Layout.GetCaretRect(End).Y, Index * LineHeight, 1e-6) << Index;
			// A hit far past the right edge returns the line's end before its break, not the next
			// line's start.
			EXPECT_EQ(Layout.HitTest(1e6, (Index + 0.5) * LineHeight), End) << Index;
			Start = End + static_cast<int>(std::string(Separator).size());
		}
		// A trailing line break opens one more, empty line, as in one text.
		Layout.SetText(Joined(Parts, Separator) + Separator);
		EXPECT_EQ(Layout.GetLineCount(), Count + 1);
		EXPECT_NEAR(Layout.GetSize().Height, (Count + 1) * LineHeight, 1e-6);
	}
}

TEST(TextLayoutBlocks, CentredAndRightAlignedLinesShareTheEdgeOfTheWholeText)
{
	// Three blocks, the last holding a single line.
	const int Count = 2 * FTextLayout::ParagraphsPerBlock + 1;
	const std::vector<std::string> Parts = Lines(Count);
	FTextLayout Layout;
	Layout.SetText(Joined(Parts, "\n"));
	const double Widest = WidthOf(Parts[3]);
	for (const auto Align : {FarlumeRender::ETextAlign::Center, FarlumeRender::ETextAlign::Right})
	{
		Layout.SetAlignment(Align);
		int Start = 0;
		for (int Index = 0; Index < Count; ++Index)
		{
			// Room is the free width beside this line. Centring puts its caret at half of it and
			// right alignment at all of it, within half a unit.
			const double Room = Widest - WidthOf(Parts[static_cast<size_t>(Index)]);
			EXPECT_NEAR(Layout.GetCaretRect(Start).X, Align == FarlumeRender::ETextAlign::Center ? Room / 2 : Room, 0.5) << Index;
			Start += static_cast<int>(Parts[static_cast<size_t>(Index)].size()) + 1;
		}
	}
	// Back to the left edge, and wrapping at a width still wraps every block.
	Layout.SetAlignment(FarlumeRender::ETextAlign::Left);
	EXPECT_NEAR(Layout.GetCaretRect(0).X, 0.0, 1e-6);
	// A third of the widest line forces wrapping, so there are more lines than paragraphs plus one
	// and none is wider than the wrap width.
	Layout.SetWrapWidth(Widest / 3);
	EXPECT_GT(Layout.GetLineCount(), Count + 1);
	EXPECT_LE(Layout.GetSize().Width, Widest / 3 + 1e-6);
}

namespace
{
	// One Pango layout over the whole text, set up as the stand-in sets up its own.
	struct FWholeText
	{
		// Both handles are owned here and released in the destructor, layout before context.
		PangoContext* Context = nullptr;
		PangoLayout* Layout = nullptr;

		FWholeText(const std::string& Text, double WrapWidth, PangoAlignment Align)
		{
			// The context holds its own reference to the font map, so the local reference is
			// dropped right after.
			PangoFontMap* FontMap = pango_cairo_font_map_new();
			Context = pango_font_map_create_context(FontMap);
			g_object_unref(FontMap);
			pango_cairo_context_set_resolution(Context, 96.0);
			cairo_font_options_t* Options = cairo_font_options_create();
			cairo_font_options_set_antialias(Options, CAIRO_ANTIALIAS_GRAY);
			// With metric hinting off, glyph advances stay fractional instead of being rounded to
			// whole pixels, which keeps widths comparable to within 1e-3.
			cairo_font_options_set_hint_metrics(Options, CAIRO_HINT_METRICS_OFF);
			pango_cairo_context_set_font_options(Context, Options);
			cairo_font_options_destroy(Options);
			PangoFontDescription* Font = pango_font_description_from_string("DejaVu Sans 10");
			Layout = pango_layout_new(Context);
			pango_layout_set_font_description(Layout, Font);
			pango_font_description_free(Font);
			// Breaks at word boundaries, and inside a word only when that word alone is wider than
			// the line.
			pango_layout_set_wrap(Layout, PANGO_WRAP_WORD_CHAR);
			// Pango takes widths in units scaled by PANGO_SCALE.
			pango_layout_set_width(Layout, static_cast<int>(WrapWidth * PANGO_SCALE));
			pango_layout_set_alignment(Layout, Align);
			pango_layout_set_text(Layout, Text.data(), static_cast<int>(Text.size()));
			// A text with a long unbroken run breaks it without hyphens.
			PangoAttrList* Attributes = pango_attr_list_new();
			pango_attr_list_insert(Attributes, pango_attr_insert_hyphens_new(FALSE));
			pango_layout_set_attributes(Layout, Attributes);
			pango_attr_list_unref(Attributes);
		}

		~FWholeText()
		{
			g_object_unref(Layout);
			g_object_unref(Context);
		}
	};
}

TEST(TextLayoutBlocks, LongUnbrokenRunsWrapInPiecesExactlyAsOneText)
{
	// Five paragraphs: an unbroken 3000-character run followed by words; 300 words with a
	// hyphenated one whenever Word % 9 == 0, ended by CRLF; 1500 repeats of a two-byte sequence;
	// an empty paragraph; and 900 repeats of a three-byte sequence with no spaces.
	std::string Text = "Error: " + std::string(3000, 'x') + " then a few words after it\n";
	for (int Word = 0; Word < 300; ++Word)
	{
		Text += Word % 9 ? "word " : "longer-word ";
	}
	Text += "\r\n";
	for (int Letter = 0; Letter < 1500; ++Letter)
	{
		Text += "\xc3\xa9";
	}
	Text += "\n\n";
	for (int Letter = 0; Letter < 900; ++Letter)
	{
		Text += "\xe6\xbc\xa2";
	}
	for (const double WrapWidth : {40.0, 320.0, 1400.0, 5000.0})
	{
		for (const auto Align : {FarlumeRender::ETextAlign::Left, FarlumeRender::ETextAlign::Center})
		{
			FTextLayout Layout;
			Layout.SetText(Text);
			Layout.SetWrapWidth(WrapWidth);
			Layout.SetAlignment(Align);
			const FWholeText Whole(Text, WrapWidth, Align == FarlumeRender::ETextAlign::Left ? PANGO_ALIGN_LEFT : PANGO_ALIGN_CENTER);
			// Expects more than three blocks from these five paragraphs at every width.
			EXPECT_GT(Layout.GetBlockCount(), 3) << WrapWidth;

			PangoRectangle Logical;
			pango_layout_get_extents(Whole.Layout, nullptr, &Logical);
			ASSERT_EQ(Layout.GetLineCount(), pango_layout_get_line_count(Whole.Layout)) << WrapWidth;
			// Logical extents are in Pango units; dividing by PANGO_SCALE gives the layout's own
			// units.
			EXPECT_NEAR(Layout.GetSize().Width, Logical.width / double(PANGO_SCALE), 1e-3) << WrapWidth;
			EXPECT_NEAR(Layout.GetSize().Height, Logical.height / double(PANGO_SCALE), 1e-3) << WrapWidth;
			// Every line starts at the same character and sits at the same place as in one text.
			for (GSList* Line = pango_layout_get_lines_readonly(Whole.Layout); Line != nullptr; Line = Line->next)
			{
				// start_index is a byte offset, the same kind of offset GetCaretRect takes.
				const int Start = static_cast<PangoLayoutLine*>(Line->data)->start_index;
				PangoRectangle Caret;
				pango_layout_get_cursor_pos(Whole.Layout, Start, &Caret, nullptr);
				const FarlumeRender::FCaretRect Ours = Layout.GetCaretRect(Start);
				EXPECT_NEAR(Ours.X, Caret.x / double(PANGO_SCALE), 1e-3) << WrapWidth << " at " << Start;
				EXPECT_NEAR(Ours.Y, Caret.y / double(PANGO_SCALE), 1e-3) << WrapWidth << " at " << Start;
			}
		}
	}
}

TEST(TextLayoutBlocks, ChangesReshapeEveryBlockAndAnUnchangedTextIsReused)
{
	FTextLayout Layout;
	Layout.SetText(Joined(Lines(FTextLayout::ParagraphsPerBlock * 2), "\n"));
	const double Height = Layout.GetSize().Height;
	const int Shapes = Layout.GetShapeCount();
	// Setting the same text reports no change, and the GetSize after it shapes nothing new.
	EXPECT_FALSE(Layout.SetText(Layout.GetText()));
	Layout.GetSize();
	EXPECT_EQ(Layout.GetShapeCount(), Shapes);

	// Only the size is set; the other font fields keep their defaults.
	FarlumeRender::FFontKey Larger;
	Larger.SizePoints = 20.0;
	EXPECT_TRUE(Layout.SetFont(Larger));
	EXPECT_GT(Layout.GetSize().Height, 1.8 * Height);
	// Blocks stack: block 1 starts where block 0 ends, and the total height ends at the bottom of
	// block 1.
	EXPECT_NEAR(Layout.GetBlockTop(1), Layout.GetBlockHeight(0), 1e-6);
	EXPECT_NEAR(Layout.GetSize().Height, Layout.GetBlockTop(1) + Layout.GetBlockHeight(1), 1e-6);
}

namespace
{
	// One combination of the four inputs that decide shaping; Name labels failures.
	struct FShapeSettings
	{
		const char* Name;
		std::string Text;
		FarlumeRender::FFontKey Font;
		// -1 means no wrap width; the Unwrapped case below expects a single line.
		double WrapWidth = -1;
		FarlumeRender::ETextAlign Align = FarlumeRender::ETextAlign::Left;
	};

	void Apply(FTextLayout& Layout, const FShapeSettings& Settings)
	{
		Layout.SetText(Settings.Text);
		Layout.SetFont(Settings.Font);
		Layout.SetWrapWidth(Settings.WrapWidth);
		Layout.SetAlignment(Settings.Align);
	}
}

TEST(TextLayoutShapeCache, SameSettingsReuseTheShapingAndOtherSettingsGetTheirOwn)
{
	// clang-format off
	FTextLayout::ClearShapeCache();
	FShapeSettings Base{"base", "R\xc3\xa9sultat du rendu 12 sur 40, file d'attente partag\xc3\xa9" "e", {}, 220.0};
	FTextLayout First;
	Apply(First, Base);
	const FarlumeRender::FTextSize Size = First.GetSize();
	const int Lines = First.GetLineCount();
	ASSERT_GT(Lines, 1);
	const FarlumeRender::FCaretRect Caret = First.GetCaretRect(20);
	const int Hit = First.HitTest(60.0, Size.Height - 2.0);

	// Count across all layouts; Again must leave it unchanged.
	const long long Shapes = FTextLayout::GetTotalShapeCount();
	FTextLayout Again;
	Apply(Again, Base);
	EXPECT_EQ(Again.GetSize().Width, Size.Width);
	EXPECT_EQ(Again.GetSize().Height, Size.Height);
	EXPECT_EQ(Again.GetLineCount(), Lines);
	EXPECT_EQ(Again.GetCaretRect(20).X, Caret.X);
	EXPECT_EQ(Again.GetCaretRect(20).Y, Caret.Y);
	EXPECT_EQ(Again.HitTest(60.0, Size.Height - 2.0), Hit);
	// Again found the shaped text in the shared cache, so it shaped nothing itself.
	EXPECT_EQ(Again.GetShapeCount(), 0);
	EXPECT_EQ(FTextLayout::GetTotalShapeCount(), Shapes);

	FShapeSettings Narrower = Base;
	Narrower.Name = "narrower";
	Narrower.WrapWidth = 120.0;
	FShapeSettings Larger = Base;
	Larger.Name = "larger";
	Larger.Font.SizePoints = 14.0;
	FShapeSettings Bold = Base;
	Bold.Name = "bold";
	Bold.Font.bBold = true;
	FShapeSettings Unwrapped = Base;
	Unwrapped.Name = "unwrapped";
	Unwrapped.WrapWidth = -1;
	FShapeSettings Centred = Base;
	Centred.Name = "centred";
	Centred.Align = FarlumeRender::ETextAlign::Center;
	// Each variant differs from Base in one setting, so it needs its own shaping. Other shapes it
	// once, and Fresh, with the same settings, reuses Other's result.
	for (const FShapeSettings& Settings : {Narrower, Larger, Bold, Unwrapped, Centred})
	{
		const long long Before = FTextLayout::GetTotalShapeCount();
		FTextLayout Other;
		Apply(Other, Settings);
		const FarlumeRender::FTextSize OtherSize = Other.GetSize();
		FTextLayout Fresh;
		Apply(Fresh, Settings);
		EXPECT_EQ(Fresh.GetSize().Width, OtherSize.Width) << Settings.Name;
		EXPECT_EQ(Other.GetShapeCount(), 1) << Settings.Name;
		EXPECT_EQ(Fresh.GetShapeCount(), 0) << Settings.Name;
		EXPECT_EQ(FTextLayout::GetTotalShapeCount(), Before + 1) << Settings.Name;
		EXPECT_EQ(Fresh.GetSize().Width, Other.GetSize().Width) << Settings.Name;
		EXPECT_EQ(Fresh.GetSize().Height, Other.GetSize().Height) << Settings.Name;
		EXPECT_EQ(Fresh.GetCaretRect(20).X, Other.GetCaretRect(20).X) << Settings.Name;
	}
	// Returns the width, height, line count and caret X at offset 0 for a layout given these
	// settings.
	auto Measure = [](const FShapeSettings& Settings)
	{
		FTextLayout Layout;
		Apply(Layout, Settings);
		return std::make_tuple(Layout.GetSize().Width, Layout.GetSize().Height, Layout.GetLineCount(), Layout.GetCaretRect(0).X);
	};
	// These checks show that each variant really changes the result, so reusing Base's shaping for
	// it would have been wrong.
	EXPECT_GT(std::get<2>(Measure(Narrower)), Lines);
	EXPECT_GT(std::get<1>(Measure(Larger)), Size.Height);
	EXPECT_NE(std::make_pair(std::get<0>(Measure(Bold)), std::get<2>(Measure(Bold))), std::make_pair(Size.Width, Lines));
	EXPECT_EQ(std::get<2>(Measure(Unwrapped)), 1);
	EXPECT_GT(std::get<3>(Measure(Centred)), 0.0);

	// A layout changed after sharing its shaped text leaves the other users of it as they were.
	Again.SetWrapWidth(Narrower.WrapWidth);
	Again.SetAlignment(FarlumeRender::ETextAlign::Right);
	EXPECT_GT(Again.GetLineCount(), Lines);
	EXPECT_EQ(First.GetLineCount(), Lines);
	EXPECT_EQ(First.GetSize().Width, Size.Width);
	EXPECT_EQ(First.GetCaretRect(0).X, 0.0);
	EXPECT_EQ(First.GetCaretRect(20).X, Caret.X);
	// clang-format on
}

namespace
{
	// How many times a new layout of this text had to shape it (0 when the shared cache had it).
	int ShapeCountOf(const std::string& Text)
	{
		// The count is read after GetSize, which needs the text shaped.
		FTextLayout Layout;
		Layout.SetText(Text);
		Layout.GetSize();
		return Layout.GetShapeCount();
	}
}

TEST(TextLayoutShapeCache, StaysBoundedInEntriesAndTextAndKeepsNoLongText)
{
	FTextLayout::ClearShapeCache();
	// Ten more distinct texts than the cache holds.
	const int Count = FTextLayout::ShapeCacheCapacity + 10;
	for (int Index = 0; Index < Count; ++Index)
	{
		ShapeCountOf("Job " + std::to_string(Index));
	}
	EXPECT_EQ(FTextLayout::GetShapeCacheEntryCount(), FTextLayout::ShapeCacheCapacity);
	// The oldest texts left first; the newest are still there.
	EXPECT_EQ(ShapeCountOf("Job " + std::to_string(Count - 1)), 0);
	// Job 0 was among the first ten to leave, so it is shaped again and goes back into the cache.
	EXPECT_EQ(ShapeCountOf("Job 0"), 1);

	// One byte over the per-text limit, so it is shaped on each use and never kept.
	const std::string Long(static_cast<size_t>(FTextLayout::MaxCachedTextBytes) + 1, 'x');
	EXPECT_EQ(ShapeCountOf(Long), 1);
	EXPECT_EQ(ShapeCountOf(Long), 1);

	FTextLayout::ClearShapeCache();
	EXPECT_EQ(FTextLayout::GetShapeCacheEntryCount(), 0);
	// How many texts near the size limit fit in the byte budget. Each text below is a few bytes
	// under MaxCachedTextBytes.
	const int Largest = FTextLayout::ShapeCacheTextBudgetBytes / FTextLayout::MaxCachedTextBytes;
	for (int Index = 0; Index < Largest + 5; ++Index)
	{
		ShapeCountOf(std::to_string(Index) + std::string(static_cast<size_t>(FTextLayout::MaxCachedTextBytes) - 8, 'y'));
	}
	// The byte budget decides how many of these near-limit texts stay, give or take one.
	EXPECT_LE(FTextLayout::GetShapeCacheEntryCount(), Largest + 1);
	EXPECT_GE(FTextLayout::GetShapeCacheEntryCount(), Largest - 1);
}

TEST(TextLayoutShapeCache, UsingATextKeepsItAndTheLeastRecentlyUsedLeaveFirst)
{
	FTextLayout::ClearShapeCache();
	auto Job = [](int Index) { return "Job " + std::to_string(Index); };
	const int Capacity = FTextLayout::ShapeCacheCapacity;
	for (int Index = 0; Index < Capacity; ++Index)
	{
		ShapeCountOf(Job(Index));
	}
	// Uses the even texts of the older half again, many times over as a long session would: the
	// odd ones are now the least recently used.
	for (int Round = 0; Round < 16; ++Round)
	{
		for (int Index = 0; Index < Capacity / 2; Index += 2)
		{
			ASSERT_EQ(ShapeCountOf(Job(Index)), 0) << Index;
		}
	}
	// Each new text pushes out one entry, so Capacity / 4 entries leave; these must be the odd
	// texts of the lower half.
	for (int Index = 0; Index < Capacity / 4; ++Index)
	{
		ShapeCountOf("New " + std::to_string(Index));
	}
	ASSERT_EQ(FTextLayout::GetShapeCacheEntryCount(), Capacity);

	// Every text kept is found again, whichever texts left before it.
	const long long Shapes = FTextLayout::GetTotalShapeCount();
	int Kept = 0;
	for (int Index = 0; Index < Capacity; ++Index)
	{
		if (Index >= Capacity / 2 || Index % 2 == 0)
		{
			EXPECT_EQ(ShapeCountOf(Job(Index)), 0) << Index;
			++Kept;
		}
	}
	for (int Index = 0; Index < Capacity / 4; ++Index)
	{
		EXPECT_EQ(ShapeCountOf("New " + std::to_string(Index)), 0) << Index;
	}
	EXPECT_EQ(FTextLayout::GetTotalShapeCount(), Shapes);
	EXPECT_EQ(Kept + Capacity / 4, Capacity);
	// The odd texts of the lower half were the ones evicted, so each is shaped once again.
	for (int Index = 1; Index < Capacity / 2; Index += 2)
	{
		EXPECT_EQ(ShapeCountOf(Job(Index)), 1) << Index;
	}
}
