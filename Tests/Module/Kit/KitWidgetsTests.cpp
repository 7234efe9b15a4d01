/*
 * Checks the shared widget kit: the colour given to a state word, the error card, the outlined
 * card, section captions, wrapping text blocks and value tiles. Each test builds a widget and
 * places it in a fresh window through Montrer, so the widget has real geometry. Sizes, offsets and
 * text colours are then read from cached geometry, from a dumped widget tree or from a screenshot.
 * TearDown destroys that window before the base fixture's own teardown, so no window outlives its
 * test.
 */
#include "EnvironnementModule.h"

#include "Core/KitWidgets.h"
#include "Core/Palette.h"
#include "Dom/JsonObject.h"
#include "Framework/Application/SlateApplication.h"
#include "Math/IntVector.h"
#include "StandIn/WidgetDump.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/SWindow.h"
#include "Widgets/Text/STextBlock.h"

#include <cstdlib>

namespace
{
	class KitTest : public FarlumeModuleTest
	{
	protected:
		void TearDown() override
		{
			// Tests such as the state-word one never call Montrer, so the window may be unset
			// here.
			if (Fenetre.IsValid())
			{
				FSlateApplication::Get().DestroyWindowImmediately(Fenetre.ToSharedRef());
			}
			FarlumeModuleTest::TearDown();
		}

		// Shows the widget at the top-left of a window of this width, then lays it out.
		void Montrer(const TSharedRef<SWidget>& Contenu, double Largeur = 400.0)
		{
			// The auto-height slot gives the content only the height it asks for, while its width
			// is the window's. This is the width the wrapping test narrows to 240.
			Fenetre = SNew(SWindow).ClientSize(FVector2D(Largeur, 600.0))
				[
					SNew(SVerticalBox)
					+ SVerticalBox::Slot()
					.AutoHeight()
					[
						Contenu
					]
				];
			FSlateApplication::Get().AddWindow(Fenetre.ToSharedRef());
			Image();
		}

		// Set by Montrer and destroyed by TearDown.
		TSharedPtr<SWindow> Fenetre;
	};

	// Builds a bridge response holding only string fields. For example, {{"erreur", "x"}} gives an
	// object with a single erreur field set to x, while a default ReponsePont() stands for a
	// missing response.
	ReponsePont Reponse(std::initializer_list<TPair<const TCHAR*, const TCHAR*>> Champs)
	{
		const ReponsePont Objet = MakeShared<FJsonObject>();
		for (const TPair<const TCHAR*, const TCHAR*>& Champ : Champs)
		{
			Objet->SetStringField(Champ.Key, Champ.Value);
		}
		return Objet;
	}

	// Converts the expected linear colour to 8-bit sRGB and allows 2 steps of rounding per
	// channel, ignoring alpha. For example, an expected green of 40 accepts 38 through 42.
	bool ProcheDe(const FColor& Pixel, const FLinearColor& Couleur)
	{
		const FColor Attendu = Couleur.ToFColor(true);
		return std::abs(Pixel.R - Attendu.R) <= 2 && std::abs(Pixel.G - Attendu.G) <= 2 && std::abs(Pixel.B - Attendu.B) <= 2;
	}

	TEST_F(KitTest, StateWordsTakeTheirColourIgnoringCase)
	{
		// Only these words, in any case, map to green, orange or red. An accented spelling, an
		// empty word, an unknown word or a leading space all fall back to blue.
		const struct
		{
			const TCHAR* Mot;
			FLinearColor Couleur;
		} Cas[] = {
			{TEXT("ok"), CouleurVert}, {TEXT("LIVRE"), CouleurVert}, {TEXT("Termine"), CouleurVert},
			{TEXT("av"), CouleurOrange}, {TEXT("attente"), CouleurOrange}, {TEXT("ENVOI"), CouleurOrange},
			{TEXT("ko"), CouleurRouge}, {TEXT("echec"), CouleurRouge}, {TEXT("echec_envoi"), CouleurRouge}, {TEXT("Annule"), CouleurRouge},
			{TEXT("livré"), CouleurBleu}, {TEXT(""), CouleurBleu}, {TEXT("rendu"), CouleurBleu}, {TEXT(" ok"), CouleurBleu},
		};
		for (const auto& Un : Cas)
		{
			EXPECT_EQ(CouleurEtat(Un.Mot), Un.Couleur) << TCHAR_TO_UTF8(Un.Mot);
		}
	}

	TEST_F(KitTest, ErrorCardTakesNoRoomWithoutAnErrorAndShowsItInOrangeOtherwise)
	{
		// A null response and a response without an erreur field both return the shared null
		// widget itself, compared by address. An erreur field that is present but empty still gets
		// a card.
		EXPECT_EQ(&CarteErreur(ReponsePont()).Get(), &SNullWidget::NullWidget.Get());
		EXPECT_EQ(&CarteErreur(Reponse({{TEXT("message"), TEXT("fine")}})).Get(), &SNullWidget::NullWidget.Get());
		EXPECT_NE(&CarteErreur(Reponse({{TEXT("erreur"), TEXT("")}})).Get(), &SNullWidget::NullWidget.Get());

		// When both fields are set only the error is shown, hence exactly one displayed text
		// below.
		const TSharedRef<SWidget> Carte = CarteErreur(Reponse({{TEXT("erreur"), TEXT("Service unreachable")}, {TEXT("message"), TEXT("ignored")}}));
		Montrer(Carte);
		const FWidgetDumpNode Arbre = DumpWidgetTree(Carte);
		const FWidgetDumpNode* Texte = TrouverTexte(Arbre, TEXT("Service unreachable"));
		ASSERT_NE(Texte, nullptr);
		EXPECT_EQ(Texte->TextColor, CouleurOrange);
		EXPECT_EQ(TextesAffiches(Arbre).Num(), 1);
		// 6 units above and below the card, its outline and inner padding around the text.
		EXPECT_DOUBLE_EQ(Texte->Y - Arbre.Y, 6.0 + 1.0 + 12.0);
		// Horizontally there is no outer margin: 1 for the outline plus 14 of padding.
		EXPECT_DOUBLE_EQ(Texte->X - Arbre.X, 1.0 + 14.0);
	}

	TEST_F(KitTest, CardDrawsAOneUnitOutlineInItsAccentAroundADarkPanel)
	{
		const TSharedRef<SWidget> Contenu = SNew(SBox).WidthOverride(40.0f).HeightOverride(20.0f);
		const TSharedRef<SWidget> Carte = ::Carte(Contenu, CouleurBleuFonce);
		Montrer(SNew(SBox).HAlign(HAlign_Left)[Carte]);

		const FGeometry& Cadre = Carte->GetCachedGeometry();
		// The 40×20 content plus 14 and 12 of padding per side and a 1-unit outline gives 70×46,
		// and the content starts at (15, 13).
		EXPECT_EQ(FVector2D(Cadre.GetLocalSize()), FVector2D(1 + 14 + 40 + 14 + 1, 1 + 12 + 20 + 12 + 1));
		EXPECT_EQ(FVector2D(Contenu->GetCachedGeometry().GetAbsolutePosition() - Cadre.GetAbsolutePosition()), FVector2D(15, 13));

		TArray<FColor> Pixels;
		FIntVector Taille;
		ASSERT_TRUE(FSlateApplication::Get().TakeScreenshot(Carte, Pixels, Taille));
		ASSERT_EQ(Taille.X, 70);
		// Pixel 0 is the top-left outline pixel, drawn in the accent. Row 5, column 5 lies past
		// the 1-unit outline, inside the padding, so it shows the panel colour.
		EXPECT_TRUE(ProcheDe(Pixels[0], CouleurBleuFonce));
		EXPECT_TRUE(ProcheDe(Pixels[Taille.X * 5 + 5], CouleurFondCarte));
	}

	TEST_F(KitTest, SectionCaptionIsUpperCasedWithTheAccentsInSmallBoldSecondaryText)
	{
		const TSharedRef<SWidget> Titre = TitreSection(TEXT("Réservé à l'équipe · crédits"));
		Montrer(Titre);
		const TSharedRef<STextBlock> Texte = StaticCastSharedRef<STextBlock>(Titre);
		// The comparison is case-sensitive, so É and À must really be upper-cased and not only the
		// ASCII letters.
		EXPECT_TRUE(Texte->GetText().ToString().Equals(TEXT("RÉSERVÉ À L'ÉQUIPE · CRÉDITS"), ESearchCase::CaseSensitive));
		EXPECT_EQ(Texte->GetFont().Size, 9.0f);
		EXPECT_TRUE(Texte->GetFont().IsBold());
		EXPECT_EQ(Texte->GetColorAndOpacity().GetSpecifiedColor(), CouleurSecondaire);
	}

	TEST_F(KitTest, TextBlockWrapsToTheWidthItIsGivenInsteadOfWideningThePage)
	{
		const FString Long = TEXT("The frames of this render are waiting in the cloud; retrieve them on the tracking page before they expire.");
		const TSharedRef<STextBlock> Ligne = BlocTexte(TEXT("One line"), 10, CouleurTexte, false);
		const TSharedRef<STextBlock> Texte = BlocTexte(Long, 10, CouleurVert, true);
		Montrer(SNew(SVerticalBox) + SVerticalBox::Slot().AutoHeight()[Ligne] + SVerticalBox::Slot().AutoHeight()[Texte], 240.0);

		// At 240 units the long sentence must wrap. The block therefore stays within that width
		// and is at least three times the height of a single unwrapped line of the same size.
		EXPECT_LE(Texte->GetCachedGeometry().GetLocalSize().X, 240.0);
		EXPECT_GE(Texte->GetCachedGeometry().GetLocalSize().Y, 3 * Ligne->GetCachedGeometry().GetLocalSize().Y);
		EXPECT_TRUE(Texte->GetFont().IsBold());
		EXPECT_EQ(Texte->GetFont().Size, 10.0f);
		EXPECT_EQ(Texte->GetColorAndOpacity().GetSpecifiedColor(), CouleurVert);
		// The block is built from the string as given, not from a localizable literal.
		EXPECT_FALSE(Texte->GetText().IsLocalizable());
		EXPECT_EQ(PoliceTexte(26, true).Size, 26.0f);
		EXPECT_TRUE(PoliceTexte(26, true).IsBold());
		EXPECT_FALSE(PoliceTexte(9, false).IsBold());
	}

	TEST_F(KitTest, ValueTileShowsASmallLabelOverALargeValue)
	{
		const TSharedRef<SWidget> Tuile = CarteValeur(TEXT("Available"), TEXT("US$12.34"));
		Montrer(Tuile);
		const FWidgetDumpNode Arbre = DumpWidgetTree(Tuile);
		const FWidgetDumpNode* Libelle = TrouverTexte(Arbre, TEXT("Available"));
		const FWidgetDumpNode* Valeur = TrouverTexte(Arbre, TEXT("US$12.34"));
		ASSERT_NE(Libelle, nullptr);
		ASSERT_NE(Valeur, nullptr);
		EXPECT_EQ(Libelle->TextColor, CouleurSecondaire);
		EXPECT_EQ(Valeur->TextColor, CouleurTexte);
		// The value sits exactly 4 units below the label's bottom edge.
		EXPECT_DOUBLE_EQ(Valeur->Y, Libelle->Y + Libelle->Height + 4.0);
		EXPECT_GT(Valeur->Height, Libelle->Height);
	}
}
