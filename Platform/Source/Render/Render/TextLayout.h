#pragma once

#include <cstdint>
#include <memory>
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
	// text, font, wrap width or alignment actually change. Shaped texts are kept in a bounded
	// cache shared by every layout, so that a widget rebuilt with the same text, font and width
	// reuses the shaping instead of doing it again; a shaped text is never changed once made,
	// only replaced. A text of many paragraphs is shaped
	// in blocks of paragraphs stacked one under the other, so that measuring, laying out and
	// painting it take time in proportion to its length (one Pango layout over a whole long text
	// does not).
	class FTextLayout
	{
	public:
		struct FShaped;

		// Paragraphs (lines ended by a line feed) per block. Pango's work on one layout grows
		// faster than its length: small blocks shape a long text about twice as fast as blocks of 64.
		static constexpr int ParagraphsPerBlock = 16;
		// Bounds of the shared cache of shaped texts: longer texts are shaped for their own
		// layout only, and the least recently used texts leave first.
		static constexpr int ShapeCacheCapacity = 4096;
		// A page rebuilt from the same reply shows its long lists (files in conflict, logs) again:
		// texts of a few hundred lines are kept too.
		static constexpr int MaxCachedTextBytes = 32 * 1024;
		static constexpr int ShapeCacheTextBudgetBytes = 1 << 20;

		FTextLayout();
		~FTextLayout();
		FTextLayout(const FTextLayout&) = delete;
		FTextLayout& operator=(const FTextLayout&) = delete;

		// Each setter returns true when it changed something.
		bool SetText(std::string_view Utf8);
		// The same, taking the text's bytes (a converted text is not copied again).
		bool SetText(std::string&& Utf8);
		bool SetText(const char* Utf8) { return SetText(std::string_view(Utf8)); }
		bool SetFont(const FFontKey& Font);
		// Wrap width in pixels; a negative width means no wrapping.
		bool SetWrapWidth(double Width);
		bool SetAlignment(ETextAlign Align);
		bool SetLineSpacing(double Factor);

		const std::string& GetText() const { return Key.Text; }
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
		// Shapings done by all layouts, and texts kept in the shared cache.
		static long long GetTotalShapeCount();
		static int GetShapeCacheEntryCount();
		// Drops every shaped text the cache keeps (layouts in use keep theirs).
		static void ClearShapeCache();

		// The shaped text itself, never changed once made: drawing can be recorded now and
		// replayed later, and two recordings of the same shaped text compare equal.
		std::shared_ptr<const FShaped> GetShaped() const;
		// The blocks to draw, top to bottom, each at its offset below the layout's top.
		int GetBlockCount() const;
		PangoLayout* NativeBlock(int Index) const;
		double GetBlockTop(int Index) const;
		double GetBlockHeight(int Index) const;

		// Everything that decides the shape of a text.
		struct FShapeKey
		{
			std::string Text;
			FFontKey Font;
			double WrapWidth = -1;
			ETextAlign Align = ETextAlign::Left;
			double LineSpacing = 0;

			bool operator==(const FShapeKey& Other) const = default;
		};

	private:
		// The shaped text for the current key, found in the cache or made now.
		const FShaped& Shaped() const;
		int BlockAtByte(int ByteIndex) const;
		int BlockAtY(double Y) const;
		// The key's hash for the shared cache; the text's own part is kept until the text changes.
		uint64_t KeyHash() const;

		FShapeKey Key;
		mutable std::shared_ptr<const FShaped> Current;
		mutable uint64_t TextHash = 0;
		mutable bool bTextHashKnown = false;
		mutable int ShapeCount = 0;
	};
}
