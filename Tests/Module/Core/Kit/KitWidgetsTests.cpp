/*
 * Tests the widget kit and its palette: the colour of state words, the error card, the card
 * outline, section captions, wrapping text blocks, value tiles, result lines, typed-text encoding,
 * action buttons and the clamping of reply numbers to integers. KitTest puts one widget into a
 * window, registers that window and lays it out, then destroys it in TearDown. The tests check
 * layout in three ways: through cached geometry, through the positions and colours in a widget
 * dump, and through the pixels of a screenshot.
 */
#include "EnvironnementModule.h"

#include "Core/KitCartes.h"
#include "Core/KitWidgets.h"
#include "Core/Palette.h"
#include "Dom/JsonObject.h"
#include "Framework/Application/SlateApplication.h"
#include "Math/IntVector.h"
#include "StandIn/WidgetDump.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Input/SEditableTextBox.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/SWindow.h"
#include "Widgets/Text/STextBlock.h"

#include <cstdlib>
#include <limits>

namespace
{
	// Call Montrer at most once per test, because TearDown destroys only the window held in
	// Fenetre.
	class KitTest : public FarlumeModuleTest
	{
	protected:
		void TearDown() override
		{
			// Tests that never call Montrer leave Fenetre null, so there is nothing to destroy.
			if (Fenetre.IsValid())
			{
				FSlateApplication::Get().DestroyWindowImmediately(Fenetre.ToSharedRef());
			}
			// The base TearDown runs only after the window is gone.
			FarlumeModuleTest::TearDown();
		}

		// Shows the widget at the top-left of a window of this width, then lays it out.
		void Montrer(const TSharedRef<SWidget>& Contenu, double Largeur = 400.0)
		{
			// clang-format off
			Fenetre = SNew(SWindow).ClientSize(FVector2D(Largeur, 600.0))
				[
					SNew(SVerticalBox)
					+ SVerticalBox::Slot()
					.AutoHeight()
					[
						Contenu
					]
				];
			// The window is registered before Image() lays it out, so the content has the cached
			// geometry and absolute positions that the tests read.
			FSlateApplication::Get().AddWindow(Fenetre.ToSharedRef());
			Image();
			// clang-format on
		}

		// Null until Montrer runs; holding it here lets TearDown destroy the window.
		TSharedPtr<SWindow> Fenetre;
	};

	// Builds a reply of string fields only; if a key is repeated, SetStringField keeps its last
	// value.
	ReponsePont Reponse(std::initializer_list<TPair<const TCHAR*, const TCHAR*>> Champs)
	{
		const ReponsePont Objet = MakeShared<FJsonObject>();
		for (const TPair<const TCHAR*, const TCHAR*>& Champ : Champs)
		{
			Objet->SetStringField(Champ.Key, Champ.Value);
		}
		return Objet;
	}

	// Converts the expected linear colour to 8-bit sRGB and allows 2 levels per channel, ignoring
	// alpha; for an expected red of 12, a pixel red of 10 passes and 9 fails.
	bool ProcheDe(const FColor& Pixel, const FLinearColor& Couleur)
	{
		const FColor Attendu = Couleur.ToFColor(true);
		return std::abs(Pixel.R - Attendu.R) <= 2 && std::abs(Pixel.G - Attendu.G) <= 2 && std::abs(Pixel.B - Attendu.B) <= 2;
	}

	// The match ignores case but must be exact, so "livré" with its accent, the empty word and "
	// ok" with a leading space all fall back to blue.
	TEST_F(KitTest, StateWordsTakeTheirColourIgnoringCase)
	{
		const struct
		{
			const TCHAR* Mot;
			FLinearColor Couleur;
		} Cas[] = {
			{TEXT("ok"), CouleurVert},
			{TEXT("LIVRE"), CouleurVert},
			{TEXT("Termine"), CouleurVert},
			{TEXT("av"), CouleurOrange},
			{TEXT("attente"), CouleurOrange},
			{TEXT("ENVOI"), CouleurOrange},
			{TEXT("ko"), CouleurRouge},
			{TEXT("echec"), CouleurRouge},
			{TEXT("echec_envoi"), CouleurRouge},
			{TEXT("Annule"), CouleurRouge},
			{TEXT("livré"), CouleurBleu},
			{TEXT(""), CouleurBleu},
			{TEXT("rendu"), CouleurBleu},
			{TEXT(" ok"), CouleurBleu},
		};
		for (const auto& Un : Cas)
		{
			EXPECT_EQ(CouleurEtat(Un.Mot), Un.Couleur) << TCHAR_TO_UTF8(Un.Mot);
		}
	}

	// CarteErreur returns the shared null widget unless the reply has an "erreur" field, even an
	// empty one; when it has both fields, only the error is shown.
	TEST_F(KitTest, ErrorCardTakesNoRoomWithoutAnErrorAndShowsItInOrangeOtherwise)
	{
		EXPECT_EQ(&CarteErreur(ReponsePont()).Get(), &SNullWidget::NullWidget.Get());
		EXPECT_EQ(&CarteErreur(Reponse({{TEXT("message"), TEXT("fine")}})).Get(), &SNullWidget::NullWidget.Get());
		EXPECT_NE(&CarteErreur(Reponse({{TEXT("erreur"), TEXT("")}})).Get(), &SNullWidget::NullWidget.Get());

		const TSharedRef<SWidget> Carte = CarteErreur(Reponse({{TEXT("erreur"), TEXT("Service unreachable")}, {TEXT("message"), TEXT("ignored")}}));
		Montrer(Carte);
		const FWidgetDumpNode Arbre = DumpWidgetTree(Carte);
		const FWidgetDumpNode* Texte = TrouverTexte(Arbre, TEXT("Service unreachable"));
		ASSERT_NE(Texte, nullptr);
		EXPECT_EQ(Texte->TextColor, CouleurOrange);
		// The "message" field is not shown alongside the error.
		EXPECT_EQ(TextesAffiches(Arbre).Num(), 1);
		// 6 units above and below the card, its outline and inner padding around the text.
		EXPECT_DOUBLE_EQ(Texte->Y - Arbre.Y, 6.0 + 1.0 + 12.0);
		// There is no 6-unit margin on the sides: 1 for the outline plus 14 of padding gives 15.
		EXPECT_DOUBLE_EQ(Texte->X - Arbre.X, 1.0 + 14.0);
	}

	// Carte adds a 1-unit outline plus 14 units of padding on the sides and 12 above and below.
	TEST_F(KitTest, CardDrawsAOneUnitOutlineInItsAccentAroundADarkPanel)
	{
		const TSharedRef<SWidget> Contenu = SNew(SBox).WidthOverride(40.0f).HeightOverride(20.0f);
		const TSharedRef<SWidget> Carte = ::Carte(Contenu, CouleurBleuFonce);
		// HAlign_Left keeps the card at its desired width instead of stretching it to the 400-unit
		// window.
		Montrer(SNew(SBox).HAlign(HAlign_Left)[Carte]);

		const FGeometry& Cadre = Carte->GetCachedGeometry();
		// Width 1+14+40+14+1 = 70 and height 1+12+20+12+1 = 46.
		EXPECT_EQ(FVector2D(Cadre.GetLocalSize()), FVector2D(1 + 14 + 40 + 14 + 1, 1 + 12 + 20 + 12 + 1));
		// The content starts after the outline and the padding: 1+14 = 15 across and 1+12 = 13
		// down.
		EXPECT_EQ(FVector2D(Contenu->GetCachedGeometry().GetAbsolutePosition() - Cadre.GetAbsolutePosition()), FVector2D(15, 13));

		TArray<FColor> Pixels;
		FIntVector Taille;
		ASSERT_TRUE(FSlateApplication::Get().TakeScreenshot(Carte, Pixels, Taille));
		// A width of 70 shows that the screenshot covers only the card, so pixels index row by row
		// from its corner.
		ASSERT_EQ(Taille.X, 70);
		// Pixel 0 lies on the outline; index 70*5+5 = 355 is row 5, column 5, inside the outline
		// on the dark panel.
		EXPECT_TRUE(ProcheDe(Pixels[0], CouleurBleuFonce));
		EXPECT_TRUE(ProcheDe(Pixels[Taille.X * 5 + 5], CouleurFondCarte));
	}

	// TitreSection returns the STextBlock itself, which the static cast below relies on.
	TEST_F(KitTest, SectionCaptionIsUpperCasedWithTheAccentsInSmallBoldSecondaryText)
	{
		const TSharedRef<SWidget> Titre = TitreSection(TEXT("Réservé à l'équipe · crédits"));
		Montrer(Titre);
		const TSharedRef<STextBlock> Texte = StaticCastSharedRef<STextBlock>(Titre);
		// Upper-casing keeps the accents (é becomes É, à becomes À) and leaves the middle dot as
		// it is.
		EXPECT_TRUE(Texte->GetText().ToString().Equals(TEXT("RÉSERVÉ À L'ÉQUIPE · CRÉDITS"), ESearchCase::CaseSensitive));
		EXPECT_EQ(Texte->GetFont().Size, 9.0f);
		EXPECT_TRUE(Texte->GetFont().IsBold());
		EXPECT_EQ(Texte->GetColorAndOpacity().GetSpecifiedColor(), CouleurSecondaire);
	}

	// A 240-unit window forces the long text to wrap; the one-line block gives the height that the
	// wrapped text is compared against.
	TEST_F(KitTest, TextBlockWrapsToTheWidthItIsGivenInsteadOfWideningThePage)
	{
		const FString Long = TEXT("The frames of this render are waiting in the cloud; retrieve them on the tracking page before they expire.");
		const TSharedRef<STextBlock> Ligne = BlocTexte(TEXT("One line"), 10, CouleurTexte, false);
		const TSharedRef<STextBlock> Texte = BlocTexte(Long, 10, CouleurVert, true);
		Montrer(SNew(SVerticalBox) + SVerticalBox::Slot().AutoHeight()[Ligne] + SVerticalBox::Slot().AutoHeight()[Texte], 240.0);

		EXPECT_LE(Texte->GetCachedGeometry().GetLocalSize().X, 240.0);
		// At least three line heights proves the text wrapped instead of widening the page.
		EXPECT_GE(Texte->GetCachedGeometry().GetLocalSize().Y, 3 * Ligne->GetCachedGeometry().GetLocalSize().Y);
		EXPECT_TRUE(Texte->GetFont().IsBold());
		EXPECT_EQ(Texte->GetFont().Size, 10.0f);
		EXPECT_EQ(Texte->GetColorAndOpacity().GetSpecifiedColor(), CouleurVert);
		// BlocTexte builds text that is not marked localizable.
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
		// The value sits exactly 4 units below the bottom of the label.
		EXPECT_DOUBLE_EQ(Valeur->Y, Libelle->Y + Libelle->Height + 4.0);
		EXPECT_GT(Valeur->Height, Libelle->Height);
	}
}

namespace
{
	// Each colour is compared to its RGB within 1e-6, with alpha at 1.
	TEST(Palette, HoldsTheThirteenColoursOfTheWindow)
	{
		struct FCas
		{
			const char* Nom;
			FLinearColor Couleur;
			float R, G, B;
		};
		const FCas Cas[] = {
			{"CouleurTexte", CouleurTexte, 0.79f, 0.79f, 0.79f},
			{"CouleurSecondaire", CouleurSecondaire, 0.32f, 0.32f, 0.32f},
			{"CouleurVert", CouleurVert, 0.20f, 0.72f, 0.33f},
			{"CouleurOrange", CouleurOrange, 0.96f, 0.52f, 0.09f},
			{"CouleurRouge", CouleurRouge, 0.94f, 0.20f, 0.20f},
			{"CouleurBleu", CouleurBleu, 0.21f, 0.43f, 1.0f},
			{"CouleurBleuFonce", CouleurBleuFonce, 0.028f, 0.159f, 0.73f},
			{"CouleurFondCarte", CouleurFondCarte, 0.013f, 0.013f, 0.013f},
			{"CouleurCadre", CouleurCadre, 0.027f, 0.027f, 0.027f},
			{"CouleurFondFenetre", CouleurFondFenetre, 0.008f, 0.008f, 0.008f},
			{"CouleurFondEntete", CouleurFondEntete, 0.014f, 0.014f, 0.014f},
			{"CouleurFondTitre", CouleurFondTitre, 0.024f, 0.042f, 0.09f},
			{"CouleurTitre", CouleurTitre, 0.62f, 0.75f, 1.0f},
		};
		for (const FCas& Un : Cas)
		{
			EXPECT_TRUE(Un.Couleur.Equals(FLinearColor(Un.R, Un.G, Un.B, 1.0f), 1e-6f)) << Un.Nom;
		}
	}

	// LigneResultat shows "erreur" in orange if the field exists, even when empty; otherwise it
	// shows "message", or empty text, in the colour passed in.
	TEST_F(KitTest, ResultLineShowsTheErrorInOrangeElseTheMessageInTheCardsColour)
	{
		struct FCas
		{
			const char* Nom;
			ReponsePont Reponse;
			const TCHAR* Texte;
			FLinearColor Couleur;
		};
		const FCas Cas[] = {
			{"no reply yet", nullptr, TEXT(""), CouleurVert},
			{"message", Reponse({{TEXT("message"), TEXT("Saved.")}}), TEXT("Saved."), CouleurVert},
			{"error wins over message", Reponse({{TEXT("message"), TEXT("Saved.")}, {TEXT("erreur"), TEXT("Refused.")}}), TEXT("Refused."), CouleurOrange},
			{"empty error is still an error", Reponse({{TEXT("erreur"), TEXT("")}}), TEXT(""), CouleurOrange},
			{"neither", Reponse({{TEXT("autre"), TEXT("x")}}), TEXT(""), CouleurVert},
		};
		for (const FCas& Un : Cas)
		{
			const TSharedRef<STextBlock> Ligne = LigneResultat(Un.Reponse, 9, CouleurVert);
			EXPECT_TRUE(Ligne->GetText().ToString().Equals(Un.Texte, ESearchCase::CaseSensitive)) << Un.Nom;
			EXPECT_EQ(Ligne->GetColorAndOpacity().GetSpecifiedColor(), Un.Couleur) << Un.Nom;
		}
	}

	// TexteSaisi trims spaces and the tab at both ends; ArgumentSaisi Base64-encodes that result,
	// and a null field gives an empty string.
	TEST_F(KitTest, TypedTextIsTrimmedThenEncodedAtTheMomentOfTheAction)
	{
		const TSharedRef<SEditableTextBox> Champ = SNew(SEditableTextBox);
		Champ->SetText(FText::FromString(TEXT("  Été 2026\t ")));
		EXPECT_TRUE(TexteSaisi(Champ).Equals(TEXT("Été 2026"), ESearchCase::CaseSensitive));
		// The Base64 of the UTF-8 bytes of the trimmed text.
		EXPECT_TRUE(ArgumentSaisi(Champ).Equals(TEXT("w4l0w6kgMjAyNg=="), ESearchCase::CaseSensitive));
		EXPECT_TRUE(ArgumentSaisi(TSharedPtr<SEditableTextBox>()).IsEmpty());
	}

	// The enablement attribute is a lambda that reads bActif on each query, so the button follows
	// the variable without being rebuilt.
	TEST_F(KitTest, ActionButtonTakesItsStyleAndEnablement)
	{
		bool bActif = false;
		int32 Clics = 0;
		const TSharedRef<SButton> Bouton = BoutonAction(TEXT("Save"), FOnClicked::CreateLambda([&Clics] {
			++Clics;
			return FReply::Handled();
		}),
			EStyleBouton::Principal, FMargin(16.0f, 8.0f, 16.0f, 8.0f), TAttribute<bool>::CreateLambda([&bActif] { return bActif; }));
		Montrer(Bouton);
		EXPECT_FALSE(Bouton->IsEnabled());
		bActif = true;
		EXPECT_TRUE(Bouton->IsEnabled());
		// Cliquer finds the button by its label.
		EXPECT_TRUE(Cliquer(TEXT("Save")));
		EXPECT_EQ(Clics, 1);
	}

	// EntierBorne truncates toward zero (41.9 gives 41, -41.9 gives -41) and clamps to the int32
	// range, infinity included; NaN returns the given default, here -7.
	TEST(RepliesAsWholeNumbers, AreClampedToTheIntegersRangeAndNaNCountsAsMissing)
	{
		struct FCas
		{
			double Nombre;
			int32 Attendu;
		};
		const FCas Cas[] = {
			{0.0, 0},
			{41.9, 41},
			{-41.9, -41},
			{2147483647.0, 2147483647},
			{2147483648.0, 2147483647},
			{1e300, 2147483647},
			{-2147483648.0, -2147483647 - 1},
			{-1e300, -2147483647 - 1},
			{std::numeric_limits<double>::infinity(), 2147483647},
			{std::numeric_limits<double>::quiet_NaN(), -7},
		};
		for (const FCas& Un : Cas)
		{
			EXPECT_EQ(EntierBorne(Un.Nombre, -7), Un.Attendu) << Un.Nombre;
		}
		// Entier64Borne clamps the same way for int64: 1e19 is above the largest int64, about
		// 9.22e18, while 5e9 fits exactly.
		EXPECT_EQ(Entier64Borne(1e19, 0), std::numeric_limits<int64>::max());
		EXPECT_EQ(Entier64Borne(5e9, 0), 5000000000LL);

		const ReponsePont Objet = MakeShared<FJsonObject>();
		Objet->SetNumberField(TEXT("n"), std::numeric_limits<double>::quiet_NaN());
		Objet->SetNumberField(TEXT("grand"), 1e12);
		// A NaN field counts as missing for both EntierChamp and NombreChamp and gives back the
		// default.
		EXPECT_EQ(EntierChamp(Objet, TEXT("n"), -1), -1);
		EXPECT_EQ(NombreChamp(Objet, TEXT("n"), -1.0), -1.0);
		// 1e12 clamps to the int32 maximum; an absent field gives the default.
		EXPECT_EQ(EntierChamp(Objet, TEXT("grand"), -1), 2147483647);
		EXPECT_EQ(EntierChamp(Objet, TEXT("absent"), -1), -1);
	}
}
