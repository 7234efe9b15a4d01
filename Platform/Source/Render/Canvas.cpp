#include "Render/Canvas.h"
#include "Render/TextLayout.h"

#include <cairo.h>
#include <pango/pangocairo.h>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace FarlumeRender
{
	FSurface::FSurface(int InWidth, int InHeight)
	{
		Resize(InWidth, InHeight);
	}

	FSurface::~FSurface()
	{
		if (Surface)
		{
			cairo_surface_destroy(Surface);
		}
	}

	bool FSurface::Resize(int InWidth, int InHeight)
	{
		InWidth = std::max(InWidth, 0);
		InHeight = std::max(InHeight, 0);
		if (Surface && InWidth == SurfaceWidth && InHeight == SurfaceHeight)
		{
			return false;
		}
		if (Surface)
		{
			cairo_surface_destroy(Surface);
			Surface = nullptr;
		}
		SurfaceWidth = InWidth;
		SurfaceHeight = InHeight;
		if (InWidth > 0 && InHeight > 0)
		{
			Surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, InWidth, InHeight);
		}
		return true;
	}

	void FSurface::CopyPixels(int X, int Y, int W, int H, std::vector<uint8_t>& OutBgra) const
	{
		OutBgra.clear();
		if (!Surface)
		{
			return;
		}
		X = std::clamp(X, 0, SurfaceWidth);
		Y = std::clamp(Y, 0, SurfaceHeight);
		W = std::clamp(W, 0, SurfaceWidth - X);
		H = std::clamp(H, 0, SurfaceHeight - Y);
		cairo_surface_flush(Surface);
		const unsigned char* Data = cairo_image_surface_get_data(Surface);
		const int Stride = cairo_image_surface_get_stride(Surface);
		OutBgra.resize(static_cast<size_t>(W) * static_cast<size_t>(H) * 4);
		for (int Row = 0; Row < H; ++Row)
		{
			const unsigned char* Source = Data + static_cast<size_t>(Y + Row) * Stride + static_cast<size_t>(X) * 4;
			uint8_t* Target = OutBgra.data() + static_cast<size_t>(Row) * W * 4;
			std::memcpy(Target, Source, static_cast<size_t>(W) * 4);
			// Cairo keeps premultiplied alpha; callers want straight alpha.
			for (int Column = 0; Column < W; ++Column)
			{
				uint8_t* Pixel = Target + Column * 4;
				const int Alpha = Pixel[3];
				if (Alpha != 255 && Alpha != 0)
				{
					for (int Channel = 0; Channel < 3; ++Channel)
					{
						Pixel[Channel] = static_cast<uint8_t>(std::min(255, (Pixel[Channel] * 255 + Alpha / 2) / Alpha));
					}
				}
			}
		}
	}

	FCanvas::FCanvas(FSurface& Target)
	{
		Context = cairo_create(Target.Native());
	}

	FCanvas::~FCanvas()
	{
		while (ClipDepth > 0)
		{
			PopClip();
		}
		cairo_destroy(Context);
	}

	void FCanvas::SetColor(const FRgba& Color)
	{
		cairo_set_source_rgba(Context, Color.R, Color.G, Color.B, Color.A);
	}

	void FCanvas::Clear(const FRgba& Color)
	{
		cairo_save(Context);
		cairo_set_operator(Context, CAIRO_OPERATOR_SOURCE);
		SetColor(Color);
		cairo_paint(Context);
		cairo_restore(Context);
	}

	void FCanvas::FillRect(double X, double Y, double W, double H, const FRgba& Color)
	{
		if (W <= 0 || H <= 0 || Color.A <= 0)
		{
			return;
		}
		SetColor(Color);
		cairo_rectangle(Context, X, Y, W, H);
		cairo_fill(Context);
	}

	void FCanvas::RoundedPath(double X, double Y, double W, double H, double Radius)
	{
		Radius = std::min({Radius, W / 2, H / 2});
		if (Radius <= 0.5)
		{
			cairo_rectangle(Context, X, Y, W, H);
			return;
		}
		const double Quarter = M_PI / 2;
		cairo_new_sub_path(Context);
		cairo_arc(Context, X + W - Radius, Y + Radius, Radius, -Quarter, 0);
		cairo_arc(Context, X + W - Radius, Y + H - Radius, Radius, 0, Quarter);
		cairo_arc(Context, X + Radius, Y + H - Radius, Radius, Quarter, 2 * Quarter);
		cairo_arc(Context, X + Radius, Y + Radius, Radius, 2 * Quarter, 3 * Quarter);
		cairo_close_path(Context);
	}

	void FCanvas::FillRoundedRect(double X, double Y, double W, double H, double Radius, const FRgba& Color)
	{
		if (W <= 0 || H <= 0 || Color.A <= 0)
		{
			return;
		}
		SetColor(Color);
		RoundedPath(X, Y, W, H, Radius);
		cairo_fill(Context);
	}

	void FCanvas::StrokeRect(double X, double Y, double W, double H, double LineWidth, const FRgba& Color)
	{
		StrokeRoundedRect(X, Y, W, H, 0, LineWidth, Color);
	}

	void FCanvas::StrokeRoundedRect(double X, double Y, double W, double H, double Radius, double LineWidth, const FRgba& Color)
	{
		if (W <= 0 || H <= 0 || Color.A <= 0 || LineWidth <= 0)
		{
			return;
		}
		SetColor(Color);
		const double Half = LineWidth / 2;
		RoundedPath(X + Half, Y + Half, W - LineWidth, H - LineWidth, Radius);
		cairo_set_line_width(Context, LineWidth);
		cairo_stroke(Context);
	}

	void FCanvas::FillCircle(double CenterX, double CenterY, double Radius, const FRgba& Color)
	{
		SetColor(Color);
		cairo_new_sub_path(Context);
		cairo_arc(Context, CenterX, CenterY, Radius, 0, 2 * M_PI);
		cairo_fill(Context);
	}

	void FCanvas::StrokeCircle(double CenterX, double CenterY, double Radius, double LineWidth, const FRgba& Color)
	{
		SetColor(Color);
		cairo_new_sub_path(Context);
		cairo_arc(Context, CenterX, CenterY, Radius - LineWidth / 2, 0, 2 * M_PI);
		cairo_set_line_width(Context, LineWidth);
		cairo_stroke(Context);
	}

	void FCanvas::DrawCheckMark(double X, double Y, double Size, double LineWidth, const FRgba& Color)
	{
		SetColor(Color);
		cairo_set_line_width(Context, LineWidth);
		cairo_set_line_cap(Context, CAIRO_LINE_CAP_ROUND);
		cairo_set_line_join(Context, CAIRO_LINE_JOIN_ROUND);
		cairo_move_to(Context, X + Size * 0.22, Y + Size * 0.52);
		cairo_line_to(Context, X + Size * 0.42, Y + Size * 0.72);
		cairo_line_to(Context, X + Size * 0.78, Y + Size * 0.30);
		cairo_stroke(Context);
		cairo_set_line_cap(Context, CAIRO_LINE_CAP_BUTT);
	}

	void FCanvas::DrawText(const FTextLayout& Layout, double X, double Y, const FRgba& Color)
	{
		if (Color.A <= 0 || Layout.GetText().empty())
		{
			return;
		}
		SetColor(Color);
		// Only the blocks inside the clip: a long text in a scroll box paints what shows.
		double ClipLeft = 0, ClipTop = 0, ClipRight = 0, ClipBottom = 0;
		cairo_clip_extents(Context, &ClipLeft, &ClipTop, &ClipRight, &ClipBottom);
		for (int Index = 0; Index < Layout.GetBlockCount(); ++Index)
		{
			const double Top = Y + Layout.GetBlockTop(Index);
			if (Top > ClipBottom || Top + Layout.GetBlockHeight(Index) < ClipTop)
			{
				continue;
			}
			cairo_move_to(Context, X, Top);
			pango_cairo_show_layout(Context, Layout.NativeBlock(Index));
		}
	}

	void FCanvas::PushClip(double X, double Y, double W, double H)
	{
		cairo_save(Context);
		cairo_rectangle(Context, X, Y, std::max(W, 0.0), std::max(H, 0.0));
		cairo_clip(Context);
		++ClipDepth;
	}

	void FCanvas::PopClip()
	{
		if (ClipDepth > 0)
		{
			cairo_restore(Context);
			--ClipDepth;
		}
	}
}
