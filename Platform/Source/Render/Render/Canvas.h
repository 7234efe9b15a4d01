#pragma once

#include <cstdint>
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

		// Makes a new image when the size changed; returns true when it did.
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

	class FTextLayout;

	// Draws shapes and text on a surface. Coordinates are surface pixels.
	class FCanvas
	{
	public:
		explicit FCanvas(FSurface& Target);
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
		void SetColor(const FRgba& Color);
		void RoundedPath(double X, double Y, double W, double H, double Radius);

		cairo_t* Context = nullptr;
		int ClipDepth = 0;
	};
}
