/*
 * Helpers for page tests that drive the window and read dumps of its widget trees. OuvrirPage
 * opens the window, switches it to a page, draws a frame and then forgets the back-end calls.
 * ArbrePage and Montrer each draw a frame before dumping a tree, so a dump shows the current
 * state. Montrer keeps each window it makes, and TearDown destroys them before the base teardown
 * runs. The free functions search a dump depth first and return gtest results whose failure
 * messages say what was shown instead. FGardeLangue saves the language setting on construction and
 * writes it back on destruction.
 */
#include "PageTest.h"

#include "Core/Langue.h"
#include "Framework/Application/SlateApplication.h"
#include "Widgets/Input/SEditableTextBox.h"
#include "Widgets/Input/SMultiLineEditableTextBox.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/SWindow.h"

void FarlumePageTest::TearDown()
{
	// Destroys each window that Montrer added, so none of them outlives the test.
	for (const TSharedRef<SWindow>& Montree : FenetresMontrees)
	{
		FSlateApplication::Get().DestroyWindowImmediately(Montree);
	}
	FenetresMontrees.Reset();
	Fenetre.Reset();
	FarlumeModuleTest::TearDown();
}

TSharedRef<SFarlumeFenetre> FarlumePageTest::OuvrirPage(int32 Page)
{
	Fenetre = OuvrirFenetre();
	// check stops the run on a null window, so ToSharedRef below never meets null.
	check(Fenetre.IsValid());
	Fenetre->ChangerOnglet(Page);
	// Drawn before forgetting, so calls made while the first frame of the page is drawn are
	// forgotten too.
	Image();
	FBackEndScripte::OublierAppels();
	return Fenetre.ToSharedRef();
}

FWidgetDumpNode FarlumePageTest::ArbrePage(int32 Page)
{
	// Page indexes this array directly, so it must be 0 to 5, and the order must match the page
	// numbers: 0 for Preparer through 5 for Projet.
	const TSharedPtr<SBox> Boites[] = {
		Fenetre->BoitePreparer, Fenetre->BoiteDevis, Fenetre->BoiteSuivi,
		Fenetre->BoiteCompte, Fenetre->BoiteSession, Fenetre->BoiteProjet};
	Image();
	return Arbre(Boites[Page].ToSharedRef());
}

FWidgetDumpNode FarlumePageTest::Montrer(const TSharedRef<SWidget>& Widget, double Largeur)
{
	// clang-format off
	const TSharedRef<SWindow> Seule = SNew(SWindow)
		.Title(FText::FromString(TEXT("Widget")))
		.ClientSize(FVector2D(Largeur, 2400.0))
		[
			Widget
		];
	FSlateApplication::Get().AddWindow(Seule);
	// Kept so that TearDown can destroy it.
	FenetresMontrees.Add(Seule);
	Image();
	return Arbre(Widget);
	// clang-format on
}

void FarlumePageTest::Saisir(const TSharedPtr<SEditableTextBox>& Champ, const FString& Texte)
{
	// A fatal assertion in a helper returns from this helper only, and the calling test goes on
	// after the failure is recorded.
	ASSERT_TRUE(Champ.IsValid());
	Champ->SetText(FText::FromString(Texte));
}

void FarlumePageTest::Saisir(const TSharedPtr<SMultiLineEditableTextBox>& Champ, const FString& Texte)
{
	ASSERT_TRUE(Champ.IsValid());
	Champ->SetText(FText::FromString(Texte));
}

FGardeLangue::FGardeLangue(int32 Index)
	: ReglageAvant(ReglageLangue())
{
	ReglageLangue() = Index;
}

FGardeLangue::~FGardeLangue()
{
	ReglageLangue() = ReglageAvant;
}

::testing::AssertionResult MemeTexte(const FString& Attendu, const FString& Obtenu)
{
	// Case-sensitive, because FString's Equals ignores case by default.
	if (Attendu.Equals(Obtenu, ESearchCase::CaseSensitive))
	{
		return ::testing::AssertionSuccess();
	}
	return ::testing::AssertionFailure() << "expected \"" << TCHAR_TO_UTF8(*Attendu) << "\", got \"" << TCHAR_TO_UTF8(*Obtenu) << "\"";
}

::testing::AssertionResult MontreTexte(const FWidgetDumpNode& Racine, const FString& Texte, const FLinearColor& Couleur)
{
	// clang-format off
	const FWidgetDumpNode* Noeud = TrouverTexte(Racine, Texte);
	// On a miss, the failure lists every shown text, in order, to show what is there instead.
	if (Noeud == nullptr)
	{
		::testing::AssertionResult Echec = ::testing::AssertionFailure();
		Echec << "\"" << TCHAR_TO_UTF8(*Texte) << "\" is not shown; shown:";
		for (const FString& Montre : TextesAffiches(Racine))
		{
			Echec << " \"" << TCHAR_TO_UTF8(*Montre) << "\"";
		}
		return Echec;
	}
	// A text drawn without a colour fails as well. Colours are compared channel by channel with a
	// tolerance of 1e-4.
	if (!Noeud->bHasTextColor || !Noeud->TextColor.Equals(Couleur, 1e-4f))
	{
		return ::testing::AssertionFailure() << "\"" << TCHAR_TO_UTF8(*Texte) << "\" is shown in another colour: "
			<< Noeud->TextColor.R << ", " << Noeud->TextColor.G << ", " << Noeud->TextColor.B << ", " << Noeud->TextColor.A;
	}
	return ::testing::AssertionSuccess();
	// clang-format on
}

const FWidgetDumpNode* TrouverTexteContenant(const FWidgetDumpNode& Racine, const FString& Morceau)
{
	// The node itself is tested before its children, so the outermost match, in document order,
	// wins.
	if (Racine.bHasText && Racine.Text.Contains(Morceau, ESearchCase::CaseSensitive))
	{
		return &Racine;
	}
	for (const FWidgetDumpNode& Enfant : Racine.Children)
	{
		if (const FWidgetDumpNode* Trouve = TrouverTexteContenant(Enfant, Morceau))
		{
			return Trouve;
		}
	}
	return nullptr;
}

const FWidgetDumpNode* TrouverParLibelle(const FWidgetDumpNode& Racine, const FString& Type, const FString& Libelle)
{
	// This node is of the type and its subtree shows the label. Its children are searched so that
	// a nested widget of the same type holding the label is preferred.
	if (Racine.Type == Type && TrouverTexte(Racine, Libelle) != nullptr)
	{
		for (const FWidgetDumpNode& Enfant : Racine.Children)
		{
			// The innermost widget of that type holding the label.
			if (const FWidgetDumpNode* Interieur = TrouverParLibelle(Enfant, Type, Libelle))
			{
				return Interieur;
			}
		}
		// No child subtree has a matching widget, so this one is the innermost.
		return &Racine;
	}
	// Not a match here, so the first match in depth-first order below is returned.
	for (const FWidgetDumpNode& Enfant : Racine.Children)
	{
		if (const FWidgetDumpNode* Trouve = TrouverParLibelle(Enfant, Type, Libelle))
		{
			return Trouve;
		}
	}
	return nullptr;
}

TArray<FString> ReperesMontres(const FWidgetDumpNode& Racine, const TArray<FString>& Reperes)
{
	// The order and repeats come from TextesAffiches: for shown texts {"A", "B", "A"} and
	// landmarks {"A"}, the result is {"A", "A"}.
	return TextesAffiches(Racine).FilterByPredicate([&Reperes](const FString& Texte) {
		return Reperes.ContainsByPredicate([&Texte](const FString& Repere) { return Repere.Equals(Texte, ESearchCase::CaseSensitive); });
	});
}
