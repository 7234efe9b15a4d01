#pragma once

#include <string>
#include <string_view>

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

	// One shaped paragraph of text. The underlying Pango layout is made once and only
	// re-shaped when the text, font, wrap width or alignment actually change.
	class FTextLayout
	{
	public:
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

		PangoLayout* Native() const { return Layout; }

	private:
		void MarkChanged() const;

		PangoLayout* Layout = nullptr;
		std::string Text;
		FFontKey Font;
		double WrapWidth = -1;
		ETextAlign Align = ETextAlign::Left;
		double LineSpacing = 0;
		mutable bool bSizeValid = false;
		mutable FTextSize CachedSize;
		mutable int ShapeCount = 0;
	};
}
