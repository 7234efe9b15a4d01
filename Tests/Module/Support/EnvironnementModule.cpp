/*
 * Sets up the editor once per test program. It creates a temporary project folder, lets an
 * optional hook fill it, starts the editor with the scripted Python folder, and removes the folder
 * at the end. FarlumeModuleTest clears the back end before and after each test, and afterwards
 * also closes the window and removes toasts. Its helpers open the window through a console command
 * and find it by its tab id. They move the virtual clock in steps while ticking Slate, and they
 * simulate mouse input at the centre of widgets placed in the last frame. The free functions walk
 * a dumped widget tree depth first.
 */
#include "EnvironnementModule.h"

#include "Containers/Ticker.h"
#include "Framework/Application/SlateApplication.h"
#include "Framework/Docking/TabManager.h"
#include "Framework/Notifications/NotificationManager.h"
#include "HAL/IConsoleManager.h"
#include "InputCoreTypes.h"
#include "StandIn/Clock.h"
#include "StandIn/EditorStartup.h"
#include "StandIn/WidgetDump.h"
#include "Widgets/Docking/SDockTab.h"
#include "Widgets/SWindow.h"
#include "Window/SFarlumeFenetre.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{
	// The one tab id used both to find and to close the window.
	const FName NomOnglet(TEXT("FarlumeFenetre"));

	std::filesystem::path DossierProjet;

	// Every test program that links this fixture gets the environment once, and only once, so
	// that its project folder is made and removed once per run.
	::testing::Environment* const Environnement = ::testing::AddGlobalTestEnvironment(new FEnvironnementModule);
}

void FEnvironnementModule::SetUp()
{
	// mkdtemp replaces the X's in place, so Modele then holds the created folder's path.
	char Modele[] = "/tmp/farlume-module-XXXXXX";
	ASSERT_NE(mkdtemp(Modele), nullptr);
	DossierProjet = Modele;
	// Saved is made before the hook runs, so the hook can write into it.
	std::filesystem::create_directories(DossierProjet / "Saved");
	// An unset hook is skipped.
	if (PreparationProjet())
	{
		PreparationProjet()(DossierProjet);
	}

	FStandInEditorSettings Reglages;
	Reglages.ProjectDir = FString(DossierProjet.wstring());
	Reglages.PythonFolders = {FString(TEXT(FARLUME_SOURCE_DIR "/Tests/Python/scripted"))};
	Reglages.bRequirePython = true;
	Reglages.bRequireModule = true;
	ASSERT_TRUE(FStandInEditorStartup::Start(Reglages));
}

void FEnvironnementModule::TearDown()
{
	FStandInEditorStartup::Stop();
	// The error_code overload reports a failed removal instead of throwing during teardown.
	std::error_code Erreur;
	std::filesystem::remove_all(DossierProjet, Erreur);
}

std::function<void(const std::filesystem::path& Projet)>& FEnvironnementModule::PreparationProjet()
{
	// A function-local static exists before its first use, so other files can set it during their
	// own static initialisation whatever the order.
	static std::function<void(const std::filesystem::path& Projet)> Preparation;
	return Preparation;
}

TSharedPtr<SWindow> FEnvironnementModule::FenetrePrincipale()
{
	return FStandInEditorStartup::GetMainWindow();
}

void FarlumeModuleTest::SetUp()
{
	FBackEndScripte::Effacer();
}

void FarlumeModuleTest::TearDown()
{
	FermerFenetre();
	FSlateNotificationManager::Get().StandInReset();
	// The back end is cleared last, so any calls made while the window closes are forgotten too.
	FBackEndScripte::Effacer();
}

TSharedPtr<SFarlumeFenetre> FarlumeModuleTest::OuvrirFenetre()
{
	EXPECT_TRUE(IConsoleManager::Get().ProcessUserConsoleInput(TEXT("Farlume.Ouvrir")));
	// One frame lets the tab open before it is looked up.
	Image();
	return FenetreOuverte();
}

TSharedPtr<SFarlumeFenetre> FarlumeModuleTest::FenetreOuverte() const
{
	const TSharedPtr<SDockTab> Onglet = FGlobalTabmanager::Get()->FindExistingLiveTab(FTabId(NomOnglet));
	if (!Onglet.IsValid())
	{
		return nullptr;
	}
	return StaticCastSharedRef<SFarlumeFenetre>(Onglet->GetContent()).ToSharedPtr();
}

void FarlumeModuleTest::FermerFenetre()
{
	const TSharedPtr<SDockTab> Onglet = FGlobalTabmanager::Get()->FindExistingLiveTab(FTabId(NomOnglet));
	if (Onglet.IsValid())
	{
		Onglet->RequestCloseTab();
		// One frame so the close takes effect before the next test.
		FSlateApplication::Get().Tick();
	}
}

void FarlumeModuleTest::Avancer(double Secondes, double Pas, bool bTickerDuMoteur)
{
	double Reste = Secondes;
	// The tolerance prevents an extra tiny step caused by rounding; Avancer(0.25, 0.1) runs steps
	// of 0.1, 0.1 and 0.05.
	while (Reste > 1e-9)
	{
		const double Etape = FMath::Min(Pas, Reste);
		FStandInClock::Advance(Etape);
		if (bTickerDuMoteur)
		{
			// Widget timers run with the Slate tick; the core ticker runs only when asked.
			FTSTicker::GetCoreTicker().Tick(static_cast<float>(Etape));
		}
		FSlateApplication::Get().Tick(static_cast<float>(Etape));
		Reste -= Etape;
	}
}

void FarlumeModuleTest::Image()
{
	FSlateApplication::Get().Tick();
}

bool FarlumeModuleTest::Cliquer(const FString& Texte)
{
	Image();

	TArray<TSharedRef<SWindow>> Fenetres;
	FSlateApplication::Get().GetAllVisibleWindowsOrdered(Fenetres);
	// Walks the ordered list from its end, so the front-most window is tried first.
	for (int32 Index = Fenetres.Num() - 1; Index >= 0; --Index)
	{
		const FWidgetDumpNode Racine = Arbre(Fenetres[Index]);
		if (const FWidgetDumpNode* Noeud = TrouverTexte(Racine, Texte))
		{
			CliquerSur(*Noeud);
			return true;
		}
	}
	return false;
}

void FarlumeModuleTest::CliquerSur(const FWidgetDumpNode& Noeud)
{
	const FVector2D Point(Noeud.X + Noeud.Width / 2.0, Noeud.Y + Noeud.Height / 2.0);
	FSlateApplication& Application = FSlateApplication::Get();
	// The pointer moves first, so the press and the release land on a hovered widget at the same
	// point.
	Application.ProcessMouseMoveEvent(FPointerEvent(Point, Point, TSet<FKey>(), EKeys::Invalid, 0.0f, FModifierKeysState()));
	Application.ProcessMouseButtonDownEvent(nullptr, FPointerEvent(Point, Point, TSet<FKey>({EKeys::LeftMouseButton}), EKeys::LeftMouseButton, 0.0f, FModifierKeysState()));
	Application.ProcessMouseButtonUpEvent(FPointerEvent(Point, Point, TSet<FKey>(), EKeys::LeftMouseButton, 0.0f, FModifierKeysState()));
	Image();
}

void FarlumeModuleTest::DoubleCliquerSur(const FWidgetDumpNode& Noeud)
{
	const FVector2D Point(Noeud.X + Noeud.Width / 2.0, Noeud.Y + Noeud.Height / 2.0);
	const FPointerEvent Appui(Point, Point, TSet<FKey>({EKeys::LeftMouseButton}), EKeys::LeftMouseButton, 0.0f, FModifierKeysState());
	const FPointerEvent Relachement(Point, Point, TSet<FKey>(), EKeys::LeftMouseButton, 0.0f, FModifierKeysState());
	FSlateApplication& Application = FSlateApplication::Get();
	Application.ProcessMouseMoveEvent(FPointerEvent(Point, Point, TSet<FKey>(), EKeys::Invalid, 0.0f, FModifierKeysState()));
	Application.ProcessMouseButtonDownEvent(nullptr, Appui);
	Application.ProcessMouseButtonUpEvent(Relachement);
	// The second press reuses the first press event, now reported as a double-click.
	Application.ProcessMouseButtonDoubleClickEvent(nullptr, Appui);
	Application.ProcessMouseButtonUpEvent(Relachement);
	Image();
}

FWidgetDumpNode FarlumeModuleTest::Arbre(const TSharedRef<SWidget>& Racine) const
{
	return DumpWidgetTree(Racine, true);
}

TArray<FString> TextesAffiches(const FWidgetDumpNode& Noeud)
{
	TArray<FString> Textes;
	if (Noeud.bHasText)
	{
		Textes.Add(Noeud.Text);
	}
	for (const FWidgetDumpNode& Enfant : Noeud.Children)
	{
		Textes.Append(TextesAffiches(Enfant));
	}
	return Textes;
}

const FWidgetDumpNode* TrouverTexte(const FWidgetDumpNode& Noeud, const FString& Texte)
{
	// The match is case-sensitive and the first found is taken, in pre-order depth first.
	if (Noeud.bHasText && Noeud.Text.Equals(Texte, ESearchCase::CaseSensitive))
	{
		return &Noeud;
	}
	for (const FWidgetDumpNode& Enfant : Noeud.Children)
	{
		if (const FWidgetDumpNode* Trouve = TrouverTexte(Enfant, Texte))
		{
			return Trouve;
		}
	}
	return nullptr;
}
