/*
 * Writes the host's exit outputs from the widget application's ordered list of visible windows.
 * WriteWindowScreenshots captures each window and encodes it as PNG through the image wrapper
 * module, logging a warning and moving on when a window fails. WriteWidgetDump turns each window's
 * dumped widget tree into ordered JSON through DumpNode and writes one file. Both return false
 * when anything was not written.
 */
#include "HostOutput.h"
#include "StandIn/FileSystemPath.h"

#include "Framework/Application/SlateApplication.h"
#include "HostLog.h"
#include "IImageWrapperModule.h"
#include "Misc/FileHelper.h"
#include "Modules/ModuleManager.h"
#include "StandIn/WidgetDump.h"
#include "Widgets/SWindow.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace
{
	using FJson = nlohmann::ordered_json;

	std::string Utf8(const FString& Text)
	{
		const FTCHARToUTF8 Converted(*Text);
		return std::string(Converted.Get(), static_cast<std::size_t>(Converted.Length()));
	}

	TArray<TSharedRef<SWindow>> VisibleWindows()
	{
		TArray<TSharedRef<SWindow>> Windows;
		FSlateApplication::Get().GetAllVisibleWindowsOrdered(Windows);
		return Windows;
	}

	// Converts one node and, recursively, its children. Optional fields appear only when their
	// flags are set, and a password field's text is left out while the node itself is still
	// written.
	FJson DumpNode(const FWidgetDumpNode& Node)
	{
		FJson Object;
		Object["type"] = Utf8(Node.Type);
		Object["x"] = Node.X;
		Object["y"] = Node.Y;
		Object["w"] = Node.Width;
		Object["h"] = Node.Height;
		if (Node.bHasText && !Node.bIsPassword)
		{
			Object["text"] = Utf8(Node.Text);
		}
		if (Node.bHasHint)
		{
			Object["hint"] = Utf8(Node.Hint);
		}
		if (Node.bHasTextColor)
		{
			Object["color"] = {Node.TextColor.R, Node.TextColor.G, Node.TextColor.B, Node.TextColor.A};
		}
		Object["enabled"] = Node.bEnabled;
		if (Node.bHasChecked)
		{
			Object["checked"] = Node.bChecked;
		}
		if (Node.bHasValue)
		{
			Object["value"] = Node.Value;
		}
		Object["visible"] = Node.bVisible;
		FJson Children = FJson::array();
		for (const FWidgetDumpNode& Child : Node.Children)
		{
			Children.push_back(DumpNode(Child));
		}
		Object["children"] = std::move(Children);
		return Object;
	}
}

bool WriteWindowScreenshots(const std::string& Directory, FHostLog& Log)
{
	std::error_code Error;
	// The error is ignored here; a folder that could not be made shows up later as a failed save
	// for each window.
	std::filesystem::create_directories(Directory, Error);
	IImageWrapperModule& ImageWrapper = FModuleManager::LoadModuleChecked<IImageWrapperModule>(TEXT("ImageWrapper"));
	bool bAllWritten = true;
	const TArray<TSharedRef<SWindow>> Windows = VisibleWindows();
	for (int32 Index = 0; Index < Windows.Num(); ++Index)
	{
		TArray<FColor> Pixels;
		FIntVector Size;
		// Files are named by index in the visible-window order, e.g. window_0.png, window_1.png.
		const FString Path = FStandInFileSystem::ToText(std::filesystem::path(Directory) / ("window_" + std::to_string(Index) + ".png"));
		if (!FSlateApplication::Get().TakeScreenshot(Windows[Index], Pixels, Size) || Pixels.IsEmpty())
		{
			Log.Line(FString::Printf(TEXT("LogHost: Warning: no screenshot of window %d (%s)"), Index, *Windows[Index]->GetTitle().ToString()));
			bAllWritten = false;
			continue;
		}
		for (FColor& Pixel : Pixels)
		{
			// Every pixel's alpha is set to 255, so the PNG is fully opaque.
			Pixel.A = 255;
		}
		TSharedPtr<IImageWrapper> Png = ImageWrapper.CreateImageWrapper(EImageFormat::PNG);
		const bool bEncoded = Png.IsValid()
			&& Png->SetRaw(Pixels.GetData(), static_cast<int64>(Pixels.Num()) * 4, Size.X, Size.Y, ERGBFormat::BGRA, 8);
		const TArray64<uint8> Bytes = bEncoded ? Png->GetCompressed() : TArray64<uint8>();
		if (Bytes.IsEmpty() || !FFileHelper::SaveArrayToFile(Bytes, *Path))
		{
			Log.Line(TEXT("LogHost: Warning: cannot write ") + Path);
			bAllWritten = false;
			continue;
		}
		Log.Line(FString::Printf(TEXT("LogHost: Display: screenshot of window %d (%s) in %s"), Index, *Windows[Index]->GetTitle().ToString(), *Path));
	}
	return bAllWritten;
}

bool WriteWidgetDump(const std::string& File, FHostLog& Log)
{
	FJson Windows = FJson::array();
	for (const TSharedRef<SWindow>& Window : VisibleWindows())
	{
		const FVector2D Position = Window->GetPositionInScreen();
		const FVector2D Size = Window->GetSizeInScreen();
		FJson Object;
		Object["title"] = Utf8(Window->GetTitle().ToString());
		Object["x"] = Position.X;
		Object["y"] = Position.Y;
		Object["w"] = Size.X;
		Object["h"] = Size.Y;
		Object["root"] = DumpNode(DumpWidgetTree(Window));
		Windows.push_back(std::move(Object));
	}
	std::ofstream Output(File, std::ios::binary | std::ios::trunc);
	// The JSON is indented by one tab per level, and invalid UTF-8 in strings is replaced instead
	// of throwing; the stream's state afterwards shows whether opening or writing failed.
	Output << Windows.dump(1, '\t', false, FJson::error_handler_t::replace) << '\n';
	if (!Output)
	{
		Log.Line(TEXT("LogHost: Warning: cannot write the widget dump"));
		return false;
	}
	return true;
}
