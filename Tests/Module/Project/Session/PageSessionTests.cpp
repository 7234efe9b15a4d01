/*
 * Checks the session page. It covers the sign-in gate, the reservation form (model chips, card and
 * duration steppers, total, confirmation and auto-extension boxes, reserve button), and the
 * reserve, extend and end actions with the back-end calls and reloads that follow. It also covers
 * the last-session line, the ten-second poll, and the layout of the steppers across languages.
 * Tests open the page with OuvrirSession on a JSON reply, may then set window members and call
 * Reconstruire, and read the rendered tree through Page(). FBackEndScripte queues scripted replies
 * by call name and records each call made, so tests can assert the exact sequence. Table-driven
 * tests close the window after each case.
 */
#include "SessionTestCommun.h"

#include "Core/Formatage.h"
#include "Core/KitWidgets.h"
#include "Core/Langue.h"
#include "Core/Palette.h"
#include "Project/BlocsSession.h"
#include "Widgets/Text/STextBlock.h"

namespace
{
	const FString Porte = TEXT("Sign in first (Account tab).");

	// ---- Signed out ----

	struct FCasDeconnecte
	{
		const TCHAR* Nom;
		const TCHAR* Reponse;
		const TCHAR* Erreur;
	};

	TEST_F(PageSessionTest, SignedOutShowsOnlyTheGateAndTheFailedCallsError)
	{
		// A missing "connecte" and "connecte": false are both signed out, and the form stays
		// hidden even when an offer with prices is present. The page shows only the heading and
		// the gate; a call error, shown only in this state, adds one text.
		const FCasDeconnecte Cas[] = {
			{TEXT("no connecte"), TEXT(R"({"regles": "Billed by the hour."})"), nullptr},
			{TEXT("connecte false"), TEXT(R"({"connecte": false, "regles": "Billed by the hour.", "offre": {"tarifs_cents_h_carte": {"rtx4090": 250}}})"), nullptr},
			{TEXT("failed call"), TEXT(R"({"erreur": "The service cannot be reached."})"), TEXT("The service cannot be reached.")},
		};
		for (const FCasDeconnecte& Un : Cas)
		{
			SCOPED_TRACE(TCHAR_TO_UTF8(Un.Nom));
			OuvrirSession(Un.Reponse);
			const FWidgetDumpNode Racine = Page();
			EXPECT_MONTRE(Racine, TEXT("Add RTX cards to your Unreal"), CouleurTexte);
			EXPECT_MONTRE(Racine, Porte, CouleurOrange);
			if (Un.Erreur)
			{
				EXPECT_MONTRE(Racine, Un.Erreur, CouleurOrange);
			}
			EXPECT_EQ(TextesAffiches(Racine).Num(), Un.Erreur ? 4 : 3) << Liste(TextesAffiches(Racine));
			FermerFenetre();
		}
	}

	TEST_F(PageSessionTest, NoReplyYetShowsTheGate)
	{
		OuvrirSession(ReponseConnectee());
		// With the reply cleared after opening and the tab built directly, a null reply behaves
		// like signed out.
		Fenetre->ReponseSession.Reset();
		const FWidgetDumpNode Racine = Montrer(Fenetre->ConstruireOngletSession());
		EXPECT_MONTRE(Racine, Porte, CouleurOrange);
		EXPECT_EQ(TrouverTexte(Racine, ReserverLibelle), nullptr);
	}

	TEST_F(PageSessionTest, SignedInHidesThePageLevelError)
	{
		// The same "erreur" that shows when signed out is hidden once "connecte" is true, and the
		// form appears.
		OuvrirSession(TEXT(R"({"connecte": true, "erreur": "Partial outage", "regles": "Billed by the hour."})"));
		const FWidgetDumpNode Racine = Page();
		EXPECT_EQ(TrouverTexte(Racine, TEXT("Partial outage")), nullptr);
		EXPECT_EQ(TrouverTexte(Racine, Porte), nullptr);
		EXPECT_NE(TrouverTexte(Racine, ReserverLibelle), nullptr);
		EXPECT_MONTRE(Racine, TEXT("Billed by the hour."), CouleurSecondaire);
	}

	// ---- The reservation form ----

	TEST_F(PageSessionTest, TheInitialFormAtTheDemoPrices)
	{
		// At the default form of 4 cards for 120 minutes at 250 cents per hour, the total is 4 × 2
		// × 250 = 2000 cents, shown as US$20.00. Auto-extension starts ticked and the confirmation
		// unticked, so Reserve stays disabled until the user confirms.
		OuvrirSession(ReponseConnectee());
		const FWidgetDumpNode Racine = Page();

		EXPECT_NE(TrouverParLibelle(Racine, TEXT("SButton"), TEXT("RTX 4090  ·  US$2.50 / h per card")), nullptr);
		EXPECT_NE(TrouverParLibelle(Racine, TEXT("SButton"), TEXT("RTX 5090  ·  US$3.90 / h per card")), nullptr);
		EXPECT_MONTRE(Racine, TEXT("Cards"), CouleurSecondaire);
		EXPECT_MONTRE(Racine, TEXT("4"), CouleurTexte);
		EXPECT_MONTRE(Racine, TEXT("Duration"), CouleurSecondaire);
		EXPECT_MONTRE(Racine, TEXT("2 h 00 min"), CouleurTexte);
		EXPECT_MONTRE(Racine, TEXT("Total: US$20.00"), CouleurTexte);
		EXPECT_MONTRE(Racine, TEXT("I reserve 4 card(s) for 2 h 00 min for US$20.00"), CouleurTexte);
		EXPECT_TRUE(Coche(ProlongationAutoLibelle));
		EXPECT_FALSE(Coche(TEXT("I reserve 4 card(s) for 2 h 00 min for US$20.00")));
		EXPECT_FALSE(Actif(ReserverLibelle));
		EXPECT_MONTRE(Racine, TEXT("Billed by the hour."), CouleurSecondaire);
		EXPECT_EQ(TrouverTexteContenant(Racine, TEXT("Last session")), nullptr);
	}

	struct FCasTotal
	{
		const TCHAR* Offre;
		int32 Modele;
		int32 Cartes;
		int32 Minutes;
		const TCHAR* Total;
		const TCHAR* Confirmation;
	};

	TEST_F(PageSessionTest, TotalAndConfirmationFollowTheFormAndTheChosenModelsPrice)
	{
		// The total is cents per hour × cards × minutes / 60. For example, 199 × 1 × 90 / 60 =
		// 298.5, shown as US$2.99, and 390 × 8 × 720 / 60 = 37440, shown as US$374.40. A zero
		// price still gives US$0.00. A missing price for the chosen model, an empty offer, or an
		// offer that is not an object gives a dash.
		const FCasTotal Cas[] = {
			{TEXT(R"({"tarifs_cents_h_carte": {"rtx4090": 250}})"), 0, 4, 120, TEXT("Total: US$20.00"), TEXT("I reserve 4 card(s) for 2 h 00 min for US$20.00")},
			{TEXT(R"({"tarifs_cents_h_carte": {"rtx4090": 199}})"), 0, 1, 90, TEXT("Total: US$2.99"), TEXT("I reserve 1 card(s) for 1 h 30 min for US$2.99")},
			{TEXT(R"({"tarifs_cents_h_carte": {"rtx4090": 250, "rtx5090": 390}})"), 1, 8, 720, TEXT("Total: US$374.40"), TEXT("I reserve 8 card(s) for 12 h 00 min for US$374.40")},
			{TEXT(R"({"tarifs_cents_h_carte": {"rtx4090": 0}})"), 0, 3, 60, TEXT("Total: US$0.00"), TEXT("I reserve 3 card(s) for 1 h 00 min for US$0.00")},
			{TEXT(R"({"tarifs_cents_h_carte": {"rtx4090": 250}})"), 1, 2, 60, TEXT("Total: —"), TEXT("I reserve 2 card(s) for 1 h 00 min for —")},
			{TEXT(R"({})"), 0, 4, 120, TEXT("Total: —"), TEXT("I reserve 4 card(s) for 2 h 00 min for —")},
			{TEXT(R"("not an object")"), 0, 4, 120, TEXT("Total: —"), TEXT("I reserve 4 card(s) for 2 h 00 min for —")},
		};
		for (const FCasTotal& Un : Cas)
		{
			SCOPED_TRACE(TCHAR_TO_UTF8(Un.Total));
			OuvrirSession(ReponseConnectee(FString(), Un.Offre));
			// The form reads these members only when it is built, so they are set after opening
			// and followed by Reconstruire.
			Fenetre->ModeleCarte = Un.Modele;
			Fenetre->NombreCartes = Un.Cartes;
			Fenetre->DureeSessionMinutes = Un.Minutes;
			Reconstruire();
			const FWidgetDumpNode Racine = Page();
			EXPECT_MONTRE(Racine, Un.Total, CouleurTexte);
			EXPECT_MONTRE(Racine, Un.Confirmation, CouleurTexte);
			FermerFenetre();
		}
	}

	TEST_F(PageSessionTest, AnUnknownPriceShowsADashOnItsChipAndStillLetsTheUserReserve)
	{
		OuvrirSession(ReponseConnectee(FString(), TEXT(R"({"tarifs_cents_h_carte": {"rtx5090": 390}})")));
		const FWidgetDumpNode Racine = Page();
		// Only the chip whose price is missing shows a dash; the other keeps its price.
		EXPECT_NE(TrouverParLibelle(Racine, TEXT("SButton"), TEXT("RTX 4090  ·  — / h per card")), nullptr);
		EXPECT_NE(TrouverParLibelle(Racine, TEXT("SButton"), TEXT("RTX 5090  ·  US$3.90 / h per card")), nullptr);

		// A dashed total does not block the reservation: the confirmation can still be ticked and
		// Reserve becomes enabled.
		ASSERT_TRUE(Cliquer(TEXT("I reserve 4 card(s) for 2 h 00 min for —")));
		EXPECT_TRUE(Actif(ReserverLibelle));
	}

	TEST_F(PageSessionTest, TheFrenchConfirmationAgreesWithTheNumberOfCards)
	{
		// The guard sets French for this test's scope. 250 × 2 h = 500 cents per card, so one card
		// costs 5,00 $ US and two cost 10,00 $ US, with the noun agreeing with the count.
		const FGardeLangue Francais(ELangue::Fr);
		const struct
		{
			int32 Cartes;
			const TCHAR* Confirmation;
		} Cas[] = {
			{1, TEXT("Je réserve 1 carte pendant 2 h 00 min pour 5,00 $ US")},
			{2, TEXT("Je réserve 2 cartes pendant 2 h 00 min pour 10,00 $ US")},
		};
		for (const auto& Un : Cas)
		{
			OuvrirSession(ReponseConnectee());
			Fenetre->NombreCartes = Un.Cartes;
			Reconstruire();
			EXPECT_MONTRE(Page(), Un.Confirmation, CouleurTexte);
			FermerFenetre();
		}
	}

	// ---- Choices that change the offer: steppers and chips ----

	struct FCasCompteur
	{
		const TCHAR* Ligne;
		const TCHAR* Bouton;
		// A pointer to member lets one table drive both steppers and read back whichever member
		// the case targets.
		int32 SFarlumeFenetre::* Membre;
		int32 Avant;
		int32 Apres;
		const TCHAR* Montre;
	};

	TEST_F(PageSessionTest, SteppersMoveWithinTheirBoundsUntickTheConfirmationAndCallNothing)
	{
		// The cards stay within 1 to 8 in steps of 1, and the duration within 60 to 720 minutes in
		// steps of 30. For example, 90 − 30 = 60. Clicking at a bound leaves the value unchanged
		// but still unticks the confirmation and rebuilds the page.
		const FCasCompteur Cas[] = {
			{TEXT("Cards"), TEXT("+"), &SFarlumeFenetre::NombreCartes, 4, 5, TEXT("5")},
			{TEXT("Cards"), TEXT("\u2212"), &SFarlumeFenetre::NombreCartes, 4, 3, TEXT("3")},
			{TEXT("Cards"), TEXT("\u2212"), &SFarlumeFenetre::NombreCartes, 1, 1, TEXT("1")},
			{TEXT("Cards"), TEXT("+"), &SFarlumeFenetre::NombreCartes, 8, 8, TEXT("8")},
			{TEXT("Duration"), TEXT("+"), &SFarlumeFenetre::DureeSessionMinutes, 120, 150, TEXT("2 h 30 min")},
			{TEXT("Duration"), TEXT("\u2212"), &SFarlumeFenetre::DureeSessionMinutes, 60, 60, TEXT("1 h 00 min")},
			{TEXT("Duration"), TEXT("+"), &SFarlumeFenetre::DureeSessionMinutes, 720, 720, TEXT("12 h 00 min")},
			{TEXT("Duration"), TEXT("\u2212"), &SFarlumeFenetre::DureeSessionMinutes, 90, 60, TEXT("1 h 00 min")},
		};
		// The page is opened once; each case resets the member and the confirmation, then rebuilds
		// it.
		OuvrirSession(ReponseConnectee());
		for (const FCasCompteur& Un : Cas)
		{
			SCOPED_TRACE(std::string(TCHAR_TO_UTF8(Un.Ligne)) + " " + TCHAR_TO_UTF8(Un.Bouton) + " from " + std::to_string(Un.Avant));
			Fenetre.Get()->*Un.Membre = Un.Avant;
			Fenetre->ReservationConfirmee = true;
			Reconstruire();
			const SWidget* Avant = ContenuDe(Fenetre->BoiteSession);

			const FWidgetDumpNode Racine = Page();
			// The row is found by its label so that the "+" and "−" of one stepper are not
			// confused with the other's.
			const FWidgetDumpNode& Ligne = Trouver(Racine, TEXT("SHorizontalBox"), Un.Ligne);
			CliquerSur(Trouver(Ligne, TEXT("SButton"), Un.Bouton));

			EXPECT_EQ(Fenetre.Get()->*Un.Membre, Un.Apres);
			EXPECT_FALSE(Fenetre->ReservationConfirmee);
			EXPECT_NE(ContenuDe(Fenetre->BoiteSession), Avant);
			EXPECT_NE(TrouverTexte(Trouver(Page(), TEXT("SHorizontalBox"), Un.Ligne), Un.Montre), nullptr);
			EXPECT_EQ(Liste(FBackEndScripte::Appels()), Liste({}));
		}
	}

	TEST_F(PageSessionTest, ChoosingAModelHighlightsItsPriceInTheTotalAndUnticksTheConfirmation)
	{
		OuvrirSession(ReponseConnectee());
		Fenetre->ReservationConfirmee = true;
		// Picking the second model sets ModeleCarte to 1. At 390 × 4 × 2 = 3120 cents the total
		// reads US$31.20, and no back-end call is made.
		ASSERT_TRUE(Cliquer(TEXT("RTX 5090  ·  US$3.90 / h per card")));

		EXPECT_EQ(Fenetre->ModeleCarte, 1);
		EXPECT_FALSE(Fenetre->ReservationConfirmee);
		EXPECT_MONTRE(Page(), TEXT("Total: US$31.20"), CouleurTexte);
		EXPECT_EQ(Liste(FBackEndScripte::Appels()), Liste({}));
	}

	TEST_F(PageSessionTest, TheBoxesAndTheReserveButtonFollowTheMembersWithoutARebuild)
	{
		OuvrirSession(ReponseConnectee());
		// The boxes and the Reserve button are bound to window members, so they must reflect
		// clicks and direct writes while the built content pointer stays the same.
		const SWidget* Construite = ContenuDe(Fenetre->BoiteSession);
		const FString Confirmation = TEXT("I reserve 4 card(s) for 2 h 00 min for US$20.00");

		ASSERT_TRUE(Cliquer(Confirmation));
		EXPECT_TRUE(Fenetre->ReservationConfirmee);
		EXPECT_TRUE(Coche(Confirmation));
		EXPECT_TRUE(Actif(ReserverLibelle));

		ASSERT_TRUE(Cliquer(ProlongationAutoLibelle));
		EXPECT_FALSE(Fenetre->ProlongationAuto);
		EXPECT_FALSE(Coche(ProlongationAutoLibelle));

		// Set from elsewhere, the members still show at the next frame.
		Fenetre->ReservationConfirmee = false;
		Fenetre->ProlongationAuto = true;
		EXPECT_FALSE(Actif(ReserverLibelle));
		EXPECT_TRUE(Coche(ProlongationAutoLibelle));

		EXPECT_EQ(ContenuDe(Fenetre->BoiteSession), Construite);
		EXPECT_EQ(Liste(FBackEndScripte::Appels()), Liste({}));
	}

	// ---- Reserve, extend, end ----

	struct FCasReservation
	{
		int32 Modele;
		int32 Cartes;
		int32 Minutes;
		bool bAuto;
		const TCHAR* Appel;
	};

	TEST_F(PageSessionTest, ReservingSendsTheFormThenReloadsThePageAndTheHeader)
	{
		// The call carries the model key, cards, minutes, and auto-extension as 1 or 0, followed
		// by a trailing 1 in both cases. The page and the header are then reloaded, in that order.
		const FCasReservation Cas[] = {
			{0, 4, 120, true, TEXT("reserver_session('rtx4090', 4, 120, 1, 1)")},
			{1, 2, 60, false, TEXT("reserver_session('rtx5090', 2, 60, 0, 1)")},
		};
		for (const FCasReservation& Un : Cas)
		{
			SCOPED_TRACE(TCHAR_TO_UTF8(Un.Appel));
			OuvrirSession(ReponseConnectee());
			FBackEndScripte::Repondre(TEXT("reserver_session"), TEXT(R"({"message": "Session reserved."})"));
			// The reload returns a session still in "preparation", so the running label shows in
			// orange rather than green.
			FBackEndScripte::Repondre(TEXT("session"), ReponseConnectee(SessionActive(3600, TEXT("preparation"))));
			Fenetre->ModeleCarte = Un.Modele;
			Fenetre->NombreCartes = Un.Cartes;
			Fenetre->DureeSessionMinutes = Un.Minutes;
			Fenetre->ProlongationAuto = Un.bAuto;
			Fenetre->ReservationConfirmee = true;
			Reconstruire();

			ASSERT_TRUE(Cliquer(ReserverLibelle));

			EXPECT_EQ(Liste(FBackEndScripte::Appels()), Liste({Un.Appel, TEXT("session()"), TEXT("entete()")}));
			EXPECT_FALSE(Fenetre->ReservationConfirmee);
			const FWidgetDumpNode Racine = Page();
			EXPECT_MONTRE(Racine, TEXT("Session reserved."), CouleurVert);
			EXPECT_MONTRE(Racine, TEXT("Your cards are running"), CouleurOrange);
			FermerFenetre();
		}
	}

	TEST_F(PageSessionTest, ARefusedReservationKeepsTheFormButTheConfirmation)
	{
		OuvrirSession(ReponseConnectee());
		// When "erreur" is present, "message" is not shown.
		FBackEndScripte::Repondre(TEXT("reserver_session"), TEXT(R"({"erreur": "Insufficient balance.", "message": "ignored"})"));
		Fenetre->NombreCartes = 6;
		Fenetre->ReservationConfirmee = true;
		Reconstruire();

		ASSERT_TRUE(Cliquer(ReserverLibelle));

		// A refusal keeps the chosen card count but clears the confirmation, which disables
		// Reserve again.
		EXPECT_EQ(Fenetre->NombreCartes, 6);
		EXPECT_FALSE(Fenetre->ReservationConfirmee);
		const FWidgetDumpNode Racine = Page();
		EXPECT_MONTRE(Racine, TEXT("Insufficient balance."), CouleurOrange);
		EXPECT_EQ(TrouverTexte(Racine, TEXT("ignored")), nullptr);
		EXPECT_FALSE(Actif(ReserverLibelle));
	}

	TEST_F(PageSessionTest, AnUnconfirmedReservationCallsNothingEvenWhenTheHandlerRuns)
	{
		OuvrirSession(ReponseConnectee());
		// The click is made without a confirmation; the test then calls the handler directly. It
		// reports the event handled, yet makes no call and stores no action reply.
		Cliquer(ReserverLibelle);
		EXPECT_TRUE(Fenetre->ReserverSession().IsEventHandled());
		EXPECT_EQ(Liste(FBackEndScripte::Appels()), Liste({}));
		EXPECT_FALSE(Fenetre->ReponseActionSession.IsValid());
	}

	struct FCasAction
	{
		const TCHAR* Bouton;
		const TCHAR* Appel;
		const TCHAR* Nom;
		const TCHAR* Reponse;
		const TCHAR* Ligne;
		FLinearColor Couleur;
	};

	TEST_F(PageSessionTest, ExtendingAndEndingCallTheBackEndThenReloadThePageAndTheHeader)
	{
		// Both actions pass the same way: the button's call, then session() and entete(). A
		// "message" shows green and an "erreur" orange.
		const FCasAction Cas[] = {
			{TEXT("Extend by 30 min (US$5.00)"), TEXT("prolonger_session(1)"), TEXT("prolonger_session"), TEXT(R"({"message": "Session extended until 19:00."})"), TEXT("Session extended until 19:00."), CouleurVert},
			{TEXT("Extend by 30 min (US$5.00)"), TEXT("prolonger_session(1)"), TEXT("prolonger_session"), TEXT(R"({"erreur": "Insufficient balance to extend."})"), TEXT("Insufficient balance to extend."), CouleurOrange},
			{TEXT("End the session"), TEXT("fermer_session()"), TEXT("fermer_session"), TEXT(R"({"message": "Session ended: US$1.25 charged."})"), TEXT("Session ended: US$1.25 charged."), CouleurVert},
		};
		for (const FCasAction& Un : Cas)
		{
			SCOPED_TRACE(TCHAR_TO_UTF8(Un.Ligne));
			OuvrirSession(ReponseConnectee(SessionActive(1800)));
			FBackEndScripte::Repondre(Un.Nom, Un.Reponse);

			ASSERT_TRUE(Cliquer(Un.Bouton));

			EXPECT_EQ(Liste(FBackEndScripte::Appels()), Liste({Un.Appel, TEXT("session()"), TEXT("entete()")}));
			EXPECT_MONTRE(Page(), Un.Ligne, Un.Couleur);
			FermerFenetre();
		}
	}

	struct FCasProlongation
	{
		const TCHAR* Champs;
		const TCHAR* Libelle;
	};

	TEST_F(PageSessionTest, TheExtensionPriceIsADashWhenTheCardsOrTheirPriceAreMissingOrNegative)
	{
		// The 30-minute extension costs cards × cents per hour / 2. For example, 4 × 250 / 2 = 500
		// gives US$5.00, and 3 × 199 / 2 = 298.5 gives US$2.99. Zero cards give US$0.00, while a
		// missing or negative value for either field gives a dash.
		const FCasProlongation Cas[] = {
			{TEXT(R"("cartes": 4, "tarif_cents_h_carte": 250)"), TEXT("Extend by 30 min (US$5.00)")},
			{TEXT(R"("cartes": 3, "tarif_cents_h_carte": 199)"), TEXT("Extend by 30 min (US$2.99)")},
			{TEXT(R"("cartes": 0, "tarif_cents_h_carte": 250)"), TEXT("Extend by 30 min (US$0.00)")},
			{TEXT(R"("tarif_cents_h_carte": 250)"), TEXT("Extend by 30 min (—)")},
			{TEXT(R"("cartes": 4)"), TEXT("Extend by 30 min (—)")},
			{TEXT(R"("etat_texte": "no numbers")"), TEXT("Extend by 30 min (—)")},
			{TEXT(R"("cartes": -2, "tarif_cents_h_carte": -250)"), TEXT("Extend by 30 min (—)")},
			{TEXT(R"("cartes": 4, "tarif_cents_h_carte": -1)"), TEXT("Extend by 30 min (—)")},
		};
		for (const FCasProlongation& Un : Cas)
		{
			SCOPED_TRACE(TCHAR_TO_UTF8(Un.Champs));
			OuvrirSession(ReponseConnectee(FString::Printf(TEXT(R"({"vivante": true, "etat": "active", %s})"), Un.Champs)));
			EXPECT_NE(TrouverParLibelle(Page(), TEXT("SButton"), Un.Libelle), nullptr) << Liste(TextesAffiches(Page()));
			FermerFenetre();
		}
	}

	// ---- After a session ----

	struct FCasDerniere
	{
		const TCHAR* Session;
		const TCHAR* Ligne;
	};

	TEST_F(PageSessionTest, AnEndedOrFailedSessionAddsTheLastSessionLineUnderTheForm)
	{
		// "termine" and "ECHEC" (matched regardless of case) add the line; "annule" does not. A
		// missing "du_cents" reads US$0.00 and a missing "cartes_texte" a dash. The form is shown
		// under it in every case.
		const FCasDerniere Cas[] = {
			{TEXT(R"({"vivante": false, "etat": "termine", "cartes_texte": "4 × RTX 4090", "du_cents": 375})"), TEXT("Last session: 4 × RTX 4090 · US$3.75 charged")},
			{TEXT(R"({"vivante": false, "etat": "ECHEC", "cartes_texte": "2 × RTX 5090"})"), TEXT("Last session: 2 × RTX 5090 · US$0.00 charged")},
			{TEXT(R"({"etat": "Termine"})"), TEXT("Last session: — · US$0.00 charged")},
			{TEXT(R"({"vivante": false, "etat": "annule", "cartes_texte": "4 × RTX 4090"})"), nullptr},
		};
		for (const FCasDerniere& Un : Cas)
		{
			SCOPED_TRACE(TCHAR_TO_UTF8(Un.Session));
			OuvrirSession(ReponseConnectee(Un.Session));
			const FWidgetDumpNode Racine = Page();
			EXPECT_NE(TrouverTexte(Racine, ReserverLibelle), nullptr);
			if (Un.Ligne)
			{
				EXPECT_MONTRE(Racine, Un.Ligne, CouleurSecondaire);
			}
			else
			{
				EXPECT_EQ(TrouverTexteContenant(Racine, TEXT("Last session")), nullptr);
			}
			FermerFenetre();
		}
	}

	// ---- The 10-second reload ----

	TEST_F(PageSessionTest, TheTenSecondPollReloadsTheSessionAndKeepsTheFormAndTheLastResult)
	{
		OuvrirSession(ReponseConnectee());
		FBackEndScripte::Repondre(TEXT("reserver_session"), TEXT(R"({"erreur": "Insufficient balance."})"));
		Fenetre->ReservationConfirmee = true;
		Fenetre->NombreCartes = 2;
		Reconstruire();
		// A refused reservation leaves an error as the last result. The confirmation is then
		// re-ticked and the call log cleared, so the poll below is the only call recorded.
		ASSERT_TRUE(Cliquer(ReserverLibelle));
		Fenetre->ReservationConfirmee = true;
		FBackEndScripte::Repondre(TEXT("session"), ReponseConnectee(SessionActive(600)));
		FBackEndScripte::OublierAppels();

		const SWidget* Avant = ContenuDe(Fenetre->BoiteSession);
		// Ten simulated seconds make exactly one session() call. The reload rebuilds the page with
		// the new live card but keeps the refusal, the card count and the confirmation.
		Avancer(10.0, 0.5);

		EXPECT_EQ(Liste(FBackEndScripte::Appels()), Liste({TEXT("session()")}));
		EXPECT_NE(ContenuDe(Fenetre->BoiteSession), Avant);
		const FWidgetDumpNode Racine = Page();
		EXPECT_MONTRE(Racine, TEXT("Your cards are running"), CouleurVert);
		EXPECT_MONTRE(Racine, TEXT("Insufficient balance."), CouleurOrange);
		EXPECT_EQ(Fenetre->NombreCartes, 2);
		EXPECT_TRUE(Fenetre->ReservationConfirmee);

		// Entering the page again forgets the last result.
		Fenetre->ChangerOnglet(SFarlumeFenetre::OngletSession);
		EXPECT_EQ(TrouverTexte(Page(), TEXT("Insufficient balance.")), nullptr);
	}

	TEST_F(PageSessionTest, OtherPagesAreNotReloadedBySessionsPoll)
	{
		OuvrirSession(ReponseConnectee());
		// With another tab active, the poll does not reload the session page or call session().
		Fenetre->ChangerOnglet(SFarlumeFenetre::OngletDevis);
		FBackEndScripte::OublierAppels();
		const SWidget* Avant = ContenuDe(Fenetre->BoiteSession);

		Avancer(10.0, 0.5);

		EXPECT_FALSE(FBackEndScripte::Appels().Contains(TEXT("session()")));
		EXPECT_EQ(ContenuDe(Fenetre->BoiteSession), Avant);
	}

	TEST_F(PageSessionTest, TheReservationFormShowsItsBlocksInOrder)
	{
		OuvrirSession(ReponseConnectee());
		const TArray<FString> Reperes = {TEXT("Add RTX cards to your Unreal"), TEXT("RTX 4090  ·  US$2.50 / h per card"), TEXT("Cards"),
			TEXT("Duration"), TEXT("If a render is still running at the end, extend automatically by 30 min"), TEXT("Total: US$20.00"),
			TEXT("Reserve the cards"), TEXT("Billed by the hour.")};
		// ReperesMontres returns the markers in the order they appear on the page, so equal lists
		// prove the order of the blocks.
		EXPECT_EQ(Liste(ReperesMontres(Page(), Reperes)), Liste(Reperes));
	}
}

namespace
{
	// A stepper's value keeps one line in every language, in a box of the same width on both
	// steppers, so that their buttons line up.
	TEST_F(PageSessionTest, TheSteppersValuesKeepOneLineInEveryLanguage)
	{
		// Each row holds the Cards and Duration row labels for one language index, in the same
		// order as CodesLangue.
		const TCHAR* const Libelles[7][2] = {
			{TEXT("Cartes"), TEXT("Durée")}, {TEXT("Cards"), TEXT("Duration")}, {TEXT("Tarjetas"), TEXT("Duración")},
			{TEXT("Karten"), TEXT("Dauer")}, {TEXT("カード"), TEXT("時間")}, {TEXT("显卡"), TEXT("时长")}, {TEXT("카드"), TEXT("기간")}};
		OuvrirSession(ReponseConnectee());
		for (int32 Langue = 0; Langue < 7; ++Langue)
		{
			const FGardeLangue Garde(Langue);
			// FormaterDuree takes seconds, hence Minutes × 60.0; durations from 60 to 720 minutes
			// cover both bounds and a value in between.
			for (const int32 Minutes : {60, 120, 630, 720})
			{
				const FString Valeur = FormaterDuree(Minutes * 60.0);
				const std::string Cas = std::string(TCHAR_TO_UTF8(CodesLangue[Langue])) + ": " + TCHAR_TO_UTF8(*Valeur);
				// The text's height when rendered alone, in a left- and top-aligned box, is taken
				// as the height of a single line.
				const FWidgetDumpNode Seule = Montrer(SNew(SBox).HAlign(HAlign_Left).VAlign(VAlign_Top)[BlocTexte(Valeur, 12, CouleurTexte, true)]);
				const FWidgetDumpNode* UneLigne = TrouverTexte(Seule, Valeur);
				ASSERT_NE(UneLigne, nullptr) << Cas;

				Fenetre->DureeSessionMinutes = Minutes;
				Reconstruire();
				const FWidgetDumpNode Racine = Page();
				const FWidgetDumpNode& Cartes = Trouver(Racine, TEXT("SHorizontalBox"), Libelles[Langue][0]);
				const FWidgetDumpNode& Duree = Trouver(Racine, TEXT("SHorizontalBox"), Libelles[Langue][1]);
				const FWidgetDumpNode* Texte = TrouverTexte(Duree, Valeur);
				ASSERT_NE(Texte, nullptr) << Cas;
				// Equal heights show that the duration text did not wrap inside the stepper.
				EXPECT_DOUBLE_EQ(Texte->Height, UneLigne->Height) << Cas;
				// The "+" buttons of both steppers share an X position, which holds only if both
				// value boxes have the same width.
				EXPECT_DOUBLE_EQ(Trouver(Duree, TEXT("SButton"), TEXT("+")).X, Trouver(Cartes, TEXT("SButton"), TEXT("+")).X) << Cas;
			}
		}
	}
}
