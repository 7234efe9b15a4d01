/*
 * Tests the whole quote page of the window, tab OngletDevis, through the same path a user takes.
 * Each case scripts the back end's replies and shows a quote through MontrerDevis or
 * MontrerDevisNeuf, which stores the reply in ReponseDevis and rebuilds the tab. It then reads the
 * dumped widget tree, clicks visible texts with Cliquer, and checks the window's DevisAccepte and
 * OptionNuit flags, the active tab and the back-end calls recorded by FBackEndScripte. Replies
 * must be scripted before the click that triggers their call. OublierAppels clears the record so
 * that only the calls of the action under test are compared.
 */
#include "DevisTest.h"

#include "Widgets/Layout/SWidgetSwitcher.h"

namespace
{
	// The acceptance sentence for a price of 1000 cents, which reads as US$10.00.
	const TCHAR* const Acceptation1000 = TEXT("I accept this quote and the reservation of US$10.00");

	class PageDevisTest : public DevisTest
	{
	protected:
		// A quote shown with both boxes unticked, as a new quote leaves them.
		FWidgetDumpNode MontrerDevisNeuf(const FString& Json)
		{
			// Both flags live on the window and survive across loop rows and earlier clicks, and
			// MontrerDevis does not clear them. Without this reset a row could start already
			// accepted or on the night price.
			Fenetre->DevisAccepte = false;
			Fenetre->OptionNuit = false;
			return MontrerDevis(Json);
		}

		// The page is dumped again on each call, so the answer reflects the button's current
		// enabled binding. A missing button counts as not launchable.
		bool LancerActif()
		{
			const FWidgetDumpNode Page = ArbrePage(SFarlumeFenetre::OngletDevis);
			const FWidgetDumpNode* Bouton = TrouverParLibelle(Page, TEXT("SButton"), TEXT("Accept and launch"));
			return Bouton != nullptr && Bouton->bEnabled;
		}

		// A missing box counts as unticked, so tests that a box is absent can use the same helper.
		bool Coche(const FString& Libelle)
		{
			const FWidgetDumpNode Page = ArbrePage(SFarlumeFenetre::OngletDevis);
			const FWidgetDumpNode* Case = TrouverParLibelle(Page, TEXT("SCheckBox"), Libelle);
			return Case != nullptr && Case->bChecked;
		}
	};

	// One page row. Debut lists the first texts the page must show, in order; any texts after them
	// are not checked.
	struct FCasMiseEnPage
	{
		const TCHAR* Nom;
		// Null: no quote kept yet.
		const TCHAR* Devis;
		TArray<FString> Debut;
	};

	// Worked cases: a text error shows the error and then a line asking to fix it. A numeric error
	// is shown as its text, "42". A non-text error shows only the fix line. The code
	// BENCHMARK_REQUIS is matched without regard to case and replaces the error with the benchmark
	// message. Only a real quote offers "Accept and launch".
	TEST_F(PageDevisTest, PageShowsTheHintTheErrorTheBenchmarkOrTheQuote)
	{
		const FCasMiseEnPage Cas[] = {
			{TEXT("no quote yet"), nullptr, {TEXT("Analyze your render, then « Estimate the cloud render ».")}},
			{TEXT("an error"), TEXT(R"({"erreur": "Tick at least one render.", "code": "autre"})"), {TEXT("Tick at least one render."), TEXT("Fix the point shown, then estimate again.")}},
			{TEXT("an error that is a number"), TEXT(R"({"erreur": 42})"), {TEXT("42"), TEXT("Fix the point shown, then estimate again.")}},
			{TEXT("an error that is no text"), TEXT(R"({"erreur": [1]})"), {TEXT("Fix the point shown, then estimate again.")}},
			{TEXT("a benchmark to run, code in capitals"), TEXT(R"({"erreur": "Never measured.", "code": "BENCHMARK_REQUIS"})"),
				{TEXT("This project has never been measured on our machines yet.")}},
			{TEXT("a quote"), TEXT(R"({"prix_cents": 1000})"), {TEXT("YOUR FIRM QUOTE")}},
		};
		for (const FCasMiseEnPage& Un : Cas)
		{
			FWidgetDumpNode Page;
			if (Un.Devis == nullptr)
			{
				// MontrerDevis always stores a reply, so the "no quote yet" case clears the reply
				// and switches tabs directly.
				Fenetre->ReponseDevis.Reset();
				Fenetre->ChangerOnglet(SFarlumeFenetre::OngletDevis);
				Page = ArbrePage(SFarlumeFenetre::OngletDevis);
			}
			else
			{
				Page = MontrerDevis(Un.Devis);
			}
			const TArray<FString> Textes = TextesAffiches(Page);
			ASSERT_GE(Textes.Num(), Un.Debut.Num()) << TCHAR_TO_UTF8(Un.Nom);
			// Only the first Debut.Num() displayed texts are compared. The check before it
			// guarantees that many exist, so the prefix copy stays in bounds.
			EXPECT_EQ(Liste(TArray<FString>(Textes.GetData(), Un.Debut.Num())), Liste(Un.Debut)) << TCHAR_TO_UTF8(Un.Nom);
			const bool bBoutonsDuDevis = TrouverParLibelle(Page, TEXT("SButton"), TEXT("Accept and launch")) != nullptr;
			// The row name decides the expectation: only the row named "a quote" may show the
			// launch button.
			EXPECT_EQ(bBoutonsDuDevis, FString(Un.Nom) == TEXT("a quote")) << TCHAR_TO_UTF8(Un.Nom);
		}

		// An error message is drawn in orange.
		EXPECT_MONTRE(MontrerDevis(TEXT(R"({"erreur": "Tick at least one render."})")), TEXT("Tick at least one render."), CouleurOrange);
	}

	// One card-line row: the quote JSON, the exact line expected, and its colour.
	struct FCasLigne
	{
		const TCHAR* Devis;
		const TCHAR* Texte;
		FLinearColor Couleur;
	};

	// espace_niveau "INSUFFISANT" turns the disk line red regardless of case; any other level,
	// including "ok", is orange. A PSNR of 0 still shows a line, with missing pixel share printed
	// as 0.00%. "annulation" gets a capital first letter. Availability is matched without regard
	// to case; low and none are orange, and a missing value reads "checked at launch". A missing
	// expiry shows "until —".
	TEST_F(PageDevisTest, QuoteCardLinesShowWhatTheQuoteHolds)
	{
		const FCasLigne Cas[] = {
			{TEXT(R"({"rabais_texte": "Promo code −10%: −US$1.00"})"), TEXT("Promo code −10%: −US$1.00"), CouleurVert},
			{TEXT(R"({"espace_texte": "Disk space: 2.0 GB free", "espace_niveau": "INSUFFISANT"})"), TEXT("Disk space: 2.0 GB free"), CouleurRouge},
			{TEXT(R"({"espace_texte": "Disk space: 90.0 GB free", "espace_niveau": "ok"})"), TEXT("Disk space: 90.0 GB free"), CouleurOrange},
			{TEXT(R"({"acc_psnr_db": 47.3, "acc_pixels_pct": 0.5})"), TEXT("Faster render: measured on your frames, 47.3 dB, 0.50% of pixels visibly changed (identical to the eye)"), CouleurVert},
			{TEXT(R"({"acc_psnr_db": 0})"), TEXT("Faster render: measured on your frames, 0.0 dB, 0.00% of pixels visibly changed (identical to the eye)"), CouleurVert},
			{TEXT(R"({"acc_plans_texte": "SEQ_Intro sh010"})"), TEXT("Accelerated scenes: SEQ_Intro sh010"), CouleurTexte},
			{TEXT(R"({"acc_sans_gain_texte": "SEQ_Intro sh020"})"), TEXT("Kept with your settings (no time saved): SEQ_Intro sh020"), CouleurTexte},
			{TEXT(R"({"credit_banc_cents": 49})"), TEXT("Benchmark deducted: US$0.49"), CouleurVert},
			{TEXT(R"({"transfert_cents": 120})"), TEXT("Included in the price: project transfer to the machines, US$1.20"), CouleurSecondaire},
			{TEXT(R"({"prix_cents": 1234})"), TEXT("US$12.34"), CouleurTexte},
			{TEXT(R"({"expire_texte": "18:40"})"), TEXT("until 18:40"), CouleurTexte},
			{TEXT("{}"), TEXT("until —"), CouleurTexte},
			{TEXT(R"({"annulation": "cancel at any time: only delivered shots are charged."})"), TEXT("Cancel at any time: only delivered shots are charged."), CouleurTexte},
			{TEXT("{}"), TEXT("Frames: in your output folder (otherwise the project's Saved/Farlume), checksum of every frame verified"), CouleurTexte},
			{TEXT(R"({"disponibilite": "bonne"})"), TEXT("Machine availability: good"), CouleurTexte},
			{TEXT(R"({"disponibilite": "moyenne"})"), TEXT("Machine availability: medium"), CouleurTexte},
			{TEXT(R"({"disponibilite": "Faible"})"), TEXT("Machine availability: low — if fewer machines are free, the render starts with those that are and the finish time is recalculated; price unchanged"), CouleurOrange},
			{TEXT(R"({"disponibilite": "aucune"})"), TEXT("Machine availability: none right now — the render starts as soon as a machine frees up; price unchanged"), CouleurOrange},
			{TEXT("{}"), TEXT("Machine availability: checked at launch"), CouleurTexte},
		};
		for (const FCasLigne& Un : Cas)
		{
			EXPECT_MONTRE(MontrerDevis(Un.Devis), Un.Texte, Un.Couleur) << TCHAR_TO_UTF8(Un.Devis);
		}

		// Values at or below zero, or missing, leave their lines empty.
		const FWidgetDumpNode Vide = MontrerDevis(TEXT(R"({"acc_psnr_db": -1, "credit_banc_cents": 0, "transfert_cents": -1, "acc_plans_texte": ""})"));
		// Each fragment is searched as a substring anywhere on the page, so a line is proven gone,
		// not merely reworded.
		for (const TCHAR* Morceau : {TEXT("Faster render"), TEXT("Benchmark deducted"), TEXT("Included in the price"), TEXT("Accelerated scenes")})
		{
			EXPECT_EQ(TrouverTexteContenant(Vide, Morceau), nullptr) << TCHAR_TO_UTF8(Morceau);
		}
	}

	// French formats numbers with decimal commas, puts a space before "%" and ":", and writes
	// amounts as "8,00 $ US" instead of a "US$" prefix. The night departure text is appended as
	// given, "à 22:00".
	TEST_F(PageDevisTest, FrenchQuoteUsesDecimalCommasAndItsOwnTypography)
	{
		FGardeLangue Francais(ELangue::Fr);
		const FWidgetDumpNode Page = MontrerDevisNeuf(TEXT(R"({"acc_psnr_db": 47.3, "acc_pixels_pct": 0.5, "expire_texte": "18:40", "prix_cents": 1000,
			"nuit_prix_cents": 800, "nuit_rabais_pct": 20, "nuit_depart_texte": "à 22:00"})"));
		EXPECT_MONTRE(Page, TEXT("Rendu accéléré : mesuré sur vos images, 47,3 dB, 0,50 % de pixels visiblement changés (identique à l'œil)"), CouleurVert);
		EXPECT_MONTRE(Page, TEXT("jusqu'à 18:40"), CouleurTexte);
		EXPECT_MONTRE(Page, TEXT("Rendre cette nuit : 20 % de rabais, 8,00 $ US, départ à 22:00"), CouleurTexte);
		EXPECT_MONTRE(Page, TEXT("J'accepte ce devis et la réservation de 10,00 $ US"), CouleurTexte);
	}

	// One balance row: the quote JSON, the expected balance line and its colour, and whether
	// launch becomes possible once the box is ticked.
	struct FCasSolde
	{
		const TCHAR* Devis;
		const TCHAR* Ligne;
		FLinearColor Couleur;
		bool bActifUneFoisAccepte;
	};

	// Balance 1000 minus price 1000 leaves US$0.00 and allows launch. A balance of 999 is one cent
	// short, so the line turns red and launch stays disabled even when ticked. A missing or
	// negative balance shows dashes and does not block launch, and a missing price shows only the
	// "after" side as "—".
	TEST_F(PageDevisTest, AcceptAndLaunchNeedsTheBoxAndAPriceWithinTheBalance)
	{
		const FCasSolde Cas[] = {
			{TEXT(R"({"prix_cents": 1000, "solde_cents": 1000})"), TEXT("Balance after reservation: US$10.00 → US$0.00"), CouleurTexte, true},
			{TEXT(R"({"prix_cents": 1000, "solde_cents": 999})"),
				TEXT("Insufficient balance: US$0.01 missing (balance US$9.99, price US$10.00). Add credits in the Account tab, or choose a cheaper level."), CouleurRouge, false},
			{TEXT(R"({"prix_cents": 1000})"), TEXT("Balance after reservation: — → —"), CouleurTexte, true},
			{TEXT(R"({"prix_cents": 1000, "solde_cents": -1})"), TEXT("Balance after reservation: — → —"), CouleurTexte, true},
			{TEXT(R"({"solde_cents": 500})"), TEXT("Balance after reservation: US$5.00 → —"), CouleurTexte, true},
		};
		for (const FCasSolde& Un : Cas)
		{
			const FWidgetDumpNode Page = MontrerDevisNeuf(Un.Devis);
			EXPECT_MONTRE(Page, Un.Ligne, Un.Couleur) << TCHAR_TO_UTF8(Un.Devis);
			EXPECT_FALSE(LancerActif()) << TCHAR_TO_UTF8(Un.Devis);

			// Ticking the box changes the flag and the button through their bindings only.
			const SWidget* Avant = ContenuPage();
			// The sentence is read from the page because it embeds the price. This assumes the
			// page shows it; a null result here would crash the test.
			const FString Phrase = TrouverTexteContenant(Page, TEXT("I accept this quote"))->Text;
			ASSERT_TRUE(Cliquer(Phrase));
			EXPECT_TRUE(Fenetre->DevisAccepte);
			EXPECT_TRUE(Coche(Phrase));
			EXPECT_EQ(LancerActif(), Un.bActifUneFoisAccepte) << TCHAR_TO_UTF8(Un.Devis);
			EXPECT_EQ(ContenuPage(), Avant);

			ASSERT_TRUE(Cliquer(Phrase));
			EXPECT_FALSE(Fenetre->DevisAccepte);
			EXPECT_FALSE(LancerActif());
			// Ticking and unticking must make no back-end call at all, which is why the recorded
			// list must be empty.
			EXPECT_EQ(Liste(FBackEndScripte::Appels()), std::string());
		}
	}

	// A night discount of 29.9 displays as 29%, truncated. Choosing the night price rebuilds the
	// page, sets OptionNuit and clears DevisAccepte, so an acceptance given at one price never
	// carries over to the other.
	TEST_F(PageDevisTest, NightStartRebuildsThePageUnticksTheAcceptanceAndCanFitTheBalance)
	{
		const FWidgetDumpNode Page = MontrerDevisNeuf(TEXT(R"({"prix_cents": 1000, "solde_cents": 999, "nuit_prix_cents": 900, "nuit_rabais_pct": 29.9})"));
		const TCHAR* const Nuit = TEXT("Render tonight: 29% off, US$9.00, starts now (off-peak hours)");
		EXPECT_MONTRE(Page, Nuit, CouleurTexte);
		ASSERT_TRUE(Cliquer(Acceptation1000));
		EXPECT_FALSE(LancerActif());

		const SWidget* Avant = ContenuPage();
		ASSERT_TRUE(Cliquer(Nuit));
		EXPECT_NE(ContenuPage(), Avant);
		EXPECT_TRUE(Fenetre->OptionNuit);
		EXPECT_FALSE(Fenetre->DevisAccepte);
		EXPECT_TRUE(Coche(Nuit));
		// The rebuilt level chooser's own call, and no header refresh.
		EXPECT_EQ(Liste(FBackEndScripte::Appels()), Liste({TEXT("niveau()")}));

		// The accepted amount is the night price; the balance line keeps the normal price's shortfall.
		const FWidgetDumpNode Nocturne = ArbrePage(SFarlumeFenetre::OngletDevis);
		// At 900 cents the sentence shows US$9.00. The balance line still reports the one-cent
		// shortfall of the normal price, yet launch is allowed because 900 fits within 999.
		EXPECT_NE(TrouverTexte(Nocturne, TEXT("I accept this quote and the reservation of US$9.00")), nullptr);
		EXPECT_NE(TrouverTexteContenant(Nocturne, TEXT("Insufficient balance: US$0.01 missing")), nullptr);
		ASSERT_TRUE(Cliquer(TEXT("I accept this quote and the reservation of US$9.00")));
		EXPECT_TRUE(LancerActif());

		// Unticking the night option also clears the acceptance and brings back the normal-price
		// sentence.
		ASSERT_TRUE(Cliquer(Nuit));
		EXPECT_FALSE(Fenetre->OptionNuit);
		EXPECT_FALSE(Fenetre->DevisAccepte);
		EXPECT_NE(TrouverTexte(ArbrePage(SFarlumeFenetre::OngletDevis), Acceptation1000), nullptr);
	}

	// One night row: the quote JSON and the night box's expected label.
	struct FCasNuit
	{
		const TCHAR* Devis;
		// Empty: no night box.
		const TCHAR* Case;
	};

	// The box appears when nuit_prix_cents is zero or more: 0 shows, -1 hides it. The discount is
	// clamped to the int range, 1e20 giving 2147483647, and truncated toward zero, -7.9 giving -7.
	// Without nuit_depart_texte the start reads "now (off-peak hours)".
	TEST_F(PageDevisTest, NightBoxIsOfferedOnlyWithANightPrice)
	{
		const FCasNuit Cas[] = {
			{TEXT(R"({"nuit_prix_cents": 0, "nuit_depart_texte": "at 22:00", "nuit_rabais_pct": 20})"), TEXT("Render tonight: 20% off, US$0.00, starts at 22:00")},
			{TEXT(R"({"nuit_prix_cents": 500})"), TEXT("Render tonight: 0% off, US$5.00, starts now (off-peak hours)")},
			{TEXT(R"({"nuit_prix_cents": 500, "nuit_rabais_pct": 1e20})"), TEXT("Render tonight: 2147483647% off, US$5.00, starts now (off-peak hours)")},
			{TEXT(R"({"nuit_prix_cents": 500, "nuit_rabais_pct": -7.9})"), TEXT("Render tonight: -7% off, US$5.00, starts now (off-peak hours)")},
			{TEXT(R"({"nuit_prix_cents": -1})"), TEXT("")},
			{TEXT("{}"), TEXT("")},
		};
		for (const FCasNuit& Un : Cas)
		{
			const FWidgetDumpNode Page = MontrerDevisNeuf(Un.Devis);
			if (FString(Un.Case).IsEmpty())
			{
				EXPECT_EQ(TrouverTexteContenant(Page, TEXT("Render tonight")), nullptr) << TCHAR_TO_UTF8(Un.Devis);
			}
			else
			{
				EXPECT_NE(TrouverParLibelle(Page, TEXT("SCheckBox"), Un.Case), nullptr) << TCHAR_TO_UTF8(Un.Devis);
			}
		}
	}

	TEST_F(PageDevisTest, BackShowsPageZeroAndRefreshesTheHeaderOnce)
	{
		MontrerDevis(TEXT(R"({"prix_cents": 1000})"));
		// "Back" returns to the preparation tab, and exactly one header refresh is expected.
		ASSERT_TRUE(Cliquer(TEXT("Back")));
		EXPECT_EQ(Fenetre->Onglets->GetActiveWidgetIndex(), SFarlumeFenetre::OngletPreparer);
		EXPECT_EQ(Liste(AppelsDuCadre()), Liste({TEXT("entete()")}));
	}

	// One acceptance row: whether the night price is chosen, and the acceptance call it must
	// produce.
	struct FCasAcceptation
	{
		bool bNuit;
		const TCHAR* Appel;
	};

	// Launching calls accepter with a second argument of 1 when the night option is chosen, then
	// entete() and suivi(), and ends with another entete(). The page then moves to the tracking
	// tab.
	TEST_F(PageDevisTest, AcceptingSendsTheNightChoiceRefreshesTheHeaderAndFollowsTheOrder)
	{
		const FCasAcceptation Cas[] = {{false, TEXT("accepter(1)")}, {true, TEXT("accepter(1, 1)")}};
		for (const FCasAcceptation& Un : Cas)
		{
			// Each acceptance a later one, past the double-click time of the one before.
			Avancer(1.0, 0.5);
			FBackEndScripte::Repondre(TEXT("accepter"), TEXT(R"({"etat_code": "envoi", "commande_id": "C-1002"})"));
			FBackEndScripte::Repondre(TEXT("suivi"), TEXT(R"({"etat_code": "envoi", "commande_id": "C-1002"})"));
			MontrerDevisNeuf(TEXT(R"({"prix_cents": 1000, "solde_cents": 5000, "nuit_prix_cents": 800})"));
			// The reply is copied so the test can prove that launching leaves the stored quote
			// unchanged.
			const ReponsePont Devis = Fenetre->ReponseDevis;
			if (Un.bNuit)
			{
				ASSERT_TRUE(Cliquer(TEXT("Render tonight: 0% off, US$8.00, starts now (off-peak hours)")));
			}
			ASSERT_TRUE(Cliquer(TrouverTexteContenant(ArbrePage(SFarlumeFenetre::OngletDevis), TEXT("I accept this quote"))->Text));
			// Calls made while showing the quote and ticking the boxes are forgotten, so only the
			// launch's own calls are compared.
			FBackEndScripte::OublierAppels();

			ASSERT_TRUE(Cliquer(TEXT("Accept and launch")));
			const TArray<FString> Appels = AppelsDuCadre();
			// At least four calls are required before comparing the first three, because the final
			// header refresh is checked separately with Last().
			ASSERT_GE(Appels.Num(), 4);
			EXPECT_EQ(Liste(TArray<FString>(Appels.GetData(), 3)), Liste({Un.Appel, TEXT("entete()"), TEXT("suivi()")}));
			EXPECT_TEXTE(TEXT("entete()"), Appels.Last());
			EXPECT_EQ(Fenetre->Onglets->GetActiveWidgetIndex(), SFarlumeFenetre::OngletSuivi);

			// The quote and its boxes stay as they were for a later visit.
			EXPECT_EQ(Fenetre->ReponseDevis, Devis);
			EXPECT_TRUE(Fenetre->DevisAccepte);
			EXPECT_EQ(Fenetre->OptionNuit, Un.bNuit);
			// The next row starts from the quote tab, just as a user returning to it would.
			Fenetre->ChangerOnglet(SFarlumeFenetre::OngletDevis);
		}
	}

	// A refused acceptance makes two calls, accepter(1) and entete(). The page stays on the quote
	// and is rebuilt to show the reason in orange, and ReponseSuivi keeps its earlier value.
	TEST_F(PageDevisTest, RefusedAcceptanceStaysOnTheQuoteWithItsReasonUntilTheQuoteIsReplaced)
	{
		const TCHAR* const Raison = TEXT("This quote has expired: estimate again.");
		FBackEndScripte::Repondre(TEXT("accepter"), FString::Printf(TEXT(R"({"erreur": "%s"})"), Raison));
		const ReponsePont Suivi = Reponse(TEXT(R"({"etat_code": "termine"})"));
		Fenetre->ReponseSuivi = Suivi;
		MontrerDevisNeuf(TEXT(R"({"prix_cents": 1000, "solde_cents": 5000})"));
		ASSERT_TRUE(Cliquer(Acceptation1000));
		FBackEndScripte::OublierAppels();

		const SWidget* Avant = ContenuPage();
		ASSERT_TRUE(Cliquer(TEXT("Accept and launch")));
		EXPECT_EQ(Liste(AppelsDuCadre()), Liste({TEXT("accepter(1)"), TEXT("entete()")}));
		EXPECT_EQ(Fenetre->Onglets->GetActiveWidgetIndex(), SFarlumeFenetre::OngletDevis);
		EXPECT_NE(ContenuPage(), Avant);
		EXPECT_EQ(Fenetre->ReponseSuivi, Suivi);
		EXPECT_MONTRE(ArbrePage(SFarlumeFenetre::OngletDevis), Raison, CouleurOrange);

		// The same quote shown again keeps its refusal; a new quote has none.
		Fenetre->ChangerOnglet(SFarlumeFenetre::OngletPreparer);
		Fenetre->ChangerOnglet(SFarlumeFenetre::OngletDevis);
		EXPECT_MONTRE(ArbrePage(SFarlumeFenetre::OngletDevis), Raison, CouleurOrange);
		// A newly shown quote drops the refusal, even though it has the same content as the
		// refused one.
		EXPECT_EQ(TrouverTexte(MontrerDevisNeuf(TEXT(R"({"prix_cents": 1000, "solde_cents": 5000})")), Raison), nullptr);

		// A later success goes on to tracking.
		Avancer(1.0, 0.5);
		// The scripted reply is replaced, so the next launch succeeds and moves to tracking.
		FBackEndScripte::Repondre(TEXT("accepter"), TEXT(R"({"etat_code": "envoi"})"));
		ASSERT_TRUE(Cliquer(Acceptation1000));
		ASSERT_TRUE(Cliquer(TEXT("Accept and launch")));
		EXPECT_EQ(Fenetre->Onglets->GetActiveWidgetIndex(), SFarlumeFenetre::OngletSuivi);
	}

	// One chooser row: the quote JSON, the level the back end's niveau() reports, and the option
	// that must be ticked.
	struct FCasNiveau
	{
		const TCHAR* Devis;
		const TCHAR* NiveauService;
		const TCHAR* Coche;
	};

	// The quote's own level wins over the one niveau() reports and is matched without regard to
	// case. Only a quote without a level falls back to the service's level, here "rush".
	TEST_F(PageDevisTest, ChooserTicksTheLevelTheQuoteWasMadeAt)
	{
		const FCasNiveau Cas[] = {
			{TEXT(R"({"niveau": "rush", "prix_cents": 1000})"), TEXT("extra"), TEXT("RUSH +35%")},
			{TEXT(R"({"niveau": "EXTRA", "prix_cents": 1000})"), TEXT("normal"), TEXT("EXTRA RUSH +50% (min. US$3) — guaranteed")},
			{TEXT(R"({"prix_cents": 1000})"), TEXT("rush"), TEXT("RUSH +35%")},
		};
		const TCHAR* const Niveaux[] = {TEXT("Normal"), TEXT("RUSH +35%"), TEXT("EXTRA RUSH +50% (min. US$3) — guaranteed")};
		for (const FCasNiveau& Un : Cas)
		{
			// Each row scripts a service level that differs from the quote's, so the test can tell
			// which of the two the chooser follows.
			FBackEndScripte::Repondre(TEXT("niveau"), FString::Printf(TEXT(R"({"niveau": "%s"})"), Un.NiveauService));
			MontrerDevis(Un.Devis);
			for (const TCHAR* Niveau : Niveaux)
			{
				// Every option is checked, so exactly one must be ticked and the other two must be
				// clear.
				EXPECT_EQ(Coche(Niveau), FString(Niveau) == Un.Coche) << TCHAR_TO_UTF8(Un.Devis) << " / " << TCHAR_TO_UTF8(Niveau);
			}
		}
	}

	TEST_F(PageDevisTest, ShowingThePageAsksOnlyTheChoosersLevelThenTheHeader)
	{
		MontrerDevis(TEXT(R"({"prix_cents": 1000})"));
		// MontrerDevis has already forgotten its calls, so only this tab switch is recorded:
		// niveau() followed by entete().
		Fenetre->ChangerOnglet(SFarlumeFenetre::OngletDevis);
		EXPECT_EQ(Liste(FBackEndScripte::Appels()), Liste({TEXT("niveau()"), TEXT("entete()")}));
	}

	// Picking another level makes three calls in order: choisir_niveau, estimer() and niveau().
	// Both boxes end up unticked, the earlier refusal is gone, and the sentence shows the new
	// normal price, 1400 cents or US$14.00, not the night price.
	TEST_F(PageDevisTest, LevelChangeMakesANewQuoteWithoutItsRefusalAndUnticksBothBoxes)
	{
		FBackEndScripte::Repondre(TEXT("accepter"), TEXT(R"({"erreur": "This quote has expired: estimate again."})"));
		MontrerDevisNeuf(TEXT(R"({"niveau": "normal", "prix_cents": 1000, "solde_cents": 5000, "nuit_prix_cents": 800})"));
		ASSERT_TRUE(Cliquer(TEXT("Render tonight: 0% off, US$8.00, starts now (off-peak hours)")));
		ASSERT_TRUE(Cliquer(TEXT("I accept this quote and the reservation of US$8.00")));
		ASSERT_TRUE(Cliquer(TEXT("Accept and launch")));
		EXPECT_NE(TrouverTexte(ArbrePage(SFarlumeFenetre::OngletDevis), TEXT("This quote has expired: estimate again.")), nullptr);

		FBackEndScripte::Repondre(TEXT("estimer"), TEXT(R"({"niveau": "rush", "prix_cents": 1400, "solde_cents": 5000, "nuit_prix_cents": 1100})"));
		FBackEndScripte::OublierAppels();
		ASSERT_TRUE(Cliquer(TEXT("RUSH +35%")));
		EXPECT_EQ(Liste(FBackEndScripte::Appels()), Liste({TEXT("choisir_niveau('rush')"), TEXT("estimer()"), TEXT("niveau()")}));
		EXPECT_FALSE(Fenetre->DevisAccepte);
		EXPECT_FALSE(Fenetre->OptionNuit);
		const FWidgetDumpNode Page = ArbrePage(SFarlumeFenetre::OngletDevis);
		EXPECT_EQ(TrouverTexte(Page, TEXT("This quote has expired: estimate again.")), nullptr);
		EXPECT_NE(TrouverTexte(Page, TEXT("I accept this quote and the reservation of US$14.00")), nullptr);
	}

	// ReperesMontres checks the order of landmarks on the page. A balance of 5000 minus a price of
	// 1000 reads US$50.00 → US$40.00. Four machines give "4 GPU", and duree_distante_s of 3600
	// gives "1 h 00 min".
	TEST_F(PageDevisTest, AFullQuoteShowsItsBlocksInOrder)
	{
		const FWidgetDumpNode Page = MontrerDevis(TEXT(R"({"prix_cents": 1000, "solde_cents": 5000, "rabais_texte": "Promo code −10%: −US$1.00",
			"espace_texte": "Disk space: 90.0 GB free", "espace_niveau": "ok", "acc_psnr_db": 47.3, "acc_pixels_pct": 0.5, "credit_banc_cents": 49,
			"transfert_cents": 120, "expire_texte": "18:40", "annulation": "cancel at any time.", "disponibilite": "bonne", "machines": 4,
			"duree_distante_s": 3600, "lignes": [{"job": "SEQ_Intro", "duree_distante_s": 3600, "machines": "4", "prix_cents": 1000}]})"));
		const TArray<FString> Reperes = {TEXT("YOUR FIRM QUOTE"), TEXT("Normal"), TEXT("4 GPU"), TEXT("1 h 00 min"),
			TEXT("Promo code −10%: −US$1.00"), TEXT("Disk space: 90.0 GB free"),
			TEXT("Faster render: measured on your frames, 47.3 dB, 0.50% of pixels visibly changed (identical to the eye)"),
			TEXT("Benchmark deducted: US$0.49"), TEXT("Included in the price: project transfer to the machines, US$1.20"), TEXT("Firm price"),
			TEXT("Quote valid"), TEXT("Balance after reservation: US$50.00 → US$40.00"), TEXT("Machine availability: good"), TEXT("Cancel at any time."),
			TEXT("Frames: in your output folder (otherwise the project's Saved/Farlume), checksum of every frame verified"),
			TEXT("I accept this quote and the reservation of US$10.00"), TEXT("Back"), TEXT("Accept and launch")};
		EXPECT_EQ(Liste(ReperesMontres(Page, Reperes)), Liste(Reperes));
	}
}
