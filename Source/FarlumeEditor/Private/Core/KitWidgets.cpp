/*
 * Builds the shared visual pieces of the pages: wrapping text blocks in the default font, outlined
 * cards, captions, error and figure tiles, and a scrolling page that stacks blocks under a title.
 * Every builder returns a new widget whose text and colours are fixed when it is built. The tile
 * helpers nest BlocTexte inside Carte, and CouleurEtat maps back-end state words onto the
 * palette's colours.
 */
#include "Core/KitWidgets.h"

#include "Core/Palette.h"
#include "Dom/JsonObject.h"
#include "Styling/AppStyle.h"
#include "Styling/CoreStyle.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/Layout/SScrollBox.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/Text/STextBlock.h"

TSharedRef<STextBlock> BlocTexte(FString Texte, int32 Taille, const FLinearColor& Couleur, bool bGras)
{
	// Auto-wrap lets a long text follow the width of its container instead of running past it.
	return SNew(STextBlock)
		.Text(FText::FromString(MoveTemp(Texte)))
		.Font(PoliceTexte(Taille, bGras))
		.ColorAndOpacity(FSlateColor(Couleur))
		.AutoWrapText(true);
}

FSlateFontInfo PoliceTexte(int32 Taille, bool bGras)
{
	// Named once: every text of every page asks for one of the two.
	static const FName Gras(TEXT("Bold"));
	static const FName Normal(TEXT("Regular"));
	// Only the typeface changes with bGras; both come from the core style's default font at the
	// given size.
	return FCoreStyle::GetDefaultFontStyle(bGras ? Gras : Normal, Taille);
}

TSharedRef<SWidget> TitreSection(const FString& Texte)
{
	// Culture-aware upper-casing, so that accented captions are upper-cased too.
	return BlocTexte(FText::FromString(Texte).ToUpper().ToString(), 9, CouleurSecondaire, true);
}

// Two nested borders on a white brush. The outer one, tinted with Accent and padded by one unit,
// shows as the outline. The inner one, tinted with CouleurFondCarte, fills the card with 14 by 12
// units around the content.
TSharedRef<SWidget> Carte(const TSharedRef<SWidget>& Contenu, const FLinearColor& Accent)
{
	// clang-format off
	return SNew(SBorder)
		.BorderImage(FAppStyle::GetBrush(TEXT("WhiteBrush")))
		.BorderBackgroundColor(Accent)
		.Padding(FMargin(1.0f))
		[
			SNew(SBorder)
			.BorderImage(FAppStyle::GetBrush(TEXT("WhiteBrush")))
			.BorderBackgroundColor(CouleurFondCarte)
			.Padding(FMargin(14.0f, 12.0f, 14.0f, 12.0f))
			[
				Contenu
			]
		];
	// clang-format on
}

TSharedRef<SWidget> CarteErreur(const ReponsePont& Reponse)
{
	// clang-format off
	FString Erreur;
	// An absent reply or one without "erreur" gives the null widget, which takes no room in a
	// layout; an empty error text still draws an empty orange card.
	if (!Reponse.IsValid() || !Reponse->TryGetStringField(TEXT("erreur"), Erreur))
	{
		return SNullWidget::NullWidget;
	}

	return SNew(SBox)
		.Padding(FMargin(0.0f, 6.0f, 0.0f, 6.0f))
		[
			Carte(BlocTexte(Erreur, 10, CouleurOrange, false), CouleurOrange)
		];
	// clang-format on
}

// A 9-point secondary label over a 13-point bold value, 4 units apart, outlined in CouleurCadre.
TSharedRef<SWidget> CarteValeur(const FString& Libelle, const FString& Valeur)
{
	// clang-format off
	return Carte(
		SNew(SVerticalBox)
		+ SVerticalBox::Slot()
		.AutoHeight()
		[
			BlocTexte(Libelle, 9, CouleurSecondaire, false)
		]
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(FMargin(0.0f, 4.0f, 0.0f, 0.0f))
		[
			BlocTexte(Valeur, 13, CouleurTexte, true)
		],
		CouleurCadre);
	// clang-format on
}

FLinearColor CouleurEtat(const FString& Etat)
{
	// Matched whole and ignoring case: "OK" or "Termine" is green, but "ok!" or a mere prefix is
	// not.
	static const TCHAR* const MotsVert[] = {TEXT("ok"), TEXT("livre"), TEXT("termine")};
	static const TCHAR* const MotsOrange[] = {TEXT("av"), TEXT("attente"), TEXT("envoi")};
	static const TCHAR* const MotsRouge[] = {TEXT("ko"), TEXT("echec"), TEXT("echec_envoi"), TEXT("annule")};

	const auto EstUnDe = [&Etat](const auto& Mots) {
		for (const TCHAR* Mot : Mots)
		{
			if (Etat.Equals(Mot, ESearchCase::IgnoreCase))
			{
				return true;
			}
		}
		return false;
	};

	// Checked as green, then orange, then red; any other word, an empty one included, is blue.
	if (EstUnDe(MotsVert))
	{
		return CouleurVert;
	}
	if (EstUnDe(MotsOrange))
	{
		return CouleurOrange;
	}
	if (EstUnDe(MotsRouge))
	{
		return CouleurRouge;
	}
	return CouleurBleu;
}

TSharedRef<SWidget> PageDefilante(const TSharedRef<SWidget>& Titre, std::initializer_list<FBlocPage> Blocs)
{
	// clang-format off
	const TSharedRef<SVerticalBox> Colonne = SNew(SVerticalBox)
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(FMargin(0.0f, 0.0f, 0.0f, 10.0f))
		[
			Titre
		];
	// Each block uses its own margin and alignment at its natural height, so the scroll box
	// scrolls the title and all blocks as one column.
	for (const FBlocPage& Bloc : Blocs)
	{
		Colonne->AddSlot()
			.AutoHeight()
			.Padding(Bloc.Marge)
			.HAlign(Bloc.Alignement)
			[
				Bloc.Contenu
			];
	}
	return SNew(SScrollBox)
		+ SScrollBox::Slot()
		[
			Colonne
		];
	// clang-format on
}
