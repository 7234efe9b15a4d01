/*
 * Checks the live-session countdown and how the page behaves around the session's end. Sessions
 * are opened with a number of seconds left; the page shows it as H:MM:SS and counts down on each
 * simulated second without rebuilding the page or calling the back end. When a session is still
 * preparing, or has no usable end, the page shows a preparation note instead. Ends outside the
 * integer range are clamped. A reload that reports the session over swaps the live card for the
 * last-session line.
 */
#include "SessionTestCommun.h"

#include "Core/Palette.h"

#include <limits>

namespace
{
	const FString NotePreparation = TEXT("Your hour starts when all your cards are ready (usually 2 to 4 min).");

	struct FCasCompte
	{
		int64 Restant;
		const TCHAR* Montre;
	};

	TEST_F(PageSessionTest, TheCountdownShowsHoursMinutesAndSecondsLeft)
	{
		// Hours are whole divisions by 3600 and are not capped at 24. For example, 3725 gives 1 h,
		// then 125 s gives 2 min, then 5 s. 90000 shows 25:00:00, and any remaining time at or
		// below zero shows 0:00:00.
		const FCasCompte Cas[] = {
			{3725, TEXT("1:02:05")},
			{59, TEXT("0:00:59")},
			{90000, TEXT("25:00:00")},
			{0, TEXT("0:00:00")},
			{-30, TEXT("0:00:00")},
		};
		for (const FCasCompte& Un : Cas)
		{
			SCOPED_TRACE(Un.Restant);
			OuvrirSession(ReponseConnectee(SessionActive(Un.Restant, TEXT("ACTIVE"))));
			const FWidgetDumpNode Racine = Page();
			EXPECT_MONTRE(Racine, Un.Montre, CouleurTexte);
			EXPECT_MONTRE(Racine, TEXT("remaining · ends at 18:30"), CouleurSecondaire);
			EXPECT_MONTRE(Racine, TEXT("Your cards are running"), CouleurVert);
			EXPECT_EQ(TrouverTexte(Racine, NotePreparation), nullptr);
			// Closing the window at the end of each case lets the next OuvrirSession start from a
			// fresh window.
			FermerFenetre();
		}
	}

	TEST_F(PageSessionTest, TheCountdownMovesEverySecondWithoutARebuildOrACall)
	{
		OuvrirSession(ReponseConnectee(SessionActive(3725)));
		const SWidget* Construite = ContenuDe(Fenetre->BoiteSession);
		EXPECT_NE(TrouverTexte(Page(), TEXT("1:02:05")), nullptr);

		// One simulated second takes 1:02:05 to 1:02:04, and four more take it to 1:02:00. The
		// text follows the clock without a rebuild, as the unchanged content pointer below
		// confirms.
		Avancer(1.0, 0.5);
		EXPECT_NE(TrouverTexte(Page(), TEXT("1:02:04")), nullptr);
		Avancer(4.0, 0.5);
		EXPECT_NE(TrouverTexte(Page(), TEXT("1:02:00")), nullptr);

		EXPECT_EQ(ContenuDe(Fenetre->BoiteSession), Construite);
		EXPECT_EQ(Liste(FBackEndScripte::Appels()), Liste({}));
	}

	struct FCasPreparation
	{
		const TCHAR* Nom;
		const TCHAR* Session;
	};

	TEST_F(PageSessionTest, CardsNotRunningYetShowThePreparationNoteWithBothButtons)
	{
		// The end is placed 600 s in the future. Even so, the "preparation" state must show the
		// note, not a countdown.
		const FString FinProche = FString::Printf(TEXT("%lld"), static_cast<long long>(Maintenant() + 600));
		// A session marked active still counts as preparing when its end is missing, 0, hugely
		// negative, or not a number. The extension button shows a dash because these replies carry
		// no cards or price.
		const FCasPreparation Cas[] = {
			{TEXT("being prepared"), TEXT(R"({"vivante": true, "etat": "preparation", "etat_texte": "Preparing", "fin_a": FIN})")},
			{TEXT("no end"), TEXT(R"({"vivante": true, "etat": "active", "etat_texte": "Preparing"})")},
			{TEXT("end at 0"), TEXT(R"({"vivante": true, "etat": "active", "etat_texte": "Preparing", "fin_a": 0})")},
			{TEXT("end far below the range"), TEXT(R"({"vivante": true, "etat": "active", "etat_texte": "Preparing", "fin_a": -1e300})")},
			{TEXT("end not a number"), TEXT(R"({"vivante": true, "etat": "active", "etat_texte": "Preparing", "fin_a": "soon"})")},
		};
		for (const FCasPreparation& Un : Cas)
		{
			SCOPED_TRACE(TCHAR_TO_UTF8(Un.Nom));
			OuvrirSession(ReponseConnectee(FString(Un.Session).Replace(TEXT("FIN"), *FinProche)));
			const FWidgetDumpNode Racine = Page();
			EXPECT_MONTRE(Racine, NotePreparation, CouleurSecondaire);
			EXPECT_EQ(TrouverTexteContenant(Racine, TEXT("remaining")), nullptr);
			EXPECT_NE(TrouverParLibelle(Racine, TEXT("SButton"), TEXT("End the session")), nullptr);
			EXPECT_NE(TrouverParLibelle(Racine, TEXT("SButton"), TEXT("Extend by 30 min (—)")), nullptr);
			// While the live card is shown, the reservation form is absent.
			EXPECT_EQ(TrouverTexte(Racine, ReserverLibelle), nullptr);
			FermerFenetre();
		}
	}

	TEST_F(PageSessionTest, AnEndBeyondTheIntegerRangeCountsFromItsNearerEnd)
	{
		// 1e300, 9.3e18 (just past the int64 maximum of about 9.22e18) and an over-long digit
		// string all clamp to the int64 maximum. 4102444800.9 drops its fraction. The quoted
		// digits are read as a number, unlike "soon" in the previous test.
		const struct
		{
			const TCHAR* FinA;
			int64 Fin;
		} Cas[] = {
			{TEXT("1e300"), std::numeric_limits<int64>::max()},
			{TEXT("9.3e18"), std::numeric_limits<int64>::max()},
			{TEXT(R"("99999999999999999999999")"), std::numeric_limits<int64>::max()},
			{TEXT("4102444800.9"), 4102444800},
		};
		for (const auto& Un : Cas)
		{
			SCOPED_TRACE(TCHAR_TO_UTF8(Un.FinA));
			OuvrirSession(ReponseConnectee(FString::Printf(TEXT(R"({"vivante": true, "etat": "active", "fin_a": %s})"), Un.FinA)));
			// The expected text uses the same hour, minute and second split against Maintenant(),
			// because the clamped end is too far away to write as a literal.
			const int64 Restant = Un.Fin - Maintenant();
			const FString Attendu = FString::Printf(TEXT("%lld:%02lld:%02lld"),
				static_cast<long long>(Restant / 3600), static_cast<long long>(Restant % 3600 / 60), static_cast<long long>(Restant % 60));
			EXPECT_MONTRE(Page(), Attendu, CouleurTexte);
			FermerFenetre();
		}
	}

	TEST_F(PageSessionTest, TheLiveCardGoesAtTheFirstReloadThatSaysTheSessionIsOver)
	{
		// The reload is scripted in advance to report the session over, with 2000 cents due.
		OuvrirSession(ReponseConnectee(SessionActive(5)));
		FBackEndScripte::Repondre(TEXT("session"), ReponseConnectee(TEXT(R"({"vivante": false, "etat": "termine", "cartes_texte": "4 × RTX 4090", "du_cents": 2000})")));

		// After 6 s the 5 s countdown has clamped at 0:00:00 but the card remains, since no reload
		// has run yet.
		Avancer(6.0, 0.5);
		EXPECT_NE(TrouverTexte(Page(), TEXT("0:00:00")), nullptr);

		// At 10 s in total the poll reloads the session; 2000 cents is shown as US$20.00, and the
		// reservation form returns.
		Avancer(4.0, 0.5);
		const FWidgetDumpNode Racine = Page();
		EXPECT_EQ(TrouverTexte(Racine, TEXT("0:00:00")), nullptr);
		EXPECT_MONTRE(Racine, TEXT("Last session: 4 × RTX 4090 · US$20.00 charged"), CouleurSecondaire);
		EXPECT_NE(TrouverTexte(Racine, ReserverLibelle), nullptr);
	}
}
