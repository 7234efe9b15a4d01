// A long text is shaped in blocks of paragraphs; it must measure, place its caret, hit-test and
// align exactly as one shaped text would, whatever the block its lines fall in.
#include "Render/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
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

	std::string Joined(const std::vector<std::string>& Parts, const char* Separator)
	{
		std::string Text;
		for (size_t Index = 0; Index < Parts.size(); ++Index)
		{
			Text += (Index ? Separator : "") + Parts[Index];
		}
		return Text;
	}

	double WidthOf(const std::string& Line)
	{
		FTextLayout One;
		One.SetText(Line);
		return One.GetSize().Width;
	}
}

TEST(TextLayoutBlocks, ManyLinesMeasureCaretAndHitTestAsOneText)
{
	const int Count = 3 * FTextLayout::ParagraphsPerBlock + 5;
	const std::vector<std::string> Parts = Lines(Count);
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

		int Start = 0;
		for (int Index = 0; Index < Count; ++Index)
		{
			const FarlumeRender::FCaretRect Caret = Layout.GetCaretRect(Start);
			EXPECT_NEAR(Caret.X, 0.0, 1e-6) << Index;
			EXPECT_NEAR(Caret.Y, Index * LineHeight, 1e-6) << Index;
			EXPECT_EQ(Layout.HitTest(0.0, (Index + 0.5) * LineHeight), Start) << Index;
			// The end of a line, just before its line break, stays on that line.
			const int End = Start + static_cast<int>(Parts[static_cast<size_t>(Index)].size());
			EXPECT_NEAR(Layout.GetCaretRect(End).Y, Index * LineHeight, 1e-6) << Index;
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
			const double Room = Widest - WidthOf(Parts[static_cast<size_t>(Index)]);
			EXPECT_NEAR(Layout.GetCaretRect(Start).X, Align == FarlumeRender::ETextAlign::Center ? Room / 2 : Room, 0.5) << Index;
			Start += static_cast<int>(Parts[static_cast<size_t>(Index)].size()) + 1;
		}
	}
	// Back to the left edge, and wrapping at a width still wraps every block.
	Layout.SetAlignment(FarlumeRender::ETextAlign::Left);
	EXPECT_NEAR(Layout.GetCaretRect(0).X, 0.0, 1e-6);
	Layout.SetWrapWidth(Widest / 3);
	EXPECT_GT(Layout.GetLineCount(), Count + 1);
	EXPECT_LE(Layout.GetSize().Width, Widest / 3 + 1e-6);
}

TEST(TextLayoutBlocks, ChangesReshapeEveryBlockAndAnUnchangedTextIsReused)
{
	FTextLayout Layout;
	Layout.SetText(Joined(Lines(FTextLayout::ParagraphsPerBlock * 2), "\n"));
	const double Height = Layout.GetSize().Height;
	const int Shapes = Layout.GetShapeCount();
	EXPECT_FALSE(Layout.SetText(Layout.GetText()));
	Layout.GetSize();
	EXPECT_EQ(Layout.GetShapeCount(), Shapes);

	FarlumeRender::FFontKey Larger;
	Larger.SizePoints = 20.0;
	EXPECT_TRUE(Layout.SetFont(Larger));
	EXPECT_GT(Layout.GetSize().Height, 1.8 * Height);
	EXPECT_NEAR(Layout.GetBlockTop(1), Layout.GetBlockHeight(0), 1e-6);
	EXPECT_NEAR(Layout.GetSize().Height, Layout.GetBlockTop(1) + Layout.GetBlockHeight(1), 1e-6);
}
