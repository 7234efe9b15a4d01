/*
 * Builds the look used across the program: named brushes, colours, fonts and typed widget styles
 * held in a style set class, plus font trait queries and ANSI name conversion. A small palette and
 * the Rounded, Solid, MakeButton and MakeCheckBox helpers fill the style set once in its
 * constructor. Each getter looks a name up in a hash map and falls back to a fixed default when
 * the name is missing, except FindWidgetStyle, which returns null. Two instances, behind
 * FCoreStyle and FAppStyle, are built on first use with the same contents but different set names.
 * Each GetDefault finds its style in the core set by a fixed name under the type's TypeName.
 */
#include "Styling/AppStyle.h"
#include "Styling/CoreStyle.h"

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

// Each TypeName is the first half of the key under which AddStyle stores and FindWidgetStyle finds
// styles of that type, so two types can share one style name.
const FName FTextBlockStyle::TypeName(TEXT("FTextBlockStyle"));
const FName FButtonStyle::TypeName(TEXT("FButtonStyle"));
const FName FCheckBoxStyle::TypeName(TEXT("FCheckBoxStyle"));
const FName FEditableTextBoxStyle::TypeName(TEXT("FEditableTextBoxStyle"));
const FName FProgressBarStyle::TypeName(TEXT("FProgressBarStyle"));
const FName FScrollBoxStyle::TypeName(TEXT("FScrollBoxStyle"));
const FName FScrollBarStyle::TypeName(TEXT("FScrollBarStyle"));

namespace
{
	// Bit flags let one byte hold all the traits of a typeface; a bold italic face is 3.
	enum ETypefaceTrait : uint8
	{
		TypefaceBold = 1 << 0,
		TypefaceItalic = 1 << 1,
		TypefaceMono = 1 << 2,
	};

	// Every text block asks these of its font on each change, and a program uses a handful of
	// typefaces: each one's traits are worked out once.
	uint8 TypefaceTraits(const FName& Typeface)
	{
		struct FKnownTypeface
		{
			FName Name;
			uint8 Traits;
		};
		// thread_local gives each thread its own list, so the cache needs no lock, and a short
		// list makes the linear search cheap.
		thread_local std::vector<FKnownTypeface> Known;
		for (const FKnownTypeface& Entry : Known)
		{
			if (Entry.Name == Typeface)
			{
				return Entry.Traits;
			}
		}
		const FString Text = Typeface.ToString();
		// Traits come from substrings of the typeface name: "BoldItalic" sets both TypefaceBold
		// and TypefaceItalic, and "Regular" sets none.
		const uint8 Traits = (Text.Contains(TEXT("Bold")) ? TypefaceBold : 0)
			| (Text.Contains(TEXT("Italic")) ? TypefaceItalic : 0)
			| (Text.Contains(TEXT("Mono")) ? TypefaceMono : 0);
		// Each new name is stored after its first computation, so later calls with that name
		// return from the loop above.
		Known.push_back({Typeface, Traits});
		return Traits;
	}
}

bool FSlateFontInfo::IsBold() const
{
	// Bold, italic and monospace all come from the typeface name alone, through the cached traits.
	return (TypefaceTraits(TypefaceFontName) & TypefaceBold) != 0;
}

bool FSlateFontInfo::IsItalic() const
{
	return (TypefaceTraits(TypefaceFontName) & TypefaceItalic) != 0;
}

bool FSlateFontInfo::IsMonospace() const
{
	return (TypefaceTraits(TypefaceFontName) & TypefaceMono) != 0;
}

const FName& SlateFontPrivate::RegularTypeface()
{
	// A function-local static, built on the first call and returned by reference afterwards.
	static const FName Regular(TEXT("Regular"));
	return Regular;
}

namespace
{
	// The dark palette of the editor's look, in linear colour.
	const FLinearColor Panel(0.012f, 0.012f, 0.012f, 1.0f);
	const FLinearColor Recessed(0.005f, 0.005f, 0.005f, 1.0f);
	const FLinearColor Dropdown(0.025f, 0.025f, 0.025f, 1.0f);
	const FLinearColor Hover(0.045f, 0.045f, 0.045f, 1.0f);
	const FLinearColor Pressed(0.015f, 0.015f, 0.015f, 1.0f);
	const FLinearColor Outline(0.06f, 0.06f, 0.06f, 1.0f);
	const FLinearColor Primary(0.02f, 0.22f, 0.9f, 1.0f);
	const FLinearColor PrimaryHover(0.05f, 0.32f, 1.0f, 1.0f);
	const FLinearColor PrimaryPress(0.01f, 0.15f, 0.65f, 1.0f);
	const FLinearColor Foreground(0.8f, 0.8f, 0.8f, 1.0f);

	// Produces a rounded-box brush tinted Fill; the outline defaults to transparent with width 0,
	// so callers that give none get no visible border.
	FSlateBrush Rounded(const FLinearColor& Fill, float Radius, const FLinearColor& OutlineColor = FLinearColor::Transparent, float OutlineWidth = 0.0f)
	{
		FSlateBrush Brush;
		Brush.DrawAs = ESlateBrushDrawType::RoundedBox;
		Brush.TintColor = Fill;
		Brush.OutlineSettings.CornerRadius = Radius;
		Brush.OutlineSettings.Color = OutlineColor;
		Brush.OutlineSettings.Width = OutlineWidth;
		return Brush;
	}

	// Produces a plain image brush tinted Fill, with no corner radius or outline set here.
	FSlateBrush Solid(const FLinearColor& Fill)
	{
		FSlateBrush Brush;
		Brush.DrawAs = ESlateBrushDrawType::Image;
		Brush.TintColor = Fill;
		return Brush;
	}

	FButtonStyle MakeButton(const FLinearColor& Normal, const FLinearColor& Hovered, const FLinearColor& PressedColor, const FSlateColor& TextColor)
	{
		FButtonStyle Style;
		Style.Normal = Rounded(Normal, 4.0f);
		Style.Hovered = Rounded(Hovered, 4.0f);
		Style.Pressed = Rounded(PressedColor, 4.0f);
		// The disabled look is the normal fill at half its opacity: an opaque fill drops to 0.5,
		// and a transparent one stays transparent.
		Style.Disabled = Rounded(Normal.CopyWithNewOpacity(Normal.A * 0.5f), 4.0f);
		Style.NormalForeground = TextColor;
		Style.HoveredForeground = TextColor;
		Style.PressedForeground = TextColor;
		Style.DisabledForeground = TextColor;
		Style.NormalPadding = FMargin(2.0f);
		// Pressed padding keeps the same totals as normal padding, 4 across and 4 down, but moves
		// the content down by one unit, from 2 above to 3 above.
		Style.PressedPadding = FMargin(2.0f, 3.0f, 2.0f, 1.0f);
		return Style;
	}

	FCheckBoxStyle MakeCheckBox(float Radius)
	{
		FCheckBoxStyle Style;
		Style.CheckBoxType = ESlateCheckBoxType::CheckBox;
		// Unchecked states are a recessed box with a 1-wide outline that lightens on hover;
		// checked states are filled with the primary colours and have no outline.
		Style.UncheckedImage = Rounded(Recessed, Radius, Outline, 1.0f);
		Style.UncheckedHoveredImage = Rounded(Recessed, Radius, FLinearColor(0.12f, 0.12f, 0.12f, 1.0f), 1.0f);
		Style.UncheckedPressedImage = Style.UncheckedImage;
		Style.CheckedImage = Rounded(Primary, Radius);
		Style.CheckedHoveredImage = Rounded(PrimaryHover, Radius);
		Style.CheckedPressedImage = Rounded(PrimaryPress, Radius);
		Style.UncheckedImage.ImageSize = FVector2D(16, 16);
		Style.CheckMarkColor = FLinearColor::White;
		Style.Padding = FMargin(6.0f, 0.0f, 0.0f, 0.0f);
		return Style;
	}

	// A style set filled with the stand-in's look.
	class FStandInStyle : public ISlateStyle
	{
	public:
		explicit FStandInStyle(const TCHAR* InName) : Name(InName)
		{
			// GetBrush returns DefaultBrush for any unknown name, so an unknown brush paints as
			// plain white.
			DefaultBrush = Solid(FLinearColor::White);
			Brushes[TEXT("WhiteBrush")] = Solid(FLinearColor::White);
			Brushes[TEXT("BlackBrush")] = Solid(FLinearColor::Black);
			Brushes[TEXT("GenericWhiteBox")] = Solid(FLinearColor::White);
			// Both no-border names map to a brush with no resource.
			Brushes[TEXT("NoBorder")] = FSlateNoResource();
			Brushes[TEXT("NoBrush")] = FSlateNoResource();
			Brushes[TEXT("Border")] = Solid(Panel);
			Brushes[TEXT("ToolPanel.GroupBorder")] = Solid(Panel);
			Brushes[TEXT("ToolPanel.DarkGroupBorder")] = Solid(Recessed);
			Brushes[TEXT("Brushes.Panel")] = Solid(Panel);
			Brushes[TEXT("Brushes.Recessed")] = Solid(Recessed);
			Brushes[TEXT("Brushes.Header")] = Solid(Dropdown);
			Brushes[TEXT("Brushes.White")] = Solid(FLinearColor::White);
			Brushes[TEXT("Brushes.Black")] = Solid(FLinearColor::Black);
			Brushes[TEXT("Menu.Background")] = Solid(Dropdown);
			Brushes[TEXT("NotificationList.ItemBackground")] = Rounded(Dropdown, 4.0f, Outline, 1.0f);

			AddStyle(TEXT("Button"), MakeButton(Dropdown, Hover, Pressed, FSlateColor::UseForeground()));
			AddStyle(TEXT("PrimaryButton"), MakeButton(Primary, PrimaryHover, PrimaryPress, FLinearColor::White));
			// Flat buttons are transparent until hovered or pressed, and their disabled brush is
			// set again to a transparent rounded box.
			FButtonStyle Flat = MakeButton(FLinearColor::Transparent, Hover, Pressed, FSlateColor::UseForeground());
			Flat.Disabled = Rounded(FLinearColor::Transparent, 4.0f);
			AddStyle(TEXT("FlatButton"), Flat);
			// The flat style is stored under three names, and AddStyle gives each name its own
			// copy.
			AddStyle(TEXT("SimpleButton"), Flat);
			AddStyle(TEXT("NoBorder"), Flat);

			// The radius sets the shape: 2 for checkboxes and 8 for radio buttons; the toggle
			// style starts from radius 4 and replaces the unchecked images with button-like fills.
			AddStyle(TEXT("Checkbox"), MakeCheckBox(2.0f));
			AddStyle(TEXT("RadioButton"), MakeCheckBox(8.0f));
			FCheckBoxStyle Toggle = MakeCheckBox(4.0f);
			Toggle.CheckBoxType = ESlateCheckBoxType::ToggleButton;
			Toggle.UncheckedImage = Rounded(Dropdown, 4.0f);
			Toggle.UncheckedHoveredImage = Rounded(Hover, 4.0f);
			Toggle.UncheckedPressedImage = Rounded(Pressed, 4.0f);
			Toggle.Padding = FMargin(8.0f, 4.0f);
			AddStyle(TEXT("ToggleButtonCheckbox"), Toggle);

			FTextBlockStyle Normal;
			Normal.Font = FSlateFontInfo(TEXT("Regular"), 10.0f);
			Normal.ColorAndOpacity = FSlateColor::UseForeground();
			AddStyle(TEXT("NormalText"), Normal);
			AddStyle(TEXT("ButtonText"), Normal);
			// Small copies every field of Normal and changes only the font size, from 10 to 8.
			FTextBlockStyle Small = Normal;
			Small.Font.Size = 8.0f;
			AddStyle(TEXT("SmallText"), Small);

			FEditableTextBoxStyle TextBox;
			TextBox.BackgroundImageNormal = Rounded(Recessed, 4.0f, Outline, 1.0f);
			TextBox.BackgroundImageHovered = Rounded(Recessed, 4.0f, FLinearColor(0.12f, 0.12f, 0.12f, 1.0f), 1.0f);
			// Focus shows as a primary-coloured outline; the other states use grey outlines, and
			// read-only uses the panel fill.
			TextBox.BackgroundImageFocused = Rounded(Recessed, 4.0f, Primary, 1.0f);
			TextBox.BackgroundImageReadOnly = Rounded(Panel, 4.0f, Outline, 1.0f);
			TextBox.Padding = FMargin(8.0f, 4.0f);
			TextBox.TextStyle = Normal;
			TextBox.ForegroundColor = Foreground;
			AddStyle(TEXT("NormalEditableTextBox"), TextBox);
			AddStyle(TEXT("EditableTextBox"), TextBox);

			FProgressBarStyle Progress;
			Progress.BackgroundImage = Solid(Recessed);
			Progress.FillImage = Solid(FLinearColor::White);
			Progress.MarqueeImage = Solid(FLinearColor::White);
			AddStyle(TEXT("ProgressBar"), Progress);

			AddStyle(TEXT("ScrollBox"), FScrollBoxStyle());
			FScrollBarStyle ScrollBar;
			ScrollBar.NormalThumbImage = Solid(Hover);
			ScrollBar.HoveredThumbImage = Solid(Outline);
			AddStyle(TEXT("ScrollBar"), ScrollBar);

			Colors[TEXT("Colors.Foreground")] = Foreground;
			Colors[TEXT("Colors.Panel")] = Panel;
			Colors[TEXT("Colors.Recessed")] = Recessed;
			Colors[TEXT("Colors.Primary")] = Primary;
			Colors[TEXT("Colors.White")] = FLinearColor::White;
			Colors[TEXT("Colors.Black")] = FLinearColor::Black;

			Fonts[TEXT("NormalFont")] = FSlateFontInfo(TEXT("Regular"), 10.0f);
			Fonts[TEXT("BoldFont")] = FSlateFontInfo(TEXT("Bold"), 10.0f);
			Fonts[TEXT("SmallFont")] = FSlateFontInfo(TEXT("Regular"), 8.0f);
			Fonts[TEXT("NormalText.Important")] = FSlateFontInfo(TEXT("Bold"), 10.0f);
		}

		const FName& GetStyleSetName() const override { return Name; }

		// Never returns null: an unknown name yields DefaultBrush.
		const FSlateBrush* GetBrush(const FSlateStyleName& PropertyName, const ANSICHAR* Specifier) const override
		{
			return GetOptionalBrush(PropertyName, Specifier, &DefaultBrush);
		}

		const FSlateBrush* GetOptionalBrush(const FSlateStyleName& PropertyName, const ANSICHAR* Specifier, const FSlateBrush* Default) const override
		{
			// The key is the property name joined with the specifier by Join; a missing entry
			// gives Default, or DefaultBrush when Default is null.
			auto Found = Brushes.find(Join(PropertyName, Specifier));
			return Found != Brushes.end() ? &Found->second : (Default ? Default : &DefaultBrush);
		}

		const FLinearColor& GetColor(const FSlateStyleName& PropertyName, const ANSICHAR* Specifier) const override
		{
			auto Found = Colors.find(Join(PropertyName, Specifier));
			// Unknown names give white here, while GetSlateColor gives the foreground colour for
			// the same miss.
			return Found != Colors.end() ? Found->second : FLinearColor::White;
		}

		const FSlateColor GetSlateColor(const FSlateStyleName& PropertyName, const ANSICHAR* Specifier) const override
		{
			auto Found = Colors.find(Join(PropertyName, Specifier));
			return Found != Colors.end() ? FSlateColor(Found->second) : FSlateColor::UseForeground();
		}

		const FMargin& GetMargin(const FSlateStyleName& PropertyName, const ANSICHAR* Specifier) const override
		{
			// No margins are stored, so every name gives a zero margin; it is one static so a
			// reference can be returned.
			static const FMargin None;
			return None;
		}

		// Every float lookup likewise gives 0.
		float GetFloat(const FSlateStyleName& PropertyName, const ANSICHAR* Specifier) const override { return 0.0f; }

		FSlateFontInfo GetFontStyle(const FSlateStyleName& PropertyName, const ANSICHAR* Specifier) const override
		{
			auto Found = Fonts.find(Join(PropertyName, Specifier));
			// Unknown font names give a Regular size 10 font, the same as NormalFont.
			return Found != Fonts.end() ? Found->second : FSlateFontInfo(TEXT("Regular"), 10.0f);
		}

		const FSlateWidgetStyle* FindWidgetStyle(const FName& TypeName, const FName& StyleName) const override
		{
			auto Found = WidgetStyles.find(std::make_pair(TypeName, StyleName));
			// Returns null for a type and name pair that was never added, so callers of this
			// getter must check.
			return Found != WidgetStyles.end() ? Found->second.get() : nullptr;
		}

	private:
		template <typename StyleType>
		void AddStyle(const TCHAR* StyleName, const StyleType& Style)
		{
			// The map owns a heap copy of each style under the pair of its type's TypeName and the
			// given name, so FindWidgetStyle can return a base pointer; adding the same pair again
			// replaces the earlier copy.
			WidgetStyles[std::make_pair(StyleType::TypeName, FName(StyleName))] = std::make_unique<StyleType>(Style);
		}

		FName Name;
		FSlateBrush DefaultBrush;
		// Keyed by name: a look-up hashes nothing and compares pointers.
		template <typename ValueType>
		using TByName = std::unordered_map<FName, ValueType, FEngineKeyHash, FEngineKeyEqual>;
		struct FNamePairHash
		{
			// A pair hashes by both its type name and its style name.
			std::size_t operator()(const std::pair<FName, FName>& Pair) const { return HashCombine(GetTypeHash(Pair.first), GetTypeHash(Pair.second)); }
		};

		TByName<FSlateBrush> Brushes;
		TByName<FLinearColor> Colors;
		TByName<FSlateFontInfo> Fonts;
		std::unordered_map<std::pair<FName, FName>, std::unique_ptr<FSlateWidgetStyle>, FNamePairHash> WidgetStyles;
	};

	const FStandInStyle& CoreStyleSet()
	{
		// Built on the first call and shared after; the language makes that first build happen
		// once, even across threads.
		static const FStandInStyle Style(TEXT("CoreStyle"));
		return Style;
	}

	const FStandInStyle& AppStyleSet()
	{
		// A separate instance with the same contents, differing only in its set name.
		static const FStandInStyle Style(TEXT("EditorStyle"));
		return Style;
	}
}

const ISlateStyle& FAppStyle::Get()
{
	// FAppStyle gets the set named EditorStyle, and FCoreStyle the one named CoreStyle.
	return AppStyleSet();
}

const ISlateStyle& FCoreStyle::Get()
{
	return CoreStyleSet();
}

FName FSlateStyleName::NameFromAnsi(const ANSICHAR* InName)
{
	// Widened on the stack as FString(const ANSICHAR*) does: a name already known is found
	// without a string made for it.
	constexpr size_t StackLength = 128;
	TCHAR Wide[StackLength];
	size_t Length = 0;
	// The loop copies at most 127 characters, leaving room for the terminator, and a null pointer
	// reads as length zero.
	for (; InName && InName[Length] && Length + 1 < StackLength; ++Length)
	{
		// Each byte goes through unsigned char so bytes above 127 become code units 128 to 255
		// rather than negative values.
		Wide[Length] = static_cast<TCHAR>(static_cast<unsigned char>(InName[Length]));
	}
	// A character still unread means the name is 128 or more long, so it is built through FString
	// instead; a 130-character name takes this path.
	if (InName && InName[Length])
	{
		return FName(FString(InName));
	}
	// The loop bound keeps Length below 128, so the terminator always fits.
	Wide[Length] = 0;
	return FName(Wide);
}

FSlateFontInfo FCoreStyle::GetDefaultFontStyle(const FSlateStyleName& TypefaceFontName, const float Size, const FFontOutlineSettings& OutlineSettings)
{
	// Only the typeface name comes from the style name; the size and outline come from the
	// arguments.
	FSlateFontInfo Font(TypefaceFontName.Name, Size);
	Font.OutlineSettings = OutlineSettings;
	return Font;
}

const FTextBlockStyle& FTextBlockStyle::GetDefault()
{
	static const FName Name(TEXT("NormalText"));
	// Each GetDefault reads the core set rather than the app set and builds its lookup name once
	// as a static.
	return CoreStyleSet().GetWidgetStyle<FTextBlockStyle>(Name);
}

const FButtonStyle& FButtonStyle::GetDefault()
{
	static const FName Name(TEXT("Button"));
	return CoreStyleSet().GetWidgetStyle<FButtonStyle>(Name);
}

const FCheckBoxStyle& FCheckBoxStyle::GetDefault()
{
	static const FName Name(TEXT("Checkbox"));
	return CoreStyleSet().GetWidgetStyle<FCheckBoxStyle>(Name);
}

const FEditableTextBoxStyle& FEditableTextBoxStyle::GetDefault()
{
	static const FName Name(TEXT("NormalEditableTextBox"));
	// NormalEditableTextBox holds the same style as EditableTextBox.
	return CoreStyleSet().GetWidgetStyle<FEditableTextBoxStyle>(Name);
}

const FProgressBarStyle& FProgressBarStyle::GetDefault()
{
	static const FName Name(TEXT("ProgressBar"));
	return CoreStyleSet().GetWidgetStyle<FProgressBarStyle>(Name);
}

const FScrollBoxStyle& FScrollBoxStyle::GetDefault()
{
	static const FName Name(TEXT("ScrollBox"));
	return CoreStyleSet().GetWidgetStyle<FScrollBoxStyle>(Name);
}

const FScrollBarStyle& FScrollBarStyle::GetDefault()
{
	static const FName Name(TEXT("ScrollBar"));
	// The default scroll bar style sets only its normal and hovered thumb images here.
	return CoreStyleSet().GetWidgetStyle<FScrollBarStyle>(Name);
}
