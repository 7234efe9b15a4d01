#pragma once

#include "Render/TextLayout.h"

#include <cstdint>
#include <memory>
#include <vector>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace FarlumeRender
{
	// A colour ready for the surface: sRGB components and straight alpha, each 0..1.
	struct FRgba
	{
		double R = 0, G = 0, B = 0, A = 1;
	};

	// An 8-bit premultiplied BGRA image (Cairo's ARGB32 in little-endian memory order).
	class FSurface
	{
	public:
		FSurface() = default;
		FSurface(int InWidth, int InHeight);
		~FSurface();
		FSurface(const FSurface&) = delete;
		FSurface& operator=(const FSurface&) = delete;

		// Cairo's largest image side, in pixels.
		static constexpr int MaxSide = 32767;

		// Makes a new image when the size changed; returns true when it did. A size Cairo refuses
		// (a side over MaxSide, or memory it cannot get) leaves no image: IsEmpty says so.
		bool Resize(int InWidth, int InHeight);
		int Width() const { return SurfaceWidth; }
		int Height() const { return SurfaceHeight; }
		bool IsEmpty() const { return Surface == nullptr; }
		// Copies pixels as straight-alpha BGRA bytes, row after row, width * 4 bytes per row.
		void CopyPixels(int X, int Y, int W, int H, std::vector<uint8_t>& OutBgra) const;
		cairo_surface_t* Native() const { return Surface; }

	private:
		cairo_surface_t* Surface = nullptr;
		int SurfaceWidth = 0;
		int SurfaceHeight = 0;
	};

	class FPaintList;

	// A rectangle of whole pixels, right and bottom excluded.
	struct FPixelRect
	{
		int Left = 0, Top = 0, Right = 0, Bottom = 0;

		bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
		bool Intersects(const FPixelRect& Other) const { return Left < Other.Right && Other.Left < Right && Top < Other.Bottom && Other.Top < Bottom; }
	};

	// Draws shapes and text on a surface, or records them in a paint list to draw later.
	// Coordinates are surface pixels.
	class FCanvas
	{
	public:
		explicit FCanvas(FSurface& Target);
		explicit FCanvas(FPaintList& Target);
		~FCanvas();
		FCanvas(const FCanvas&) = delete;
		FCanvas& operator=(const FCanvas&) = delete;

		void Clear(const FRgba& Color);
		void FillRect(double X, double Y, double W, double H, const FRgba& Color);
		void FillRoundedRect(double X, double Y, double W, double H, double Radius, const FRgba& Color);
		void StrokeRect(double X, double Y, double W, double H, double LineWidth, const FRgba& Color);
		void StrokeRoundedRect(double X, double Y, double W, double H, double Radius, double LineWidth, const FRgba& Color);
		void FillCircle(double CenterX, double CenterY, double Radius, const FRgba& Color);
		void StrokeCircle(double CenterX, double CenterY, double Radius, double LineWidth, const FRgba& Color);
		// A tick inside the square (X, Y, Size, Size).
		void DrawCheckMark(double X, double Y, double Size, double LineWidth, const FRgba& Color);
		void DrawText(const FTextLayout& Layout, double X, double Y, const FRgba& Color);

		// Clip rectangles nest: each push intersects with the current one.
		void PushClip(double X, double Y, double W, double H);
		void PopClip();

		cairo_t* Native() const { return Context; }

	private:
		friend class FPaintList;
		void SetColor(const FRgba& Color);
		void RoundedPath(double X, double Y, double W, double H, double Radius);
		void DrawShaped(const FTextLayout::FShaped& Shaped, double X, double Y, const FRgba& Color);

		cairo_t* Context = nullptr;
		FPaintList* Recording = nullptr;
		int ClipDepth = 0;
	};

	// What a canvas drew, in order. A window keeps the list of its last paint: when the next
	// one draws the same, nothing is drawn again; when it differs, only the pixels where the two
	// lists can differ are drawn again, with the whole new list clipped to them, which gives the
	// pixels a full paint would.
	class FPaintList
	{
	public:
		FPaintList();
		~FPaintList();
		FPaintList(const FPaintList&) = delete;
		FPaintList& operator=(const FPaintList&) = delete;

		// Empties the list for a surface of this size.
		void Reset(int InWidth, int InHeight);
		int Num() const;
		int Width() const { return SurfaceWidth; }
		int Height() const { return SurfaceHeight; }
		// The rectangles of pixels outside which this list and Previous give the same pixels:
		// none when they draw the same; the whole surface when they are not comparable.
		std::vector<FPixelRect> DamageSince(const FPaintList& Previous) const;
		// Draws the whole list.
		void Replay(FCanvas& Canvas) const;
		// Draws the list clipped to Area (commands wholly outside it are skipped).
		void Replay(FCanvas& Canvas, const FPixelRect& Area) const;

		struct FCommand;

	private:
		friend class FCanvas;
		struct FClipBox
		{
			double Left = 0, Top = 0, Right = 0, Bottom = 0;
		};
		void Record(FCommand&& Command, double Left, double Top, double Right, double Bottom);
		void RecordPushClip(double X, double Y, double W, double H);
		void RecordPopClip();
		void Execute(FCanvas& Canvas, const FCommand& Command) const;

		std::vector<FCommand> Commands;
		std::vector<FClipBox> ClipStack;
		int SurfaceWidth = 0;
		int SurfaceHeight = 0;
	};
}
