/*
 * Tests of how the tracking page lays out a reply: the order of its texts, their colours and its
 * progress bars. They also cover fallbacks for missing or wrongly typed keys, the effect of the
 * state code, the last retrieval line and the interface language. Tranche and Barres read slices
 * of the shown texts and the bar fractions out of the dumped widget tree. Some tests set
 * ReponseSuivi or ReponseRecuperation directly and call Reconstruire, which bypasses the back end.
 */
#include "SuiviTest.h"

#include "Core/Langue.h"
#include "Dom/JsonObject.h"

#include <iterator>

namespace
{
	// The button labels; a test checks that a button is present by finding its label.
	const TCHAR* const Annuler = TEXT("Cancel (only delivered shots are charged)");
	const TCHAR* const Recuperer = TEXT("Retrieve and verify the frames");

	// An order partway through its render, with every block of the page filled.
	// clang-format off
	const TCHAR* const SuiviComplet = TEXT(R"({ )")
		TEXT(R"("commande_id": "C-1042", "etat": "Rendering on 4 machines", "etat_code": "rendu", )")
		TEXT(R"("etat_detail": "Expected end around 14:05", "progression": {"livres": "3", "total": "12"}, )")
		TEXT(R"("progression_pct": 0.125, "plans": {"SEQ_Intro sh020": "livre", "SEQ_Intro sh010": "commence"}, )")
		TEXT(R"("evenements": [{"heure": "13:40:00", "texte": "Quote accepted"}, 7], )")
		TEXT(R"("envoi": {"en_cours": false, "fait": 10, "total": 10}, "prix_cents": 1250})");
	// clang-format on

	TArray<FString> Tranche(const TArray<FString>& Textes, int32 Debut, int32 Nombre)
	{
		TArray<FString> Resultat;
		// The loop stops at the end of the array, so a slice past the end comes back shorter
		// rather than failing. For example, Debut 2 and Nombre 8 over 5 texts gives 3 texts.
		for (int32 Index = Debut; Index < Debut + Nombre && Index < Textes.Num(); ++Index)
		{
			Resultat.Add(Textes[Index]);
		}
		return Resultat;
	}

	// The progress bars of the page, top to bottom: the order's, then one per shot.
	TArray<double> Barres(const FWidgetDumpNode& Page)
	{
		TArray<const FWidgetDumpNode*> Noeuds;
		// TrouverType walks depth first, so the bars come back in tree order, from the top of the
		// page down.
		TrouverType(Page, TEXT("SProgressBar"), Noeuds);
		TArray<double> Fractions;
		for (const FWidgetDumpNode* Noeud : Noeuds)
		{
			Fractions.Add(Noeud->Value);
		}
		return Fractions;
	}

	TEST_F(SuiviTest, AFullTrackingReplyShowsEveryBlockInOrder)
	{
		// clang-format off
		OuvrirSuivi(SuiviComplet);

		// Several texts here are derived. 1250 cents gives US$12.50, and 0.125 gives "13 %", so
		// 12.5 rounds up. "en_cours": false gives "Done". The event 7, which is not an object,
		// gives "— — —". The last, empty text is the retrieval line when no retrieval has run yet.
		// The shots keep the reply's key order.
		EXPECT_TEXTES(TArray<FString>({
			TEXT("CLOUD RENDER"), TEXT("Refreshed every 10 s"),
			TEXT("Status"), TEXT("Rendering on 4 machines"), TEXT("Shots delivered"), TEXT("3 / 12"),
			TEXT("Project upload"), TEXT("Done"), TEXT("Reserved price"), TEXT("US$12.50"),
			TEXT("Progress: 13 % (based on the quoted duration)"), TEXT("Expected end around 14:05"),
			TEXT("SEQ_Intro sh020"), TEXT("Delivered"), TEXT("SEQ_Intro sh010"), TEXT("Rendering"),
			TEXT("13:40:00 — Quote accepted"), TEXT("— — —"),
			TEXT("Automatically retrieve and verify the frames at the end, even if Unreal is closed, and notify me (Unreal + Windows)"),
			TEXT("You can close Unreal: the render keeps going on our machines and the frames land in your output folder. Just keep the computer on and online; if it restarts, retrieval resumes the next time you open the project."),
			Annuler, TEXT("Open the frames folder"), Recuperer, TEXT(""),
		}), Textes());

		const FWidgetDumpNode Arbre = Page();
		EXPECT_MONTRE(Arbre, TEXT("Delivered"), CouleurVert);
		EXPECT_MONTRE(Arbre, TEXT("Rendering"), CouleurBleu);
		EXPECT_MONTRE(Arbre, TEXT("Rendering on 4 machines"), CouleurTexte);
		EXPECT_MONTRE(Arbre, TEXT("Progress: 13 % (based on the quoted duration)"), CouleurTexte);
		EXPECT_MONTRE(Arbre, TEXT("Expected end around 14:05"), CouleurSecondaire);
		EXPECT_MONTRE(Arbre, TEXT("13:40:00 — Quote accepted"), CouleurSecondaire);
		// Neither shot failed, so each shot's bar shows the order's fraction, the same as the
		// order's own bar.
		EXPECT_EQ(Barres(Arbre), TArray<double>({0.125, 0.125, 0.125}));
		// clang-format on
	}

	TEST_F(SuiviTest, WithoutATrackingReplyOrWithAnErrorAloneThePageHasNothingToActOn)
	{
		struct FCas
		{
			const TCHAR* Nom;
			const TCHAR* Suivi;
			const TCHAR* Texte;
			FLinearColor Couleur;
		};
		const FCas Cas[] = {
			{TEXT("no reply yet"), nullptr, TEXT("No order in progress."), CouleurSecondaire},
			{TEXT("error alone"), TEXT(R"({"erreur": "The service cannot be reached."})"), TEXT("The service cannot be reached."), CouleurOrange},
		};
		// The window is opened once, then each case replaces ReponseSuivi and rebuilds. The null
		// case tests a reply that is absent, not empty.
		OuvrirSuivi(TEXT("{}"));
		for (const FCas& Un : Cas)
		{
			SCOPED_TRACE(Un.Nom);
			Fenetre->ReponseSuivi.Reset();
			if (Un.Suivi)
			{
				FBackEndScripte::Repondre(TEXT("suivi"), Un.Suivi);
				Fenetre->ReponseSuivi = AppelPython(TEXT("suivi()"));
			}
			// Calls are forgotten here, so only the rebuild's calls are counted.
			FBackEndScripte::OublierAppels();
			Reconstruire();

			EXPECT_TEXTES(TArray<FString>({Un.Texte}), Textes());
			EXPECT_MONTRE(Page(), Un.Texte, Un.Couleur);
			// Without buttons there are no options to show either.
			EXPECT_TEXTES(TArray<FString>(), FBackEndScripte::Appels());
		}
	}

	TEST_F(SuiviTest, AnErrorBesideAStateShowsTheErrorCardAboveTheFullPage)
	{
		// clang-format off
		OuvrirSuivi(TEXT(R"({"erreur": "Connection lost; showing the last known state.", "etat": "Uploading the project"})"));

		// The first five texts place the error card between the page header and the Status tile.
		EXPECT_TEXTES(TArray<FString>({TEXT("CLOUD RENDER"), TEXT("Refreshed every 10 s"),
			TEXT("Connection lost; showing the last known state."), TEXT("Status"), TEXT("Uploading the project")}), Tranche(Textes(), 0, 5));
		EXPECT_MONTRE(Page(), TEXT("Connection lost; showing the last known state."), CouleurOrange);
		EXPECT_TRUE(Affiche(Annuler));
		EXPECT_TRUE(Affiche(Recuperer));
		// A reply with no progression_pct reads as 0 %.
		EXPECT_TRUE(Affiche(TEXT("Progress: 0 % (based on the quoted duration)")));
		// clang-format on
	}

	TEST_F(SuiviTest, TheProgressLineAndTheCancelButtonFollowTheStateCode)
	{
		struct FCas
		{
			const TCHAR* Fragment;
			const TCHAR* Progression;
			bool bAnnulable;
			double Barre;
		};
		// The percentage is clamped at 0 but not at 100: -0.3 gives 0 %, and 1.4 gives 140 % with
		// a bar of 1.4. An unknown state code acts like rendering. State codes match in any case,
		// as "TERMINE" and "Echec" show. "telechargement" reads as done but can still be
		// cancelled. The retrieve button is there in every case.
		const FCas Cas[] = {
			{TEXT(R"("progression_pct": 0.125)"), TEXT("Progress: 13 % (based on the quoted duration)"), true, 0.125},
			{TEXT(R"("progression_pct": -0.3)"), TEXT("Progress: 0 % (based on the quoted duration)"), true, 0.0},
			{TEXT(R"("progression_pct": 1.4, "etat_code": "inconnu")"), TEXT("Progress: 140 % (based on the quoted duration)"), true, 1.4},
			// Beyond the integer's range the number is held at its end, never converted out of range.
			{TEXT(R"("progression_pct": 1e300)"), TEXT("Progress: 2147483647 % (based on the quoted duration)"), true, 3.4028234663852886e38},
			{TEXT(R"("etat_code": "TERMINE", "progression_pct": 0.5)"), TEXT("Progress: render done — ready for the next render"), false, 0.5},
			{TEXT(R"("etat_code": "telechargement")"), TEXT("Progress: render done — ready for the next render"), true, 0.0},
			{TEXT(R"("etat_code": "annule", "progression_pct": 0.4)"), TEXT("Progress: —"), false, 0.4},
			{TEXT(R"("etat_code": "Echec")"), TEXT("Progress: —"), false, 0.0},
		};
		for (const FCas& Un : Cas)
		{
			SCOPED_TRACE(Utf8(Un.Fragment));
			OuvrirSuivi(FString::Printf(TEXT(R"({"etat": "x", %s})"), Un.Fragment));

			const FWidgetDumpNode Arbre = Page();
			EXPECT_MONTRE(Arbre, Un.Progression, CouleurTexte);
			EXPECT_EQ(TrouverTexte(Arbre, Annuler) != nullptr, Un.bAnnulable);
			EXPECT_NE(TrouverTexte(Arbre, Recuperer), nullptr);
			const TArray<double> Fractions = Barres(Arbre);
			ASSERT_EQ(Fractions.Num(), 1);
			// FLOAT_EQ, because the bar's fraction holds only float precision, as the 1e300 case
			// shows.
			EXPECT_FLOAT_EQ(Fractions[0], Un.Barre);
			FermerFenetre();
		}
	}

	// In every language the three progress lines begin alike: the percentage line's words before
	// its number, colon and blank included.
	TEST_F(SuiviTest, TheThreeProgressLinesBeginWithOnePrefixInEachLanguage)
	{
		OuvrirSuivi(TEXT(R"({"etat": "x"})"));
		// Each turn sets languages 0 to 6 through the guard and builds the three lines from bare
		// replies.
		for (int32 Langue = 0; Langue < 7; ++Langue)
		{
			FGardeLangue Garde(Langue);
			Fenetre->ReponseSuivi = MakeShared<FJsonObject>();
			Fenetre->ReponseSuivi->SetNumberField(TEXT("progression_pct"), 0.5);
			const FString Pourcentage = Fenetre->TexteProgression();
			// 0.5 shows as "50", and the prefix is everything before it. If "50" is not found,
			// Find gives INDEX_NONE and the prefix is empty, so the ASSERT catches it.
			const FString Prefixe = Pourcentage.Left(Pourcentage.Find(TEXT("50")));
			ASSERT_FALSE(Prefixe.IsEmpty()) << Utf8(*Pourcentage);
			for (const TCHAR* Code : {TEXT("termine"), TEXT("annule")})
			{
				Fenetre->ReponseSuivi = MakeShared<FJsonObject>();
				Fenetre->ReponseSuivi->SetStringField(TEXT("etat_code"), Code);
				const FString Ligne = Fenetre->TexteProgression();
				EXPECT_TRUE(Ligne.StartsWith(Prefixe, ESearchCase::CaseSensitive)) << Utf8(*Ligne) << " does not begin with " << Utf8(*Prefixe);
			}
		}
	}

	TEST_F(SuiviTest, EachShotShowsItsStateInItsColourWithTheOrdersFractionUnlessItFailed)
	{
		// The keys are out of order, and sh060's state is a number, not a string.
		OuvrirSuivi(TEXT(R"({"etat": "x", "progression_pct": 0.25, )")
				TEXT(R"("plans": {"sh040": "livre", "sh010": "echec", "sh030": "COMMENCE", "sh020": "attente", "sh050": "pret", "sh060": 3}})"));

		struct FLigne
		{
			const TCHAR* Plan;
			const TCHAR* Libelle;
			FLinearColor Couleur;
			double Barre;
		};
		// Only "echec" zeroes the bar. "attente" shows Waiting in orange, while "pret" and the
		// number show Waiting in blue. "COMMENCE" matches "commence" in any case.
		const FLigne Lignes[] = {
			{TEXT("sh040"), TEXT("Delivered"), CouleurVert, 0.25},
			{TEXT("sh010"), TEXT("Failed"), CouleurRouge, 0.0},
			{TEXT("sh030"), TEXT("Rendering"), CouleurBleu, 0.25},
			{TEXT("sh020"), TEXT("Waiting"), CouleurOrange, 0.25},
			{TEXT("sh050"), TEXT("Waiting"), CouleurBleu, 0.25},
			{TEXT("sh060"), TEXT("Waiting"), CouleurBleu, 0.25},
		};

		// The rows come in the reply's key order: a name, then its label, then its bar.
		const FWidgetDumpNode Arbre = Page();
		TArray<const FWidgetDumpNode*> Blocs;
		TrouverType(Arbre, TEXT("STextBlock"), Blocs);
		const TArray<double> Fractions = Barres(Arbre);
		// One bar for the order, plus one per shot.
		ASSERT_EQ(Fractions.Num(), 1 + static_cast<int32>(std::size(Lignes)));
		const int32 Premier = Blocs.IndexOfByPredicate([](const FWidgetDumpNode* Bloc) { return Bloc->Text.Equals(TEXT("sh040"), ESearchCase::CaseSensitive); });
		ASSERT_NE(Premier, INDEX_NONE);

		for (int32 Index = 0; Index < static_cast<int32>(std::size(Lignes)); ++Index)
		{
			const FLigne& Ligne = Lignes[Index];
			SCOPED_TRACE(Utf8(Ligne.Plan));
			// Each row gives two consecutive text blocks, its name and then its label, counted
			// from the first row's name.
			const FWidgetDumpNode& Nom = *Blocs[Premier + 2 * Index];
			const FWidgetDumpNode& Libelle = *Blocs[Premier + 2 * Index + 1];
			EXPECT_TEXTE(Ligne.Plan, Nom.Text);
			EXPECT_EQ(Nom.TextColor, CouleurTexte);
			EXPECT_TEXTE(Ligne.Libelle, Libelle.Text);
			EXPECT_EQ(Libelle.TextColor, Ligne.Couleur);
			EXPECT_DOUBLE_EQ(Fractions[1 + Index], Ligne.Barre);
		}
	}

	TEST_F(SuiviTest, WithoutShotsOrEventsTheirCardsStayEmpty)
	{
		// Plans given as an array and events given as an object are both ignored. The check box
		// label then directly follows the progress line, and only the order's bar remains.
		OuvrirSuivi(TEXT(R"({"etat": "x", "plans": ["sh010", "livre"], "evenements": {"heure": "13:40"}})"));
		const TArray<FString> Tous = Textes();
		const int32 Progression = Tous.IndexOfByKey(FString(TEXT("Progress: 0 % (based on the quoted duration)")));
		ASSERT_NE(Progression, INDEX_NONE);
		EXPECT_TEXTE(TEXT("Automatically retrieve and verify the frames at the end, even if Unreal is closed, and notify me (Unreal + Windows)"),
			Tous[Progression + 1]);
		EXPECT_EQ(Barres(Page()).Num(), 1);
	}

	TEST_F(SuiviTest, TheTilesFallBackToTheirDefaults)
	{
		// clang-format off
		struct FCas
		{
			const TCHAR* Fragment;
			const TCHAR* Livres;
			const TCHAR* Envoi;
			const TCHAR* Prix;
		};
		// Byte counts use decimal units with one decimal: 250000000 gives "250.0 MB". A missing
		// total reads "unknown". An envoi that is not an object reads "Done". A numeric livres
		// still shows as "3", with "—" for the missing total. A progression given as an array
		// gives "—". A zero price shows "US$0.00", while a missing one shows "—".
		const FCas Cas[] = {
			{TEXT(R"("envoi": {"en_cours": true, "fait": 1500000000})"), TEXT("—"), TEXT("1.5 GB / unknown"), TEXT("—")},
			{TEXT(R"("envoi": {"en_cours": true, "fait": 250000000, "total": 1000000000}, "progression": {"livres": 3})"),
				TEXT("3 / —"), TEXT("250.0 MB / 1.0 GB"), TEXT("—")},
			{TEXT(R"("envoi": {"en_cours": false}, "progression": [3, 12], "prix_cents": 0)"), TEXT("—"), TEXT("Done"), TEXT("US$0.00")},
			{TEXT(R"("envoi": "en_cours", "progression": {"livres": "3", "total": "12"})"), TEXT("3 / 12"), TEXT("Done"), TEXT("—")},
		};
		for (const FCas& Un : Cas)
		{
			SCOPED_TRACE(Utf8(Un.Fragment));
			OuvrirSuivi(FString::Printf(TEXT(R"({"etat": "x", %s})"), Un.Fragment));
			EXPECT_TEXTES(TArray<FString>({TEXT("Status"), TEXT("x"), TEXT("Shots delivered"), Un.Livres,
				TEXT("Project upload"), Un.Envoi, TEXT("Reserved price"), Un.Prix}), Tranche(Textes(), 2, 8));
			FermerFenetre();
		}
		// clang-format on
	}

	TEST_F(SuiviTest, TheLastRetrievalLineBelongsToTheOrderAndReadsOrangeWhenItFailed)
	{
		struct FCas
		{
			const TCHAR* Nom;
			const TCHAR* Recuperation;
			const TCHAR* Ligne;
			FLinearColor Couleur;
		};
		// "commande" matches the order id in any case. A reply for another order, or an error
		// without an order, leaves the line empty. Missing counts and folder read "—". The
		// rejected checksum count is appended after " · ".
		const FCas Cas[] = {
			{TEXT("same order, other case"), TEXT(R"({"commande": "c-1042", "images": "360", "attendues": "360", "dossier": "/p/Saved/MovieRenders"})"),
				TEXT("360 / 360 frames retrieved and verified in /p/Saved/MovieRenders"), CouleurVert},
			{TEXT("wrong checksums"), TEXT(R"({"commande": "C-1042", "images": "358", "attendues": "360", "dossier": "/out", "empreintes_fausses": 2})"),
				TEXT("358 / 360 frames retrieved and verified in /out · 2 frame(s) with a wrong checksum rejected"), CouleurVert},
			{TEXT("keys missing"), TEXT(R"({"commande": "C-1042", "empreintes_fausses": 0})"), TEXT("— / — frames retrieved and verified in —"), CouleurVert},
			{TEXT("another order"), TEXT(R"({"commande": "C-1041", "images": "48", "attendues": "48", "dossier": "/out"})"), TEXT(""), CouleurVert},
			{TEXT("an error of no order"), TEXT(R"({"erreur": "No order to retrieve."})"), TEXT(""), CouleurOrange},
			{TEXT("an error of this order"), TEXT(R"({"commande": "C-1042", "erreur": "No frame delivered yet for this order."})"),
				TEXT("No frame delivered yet for this order."), CouleurOrange},
		};
		// A short page, so that the line is drawn in the window and its colour evaluated.
		OuvrirSuivi(TEXT(R"({"commande_id": "C-1042", "etat": "x"})"));
		for (const FCas& Un : Cas)
		{
			SCOPED_TRACE(Un.Nom);
			FBackEndScripte::Repondre(TEXT("recuperer"), Un.Recuperation);
			// The reply is stored directly, as the retrieve button would store it, then the page
			// is rebuilt from it.
			Fenetre->ReponseRecuperation = AppelPython(TEXT("recuperer()"));
			Reconstruire();

			const TArray<FString> Tous = Textes();
			ASSERT_FALSE(Tous.IsEmpty());
			EXPECT_TEXTE(Un.Ligne, Tous.Last());
			EXPECT_MONTRE(Page(), Un.Ligne, Un.Couleur);
		}
	}

	TEST_F(SuiviTest, TextsFollowTheInterfaceLanguage)
	{
		// French holds for the whole test. The price then uses a decimal comma and a trailing "$
		// US".
		const FGardeLangue Francais(ELangue::Fr);
		OuvrirSuivi(SuiviComplet);
		FBackEndScripte::Repondre(TEXT("recuperer"), TEXT(R"({"commande": "C-1042", "images": "12", "attendues": "12", "dossier": "/out", "empreintes_fausses": 1})"));
		Fenetre->ReponseRecuperation = AppelPython(TEXT("recuperer()"));
		Reconstruire();

		const FWidgetDumpNode Arbre = Page();
		for (const TCHAR* Texte : {TEXT("RENDU DANS LE CLOUD"), TEXT("Progression : 13 % (d'après la durée du devis)"), TEXT("Livré"), TEXT("Rendu en cours"),
				 TEXT("12 / 12 images récupérées et vérifiées dans /out · 1 image(s) à l'empreinte fausse rejetée(s)"), TEXT("12,50 $ US"),
				 TEXT("Annuler (seuls les plans livrés sont facturés)")})
		{
			EXPECT_NE(TrouverTexte(Arbre, Texte), nullptr) << Utf8(Texte);
		}
	}
}
