#pragma once

#include <string>
#include <string_view>
#include <vector>

typedef struct _PangoLayout PangoLayout;

namespace FarlumeRender
{
	// What selects a font: the default sans family (fontconfig falls back to CJK fonts by itself).
	struct FFontKey
	{
		bool bBold = false;
		bool bItalic = false;
		bool bMonospace = false;
		// Points at 96 dots per inch, as the engine's font sizes are.
		double SizePoints = 10.0;

		bool operator==(const FFontKey& Other) const
		{
			return bBold == Other.bBold && bItalic == Other.bItalic && bMonospace == Other.bMonospace && SizePoints == Other.SizePoints;
		}
	};

	enum class ETextAlign
	{
		Left,
		Center,
		Right,
	};

	struct FTextSize
	{
		double Width = 0;
		double Height = 0;
	};

	struct FCaretRect
	{
		double X = 0, Y = 0, Height = 0;
	};

	// One shaped text. The underlying Pango layouts are made once and only re-shaped when the
	// text, font, wrap width or alignment actually change. A text of many paragraphs is shaped
	// in blocks of paragraphs stacked one under the other, so that measuring, laying out and
	// painting it take time in proportion to its length (one Pango layout over a whole long text
	// does not).
	class FTextLayout
	{
	public:
		// Paragraphs (lines ended by a line feed) per block.
		static constexpr int ParagraphsPerBlock = 64;

		FTextLayout();
		~FTextLayout();
		FTextLayout(const FTextLayout&) = delete;
		FTextLayout& operator=(const FTextLayout&) = delete;

		// Each setter returns true when it changed something.
		bool SetText(std::string_view Utf8);
		bool SetFont(const FFontKey& Font);
		// Wrap width in pixels; a negative width means no wrapping.
		bool SetWrapWidth(double Width);
		bool SetAlignment(ETextAlign Align);
		bool SetLineSpacing(double Factor);

		const std::string& GetText() const { return Text; }
		// Logical size of the shaped text (one line high when the text is empty).
		FTextSize GetSize() const;
		double GetLineHeight() const;
		int GetLineCount() const;
		// Characters no font could show (drawn as boxes).
		int GetUnknownGlyphCount() const;
		// Caret position before the character at a UTF-8 byte index.
		FCaretRect GetCaretRect(int ByteIndex) const;
		// Byte index of the caret position nearest to a point in the layout.
		int HitTest(double X, double Y) const;
		// How many times the layout was shaped; lets tests see reuse.
		int GetShapeCount() const { return ShapeCount; }

		// The blocks to draw, top to bottom, each at its offset below the layout's top.
		int GetBlockCount() const { return static_cast<int>(Blocks.size()); }
		PangoLayout* NativeBlock(int Index) const { return Blocks[static_cast<size_t>(Index)].Layout; }
		double GetBlockTop(int Index) const;
		double GetBlockHeight(int Index) const;

	private:
		struct FBlock
		{
			PangoLayout* Layout = nullptr;
			// Where the block's text starts in Text.
			int ByteStart = 0;
			double Top = 0;
			double Height = 0;
		};

		void MarkChanged() const;
		void MakeBlocks();
		void ClearBlocks();
		// Shapes every block and places it under the one before.
		void Place() const;
		int BlockAtByte(int ByteIndex) const;
		int BlockAtY(double Y) const;

		mutable std::vector<FBlock> Blocks;
		std::string Text;
		FFontKey Font;
		double WrapWidth = -1;
		ETextAlign Align = ETextAlign::Left;
		double LineSpacing = 0;
		mutable bool bSizeValid = false;
		mutable FTextSize CachedSize;
		mutable int ShapeCount = 0;
		// Width given to every block so that centred or right-aligned lines of different blocks
		// share one edge, as they would in one layout; negative when not needed.
		mutable double AlignWidth = -1;
	};
}
