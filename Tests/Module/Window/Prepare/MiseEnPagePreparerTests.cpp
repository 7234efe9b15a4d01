/*
 * Checks that page 0, the preparation page, shows what the scripted back-end replies give it: the
 * job and shot rows, the analysis column with its hint, error or figures, the data-to-upload line,
 * and the version, add-sequence and faster-render messages. Each test opens the page on the
 * two-job "jobs" reply that PreparerTest loads in SetUp, then either scripts more replies and
 * clicks, or sets ReponseAnalyse directly and rebuilds the page box with ConstruireOngletPreparer.
 * It then reads the dumped widget tree for texts, colours, ticks and enabled states. Tests that
 * loop over cases close the window at the end of each pass, so the next OuvrirPage starts from a
 * new window.
 */
#include "PreparerTest.h"

#include "Core/Langue.h"
#include "Core/Palette.h"
#include "Widgets/Layout/SBox.h"

namespace
{
	// These texts are compared whole against the dump, so any change to the page's wording,
	// including the « » quotes, must be copied here.
	const TCHAR* const Invitation = TEXT("Tick the render to do, then « Analyze »: we check that your project is ready for the cloud.");
	const TCHAR* const ListeVide = TEXT("Nothing to render yet: open your sequence in Sequencer, then click « Add the open sequence ».");
	const TCHAR* const Estimer = TEXT("Estimate the cloud render");

	TEST_F(PreparerTest, JobsShowTheirLinesAndOnlyJobsOfSeveralShotsShowShotRows)
	{
		OuvrirPage(SFarlumeFenetre::OngletPreparer);
		const FWidgetDumpNode Arbre = Page();

		EXPECT_MONTRE(Arbre, TEXT("SEQ_Intro"), CouleurTexte);
		EXPECT_MONTRE(Arbre, TEXT("Intro · 2 shot(s)"), CouleurSecondaire);
		EXPECT_MONTRE(Arbre, TEXT("Frames → /Saved/MovieRenders/SEQ_Intro"), CouleurSecondaire);
		EXPECT_MONTRE(Arbre, TEXT("Measured"), CouleurVert);
		EXPECT_MONTRE(Arbre, TEXT("Ready"), CouleurBleu);
		EXPECT_MONTRE(Arbre, TEXT("sh010 · 120 frames"), CouleurTexte);
		EXPECT_MONTRE(Arbre, TEXT("sh020 · 96 frames"), CouleurTexte);
		// SEQ_Titre has one shot, sh010 with 48 frames, in JobsDeDepart, so no shot row may show
		// it; SEQ_Intro's two shots do get rows.
		EXPECT_EQ(TrouverTexte(Arbre, TEXT("sh010 · 48 frames")), nullptr) << "a single shot has no row";

		const FWidgetDumpNode* Job = TrouverParLibelle(Arbre, TEXT("SCheckBox"), TEXT("SEQ_Intro"));
		const FWidgetDumpNode* Plan = TrouverParLibelle(Arbre, TEXT("SCheckBox"), TEXT("sh020 · 96 frames"));
		const FWidgetDumpNode* Autre = TrouverParLibelle(Arbre, TEXT("SCheckBox"), TEXT("SEQ_Titre"));
		ASSERT_TRUE(Job && Plan && Autre);
		// The ticks mirror the "coche" fields of JobsDeDepart: SEQ_Intro true, its sh020 false,
		// SEQ_Titre false.
		EXPECT_TRUE(Job->bChecked);
		EXPECT_FALSE(Plan->bChecked);
		EXPECT_FALSE(Autre->bChecked);
		// A shot's box is expected 28 units to the right of its job's box; this is the indent that
		// sets shot rows apart from job rows.
		EXPECT_DOUBLE_EQ(Plan->X - Job->X, 28.0);
	}

	// A list that cannot be shown, whatever the reason, asks for a sequence and shows no error.
	TEST_F(PreparerTest, WithoutJobsThePageAsksForASequenceAndHidesTheListsError)
	{
		// An empty list, a reply with no "jobs" key and an error reply must all end in the same
		// empty-list prompt.
		const TCHAR* const Reponses[] = {
			TEXT(R"({"jobs": [], "gpu_local": "RTX"})"),
			TEXT(R"({"gpu_local": "RTX"})"),
			TEXT(R"({"erreur": "Service unreachable"})"),
		};
		for (const TCHAR* Reponse : Reponses)
		{
			SCOPED_TRACE(TCHAR_TO_UTF8(Reponse));
			// This replaces the reply that SetUp scripted, so it has to come before OuvrirPage
			// builds the page.
			FBackEndScripte::Repondre(TEXT("jobs"), Reponse);
			OuvrirPage(SFarlumeFenetre::OngletPreparer);
			const FWidgetDumpNode Arbre = Page();

			EXPECT_MONTRE(Arbre, ListeVide, CouleurSecondaire);
			EXPECT_EQ(TrouverTexteContenant(Arbre, TEXT("unreachable")), nullptr);
			// The error text must appear neither as plain text nor as the label of a job box.
			EXPECT_EQ(TrouverParLibelle(Arbre, TEXT("SCheckBox"), TEXT("Service unreachable")), nullptr);
			FermerFenetre();
		}
	}

	// One case of the analysis column: bChiffres says whether the GPU and figures lines appear,
	// and bEstimerActif whether the Estimate button is enabled.
	struct FCasAnalyse
	{
		const TCHAR* Nom;
		// Null: no analysis kept.
		const TCHAR* Analyse;
		const TCHAR* TexteAttendu;
		FLinearColor Couleur;
		bool bChiffres;
		bool bEstimerActif;
	};

	TEST_F(PreparerTest, TheAnalysisColumnShowsTheHintTheErrorOrTheFigures)
	{
		// Estimate follows "compatible" alone: an error that carries "compatible": true enables it
		// but hides the figures, and figures marked not compatible leave it disabled. "images" is
		// a string and "plans" a number, and 1 shot gives the singular.
		const FCasAnalyse Cas[] = {
			{TEXT("no analysis"), nullptr, Invitation, CouleurSecondaire, false, false},
			{TEXT("error"), TEXT(R"({"erreur": "Tick at least one render to analyze."})"), TEXT("Tick at least one render to analyze."), CouleurOrange, false, false},
			{TEXT("error that says compatible"), TEXT(R"({"erreur": "Partial", "compatible": true})"), TEXT("Partial"), CouleurOrange, false, true},
			{TEXT("compatible"), AnalyseReussie, TEXT("Disk space"), CouleurTexte, true, true},
			{TEXT("not compatible"), TEXT(R"({"plans": 1, "images": "48", "compatible": false})"), TEXT("48 frames · 1 shot"), CouleurTexte, true, false},
		};

		for (const FCasAnalyse& Un : Cas)
		{
			SCOPED_TRACE(TCHAR_TO_UTF8(Un.Nom));
			OuvrirPage(SFarlumeFenetre::OngletPreparer);
			if (Un.Analyse != nullptr)
			{
				// Analyser clicks Analyze and forgets the calls it made, so only a non-null reply
				// goes through a real analysis.
				Analyser(Un.Analyse);
			}
			const FWidgetDumpNode Arbre = Page();

			EXPECT_MONTRE(Arbre, Un.TexteAttendu, Un.Couleur);
			// The local GPU is read from the jobs reply, and only beside a successful analysis.
			EXPECT_EQ(TrouverTexte(Arbre, TEXT("RTX 3060 (12 GB)")) != nullptr, Un.bChiffres);
			EXPECT_EQ(TrouverTexte(Arbre, TEXT("Your GPU")) != nullptr, Un.bChiffres);
			EXPECT_EQ(TrouverTexte(Arbre, Invitation) != nullptr, Un.Analyse == nullptr);
			// Whatever the analysis says, Analyze itself stays enabled.
			EXPECT_TRUE(EstActif(Arbre, TEXT("SButton"), TEXT("Analyze")));
			EXPECT_EQ(EstActif(Arbre, TEXT("SButton"), Estimer), Un.bEstimerActif);
			FermerFenetre();
		}
	}

	TEST_F(PreparerTest, ChecksShowTheirSignInTheColourOfTheirStateAndTheOfflineLineFollows)
	{
		OuvrirPage(SFarlumeFenetre::OngletPreparer);
		// The fourth entry of "verifs" is a plain string rather than an object; the three real
		// checks must still show. The "attente" check has no "detail", and it shows as the "—"
		// expected below.
		Analyser(TEXT(R"J({"octets": 1, "plans": 2, "images": "9", "hors_ligne": "Checked here only.",
			"verifs": [{"etat": "ok", "signe": "✓", "titre": "Engine version", "detail": "5.9"},
			           {"etat": "ko", "signe": "✗", "titre": "Disk space", "detail": "Full"},
			           {"etat": "attente", "signe": "…", "titre": "Measurement"},
			           "not a check"]})J"));
		const FWidgetDumpNode Arbre = Page();

		EXPECT_MONTRE(Arbre, TEXT("✓"), CouleurVert);
		EXPECT_MONTRE(Arbre, TEXT("✗"), CouleurRouge);
		EXPECT_MONTRE(Arbre, TEXT("…"), CouleurOrange);
		EXPECT_MONTRE(Arbre, TEXT("Engine version"), CouleurTexte);
		EXPECT_MONTRE(Arbre, TEXT("Full"), CouleurSecondaire);
		EXPECT_MONTRE(Arbre, TEXT("—"), CouleurSecondaire);
		// The reply's "hors_ligne" text is expected after a fixed offline sentence, in orange, on
		// one line.
		EXPECT_MONTRE(Arbre, TEXT("Farlume server unreachable: compatibility and cache to be confirmed. Checked here only."), CouleurOrange);
		EXPECT_MONTRE(Arbre, TEXT("9 frames · 2 shots"), CouleurTexte);
		// This reply has no "compatible" key at all.
		EXPECT_FALSE(EstActif(Arbre, TEXT("SButton"), Estimer)) << "no \"compatible\" counts as false";
	}

	struct FCasDonnees
	{
		const TCHAR* Analyse;
		const TCHAR* Attendu;
	};

	// TexteDonneesAEnvoyer is called directly on a parsed reply, with no page. Sizes are decimal:
	// 3400000000 bytes reads as 3.4 GB.
	TEST_F(PreparerTest, TheDataToUploadSaysHowMuchTheServiceAlreadyHolds)
	{
		// A cache of 0, or none, gives the size alone. 3.36 GB of 3.4 GB cached reads as wholly
		// uploaded, while 1.2 GB gets its own amount in brackets. Half a byte shows as 0.0 MB, and
		// a missing "octets" reads as unknown.
		const FCasDonnees Cas[] = {
			{TEXT(R"({"octets": 3400000000, "octets_en_cache": 0})"), TEXT("3.4 GB")},
			{TEXT(R"({"octets": 3400000000})"), TEXT("3.4 GB")},
			{TEXT(R"({"octets": 3400000000, "octets_en_cache": 3360000000})"), TEXT("3.4 GB · already uploaded")},
			{TEXT(R"({"octets": 3400000000, "octets_en_cache": 1200000000})"), TEXT("3.4 GB (1.2 GB already uploaded)")},
			{TEXT(R"({"octets": 3400000000, "octets_en_cache": 0.5})"), TEXT("3.4 GB (0.0 MB already uploaded)")},
			{TEXT(R"({"octets_en_cache": 5})"), TEXT("unknown (0.0 MB already uploaded)")},
		};
		for (const FCasDonnees& Un : Cas)
		{
			SCOPED_TRACE(TCHAR_TO_UTF8(Un.Analyse));
			EXPECT_TEXTE(Un.Attendu, TexteDonneesAEnvoyer(LireReponse(Un.Analyse)));
		}
	}

	struct FCasLangue
	{
		int32 Langue;
		const TCHAR* Analyse;
		const TCHAR* Images;
		const TCHAR* Donnees;
	};

	// Word order, plural, units and brackets differ by language; each is a whole format.
	TEST_F(PreparerTest, TheFiguresReadNaturallyInEveryLanguage)
	{
		// Plusieurs has 2 shots and 1.2 GB cached, which gives the plural and the bracketed
		// amount. Un has 1 shot and the whole size cached, which gives the singular and the
		// "already uploaded" form.
		const TCHAR* const Plusieurs = TEXT(R"({"images": "480", "plans": 2, "octets": 3400000000, "octets_en_cache": 1200000000})");
		const TCHAR* const Un = TEXT(R"({"images": "480", "plans": 1, "octets": 3400000000, "octets_en_cache": 3400000000})");
		const FCasLangue Cas[] = {
			{0, Plusieurs, TEXT("480 images · 2 plans"), TEXT("3,4 Go (1,2 Go déjà envoyés)")},
			{0, Un, TEXT("480 images · 1 plan"), TEXT("3,4 Go · déjà envoyé")},
			{2, Un, TEXT("480 fotogramas · 1 plano"), TEXT("3.4 GB · ya subidos")},
			{3, Plusieurs, TEXT("480 Bilder · 2 Shots"), TEXT("3.4 GB (1.2 GB bereits hochgeladen)")},
			{3, Un, TEXT("480 Bilder · 1 Shot"), TEXT("3.4 GB · bereits hochgeladen")},
			{4, Plusieurs, TEXT("480 フレーム · 2 ショット"), TEXT("3.4 GB（1.2 GB はアップロード済み）")},
			{5, Plusieurs, TEXT("480 帧 · 2 个镜头"), TEXT("3.4 GB（1.2 GB 已上传）")},
			{6, Plusieurs, TEXT("480프레임 · 샷 2개"), TEXT("3.4 GB (1.2 GB 업로드 완료)")},
			{6, Un, TEXT("480프레임 · 샷 1개"), TEXT("3.4 GB · 업로드 완료")},
		};

		for (const FCasLangue& Une : Cas)
		{
			SCOPED_TRACE(Une.Langue);
			// The language guard is built before OuvrirPage, so the page is built in that language
			// from the start.
			FGardeLangue Garde(Une.Langue);
			OuvrirPage(SFarlumeFenetre::OngletPreparer);
			// The analysis is set directly and the page rebuilt, so no "analyser" reply is needed.
			Fenetre->ReponseAnalyse = LireReponse(Une.Analyse);
			Fenetre->BoitePreparer->SetContent(Fenetre->ConstruireOngletPreparer());
			const FWidgetDumpNode Arbre = Page();

			EXPECT_MONTRE(Arbre, Une.Images, CouleurTexte);
			EXPECT_MONTRE(Arbre, Une.Donnees, CouleurTexte);
			FermerFenetre();
		}
	}

	TEST_F(PreparerTest, AnUnsupportedEngineShowsTheMessageAndDisablesBothActionsOnly)
	{
		FBackEndScripte::Repondre(TEXT("version_support"), TEXT(R"({"prise_en_charge": false, "message": "Unreal Engine 5.9 is not supported yet."})"));
		// The faster render is offered here so the test can check that its offer still shows
		// beside an unsupported engine.
		FBackEndScripte::Repondre(TEXT("accelere"), TEXT(R"({"offert": true})"));
		OuvrirPage(SFarlumeFenetre::OngletPreparer);
		// With a successful analysis Estimate would be enabled; this isolates the version as the
		// only reason it is disabled.
		Fenetre->ReponseAnalyse = LireReponse(AnalyseReussie);
		Fenetre->BoitePreparer->SetContent(Fenetre->ConstruireOngletPreparer());
		const FWidgetDumpNode Arbre = Page();

		EXPECT_MONTRE(Arbre, TEXT("Unreal Engine 5.9 is not supported yet."), CouleurOrange);
		EXPECT_FALSE(Fenetre->VersionPriseEnCharge());
		EXPECT_FALSE(EstActif(Arbre, TEXT("SButton"), TEXT("Analyze")));
		EXPECT_FALSE(EstActif(Arbre, TEXT("SButton"), Estimer));
		// The add button, the job boxes and the level choice all stay enabled; only Analyze and
		// Estimate are turned off.
		EXPECT_TRUE(EstActif(Arbre, TEXT("SButton"), TEXT("Add the open sequence")));
		EXPECT_TRUE(EstActif(Arbre, TEXT("SCheckBox"), TEXT("SEQ_Intro")));
		EXPECT_TRUE(EstActif(Arbre, TEXT("SCheckBox"), TEXT("RUSH +35%")));
		EXPECT_NE(TrouverTexteContenant(Arbre, TEXT("Faster render")), nullptr);
	}

	// Neither reply carries "prise_en_charge", so both must leave Analyze enabled and show neither
	// their message nor their error.
	TEST_F(PreparerTest, AVersionReplyWithoutItsAnswerCountsAsSupported)
	{
		const TCHAR* const Reponses[] = {
			TEXT(R"({"message": "No word on the version."})"),
			TEXT(R"({"erreur": "Service unreachable", "message": "Service unreachable"})"),
		};
		for (const TCHAR* Reponse : Reponses)
		{
			SCOPED_TRACE(TCHAR_TO_UTF8(Reponse));
			FBackEndScripte::Repondre(TEXT("version_support"), Reponse);
			OuvrirPage(SFarlumeFenetre::OngletPreparer);
			const FWidgetDumpNode Arbre = Page();

			EXPECT_EQ(TrouverTexteContenant(Arbre, TEXT("No word")), nullptr);
			EXPECT_EQ(TrouverTexteContenant(Arbre, TEXT("unreachable")), nullptr);
			EXPECT_TRUE(EstActif(Arbre, TEXT("SButton"), TEXT("Analyze")));
			FermerFenetre();
		}
	}

	struct FCasAjout
	{
		const TCHAR* Reponse;
		const TCHAR* Texte;
		FLinearColor Couleur;
	};

	// The result of "Add the open sequence" stays while the window lives, through later rebuilds.
	TEST_F(PreparerTest, TheResultOfAddingTheOpenSequenceStaysBesideTheButton)
	{
		// In the second case the "erreur" text is shown in orange and "message" is ignored.
		const FCasAjout Cas[] = {
			{TEXT(R"({"message": "SEQ_Generique added."})"), TEXT("SEQ_Generique added."), CouleurVert},
			{TEXT(R"({"erreur": "SEQ_Generique is already in the render queue.", "message": "ignored"})"), TEXT("SEQ_Generique is already in the render queue."), CouleurOrange},
		};
		for (const FCasAjout& Un : Cas)
		{
			SCOPED_TRACE(TCHAR_TO_UTF8(Un.Texte));
			FBackEndScripte::Repondre(TEXT("ajouter_sequence_ouverte"), Un.Reponse);
			OuvrirPage(SFarlumeFenetre::OngletPreparer);
			ASSERT_TRUE(Cliquer(TEXT("Add the open sequence")));
			// The second click acts on the page after the add; the add's result must still be
			// shown after it.
			ASSERT_TRUE(Cliquer(TEXT("SEQ_Titre")));

			EXPECT_MONTRE(Page(), Un.Texte, Un.Couleur);
			FermerFenetre();
		}
	}

	struct FCasOffre
	{
		const TCHAR* Nom;
		const TCHAR* Analyse;
		const TCHAR* Offre;
		bool bDemandee;
		bool bMontree;
	};

	TEST_F(PreparerTest, TheFasterRenderIsAskedAndOfferedOnlyBesideASuccessfulAnalysis)
	{
		// "accelere" is asked for only when an analysis without error is kept, and its offer is
		// shown only when the reply says "offert": true. A failed offer hides it like a refusal.
		const FCasOffre Cas[] = {
			{TEXT("no analysis"), nullptr, TEXT(R"({"offert": true})"), false, false},
			{TEXT("failed analysis"), TEXT(R"({"erreur": "No"})"), TEXT(R"({"offert": true})"), false, false},
			{TEXT("not offered"), AnalyseReussie, TEXT(R"({"offert": false})"), true, false},
			{TEXT("failed offer"), AnalyseReussie, TEXT(R"({"erreur": "Service unreachable"})"), true, false},
			{TEXT("offered"), AnalyseReussie, TEXT(R"({"offert": true})"), true, true},
		};
		for (const FCasOffre& Un : Cas)
		{
			SCOPED_TRACE(TCHAR_TO_UTF8(Un.Nom));
			FBackEndScripte::Repondre(TEXT("accelere"), Un.Offre);
			OuvrirPage(SFarlumeFenetre::OngletPreparer);
			Fenetre->ReponseAnalyse = Un.Analyse ? LireReponse(Un.Analyse) : nullptr;
			// The calls of opening are forgotten so that the check counts only the rebuild on the
			// next line.
			FBackEndScripte::OublierAppels();

			Fenetre->BoitePreparer->SetContent(Fenetre->ConstruireOngletPreparer());

			EXPECT_EQ(FBackEndScripte::Appels().Contains(TEXT("accelere()")), Un.bDemandee);
			EXPECT_EQ(TrouverTexteContenant(Page(), TEXT("Faster render: half")) != nullptr, Un.bMontree);
			FermerFenetre();
		}
	}

	TEST_F(PreparerTest, TheJobsColumnThenTheAnalysisColumnShowTheirBlocksInOrder)
	{
		OuvrirPage(SFarlumeFenetre::OngletPreparer);
		Analyser(AnalyseReussie);
		// One landmark per block, from the top of the jobs column to the bottom of the analysis column.
		const TArray<FString> Reperes = {TEXT("RENDERS TO DO"), TEXT("SEQ_Intro"), TEXT("Add the open sequence"),
			TEXT("Local rendering stays available without an account: the usual « Render (Local) » button of Movie Render Queue."),
			TEXT("PROJECT ANALYSIS"), TEXT("Your GPU"), TEXT("Frames to render"), TEXT("Data to upload"), TEXT("Engine version"),
			TEXT("Normal"), TEXT("Analyze"), TEXT("Estimate the cloud render")};
		EXPECT_EQ(Liste(ReperesMontres(Page(), Reperes)), Liste(Reperes));
	}
}
