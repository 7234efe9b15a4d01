/*
 * Draws rectangles, circles, ticks and text either straight onto a Cairo image held by FSurface,
 * or records each call into an FPaintList to replay later. A recording canvas never touches Cairo:
 * each drawing method checks Recording first, stores a command with its parameters and the clip in
 * force, and returns. The list also stores the pixel box each call can touch. DamageSince compares
 * two lists through their shared leading and trailing commands to find the pixels that may differ.
 * Replay with an Area then redraws only the commands that reach those pixels. Clip pushes and pops
 * must pair; ClipDepth counts them in both modes so that destructors and replays can close any
 * left open.
 */
#include "Render/Canvas.h"
#include "Render/ShapedText.h"
#include "Render/TextLayout.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <cstring>
#include <pango/pangocairo.h>
#include <utility>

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
		// Negative sizes count as zero, and a zero side leaves no image. The early return needs an
		// existing image, so while there is none every call returns true.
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
			// A refused image is an error object without pixels, not null.
			if (cairo_surface_status(Surface) != CAIRO_STATUS_SUCCESS)
			{
				cairo_surface_destroy(Surface);
				Surface = nullptr;
			}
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
		// X and Y are clamped first and the sizes then fit what remains. For example, on a surface
		// 100 wide, X=90 and W=20 give W=10.
		X = std::clamp(X, 0, SurfaceWidth);
		Y = std::clamp(Y, 0, SurfaceHeight);
		W = std::clamp(W, 0, SurfaceWidth - X);
		H = std::clamp(H, 0, SurfaceHeight - Y);
		// Pending Cairo drawing must reach memory before the bytes are read.
		cairo_surface_flush(Surface);
		const unsigned char* Data = cairo_image_surface_get_data(Surface);
		const int Stride = cairo_image_surface_get_stride(Surface);
		OutBgra.resize(static_cast<size_t>(W) * static_cast<size_t>(H) * 4);
		for (int Row = 0; Row < H; ++Row)
		{
			// Source rows are addressed by Cairo's stride, which may exceed Width * 4. The output
			// rows are packed tightly.
			const unsigned char* Source = Data + static_cast<size_t>(Y + Row) * Stride + static_cast<size_t>(X) * 4;
			uint8_t* Target = OutBgra.data() + static_cast<size_t>(Row) * W * 4;
			std::memcpy(Target, Source, static_cast<size_t>(W) * 4);
			// Cairo keeps premultiplied alpha; callers want straight alpha.
			for (int Column = 0; Column < W; ++Column)
			{
				uint8_t* Pixel = Target + Column * 4;
				const int Alpha = Pixel[3];
				// Alpha 255 is already straight, and alpha 0 would divide by zero, so both keep
				// their stored bytes.
				if (Alpha != 255 && Alpha != 0)
				{
					for (int Channel = 0; Channel < 3; ++Channel)
					{
						// Divides with rounding. For example, a channel of 64 at alpha 128 gives
						// (16320 + 64) / 128 = 128. The min caps any channel stored above its
						// alpha.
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

	// No Cairo context here. Every drawing method must return on Recording before it uses Context.
	FCanvas::FCanvas(FPaintList& Target) : Recording(&Target)
	{
	}

	FCanvas::~FCanvas()
	{
		// Closes clips still open, so Cairo's save/restore pairs balance, or the list gets
		// matching PopClip commands.
		while (ClipDepth > 0)
		{
			PopClip();
		}
		if (Context)
		{
			cairo_destroy(Context);
		}
	}

	// One drawing call as a canvas got it, with the clip it was drawn in.
	struct FPaintList::FCommand
	{
		enum class EOp : uint8_t
		{
			Clear,
			FillRect,
			FillRoundedRect,
			StrokeRoundedRect,
			FillCircle,
			StrokeCircle,
			CheckMark,
			Text,
			PushClip,
			PopClip,
		};

		EOp Op = EOp::Clear;
		// Parameters in the call's order; unused ones stay zero, so SameAs can compare all six.
		double P[6] = {0, 0, 0, 0, 0, 0};
		FRgba Color;
		// Compared by pointer in SameAs: two text calls match only when they share one shaped text
		// object.
		std::shared_ptr<const FTextLayout::FShaped> Text;
		// The clip in force, and the pixels the call may touch inside it.
		FClipBox Clip;
		// Left out of SameAs; it follows from P and Clip.
		FPixelRect Bounds;

		bool SameAs(const FCommand& Other) const
		{
			return Op == Other.Op && std::equal(std::begin(P), std::end(P), std::begin(Other.P)) && Color.R == Other.Color.R && Color.G == Other.Color.G
				&& Color.B == Other.Color.B && Color.A == Other.Color.A && Text == Other.Text && Clip.Left == Other.Clip.Left && Clip.Top == Other.Clip.Top
				&& Clip.Right == Other.Clip.Right && Clip.Bottom == Other.Clip.Bottom;
		}
	};

	namespace
	{
		using FCommand = FPaintList::FCommand;

		FCommand MakeCommand(FCommand::EOp Op, std::initializer_list<double> Parameters, const FRgba& Color)
		{
			FCommand Command;
			Command.Op = Op;
			// No call here passes more than six values, the size of P.
			std::copy(Parameters.begin(), Parameters.end(), Command.P);
			Command.Color = Color;
			return Command;
		}
	}

	void FCanvas::SetColor(const FRgba& Color)
	{
		cairo_set_source_rgba(Context, Color.R, Color.G, Color.B, Color.A);
	}

	void FCanvas::Clear(const FRgba& Color)
	{
		if (Recording)
		{
			// A clear reaches the whole surface, whatever the clip.
			Recording->Record(MakeCommand(FCommand::EOp::Clear, {}, Color), 0, 0, Recording->SurfaceWidth, Recording->SurfaceHeight);
			return;
		}
		cairo_save(Context);
		// SOURCE replaces pixels, alpha included, instead of blending. Save/restore keeps the
		// operator from reaching later calls.
		cairo_set_operator(Context, CAIRO_OPERATOR_SOURCE);
		SetColor(Color);
		cairo_paint(Context);
		cairo_restore(Context);
	}

	void FCanvas::FillRect(double X, double Y, double W, double H, const FRgba& Color)
	{
		// Empty or invisible calls leave no command, so they never count as damage.
		if (W <= 0 || H <= 0 || Color.A <= 0)
		{
			return;
		}
		if (Recording)
		{
			Recording->Record(MakeCommand(FCommand::EOp::FillRect, {X, Y, W, H}, Color), X, Y, X + W, Y + H);
			return;
		}
		SetColor(Color);
		cairo_rectangle(Context, X, Y, W, H);
		cairo_fill(Context);
	}

	void FCanvas::RoundedPath(double X, double Y, double W, double H, double Radius)
	{
		// The radius is held to half the shorter side. For example, W=20, H=10, R=8 gives 5. At
		// half a pixel or less the corners would not show, so a plain rectangle is drawn.
		Radius = std::min({Radius, W / 2, H / 2});
		if (Radius <= 0.5)
		{
			cairo_rectangle(Context, X, Y, W, H);
			return;
		}
		const double Quarter = M_PI / 2;
		// A new sub-path keeps the first arc from joining the current point with a line.
		cairo_new_sub_path(Context);
		// Corners clockwise from the top right; each arc's end is joined to the next arc's start
		// by a straight side.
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
		if (Recording)
		{
			Recording->Record(MakeCommand(FCommand::EOp::FillRoundedRect, {X, Y, W, H, Radius}, Color), X, Y, X + W, Y + H);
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
		if (Recording)
		{
			Recording->Record(MakeCommand(FCommand::EOp::StrokeRoundedRect, {X, Y, W, H, Radius, LineWidth}, Color), X, Y, X + W, Y + H);
			return;
		}
		SetColor(Color);
		const double Half = LineWidth / 2;
		// A stroke is centred on its path, so the path is inset by half the line. For example,
		// X=0, W=10 and LineWidth=2 put the path at 1..9, and the stroke covers 0..10.
		RoundedPath(X + Half, Y + Half, W - LineWidth, H - LineWidth, Radius);
		cairo_set_line_width(Context, LineWidth);
		cairo_stroke(Context);
	}

	void FCanvas::FillCircle(double CenterX, double CenterY, double Radius, const FRgba& Color)
	{
		if (Recording)
		{
			Recording->Record(MakeCommand(FCommand::EOp::FillCircle, {CenterX, CenterY, Radius}, Color), CenterX - Radius, CenterY - Radius, CenterX + Radius, CenterY + Radius);
			return;
		}
		SetColor(Color);
		cairo_new_sub_path(Context);
		cairo_arc(Context, CenterX, CenterY, Radius, 0, 2 * M_PI);
		cairo_fill(Context);
	}

	void FCanvas::StrokeCircle(double CenterX, double CenterY, double Radius, double LineWidth, const FRgba& Color)
	{
		if (Recording)
		{
			// The stroke's path radius is Radius - LineWidth/2, and the stroke reaches half a line
			// beyond it. For example, R=10 and L=4 give a path at 8 and a reach of 10.
			const double Reach = std::fabs(Radius - LineWidth / 2) + LineWidth / 2;
			Recording->Record(MakeCommand(FCommand::EOp::StrokeCircle, {CenterX, CenterY, Radius, LineWidth}, Color), CenterX - Reach, CenterY - Reach, CenterX + Reach, CenterY + Reach);
			return;
		}
		SetColor(Color);
		cairo_new_sub_path(Context);
		cairo_arc(Context, CenterX, CenterY, Radius - LineWidth / 2, 0, 2 * M_PI);
		cairo_set_line_width(Context, LineWidth);
		cairo_stroke(Context);
	}

	void FCanvas::DrawCheckMark(double X, double Y, double Size, double LineWidth, const FRgba& Color)
	{
		if (Recording)
		{
			// The round caps and joins reach half a line width past the path's points.
			Recording->Record(MakeCommand(FCommand::EOp::CheckMark, {X, Y, Size, LineWidth}, Color), X - LineWidth, Y - LineWidth, X + Size + LineWidth, Y + Size + LineWidth);
			return;
		}
		SetColor(Color);
		cairo_set_line_width(Context, LineWidth);
		cairo_set_line_cap(Context, CAIRO_LINE_CAP_ROUND);
		cairo_set_line_join(Context, CAIRO_LINE_JOIN_ROUND);
		// The tick's points are fractions of Size. For example, Size=20 gives (4.4,10.4),
		// (8.4,14.4) and (15.6,6).
		cairo_move_to(Context, X + Size * 0.22, Y + Size * 0.52);
		cairo_line_to(Context, X + Size * 0.42, Y + Size * 0.72);
		cairo_line_to(Context, X + Size * 0.78, Y + Size * 0.30);
		cairo_stroke(Context);
		// Later strokes on this context get butt caps again.
		cairo_set_line_cap(Context, CAIRO_LINE_CAP_BUTT);
	}

	void FCanvas::DrawText(const FTextLayout& Layout, double X, double Y, const FRgba& Color)
	{
		if (Color.A <= 0 || Layout.GetText().empty())
		{
			return;
		}
		if (Recording)
		{
			FCommand Command = MakeCommand(FCommand::EOp::Text, {X, Y}, Color);
			// The recording holds the shaped text itself, so later changes to Layout do not change
			// what replays.
			Command.Text = Layout.GetShaped();
			const FTextLayout::FShaped& Shaped = *Command.Text;
			if (Shaped.InkRight <= Shaped.InkLeft)
			{
				// Nothing shows (spaces only).
				return;
			}
			// Glyphs land on whole pixels and their edges are smoothed: a little room around the ink.
			constexpr double Room = 2.0;
			Recording->Record(std::move(Command), X + Shaped.InkLeft - Room, Y + Shaped.InkTop - Room, X + Shaped.InkRight + Room, Y + Shaped.InkBottom + Room);
			return;
		}
		DrawShaped(*Layout.GetShaped(), X, Y, Color);
	}

	void FCanvas::DrawShaped(const FTextLayout::FShaped& Shaped, double X, double Y, const FRgba& Color)
	{
		SetColor(Color);
		// Only the blocks inside the clip: a long text in a scroll box paints what shows.
		double ClipLeft = 0, ClipTop = 0, ClipRight = 0, ClipBottom = 0;
		// With no clip, these are the extents of the whole target.
		cairo_clip_extents(Context, &ClipLeft, &ClipTop, &ClipRight, &ClipBottom);
		for (const FTextLayout::FShaped::FBlock& Block : Shaped.Blocks)
		{
			const double Top = Y + Block.Top;
			// A block is skipped only when both its logical box and its ink lie above or below the
			// clip. The min and max cover ink that reaches past the block's top or bottom.
			if (Top + std::min(0.0, Block.InkTop) > ClipBottom || Top + std::max(Block.Height, Block.InkBottom) < ClipTop)
			{
				continue;
			}
			// Pango draws the layout with its top-left corner at the current point.
			cairo_move_to(Context, X, Top);
			pango_cairo_show_layout(Context, Block.Layout);
		}
	}

	void FCanvas::PushClip(double X, double Y, double W, double H)
	{
		// Counted in both modes, so the destructor and Replay can unwind either kind.
		++ClipDepth;
		if (Recording)
		{
			Recording->RecordPushClip(X, Y, W, H);
			return;
		}
		cairo_save(Context);
		// A negative size clips to an empty box, which hides everything drawn until the pop.
		cairo_rectangle(Context, X, Y, std::max(W, 0.0), std::max(H, 0.0));
		cairo_clip(Context);
	}

	void FCanvas::PopClip()
	{
		// Pops beyond the pushes are ignored.
		if (ClipDepth > 0)
		{
			--ClipDepth;
			if (Recording)
			{
				Recording->RecordPopClip();
				return;
			}
			cairo_restore(Context);
		}
	}

	// ---- Paint lists ----

	FPaintList::FPaintList() = default;

	FPaintList::~FPaintList() = default;

	int FPaintList::Num() const
	{
		return static_cast<int>(Commands.size());
	}

	void FPaintList::Reset(int InWidth, int InHeight)
	{
		Commands.clear();
		// The clip stack goes too, so the new list starts unclipped.
		ClipStack.clear();
		SurfaceWidth = std::max(InWidth, 0);
		SurfaceHeight = std::max(InHeight, 0);
	}

	namespace
	{
		FPixelRect Inflate(const FPixelRect& Rect, int By)
		{
			return FPixelRect{Rect.Left - By, Rect.Top - By, Rect.Right + By, Rect.Bottom + By};
		}

		FPixelRect Intersection(const FPixelRect& A, const FPixelRect& B)
		{
			return FPixelRect{std::max(A.Left, B.Left), std::max(A.Top, B.Top), std::min(A.Right, B.Right), std::min(A.Bottom, B.Bottom)};
		}

		FPixelRect Union(const FPixelRect& A, const FPixelRect& B)
		{
			return FPixelRect{std::min(A.Left, B.Left), std::min(A.Top, B.Top), std::max(A.Right, B.Right), std::max(A.Bottom, B.Bottom)};
		}

		// Whole pixels touched by a box in surface units (clamped so that huge values stay ints).
		constexpr double PixelLimit = 1 << 28;

		FPixelRect PixelsOf(double Left, double Top, double Right, double Bottom)
		{
			// Left and top round down and right and bottom round up, so partly covered pixels
			// count. For example, 1.5..3.2 gives 1..4.
			auto Down = [](double Value) { return static_cast<int>(std::floor(std::clamp(Value, -PixelLimit, PixelLimit))); };
			auto Up = [](double Value) { return static_cast<int>(std::ceil(std::clamp(Value, -PixelLimit, PixelLimit))); };
			return FPixelRect{Down(Left), Down(Top), Up(Right), Up(Bottom)};
		}

		int64_t Area(const FPixelRect& Rect)
		{
			return Rect.IsEmpty() ? 0 : static_cast<int64_t>(Rect.Right - Rect.Left) * (Rect.Bottom - Rect.Top);
		}

		// Adds a rectangle to a short list, merging it with those it touches.
		void AddDamage(std::vector<FPixelRect>& Damage, FPixelRect Rect)
		{
			// Adding nothing leaves the list unchanged.
			if (Rect.IsEmpty())
			{
				return;
			}
			bool bMerged = true;
			while (bMerged)
			{
				bMerged = false;
				for (size_t Index = 0; Index < Damage.size(); ++Index)
				{
					// Rectangles less than 8 pixels apart merge. After each merge the scan
					// restarts, since the grown rectangle may now touch ones already passed.
					if (Inflate(Damage[Index], 8).Intersects(Rect))
					{
						Rect = Union(Rect, Damage[Index]);
						Damage.erase(Damage.begin() + static_cast<std::ptrdiff_t>(Index));
						bMerged = true;
						break;
					}
				}
			}
			Damage.push_back(Rect);
			constexpr size_t MaxRects = 16;
			if (Damage.size() > MaxRects)
			{
				// Past 16 rectangles, the whole list becomes their single bounding box.
				FPixelRect All = Damage.front();
				for (const FPixelRect& Each : Damage)
				{
					All = Union(All, Each);
				}
				Damage.assign(1, All);
			}
		}
	}

	void FPaintList::Record(FCommand&& Command, double Left, double Top, double Right, double Bottom)
	{
		const FClipBox Clip = ClipStack.empty() ? FClipBox{0, 0, static_cast<double>(SurfaceWidth), static_cast<double>(SurfaceHeight)} : ClipStack.back();
		Command.Clip = Clip;
		// Smoothed edges may touch the pixel next to a shape's box.
		const FPixelRect Reach = Inflate(PixelsOf(Left, Top, Right, Bottom), 1);
		// A call may touch only pixels inside both its clip and the surface.
		const FPixelRect Allowed = Intersection(PixelsOf(Clip.Left, Clip.Top, Clip.Right, Clip.Bottom), FPixelRect{0, 0, SurfaceWidth, SurfaceHeight});
		Command.Bounds = Intersection(Reach, Allowed);
		Commands.push_back(std::move(Command));
	}

	void FPaintList::RecordPushClip(double X, double Y, double W, double H)
	{
		const FClipBox Outer = ClipStack.empty() ? FClipBox{0, 0, static_cast<double>(SurfaceWidth), static_cast<double>(SurfaceHeight)} : ClipStack.back();
		// The new clip is the intersection with the clip in force.
		FClipBox Inner{std::max(Outer.Left, X), std::max(Outer.Top, Y), std::min(Outer.Right, X + std::max(W, 0.0)), std::min(Outer.Bottom, Y + std::max(H, 0.0))};
		// Disjoint boxes give an empty clip rather than an inverted one. For example, outer 0..100
		// and X=150, W=10 give 150..150.
		Inner.Right = std::max(Inner.Right, Inner.Left);
		Inner.Bottom = std::max(Inner.Bottom, Inner.Top);
		ClipStack.push_back(Inner);
		FCommand Command = MakeCommand(FCommand::EOp::PushClip, {X, Y, W, H}, FRgba());
		// The resulting clip is stored so that SameAs sees a changed nesting. Bounds stay empty,
		// so a clip command adds no damage of its own.
		Command.Clip = Inner;
		Commands.push_back(std::move(Command));
	}

	void FPaintList::RecordPopClip()
	{
		// A pop without a push still records a command; FCanvas::PopClip ignores it at depth 0 on
		// replay.
		if (!ClipStack.empty())
		{
			ClipStack.pop_back();
		}
		FCommand Command;
		Command.Op = FCommand::EOp::PopClip;
		Commands.push_back(std::move(Command));
	}

	std::vector<FPixelRect> FPaintList::DamageSince(const FPaintList& Previous) const
	{
		const FPixelRect Surface{0, 0, SurfaceWidth, SurfaceHeight};
		std::vector<FPixelRect> Damage;
		// Lists for different sizes cannot be compared.
		if (Previous.SurfaceWidth != SurfaceWidth || Previous.SurfaceHeight != SurfaceHeight)
		{
			Damage.push_back(Surface);
			return Damage;
		}
		// The same calls before and after a changed stretch draw the same pixels outside the
		// boxes of the calls that changed; a call carries its clip, so a changed clip shows as
		// changed calls under it.
		const size_t OldCount = Previous.Commands.size();
		const size_t NewCount = Commands.size();
		size_t Prefix = 0;
		// For example, old A B C D and new A X C D give Prefix 1 and Suffix 2.
		while (Prefix < OldCount && Prefix < NewCount && Commands[Prefix].SameAs(Previous.Commands[Prefix]))
		{
			++Prefix;
		}
		size_t Suffix = 0;
		// Bounded by the counts left after the prefix, so the prefix and suffix never overlap.
		while (Suffix < OldCount - Prefix && Suffix < NewCount - Prefix && Commands[NewCount - 1 - Suffix].SameAs(Previous.Commands[OldCount - 1 - Suffix]))
		{
			++Suffix;
		}
		const size_t OldEnd = OldCount - Suffix;
		const size_t NewEnd = NewCount - Suffix;
		// With the example above, both changed stretches hold one call. Only X and B then add
		// damage, through their old and new boxes.
		if (OldEnd - Prefix == NewEnd - Prefix)
		{
			// The same number of calls changed: pair them, only those that differ count.
			for (size_t Index = Prefix; Index < NewEnd; ++Index)
			{
				if (!Commands[Index].SameAs(Previous.Commands[Index]))
				{
					AddDamage(Damage, Commands[Index].Bounds);
					AddDamage(Damage, Previous.Commands[Index].Bounds);
				}
			}
		}
		else
		{
			// Stretches of different lengths cannot be paired, so every box in both counts.
			for (size_t Index = Prefix; Index < NewEnd; ++Index)
			{
				AddDamage(Damage, Commands[Index].Bounds);
			}
			for (size_t Index = Prefix; Index < OldEnd; ++Index)
			{
				AddDamage(Damage, Previous.Commands[Index].Bounds);
			}
		}
		int64_t Damaged = 0;
		for (const FPixelRect& Rect : Damage)
		{
			Damaged += Area(Rect);
		}
		// Past half the surface, a single full repaint replaces the pieces.
		if (Damaged * 2 > Area(Surface))
		{
			Damage.assign(1, Surface);
		}
		return Damage;
	}

	// Runs the canvas's public calls, so a recording canvas records again and a surface canvas
	// draws. Text goes straight to DrawShaped with the stored shaped text.
	void FPaintList::Execute(FCanvas& Canvas, const FCommand& Command) const
	{
		const double* P = Command.P;
		switch (Command.Op)
		{
		case FCommand::EOp::Clear:
			Canvas.Clear(Command.Color);
			break;
		case FCommand::EOp::FillRect:
			Canvas.FillRect(P[0], P[1], P[2], P[3], Command.Color);
			break;
		case FCommand::EOp::FillRoundedRect:
			Canvas.FillRoundedRect(P[0], P[1], P[2], P[3], P[4], Command.Color);
			break;
		case FCommand::EOp::StrokeRoundedRect:
			Canvas.StrokeRoundedRect(P[0], P[1], P[2], P[3], P[4], P[5], Command.Color);
			break;
		case FCommand::EOp::FillCircle:
			Canvas.FillCircle(P[0], P[1], P[2], Command.Color);
			break;
		case FCommand::EOp::StrokeCircle:
			Canvas.StrokeCircle(P[0], P[1], P[2], P[3], Command.Color);
			break;
		case FCommand::EOp::CheckMark:
			Canvas.DrawCheckMark(P[0], P[1], P[2], P[3], Command.Color);
			break;
		case FCommand::EOp::Text:
			Canvas.DrawShaped(*Command.Text, P[0], P[1], Command.Color);
			break;
		case FCommand::EOp::PushClip:
			Canvas.PushClip(P[0], P[1], P[2], P[3]);
			break;
		case FCommand::EOp::PopClip:
			Canvas.PopClip();
			break;
		}
	}

	void FPaintList::Replay(FCanvas& Canvas) const
	{
		// Only clips opened by this list are closed afterwards.
		const int Depth = Canvas.ClipDepth;
		for (const FCommand& Command : Commands)
		{
			Execute(Canvas, Command);
		}
		while (Canvas.ClipDepth > Depth)
		{
			Canvas.PopClip();
		}
	}

	void FPaintList::Replay(FCanvas& Canvas, const FPixelRect& Area) const
	{
		const int Depth = Canvas.ClipDepth;
		// The area's own clip sits at depth Depth + 1, under every clip in the list.
		Canvas.PushClip(Area.Left, Area.Top, Area.Right - Area.Left, Area.Bottom - Area.Top);
		for (const FCommand& Command : Commands)
		{
			// Clip commands run whatever their position, so the list's pushes and pops stay
			// paired.
			const bool bClip = Command.Op == FCommand::EOp::PushClip || Command.Op == FCommand::EOp::PopClip;
			if (bClip)
			{
				// A pop never goes past the area's own clip.
				if (Command.Op == FCommand::EOp::PushClip || Canvas.ClipDepth > Depth + 1)
				{
					Execute(Canvas, Command);
				}
			}
			else if (Command.Bounds.Intersects(Area))
			{
				Execute(Canvas, Command);
			}
		}
		// Also pops the area's own clip.
		while (Canvas.ClipDepth > Depth)
		{
			Canvas.PopClip();
		}
	}
}
