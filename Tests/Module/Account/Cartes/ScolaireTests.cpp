/*
 * Tests of the school pricing card that ConstruireBlocScolaire builds from the window's kept
 * replies, ReponseScolaire for the status and ReponseActionScolaire for the last action. Each test
 * sets those JSON replies on the fixture's window, builds or shows the card, and inspects the
 * dumped widget tree for texts, colours, ticked radios and enabled boxes. The action tests click a
 * button by its label. Through the scripted back end, they then check the one action call, the
 * status and header reloads that follow it, and that the account page widget was replaced. The
 * constants hold the exact labels the card must show, so a wording change in the card breaks these
 * tests.
 */
#include "CartesTest.h"

#include "Widgets/Input/SEditableTextBox.h"

namespace
{
	using ScolaireTest = CarteTest;

	const TCHAR* const Etudiant = TEXT("I am a student");
	const TCHAR* const Enseignant = TEXT("I am a teacher");
	const TCHAR* const IndiceCodeClasse = TEXT("class code (optional)");
	// Shown in place of the request form when sending is not possible; the table below expects it
	// exactly when bFormulaire is false.
	const TCHAR* const PasOuvert = TEXT("Coming soon: verification of your school address will open shortly.");
	// Heading of the class list, expected only for an active, approved teacher.
	const TCHAR* const TitreClasses = TEXT("My classes — give the code to your students (same school address)");
	// Rules line, expected exactly when the form is shown.
	const TCHAR* const Regles = TEXT("Discount on Normal renders, up to a monthly cap; US$15 of credits offered once to students. Status valid for one year, renewed with the same address.");

	// The card can be hidden in two ways: no status loaded yet, or the signed-in flag false even
	// with an active status. Both return the shared null widget, so the check compares addresses.
	TEST_F(ScolaireTest, TheCardIsAbsentWhenSignedOutOrBeforeTheStatusIsLoaded)
	{
		// An empty kept reply stands for a status that has not arrived yet.
		Fenetre->ReponseScolaire.Reset();
		EXPECT_EQ(&ConstruireBlocScolaire(*Fenetre, true).Get(), &SNullWidget::NullWidget.Get());
		Fenetre->ReponseScolaire = Json(TEXT(R"({"actif": true, "texte": "Student pricing active."})"));
		EXPECT_EQ(&ConstruireBlocScolaire(*Fenetre, false).Get(), &SNullWidget::NullWidget.Get());
	}

	// Table-driven: each row sets one status reply, then states the status colour, whether the cap
	// text shows, what renewal text shows, and whether the form and the class list show.
	TEST_F(ScolaireTest, WhatTheCardShowsFollowsTheStatus)
	{
		struct FCas
		{
			const TCHAR* Nom;
			const TCHAR* Reponse;
			// Expected colour of the reply's "texte" field.
			FLinearColor CouleurStatut;
			// Whether the texte_plafond value "P" is among the shown texts.
			bool bPlafond;
			// Null means no Renew button; otherwise the orange text expected beside it.
			const TCHAR* Renouvellement;
			// True when the radios and rules show and the not-open notice does not.
			bool bFormulaire;
			bool bClasses;
		};
		// Reading the rows: the status is secondary with nothing verified, orange when verified
		// but not active, and green when active. Renewal needs both verifie and a_renouveler. Its
		// text is texte_echeance, else the status text, or the code-sent sentence once
		// renouvellement_en_cours is set. The class list needs actif, approuve and a teacher role,
		// matched without regard to case ("EnSeignant"). envoi_possible false swaps the form for
		// the notice.
		const FCas Cas[] = {
			{TEXT("nothing verified"), TEXT(R"({"texte": "S"})"), CouleurSecondaire, false, nullptr, true, false},
			{TEXT("failed status call"), TEXT(R"({"erreur": "Down."})"), CouleurSecondaire, false, nullptr, true, false},
			{TEXT("verified, not active"), TEXT(R"({"texte": "S", "verifie": true})"), CouleurOrange, false, nullptr, true, false},
			{TEXT("active student"), TEXT(R"({"texte": "S", "verifie": true, "actif": true, "role": "etudiant", "approuve": true, "texte_plafond": "P"})"),
				CouleurVert, true, nullptr, true, false},
			{TEXT("renewal due"), TEXT(R"({"texte": "S", "verifie": true, "actif": true, "a_renouveler": true, "texte_plafond": "P", "texte_echeance": "Ends soon"})"),
				CouleurVert, true, TEXT("Ends soon"), true, false},
			{TEXT("renewal due, no expiry text"), TEXT(R"({"texte": "S", "verifie": true, "a_renouveler": true})"),
				CouleurOrange, false, TEXT("S"), true, false},
			{TEXT("renewal code sent"), TEXT(R"({"texte": "S", "verifie": true, "a_renouveler": true, "renouvellement_en_cours": true, "texte_echeance": "Ends soon"})"),
				CouleurOrange, false, TEXT("Renewal code sent to your school address: enter it below"), true, false},
			{TEXT("renewal asked but nothing verified"), TEXT(R"({"texte": "S", "a_renouveler": true})"), CouleurSecondaire, false, nullptr, true, false},
			{TEXT("approved active teacher"), TEXT(R"({"texte": "S", "verifie": true, "actif": true, "role": "EnSeignant", "approuve": true, "texte_plafond": "P"})"),
				CouleurVert, true, nullptr, true, true},
			{TEXT("teacher not approved"), TEXT(R"({"texte": "S", "verifie": true, "actif": true, "role": "enseignant", "approuve": false, "texte_plafond": "P"})"),
				CouleurVert, true, nullptr, true, false},
			{TEXT("approved, not a teacher"), TEXT(R"({"texte": "S", "verifie": true, "actif": true, "role": "etudiant", "approuve": true, "texte_plafond": "P"})"),
				CouleurVert, true, nullptr, true, false},
			{TEXT("approved teacher, status ended"), TEXT(R"({"texte": "S", "verifie": true, "actif": false, "role": "enseignant", "approuve": true})"),
				CouleurOrange, false, nullptr, true, false},
			{TEXT("not open yet, even for a teacher"), TEXT(R"({"texte": "S", "verifie": true, "actif": true, "role": "enseignant", "approuve": true, "envoi_possible": false, "a_renouveler": true, "texte_plafond": "P", "texte_echeance": "Ends soon"})"),
				CouleurVert, true, TEXT("Ends soon"), false, false},
		};
		for (const FCas& Un : Cas)
		{
			// Names the failing row in gtest's output.
			SCOPED_TRACE(Un.Nom);
			Fenetre->ReponseScolaire = Json(Un.Reponse);
			const FWidgetDumpNode Carte = Montrer(ConstruireBlocScolaire(*Fenetre, true));
			// Shown texts in tree order: index 0 is the title and index 1 must be the status text.
			const TArray<FString> Textes = TextesAffiches(Carte);

			EXPECT_MONTRE(Carte, TEXT("Student and teacher pricing"), CouleurTexte);
			const FString Statut = TexteChamp(Fenetre->ReponseScolaire, TEXT("texte"), FString());
			// Fatal, so a short list stops the row before Textes[1] is read.
			ASSERT_GE(Textes.Num(), 2);
			EXPECT_TEXTE(Statut, Textes[1]);
			// A reply without "texte", such as the failed call, gives an empty status, and the
			// colour check is waived for it.
			EXPECT_TRUE(MontreTexte(Carte, Statut, Un.CouleurStatut) || Statut.IsEmpty());
			EXPECT_EQ(Textes.Contains(TEXT("P")), Un.bPlafond);
			// The Renew button is present exactly when the row expects renewal text.
			EXPECT_EQ(TrouverTexte(Carte, TEXT("Renew")) != nullptr, Un.Renouvellement != nullptr);
			if (Un.Renouvellement)
			{
				EXPECT_TRUE(MontreTexte(Carte, Un.Renouvellement, CouleurOrange));
			}
			EXPECT_EQ(TrouverTexte(Carte, PasOuvert) != nullptr, !Un.bFormulaire);
			EXPECT_EQ(TrouverTexte(Carte, Etudiant) != nullptr, Un.bFormulaire);
			EXPECT_EQ(TrouverTexte(Carte, Regles) != nullptr, Un.bFormulaire);
			EXPECT_EQ(TrouverTexte(Carte, TitreClasses) != nullptr, Un.bClasses);
		}
	}

	// With the fixture's default role the student radio is ticked and the class code box enabled.
	// Clicking the teacher radio sets RoleScolaire to 1 and rebuilds the account page without any
	// back-end call.
	TEST_F(ScolaireTest, TheRoleRadiosFollowTheWindowAndAChoiceRebuildsThePage)
	{
		Fenetre->ReponseScolaire = Json(TEXT(R"({"texte": "S"})"));
		const TSharedRef<SWidget> Carte = ConstruireBlocScolaire(*Fenetre, true);
		FWidgetDumpNode Arbre0 = Montrer(Carte);
		EXPECT_TRUE(TrouverParLibelle(Arbre0, TEXT("SCheckBox"), Etudiant)->bChecked);
		EXPECT_FALSE(TrouverParLibelle(Arbre0, TEXT("SCheckBox"), Enseignant)->bChecked);
		EXPECT_TRUE(TrouverParIndice(Arbre0, IndiceCodeClasse)->bEnabled);

		// Kept so that the page pointer after the click shows a rebuild happened.
		const SWidget* PageAvant = PageCompte();
		ASSERT_TRUE(Cliquer(Enseignant));
		EXPECT_EQ(Fenetre->RoleScolaire, 1);
		EXPECT_NE(PageCompte(), PageAvant);
		// A role choice is local to the window; nothing is sent.
		EXPECT_TRUE(FBackEndScripte::Appels().IsEmpty());
		// The card already shown follows the role live; the next build disables the class code.
		Arbre0 = Arbre(Carte);
		EXPECT_TRUE(TrouverParLibelle(Arbre0, TEXT("SCheckBox"), Enseignant)->bChecked);
		EXPECT_FALSE(TrouverParLibelle(Arbre0, TEXT("SCheckBox"), Etudiant)->bChecked);
		// A fresh build reads RoleScolaire 1 and disables the class code box.
		EXPECT_FALSE(TrouverParIndice(Montrer(ConstruireBlocScolaire(*Fenetre, true)), IndiceCodeClasse)->bEnabled);

		// Clicking the ticked radio leaves it ticked.
		ASSERT_TRUE(Cliquer(Enseignant));
		// A second click on the ticked radio keeps role 1, so the radio does not toggle off.
		EXPECT_EQ(Fenetre->RoleScolaire, 1);
		EXPECT_TRUE(TrouverParLibelle(Arbre(Carte), TEXT("SCheckBox"), Enseignant)->bChecked);
	}

	// Each button makes exactly one action call, followed by the scolaire() and entete() reloads
	// in that order, and the page is rebuilt. The status is an active, approved teacher with
	// classes so that the class controls exist.
	TEST_F(ScolaireTest, EachActionIsOneCallThenTheStatusTheHeaderAndThePage)
	{
		// clang-format off
		Fenetre->ReponseScolaire = Json(TEXT(R"({"texte": "S", "verifie": true, "actif": true, "role": "enseignant", "approuve": true,
			"classes": [{"actif": true, "code": " CL 7", "texte": "Lumière 1"}, {"actif": false, "code": "CL-OLD", "texte": "Old"}, {"actif": true}]})"));
		// demande_ecole with a domain makes the school name and site boxes appear, which the
		// "school request" row types into.
		Fenetre->ReponseActionScolaire = Json(TEXT(R"({"erreur": "Unknown school.", "demande_ecole": true, "domaine": "univ.example"})"));

		// Role is written to RoleScolaire before the build, Remplir types into the new boxes,
		// Bouton is the clicked label and AppelAttendu the exact first call.
		struct FCas
		{
			const TCHAR* Nom;
			uint8 Role;
			TFunction<void(SFarlumeFenetre&)> Remplir;
			const TCHAR* Bouton;
			const TCHAR* AppelAttendu;
		};
		// The text arguments are not the raw typed text, so each expected string pins exactly what
		// was typed. A teacher sends an empty class code whatever the box holds. The confirm code
		// keeps only its digits: " 12-34 56 78" gives '123456', "abc" gives '' and "12'34" gives
		// '1234'. Class creation sends the default 16 weeks and 40 students.
		const FCas Cas[] = {
			{TEXT("student with a class code"), 0, [](SFarlumeFenetre& F)
				{
					Saisir(F.ChampAdresseEcole, TEXT(" ecole@univ.example "));
					Saisir(F.ChampCodeClasse, TEXT(" CL 7 "));
				}, TEXT("Send the code"), TEXT("demander_scolaire('ZWNvbGVAdW5pdi5leGFtcGxl', 'etudiant', 'Q0wgNw==')")},
			{TEXT("teacher, whatever the class code box holds"), 1, [](SFarlumeFenetre& F)
				{
					Saisir(F.ChampAdresseEcole, TEXT("prof@demo.edu"));
					Saisir(F.ChampCodeClasse, TEXT("CL 7"));
				}, TEXT("Send the code"), TEXT("demander_scolaire('cHJvZkBkZW1vLmVkdQ==', 'enseignant', '')")},
			{TEXT("empty boxes"), 0, [](SFarlumeFenetre& F) {}, TEXT("Send the code"), TEXT("demander_scolaire('', 'etudiant', '')")},
			{TEXT("code with spaces and dashes"), 0, [](SFarlumeFenetre& F) { Saisir(F.ChampCodeScolaire, TEXT(" 12-34 56 78")); },
				TEXT("Confirm"), TEXT("confirmer_scolaire('123456')")},
			{TEXT("code without digits"), 0, [](SFarlumeFenetre& F) { Saisir(F.ChampCodeScolaire, TEXT("abc")); }, TEXT("Confirm"), TEXT("confirmer_scolaire('')")},
			// A quote let through would end the argument early and change the call.
			{TEXT("code with a quote"), 0, [](SFarlumeFenetre& F) { Saisir(F.ChampCodeScolaire, TEXT("12'34")); }, TEXT("Confirm"), TEXT("confirmer_scolaire('1234')")},
			{TEXT("school request"), 0, [](SFarlumeFenetre& F)
				{
					Saisir(F.ChampNomEcole, TEXT(" Rêves "));
					Saisir(F.ChampSiteEcole, TEXT("https://reves.example"));
				}, TEXT("Request it"), TEXT("demander_ecole('UsOqdmVz', 'aHR0cHM6Ly9yZXZlcy5leGFtcGxl')")},
			{TEXT("new class"), 0, [](SFarlumeFenetre& F) { Saisir(F.ChampNomClasse, TEXT(" Lumière 1 ")); },
				TEXT("Create the class"), TEXT("creer_classe('THVtacOocmUgMQ==', 16, 40)")},
			// The code exactly as received, untrimmed.
			{TEXT("close a class"), 0, [](SFarlumeFenetre& F) {}, TEXT("Close"), TEXT("fermer_classe('IENMIDc=')")},
		};
		for (const FCas& Un : Cas)
		{
			SCOPED_TRACE(Un.Nom);
			// Set before the build, which reads it to enable boxes and to choose the role sent.
			Fenetre->RoleScolaire = Un.Role;
			// Each build makes new boxes on the window, so Remplir must run after it.
			Montrer(ConstruireBlocScolaire(*Fenetre, true));
			Un.Remplir(*Fenetre);
			// Drops the calls made while building, so only the click's calls are compared.
			FBackEndScripte::OublierAppels();
			const SWidget* PageAvant = PageCompte();

			ASSERT_TRUE(Cliquer(Un.Bouton));

			EXPECT_APPELS(Un.AppelAttendu, TEXT("scolaire()"), TEXT("entete()"));
			EXPECT_NE(PageCompte(), PageAvant);
			// The reloads replace the kept replies; put the card's state back for the next case.
			Fenetre->ReponseScolaire = Json(TEXT(R"({"texte": "S", "verifie": true, "actif": true, "role": "enseignant", "approuve": true,
				"classes": [{"actif": true, "code": " CL 7", "texte": "Lumière 1"}, {"actif": false, "code": "CL-OLD", "texte": "Old"}, {"actif": true}]})"));
			Fenetre->ReponseActionScolaire = Json(TEXT(R"({"erreur": "Unknown school.", "demande_ecole": true, "domaine": "univ.example"})"));
		}
		// clang-format on
	}

	// Weeks and students are read the way C's integer parsing reads them: leading blanks and a
	// sign are skipped, digits stop at the first other character, and no digits give 0. The result
	// is then clamped to 1..52 weeks and 1..200 students.
	TEST_F(ScolaireTest, ClassNumbersAreReadAsTheCLibraryReadsThemThenClamped)
	{
		struct FCas
		{
			const TCHAR* Semaines;
			const TCHAR* Eleves;
			int32 SemainesEnvoyees;
			int32 ElevesEnvoyes;
		};
		// Traced: "  12 weeks" reads 12; "1e3" stops at 1; "0x20" stops at 0 and clamps to 1;
		// "200.9" reads 200. "4294967297" clamps to 200 rather than wrapping, and "-2147483649"
		// clamps to 1.
		const FCas Cas[] = {
			{TEXT("16"), TEXT("40"), 16, 40},
			{TEXT("0"), TEXT("-3"), 1, 1},
			{TEXT("weeks"), TEXT(""), 1, 1},
			{TEXT("60"), TEXT("500"), 52, 200},
			{TEXT("  12 weeks"), TEXT("+25 students"), 12, 25},
			{TEXT("99999999999999999999999"), TEXT("4294967297"), 52, 200},
			{TEXT("-99999999999999999999999"), TEXT("-2147483649"), 1, 1},
			{TEXT("\t52"), TEXT("200.9"), 52, 200},
			{TEXT("1e3"), TEXT("0x20"), 1, 1},
		};
		// An active, approved teacher is needed for the class creation boxes to exist.
		const TCHAR* const StatutEnseignant = TEXT(R"({"texte": "S", "verifie": true, "actif": true, "role": "enseignant", "approuve": true})");
		Fenetre->ReponseScolaire = Json(StatutEnseignant);
		// The reload after each creation returns the same status, so the next build still shows
		// the boxes.
		FBackEndScripte::Repondre(TEXT("scolaire"), StatutEnseignant);
		for (const FCas& Un : Cas)
		{
			// Every build makes new boxes, the counts with their starting texts.
			Montrer(ConstruireBlocScolaire(*Fenetre, true));
			EXPECT_TEXTE(TEXT("16"), Fenetre->ChampSemainesClasse->GetText().ToString());
			EXPECT_TEXTE(TEXT("40"), Fenetre->ChampElevesClasse->GetText().ToString());
			Saisir(Fenetre->ChampNomClasse, TEXT("CL 7"));
			Saisir(Fenetre->ChampSemainesClasse, Un.Semaines);
			Saisir(Fenetre->ChampElevesClasse, Un.Eleves);
			FBackEndScripte::OublierAppels();

			// Called directly instead of through the button, so only the parsing is under test.
			Fenetre->CreerClasse();

			// Fatal, so an empty list stops before Appels()[0] is read.
			ASSERT_FALSE(FBackEndScripte::Appels().IsEmpty());
			// The streamed inputs name the failing row.
			EXPECT_TEXTE(FString::Printf(TEXT("creer_classe('Q0wgNw==', %d, %d)"), Un.SemainesEnvoyees, Un.ElevesEnvoyes), FBackEndScripte::Appels()[0])
				<< TCHAR_TO_UTF8(Un.Semaines) << " / " << TCHAR_TO_UTF8(Un.Eleves);
		}
	}

	// The active class uses the text colour; the closed one uses the secondary colour and has a
	// disabled "Closed" button. The entry with neither code nor text gets a dash for both. A
	// non-object entry adds no Close button.
	TEST_F(ScolaireTest, EachClassHasItsLineAndAClosedOneCannotBeClosedAgain)
	{
		Fenetre->ReponseScolaire = Json(TEXT(R"({"texte": "S", "verifie": true, "actif": true, "role": "enseignant", "approuve": true,
			"classes": [{"actif": true, "code": "CL-A", "texte": "Lumière 1"}, {"actif": false, "code": "CL-OLD", "texte": "Old"}, {"actif": true}, 7]})"));
		const FWidgetDumpNode Carte = Montrer(ConstruireBlocScolaire(*Fenetre, true));

		EXPECT_MONTRE(Carte, TEXT("Lumière 1"), CouleurTexte);
		EXPECT_MONTRE(Carte, TEXT("Old"), CouleurSecondaire);
		EXPECT_TRUE(Active(Carte, TEXT("SButton"), TEXT("Closed"), false));
		EXPECT_EQ(TrouverTexte(Carte, TEXT("No class yet.")), nullptr);

		// The class without code or text: its line shows a dash and its button sends the dash.
		TArray<const FWidgetDumpNode*> Fermer;
		// Walks the whole tree and collects each SButton that holds the exact text "Close";
		// "Closed" does not match, as the count of two shows.
		TFunction<void(const FWidgetDumpNode&)> Chercher = [&](const FWidgetDumpNode& Noeud) {
			if (Noeud.Type == TEXT("SButton") && TrouverTexte(Noeud, TEXT("Close")) != nullptr)
			{
				Fermer.Add(&Noeud);
			}
			for (const FWidgetDumpNode& Enfant : Noeud.Children)
			{
				Chercher(Enfant);
			}
		};
		Chercher(Carte);
		// The two buttons belong to the first class and the codeless class; the closed class and
		// the entry 7 add none.
		ASSERT_EQ(Fermer.Num(), 2);
		FBackEndScripte::OublierAppels();
		// In tree order the second button is the codeless class's.
		CliquerSur(*Fermer[1]);
		EXPECT_APPELS(TEXT("fermer_classe('4oCU')"), TEXT("scolaire()"), TEXT("entete()"));

		// An empty class list shows the "No class yet." line instead.
		Fenetre->ReponseScolaire = Json(TEXT(R"({"texte": "S", "verifie": true, "actif": true, "role": "enseignant", "approuve": true, "classes": []})"));
		EXPECT_MONTRE(Montrer(ConstruireBlocScolaire(*Fenetre, true)), TEXT("No class yet."), CouleurSecondaire);
	}

	// Renew calls renouveler_scolaire() and then only scolaire(), with no entete(), unlike the
	// other actions. Its message stays shown in green after the reload.
	TEST_F(ScolaireTest, RenewingSendsACodeAndReloadsTheStatusWithoutTheHeader)
	{
		Fenetre->ReponseScolaire = Json(TEXT(R"({"texte": "S", "verifie": true, "actif": true, "a_renouveler": true, "texte_echeance": "Ends on 2027-01-10"})"));
		FBackEndScripte::Repondre(TEXT("renouveler_scolaire"), TEXT(R"({"message": "Code sent to alex@etu.univ-demo.fr."})"));
		FBackEndScripte::Repondre(TEXT("scolaire"), TEXT(R"({"texte": "S", "verifie": true, "actif": true, "a_renouveler": true, "renouvellement_en_cours": true})"));
		const FWidgetDumpNode Avant = Montrer(ConstruireBlocScolaire(*Fenetre, true));
		// Before the click, the expiry text is the orange renewal text.
		EXPECT_MONTRE(Avant, TEXT("Ends on 2027-01-10"), CouleurOrange);
		const SWidget* PageAvant = PageCompte();

		ASSERT_TRUE(Cliquer(TEXT("Renew")));

		EXPECT_APPELS(TEXT("renouveler_scolaire()"), TEXT("scolaire()"));
		EXPECT_NE(PageCompte(), PageAvant);
		const FWidgetDumpNode Apres = Montrer(ConstruireBlocScolaire(*Fenetre, true));
		// The reloaded status has renouvellement_en_cours, so the code-sent sentence replaces the
		// expiry text.
		EXPECT_MONTRE(Apres, TEXT("Renewal code sent to your school address: enter it below"), CouleurOrange);
		EXPECT_MONTRE(Apres, TEXT("Code sent to alex@etu.univ-demo.fr."), CouleurVert);
	}

	// The first demander_scolaire reply refuses with demande_ecole and a domain. The card then
	// shows the error in orange, the domain sentence and the name and site boxes. These survive a
	// tab round trip, because the rebuild reads the kept replies. The second reply succeeds and
	// replaces the kept action reply, so the request button goes.
	TEST_F(ScolaireTest, AnUnknownSchoolMayBeRequestedUntilAnotherActionSucceeds)
	{
		// clang-format off
		Fenetre->ReponseScolaire = Json(TEXT(R"({"texte": "S"})"));
		// Replies are given in order, one per call.
		FBackEndScripte::RepondreSuite(TEXT("demander_scolaire"), {
			TEXT(R"({"erreur": "This school is not in our list yet.", "demande_ecole": true, "domaine": "ecole-inconnue.fr"})"),
			TEXT(R"({"message": "Code sent."})")});
		FBackEndScripte::Repondre(TEXT("scolaire"), TEXT(R"({"texte": "S"})"));

		// Called directly with empty boxes; only the scripted reply matters here.
		Fenetre->DemanderScolaire();
		FWidgetDumpNode Carte = Montrer(ConstruireBlocScolaire(*Fenetre, true));
		EXPECT_MONTRE(Carte, TEXT("This school is not in our list yet."), CouleurOrange);
		EXPECT_MONTRE(Carte, TEXT("School not recognized (@ecole-inconnue.fr): request it, it will be checked and then added."), CouleurTexte);
		EXPECT_NE(TrouverParIndice(Carte, TEXT("school name")), nullptr);
		EXPECT_NE(TrouverParIndice(Carte, TEXT("website (optional)")), nullptr);

		// A page switch rebuilds from the kept replies: the result and the request stay.
		Fenetre->ChangerOnglet(SFarlumeFenetre::OngletProjet);
		Fenetre->ChangerOnglet(SFarlumeFenetre::OngletCompte);
		Carte = Montrer(ConstruireBlocScolaire(*Fenetre, true));
		EXPECT_NE(TrouverTexte(Carte, TEXT("Request it")), nullptr);

		Fenetre->DemanderScolaire();
		Carte = Montrer(ConstruireBlocScolaire(*Fenetre, true));
		EXPECT_MONTRE(Carte, TEXT("Code sent."), CouleurVert);
		// The success reply has no demande_ecole, so the request form is no longer built.
		EXPECT_EQ(TrouverTexte(Carte, TEXT("Request it")), nullptr);
		// clang-format on
	}

	// Language indexes 0 to 6 follow the order of Phrases; each one must put the domain in its own
	// sentence. A reply without a domain shows a dash in its place.
	TEST_F(ScolaireTest, TheUnrecognisedSchoolSentenceFitsEachLanguage)
	{
		const TCHAR* const Phrases[] = {
			TEXT("Établissement non reconnu (@univ.example) : demandez son ajout, il sera vérifié puis ajouté."),
			TEXT("School not recognized (@univ.example): request it, it will be checked and then added."),
			TEXT("Centro no reconocido (@univ.example): solicite su inclusión; se verificará y luego se añadirá."),
			TEXT("Hochschule nicht erkannt (@univ.example): Beantragen Sie die Aufnahme, sie wird geprüft und dann hinzugefügt."),
			TEXT("学校が認識されません（@univ.example）。追加を申請してください。確認後に追加されます。"),
			TEXT("无法识别该学校（@univ.example）：请申请添加，审核后将加入。"),
			TEXT("인식되지 않는 학교입니다(@univ.example). 추가를 요청하면 확인 후 추가됩니다.")};
		Fenetre->ReponseScolaire = Json(TEXT(R"({"texte": "S"})"));
		Fenetre->ReponseActionScolaire = Json(TEXT(R"({"demande_ecole": true, "domaine": "univ.example"})"));
		for (int32 Langue = 0; Langue < 7; ++Langue)
		{
			// The guard lives for one pass, so each build sees only that pass's language.
			const FGardeLangue Garde(Langue);
			EXPECT_MONTRE(Montrer(ConstruireBlocScolaire(*Fenetre, true)), Phrases[Langue], CouleurTexte);
		}
		// Without a domain, a dash.
		Fenetre->ReponseActionScolaire = Json(TEXT(R"({"demande_ecole": true})"));
		EXPECT_NE(TrouverTexteContenant(Montrer(ConstruireBlocScolaire(*Fenetre, true)), TEXT("(@—)")), nullptr);
	}
}
