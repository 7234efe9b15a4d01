#include "FenetreTestCommun.h"

#include "Framework/Application/SlateApplication.h"
#include "Framework/Docking/TabManager.h"
#include "HAL/PlatformTime.h"
#include "StandIn/SlateDesktop.h"
#include "Widgets/Input/SEditableTextBox.h"
#include "Widgets/Layout/SScrollBox.h"
#include "Widgets/Layout/SWidgetSwitcher.h"
#include "Widgets/SWindow.h"

namespace
{
	// The window's poll runs every 10 seconds; the steps stay well below that.
	constexpr double Periode = 10.0;
	// Half-second steps, so each period passes exactly one poll tick.
	constexpr double Pas = 0.5;

	class MinuteriesTest : public FarlumeModuleTest
	{
	protected:
		void TearDown() override
		{
			FStandInDesktop::Reset();
			if (FenetreAutre.IsValid())
			{
				FSlateApplication::Get().DestroyWindowImmediately(FenetreAutre.ToSharedRef());
				FenetreAutre.Reset();
			}
			FarlumeModuleTest::TearDown();
		}

		// The window open on a page, with the calls of getting there forgotten.
		TSharedPtr<SFarlumeFenetre> OuvrirSur(int32 Page)
		{
			const TSharedPtr<SFarlumeFenetre> Fenetre = OuvrirFenetre();
			// The window opens on page zero, so no switch is needed there.
			if (Fenetre.IsValid() && Page != SFarlumeFenetre::OngletPreparer)
			{
				Fenetre->ChangerOnglet(Page);
			}
			// Only calls made after this point reach AppelsDuCadre.
			FBackEndScripte::OublierAppels();
			return Fenetre;
		}

		void AvancerUnePeriode()
		{
			Avancer(Periode, Pas);
		}

		// A window of its own holding a text box, for tests that need a focused amount box.
		TSharedRef<SEditableTextBox> BoiteMontantDansUneFenetre()
		{
			TSharedRef<SEditableTextBox> Boite = SNew(SEditableTextBox);
			// A window of its own, so the box can actually take keyboard focus.
			FenetreAutre = SNew(SWindow).ClientSize(FVector2D(300.0, 100.0))[Boite];
			FSlateApplication::Get().AddWindow(FenetreAutre.ToSharedRef());
			Image();
			return Boite;
		}

		TSharedPtr<SWindow> FenetreAutre;
	};

	TEST_F(MinuteriesTest, PageZeroWithAnEmptyListReloadsAndRebuildsAtEveryTick)
	{
		FBackEndScripte::Repondre(TEXT("jobs"), TEXT(R"({"jobs": []})"));
		const TSharedPtr<SFarlumeFenetre> Fenetre = OuvrirSur(SFarlumeFenetre::OngletPreparer);
		ASSERT_TRUE(Fenetre.IsValid());

		// Two ticks: an empty list is reloaded and rebuilt at each tick, even when the reply is
		// the same.
		for (int32 Tick = 0; Tick < 2; ++Tick)
		{
			const SWidget* Avant = ContenuDe(Fenetre->BoitePreparer);
			FBackEndScripte::OublierAppels();
			AvancerUnePeriode();
			EXPECT_EQ(Liste(AppelsDuCadre()), Liste({TEXT("jobs()")}));
			EXPECT_NE(ContenuDe(Fenetre->BoitePreparer), Avant);
		}
	}

	TEST_F(MinuteriesTest, PageZeroWithoutAJobsArrayReloadsAndRebuildsAtEveryTick)
	{
		FBackEndScripte::Lever(TEXT("jobs"), TEXT("offline"));
		const TSharedPtr<SFarlumeFenetre> Fenetre = OuvrirSur(SFarlumeFenetre::OngletPreparer);
		ASSERT_TRUE(Fenetre.IsValid());
		// A fake analysis, to show that a failed reload does not drop it.
		Fenetre->ReponseAnalyse = ReponseFactice();
		const SWidget* Avant = ContenuDe(Fenetre->BoitePreparer);

		AvancerUnePeriode();

		EXPECT_EQ(Liste(AppelsDuCadre()), Liste({TEXT("jobs()")}));
		EXPECT_NE(ContenuDe(Fenetre->BoitePreparer), Avant);
		EXPECT_TRUE(Fenetre->ReponseAnalyse.IsValid()) << "a reload without a comparison keeps the analysis";
	}

	struct FCasSondage
	{
		const TCHAR* Nom;
		const TCHAR* Premiere;
		const TCHAR* Suivante;
		bool bReconstruite;
	};

	TEST_F(MinuteriesTest, PageZeroIsRebuiltOnlyWhenTheJobListChangedIgnoringCase)
	{
		// Replies equal up to letter case keep the page. Any other difference, including a failed
		// call, rebuilds it and drops the analysis.
		const FCasSondage Cas[] = {
			{TEXT("unchanged"), TEXT(R"({"jobs": [{"nom": "Shot_010", "coche": true}]})"), TEXT(R"({"jobs": [{"nom": "Shot_010", "coche": true}]})"), false},
			{TEXT("letter case only"), TEXT(R"({"jobs": [{"nom": "Shot_010", "etat": "Ready"}]})"), TEXT(R"({"jobs": [{"nom": "SHOT_010", "etat": "ready"}]})"), false},
			{TEXT("a value changed"), TEXT(R"({"jobs": [{"nom": "Shot_010", "coche": true}]})"), TEXT(R"({"jobs": [{"nom": "Shot_010", "coche": false}]})"), true},
			{TEXT("a job added"), TEXT(R"({"jobs": [{"nom": "Shot_010"}]})"), TEXT(R"({"jobs": [{"nom": "Shot_010"}, {"nom": "Shot_020"}]})"), true},
			{TEXT("the call failed"), TEXT(R"({"jobs": [{"nom": "Shot_010"}]})"), TEXT(R"({"erreur": "Service unreachable"})"), true},
		};

		for (const FCasSondage& Un : Cas)
		{
			// The first reply is used at opening and the second at the tick.
			FBackEndScripte::RepondreSuite(TEXT("jobs"), {Un.Premiere, Un.Suivante});
			const TSharedPtr<SFarlumeFenetre> Fenetre = OuvrirSur(SFarlumeFenetre::OngletPreparer);
			ASSERT_TRUE(Fenetre.IsValid());
			const ReponsePont JobsAvant = Fenetre->ReponseJobs;
			const SWidget* Avant = ContenuDe(Fenetre->BoitePreparer);
			Fenetre->ReponseAnalyse = ReponseFactice();

			AvancerUnePeriode();
			EXPECT_EQ(Liste(AppelsDuCadre()), Liste({TEXT("jobs()")})) << TCHAR_TO_UTF8(Un.Nom);

			if (Un.bReconstruite)
			{
				EXPECT_NE(ContenuDe(Fenetre->BoitePreparer), Avant) << TCHAR_TO_UTF8(Un.Nom);
				EXPECT_NE(Fenetre->ReponseJobs, JobsAvant) << TCHAR_TO_UTF8(Un.Nom);
				EXPECT_FALSE(Fenetre->ReponseAnalyse.IsValid()) << TCHAR_TO_UTF8(Un.Nom);
			}
			else
			{
				// The page keeps its widgets, so typing and scrolling are not disturbed.
				EXPECT_EQ(ContenuDe(Fenetre->BoitePreparer), Avant) << TCHAR_TO_UTF8(Un.Nom);
				EXPECT_EQ(Fenetre->ReponseJobs, JobsAvant) << TCHAR_TO_UTF8(Un.Nom);
				EXPECT_TRUE(Fenetre->ReponseAnalyse.IsValid()) << TCHAR_TO_UTF8(Un.Nom);
			}
			// Each case gets a window of its own, opened after its own replies are set.
			FermerFenetre();
		}
	}

	TEST_F(MinuteriesTest, TrackingPageReloadsTheOrderTheHeaderAndTheLastRetrievalWhenItHasOne)
	{
		// Opening on the tracking page consumes no dernier_recup reply, so the first tick gets {}
		// and the second gets the 240-image reply.
		FBackEndScripte::RepondreSuite(TEXT("dernier_recup"), {TEXT("{}"), TEXT(R"({"images": 240})")});
		const TSharedPtr<SFarlumeFenetre> Fenetre = OuvrirSur(SFarlumeFenetre::OngletSuivi);
		ASSERT_TRUE(Fenetre.IsValid());
		Fenetre->ReponseRecuperation = ReponseFactice();
		// A fake retrieval, so the test can see whether the empty reply replaces it.
		const ReponsePont Ancienne = Fenetre->ReponseRecuperation;
		const SWidget* Avant = ContenuDe(Fenetre->BoiteSuivi);

		AvancerUnePeriode();
		// The tracking poll calls suivi(), entete() and dernier_recup(), in that order.
		EXPECT_EQ(Liste(AppelsDuCadre()), Liste({TEXT("suivi()"), TEXT("entete()"), TEXT("dernier_recup()")}));
		EXPECT_EQ(Fenetre->ReponseRecuperation, Ancienne) << "an empty reply keeps the earlier retrieval";
		EXPECT_NE(ContenuDe(Fenetre->BoiteSuivi), Avant);

		AvancerUnePeriode();
		EXPECT_EQ(NombreChamp(Fenetre->ReponseRecuperation, TEXT("images"), -1.0), 240.0);
	}

	TEST_F(MinuteriesTest, SessionPageReloadsTheSessionWithoutTheHeader)
	{
		const TSharedPtr<SFarlumeFenetre> Fenetre = OuvrirSur(SFarlumeFenetre::OngletSession);
		ASSERT_TRUE(Fenetre.IsValid());
		Fenetre->ReponseActionSession = ReponseFactice();
		const SWidget* Avant = ContenuDe(Fenetre->BoiteSession);

		AvancerUnePeriode();

		// A poll calls only session() and keeps the action result, whereas showing the page clears
		// it.
		EXPECT_EQ(Liste(AppelsDuCadre()), Liste({TEXT("session()")}));
		EXPECT_NE(ContenuDe(Fenetre->BoiteSession), Avant);
		EXPECT_TRUE(Fenetre->ReponseActionSession.IsValid());
	}

	TEST_F(MinuteriesTest, QuoteProjectAndAccountPagesAreNotPolled)
	{
		for (const int32 Page : {SFarlumeFenetre::OngletDevis, SFarlumeFenetre::OngletProjet, SFarlumeFenetre::OngletCompte})
		{
			const TSharedPtr<SFarlumeFenetre> Fenetre = OuvrirSur(Page);
			ASSERT_TRUE(Fenetre.IsValid());
			// Three periods in 1-second steps, with no call expected on any of these pages.
			Avancer(3 * Periode, 1.0);
			EXPECT_EQ(Liste(AppelsDuCadre()), std::string()) << "page " << Page;
			FermerFenetre();
		}
	}

	TEST_F(MinuteriesTest, PurchaseWatchWaitsWhileTheAmountBoxHasFocusThenEndsWhenTheBalanceChanges)
	{
		// clang-format off
		FBackEndScripte::RepondreSuite(TEXT("compte"), {
			TEXT(R"({"connecte": true, "disponible_cents": 1000})"),
			TEXT(R"({"connecte": true, "disponible_cents": 1000})"),
			TEXT(R"({"connecte": true, "disponible_cents": 3500})"),
		});
		const TSharedPtr<SFarlumeFenetre> Fenetre = OuvrirSur(SFarlumeFenetre::OngletCompte);
		ASSERT_TRUE(Fenetre.IsValid());

		// What an accepted purchase leaves behind, a moment after the editor started (0 means none).
		Avancer(1.0, 0.5);
		// Time was advanced first so this mark is above zero, because 0 means that no purchase is
		// being watched.
		Fenetre->DebutAchat = FPlatformTime::Seconds();
		Fenetre->ReponseAchatCredits = ReponseFactice();
		const TSharedRef<SEditableTextBox> Montant = BoiteMontantDansUneFenetre();
		// The watch skips its calls while this box has keyboard focus.
		Fenetre->ChampMontant = Montant;
		FSlateApplication::Get().SetKeyboardFocus(Montant);
		ASSERT_TRUE(Montant->HasKeyboardFocus());

		AvancerUnePeriode();
		EXPECT_EQ(Liste(AppelsDuCadre()), std::string()) << "no call while the user types an amount";

		FSlateApplication::Get().ClearKeyboardFocus();
		const TSharedPtr<SScrollBox> PageAvant = Fenetre->DefilementCompte;
		AvancerUnePeriode();
		EXPECT_EQ(Liste(AppelsDuCadre()), Liste({TEXT("compte()"), TEXT("entete()")}));
		// The balance did not change, so the watch goes on.
		EXPECT_GT(Fenetre->DebutAchat, 0.0);
		EXPECT_NE(Fenetre->DefilementCompte, PageAvant) << "the account page is rebuilt at every watched tick";

		FBackEndScripte::OublierAppels();
		AvancerUnePeriode();
		EXPECT_EQ(Liste(AppelsDuCadre()), Liste({TEXT("compte()"), TEXT("entete()"), TEXT("achat()")}));
		// The change at 3500 ends the watch: the mark goes back to 0, the credits reply is
		// dropped, and achat() fills ReponseAchat.
		EXPECT_EQ(Fenetre->DebutAchat, 0.0);
		EXPECT_FALSE(Fenetre->ReponseAchatCredits.IsValid());
		EXPECT_TRUE(Fenetre->ReponseAchat.IsValid());

		FBackEndScripte::OublierAppels();
		AvancerUnePeriode();
		EXPECT_EQ(Liste(AppelsDuCadre()), std::string()) << "the watch ended with the balance change";
		// clang-format on
	}

	TEST_F(MinuteriesTest, PurchaseWatchStopsCallingAfterNineHundredSecondsWithoutAChange)
	{
		FBackEndScripte::Repondre(TEXT("compte"), TEXT(R"({"connecte": true, "disponible_cents": 1000})"));
		const TSharedPtr<SFarlumeFenetre> Fenetre = OuvrirSur(SFarlumeFenetre::OngletCompte);
		ASSERT_TRUE(Fenetre.IsValid());
		Avancer(1.0, 0.5);
		const double Debut = FPlatformTime::Seconds();
		Fenetre->DebutAchat = Debut;

		// 890 seconds at one poll every 10 seconds gives 89 compte() calls.
		Avancer(890.0, 1.0);
		EXPECT_EQ(FBackEndScripte::Appels().FilterByPredicate([](const FString& Appel) { return Appel == TEXT("compte()"); }).Num(), 89);

		// Moves on to exactly 900 seconds after the mark. Max keeps the step from being negative.
		Avancer(FMath::Max(0.0, Debut + 900.0 - FPlatformTime::Seconds()), 1.0);
		FBackEndScripte::OublierAppels();
		Avancer(10 * Periode, 1.0);
		EXPECT_EQ(Liste(AppelsDuCadre()), std::string());
		// Stopping on time does not clear the mark.
		EXPECT_EQ(Fenetre->DebutAchat, Debut) << "the mark stays until the next purchase";
	}

	TEST_F(MinuteriesTest, RebuildingTheAccountPageKeepsItsScrollOffset)
	{
		const TSharedPtr<SFarlumeFenetre> Fenetre = OuvrirSur(SFarlumeFenetre::OngletCompte);
		ASSERT_TRUE(Fenetre.IsValid());
		const TSharedPtr<SScrollBox> Avant = Fenetre->DefilementCompte;
		ASSERT_TRUE(Avant.IsValid());
		Avant->SetScrollOffset(120.0f);

		// A direct rebuild, which must make no back-end call.
		Fenetre->ReconstruireOngletCompte();

		EXPECT_NE(Fenetre->DefilementCompte, Avant);
		EXPECT_EQ(Fenetre->DefilementCompte->GetScrollOffset(), 120.0f);
		EXPECT_EQ(Liste(AppelsDuCadre()), std::string());
	}

	struct FCasTaille
	{
		const TCHAR* Nom;
		FPlatformRect ZoneDeTravail;
		FVector2D Taille;
		FVector2D Position;
		FVector2D TailleAttendue;
		FVector2D PositionAttendue;
	};

	TEST_F(MinuteriesTest, AFloatingWindowIsGrownOnceToAUsableSizeInsideTheWorkArea)
	{
		// Sizes are whole-window sizes. In the first case, 1500 x 880 placed at (1000, 500) would
		// end at 2500 and 1380, so it is moved to 1920 - 1500 = 420 and 1040 - 880 = 160. On the
		// 1280 x 720 desktop, 1216 is 95% of 1280 and 662.4 is 92% of 720, placed at 1280 - 1216 =
		// 64 and 720 - 662.4 = 57.6. A window within one pixel of 1500 x 880 is left alone.
		const FCasTaille Cas[] = {
			{TEXT("small window, large desktop"), FPlatformRect(0, 0, 1920, 1040), FVector2D(800, 600), FVector2D(1000, 500), FVector2D(1500, 880), FVector2D(420, 160)},
			{TEXT("already inside"), FPlatformRect(0, 0, 1920, 1040), FVector2D(800, 600), FVector2D(100, 50), FVector2D(1500, 880), FVector2D(100, 50)},
			{TEXT("small desktop"), FPlatformRect(0, 0, 1280, 720), FVector2D(800, 600), FVector2D(300, 200), FVector2D(1216, 662.4), FVector2D(64, 57.6)},
			{TEXT("work area off the origin"), FPlatformRect(100, 40, 2020, 1080), FVector2D(800, 600), FVector2D(0, 0), FVector2D(1500, 880), FVector2D(100, 40)},
			{TEXT("large enough"), FPlatformRect(0, 0, 1920, 1040), FVector2D(1600, 900), FVector2D(10, 20), FVector2D(1600, 900), FVector2D(10, 20)},
			{TEXT("only one pixel short"), FPlatformRect(0, 0, 1920, 1040), FVector2D(1499.5, 879.5), FVector2D(10, 20), FVector2D(1499.5, 879.5), FVector2D(10, 20)},
			// Growing the height must not shrink a window wider than its share of the desktop.
			{TEXT("wide and short"), FPlatformRect(0, 0, 1920, 1040), FVector2D(1900, 600), FVector2D(0, 0), FVector2D(1900, 880), FVector2D(0, 0)},
		};

		for (const FCasTaille& Un : Cas)
		{
			FStandInDesktop::SetPrimaryWorkArea(Un.ZoneDeTravail);
			const TSharedPtr<SFarlumeFenetre> Fenetre = OuvrirFenetre();
			ASSERT_TRUE(Fenetre.IsValid());
			const TSharedPtr<SWindow> Flottante = FSlateApplication::Get().FindWidgetWindow(Fenetre.ToSharedRef());
			ASSERT_TRUE(Flottante.IsValid());
			ASSERT_NE(Flottante, FGlobalTabmanager::Get()->GetRootWindow());
			// The whole window, border included, as the user left it.
			Flottante->ReshapeWindow(Un.Position, Un.Taille);
			// The border size, used to turn the expected whole-window size into a client size.
			const FVector2D Cadre = FVector2D(Flottante->GetSizeInScreen()) - FVector2D(Flottante->GetClientSizeInScreen());
			ASSERT_GT(Cadre.X, 0.0) << "a floating window has a border";

			// The first sizing tick comes 0.3 seconds after the window was made.
			Avancer(0.4, 0.1);

			const FVector2D Taille = Flottante->GetSizeInScreen();
			const FVector2D Position = Flottante->GetPositionInScreen();
			EXPECT_TRUE(Taille.Equals(Un.TailleAttendue, 0.01)) << TCHAR_TO_UTF8(Un.Nom) << ": " << Taille.X << " x " << Taille.Y;
			EXPECT_TRUE(Position.Equals(Un.PositionAttendue, 0.01)) << TCHAR_TO_UTF8(Un.Nom) << ": " << Position.X << ", " << Position.Y;
			const FSlateRect Zone(Un.ZoneDeTravail.Left, Un.ZoneDeTravail.Top, Un.ZoneDeTravail.Right, Un.ZoneDeTravail.Bottom);
			const FSlateRect Rectangle = Flottante->GetRectInScreen();
			EXPECT_TRUE(Rectangle.Left >= Zone.Left && Rectangle.Top >= Zone.Top && Rectangle.Right <= Zone.Right + 0.01 && Rectangle.Bottom <= Zone.Bottom + 0.01)
				<< TCHAR_TO_UTF8(Un.Nom) << ": the whole window lies inside the work area";
			// The client area is the expected size less the border, which confirms the expected
			// sizes include the border.
			EXPECT_TRUE(FVector2D(Flottante->GetClientSizeInScreen()).Equals(Un.TailleAttendue - Cadre, 0.01)) << TCHAR_TO_UTF8(Un.Nom);

			// Once a window was found, the timer is over: the user's later sizes are kept.
			Flottante->Resize(FVector2D(700, 500));
			// A second, later second must not undo the user's resize.
			Avancer(1.0, 0.1);
			EXPECT_TRUE(FVector2D(Flottante->GetClientSizeInScreen()).Equals(FVector2D(700, 500), 0.01)) << TCHAR_TO_UTF8(Un.Nom);

			FermerFenetre();
		}
	}

	TEST_F(MinuteriesTest, AWindowDockedInTheEditorsMainWindowKeepsItsSize)
	{
		// The editor's main window is not a floating window, so the sizing timer must leave it
		// alone.
		const TSharedPtr<SWindow> Principale = FEnvironnementModule::FenetrePrincipale();
		const TSharedRef<const SWidget> ContenuPrincipal = Principale->GetContent();
		const FVector2D TailleAvant = Principale->GetClientSizeInScreen();
		Principale->Resize(FVector2D(800, 600));

		const TSharedRef<SFarlumeFenetre> Fenetre = SNew(SFarlumeFenetre);
		Principale->SetContent(Fenetre);
		Avancer(1.0, 0.1);

		EXPECT_TRUE(FVector2D(Principale->GetClientSizeInScreen()).Equals(FVector2D(800, 600), 0.01));

		// The main window's content and size are restored for later tests.
		Principale->SetContent(ConstCastSharedRef<SWidget>(ContenuPrincipal));
		Principale->Resize(TailleAvant);
	}

	TEST_F(MinuteriesTest, SizingWaitsUntilTheWindowIsPlaced)
	{
		// Not in any window yet: the timer keeps trying every 0.3 seconds.
		const TSharedRef<SFarlumeFenetre> Fenetre = SNew(SFarlumeFenetre);
		// Not yet placed in any window: the timer keeps retrying every 0.3 seconds instead of
		// giving up.
		Avancer(3.0, 0.1);

		const TSharedRef<SWindow> Flottante = SNew(SWindow).ClientSize(FVector2D(800, 600)).ScreenPosition(FVector2D(0, 0))[Fenetre];
		// Stored so TearDown destroys it.
		FenetreAutre = Flottante;
		FSlateApplication::Get().AddWindow(Flottante);
		Avancer(0.4, 0.1);

		// Once the widget is placed, the next retry grows the window to 1500 x 880.
		EXPECT_TRUE(FVector2D(Flottante->GetSizeInScreen()).Equals(FVector2D(1500, 880), 0.01));
	}
}
