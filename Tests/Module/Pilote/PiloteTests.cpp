// The interface test pilot, driven as the outside tool drives it: command files in the pilot
// folder, the core ticker on a clock advanced by hand, and windows whose widgets record every
// event they receive with the instant it arrived.

#include "PiloteBanc.h"

#include "Containers/Ticker.h"
#include "Misc/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>

namespace
{
	// The same bench as the markerless tests, but started with the marker, so the pilot is
	// switched on for every test in this process.
	class FEnvironnementPilote : public ::testing::Environment
	{
	public:
		void SetUp() override { FBancPilote::Get().Demarrer(true); }
		void TearDown() override { FBancPilote::Get().Arreter(); }
	};

	::testing::Environment* const Environnement = ::testing::AddGlobalTestEnvironment(new FEnvironnementPilote);

	class PiloteTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// Resets window order, focus, recorded events and the journal, so each test's counts
			// and positions start from the same state.
			FBancPilote::Get().NouveauTest();
		}

		FBancPilote& Banc = FBancPilote::Get();
	};

	// The pilot waits at least the delay, and at most one ticker period (plus one frame) more.
	void AttendreEntre(double Ecart, double Delai)
	{
		// The lower bound allows only floating-point drift. The upper bound adds one ticker
		// period, because a delay that ends between ticks is seen at the next tick, and one bench
		// frame, because the bench notices effects a frame at a time. For example, a delay of 0.12
		// accepts gaps from 0.12 to 0.141.
		EXPECT_GE(Ecart, Delai - 1e-9);
		EXPECT_LE(Ecart, Delai + FBancPilote::Periode + FBancPilote::Image + 1e-9);
	}
}

TEST_F(PiloteTest, FirstCommandWithTheInitialIdIsIgnored)
{
	// A command with the initial id -1 is only told apart from "nothing seen yet" while no command
	// has been accepted, so the case can only be checked before any other command in the process.
	if (Banc.CommandeDejaAcceptee())
	{
		GTEST_SKIP() << "another command ran in this process first";
	}
	Banc.EcrireCommande(TEXT("{\"id\": -1, \"actions\": [{\"t\": \"deplacer\", \"f\": 0, \"x\": 1, \"y\": 1}]}"));
	Banc.Avancer(1.0);
	EXPECT_FALSE(Banc.Fait().IsSet());
	EXPECT_TRUE(Banc.Evenements().IsEmpty());
	// Id 0 differs from the initial one, so this command is taken; with no actions it is
	// acknowledged with its own text.
	EXPECT_EQ(Banc.LireCommandeEtAttendreFait(TEXT("{\"id\": 0}"), 1.0), FString(TEXT("{\"id\": 0}")));
}

TEST_F(PiloteTest, ActivationWritesTheLogLineOnceAndAddsOneTicker)
{
	const TArray<FBancPilote::FLigneLog>& Log = Banc.Log();
	// The activation line is logged once, at the delayed start-up in Demarrer; one core ticker
	// means the pilot registered a single poll.
	ASSERT_EQ(Log.Num(), 1);
	EXPECT_EQ(Log[0].Categorie, FString(TEXT("LogTemp")));
	EXPECT_EQ(Log[0].Verbosite, ELogVerbosity::Display);
	EXPECT_EQ(Log[0].Message.GetStdString(), std::wstring(L"Farlume : pilote de test de l'interface ACTIF"));
	EXPECT_EQ(FTSTicker::GetCoreTicker().Num(), 1);
}

TEST_F(PiloteTest, CaptureOnTheNextTickThenAcknowledgementAfterItsDelay)
{
	// The clock is read before writing, so the measured gap covers up to one idle poll interval
	// (0.2 s), plus a tick and a frame, before the capture runs.
	const double Ecrit = Banc.Maintenant();
	Banc.EcrireCommande(Banc.NouvelId(), TEXT("[{\"t\": \"capture\"}]"));
	const double Fait = Banc.AvancerJusquAuFait(2.0);
	ASSERT_TRUE(Banc.Fichier(TEXT("fenetres.json")).IsSet());
	const double Capture = Banc.InstantModification(TEXT("fenetres.json"));
	EXPECT_LE(Capture - Ecrit, 0.2 + FBancPilote::Periode + FBancPilote::Image + 1e-9);
	// After the capture, the acknowledgement comes 0.05 s later, give or take one tick.
	AttendreEntre(Fait - Capture, 0.05);
	EXPECT_EQ(Banc.Fait().GetValue(), FString::Printf(TEXT("{\"id\": %d}"), Banc.DernierId()));

	// The same file seen again at every poll does nothing more.
	Banc.OublierModifications();
	// With the record of seen writes cleared, a second of polls must not write either file again,
	// even though the pilot keeps reading the same command file.
	Banc.Avancer(1.0);
	EXPECT_FALSE(Banc.Modifie(TEXT("fenetres.json")));
	EXPECT_FALSE(Banc.Modifie(TEXT("fait.json")));
}

TEST_F(PiloteTest, WindowListNamesEveryVisibleWindowInOrderWithItsScreenRectangle)
{
	Banc.Commander(TEXT("[{\"t\": \"capture\"}]"));
	const FString Texte = Banc.Fichier(TEXT("fenetres.json")).GetValue();
	// The list is written with tabs and CRLF line ends. A stray "\n\n" would show a blank line,
	// for example from a CR being doubled.
	EXPECT_TRUE(Texte.StartsWith(TEXT("[\r\n\t{\r\n\t\t\"i\": 0,\r\n\t\t\"titre\": \"Fenêtre A\",\r\n"))) << Texte.GetStdString();
	EXPECT_FALSE(Texte.Contains(TEXT("\n\n")));
	const std::string Octets = Banc.Octets(TEXT("fenetres.json"));
	// rfind(x, 0) is 0 only when the bytes start with x, so "not 0" means the file has no
	// byte-order mark.
	EXPECT_NE(Octets.rfind("\xEF\xBB\xBF", 0), 0u) << "no byte-order mark";
	EXPECT_NE(Octets.find("Fen\xC3\xAAtre A"), std::string::npos) << "UTF-8";

	const TArray<TSharedPtr<FJsonValue>> Liste = Banc.FenetresJson();
	ASSERT_EQ(Liste.Num(), 3);
	struct FAttendu
	{
		const TCHAR* Titre;
		double X, Y, L, H;
		bool bCapture;
	};
	// Windows come in list order. Window B has a fractional y and height to test rounding. The
	// empty window "Vide" has zero size, so it is marked as not captured and has no pixel fields.
	const FAttendu Attendus[] = {
		{TEXT("Fenêtre A"), 100, 50, 400, 300, true},
		{TEXT("Fenêtre B"), 600, 80.5, 300, 200.25, true},
		{TEXT("Vide"), 40, 700, 0, 0, false},
	};
	for (int32 Index = 0; Index < Liste.Num(); ++Index)
	{
		const FAttendu& Attendu = Attendus[Index];
		const TSharedPtr<FJsonObject> Objet = Liste[Index]->AsObject();
		TArray<FString> Cles;
		// Keys are gathered in the order the parser kept them, so this also checks the order in
		// which the pilot writes its fields.
		for (const auto& Champ : Objet->Values)
		{
			Cles.Add(FString(Champ.Key.ToView()));
		}
		const TArray<FString> ClesAttendues = Attendu.bCapture
			? TArray<FString>{TEXT("i"), TEXT("titre"), TEXT("x"), TEXT("y"), TEXT("l"), TEXT("h"), TEXT("capture"), TEXT("px_l"), TEXT("px_h")}
			: TArray<FString>{TEXT("i"), TEXT("titre"), TEXT("x"), TEXT("y"), TEXT("l"), TEXT("h"), TEXT("capture")};
		EXPECT_EQ(Cles, ClesAttendues) << Attendu.Titre;
		EXPECT_EQ(Objet->GetNumberField(TEXT("i")), Index);
		EXPECT_EQ(Objet->GetStringField(TEXT("titre")), FString(Attendu.Titre));
		EXPECT_EQ(Objet->GetNumberField(TEXT("x")), Attendu.X);
		EXPECT_EQ(Objet->GetNumberField(TEXT("y")), Attendu.Y);
		EXPECT_EQ(Objet->GetNumberField(TEXT("l")), Attendu.L);
		EXPECT_EQ(Objet->GetNumberField(TEXT("h")), Attendu.H);
		EXPECT_EQ(Objet->GetBoolField(TEXT("capture")), Attendu.bCapture);
		if (Attendu.bCapture)
		{
			// Whole pixels cover the window: a fractional size is rounded up.
			EXPECT_EQ(Objet->GetNumberField(TEXT("px_l")), std::ceil(Attendu.L));
			// Rounding up the size: a height of 200.25 units gives 201 pixel rows.
			EXPECT_EQ(Objet->GetNumberField(TEXT("px_h")), std::ceil(Attendu.H));
		}
	}
}

TEST_F(PiloteTest, CapturesArePngFilesOfEachWindowAndAFailedOneLeavesTheEarlierFileInPlace)
{
	// Window 2 has no capture, so its old file must stay as it is. Window 0 is captured, so its
	// old file must be replaced.
	Banc.EcrireOctets(TEXT("fenetre_2.png"), "ancienne capture");
	Banc.EcrireOctets(TEXT("fenetre_0.png"), "ancienne capture");
	Banc.Commander(TEXT("[{\"t\": \"capture\"}]"));

	for (int32 Index : {0, 1})
	{
		const std::string Png = Banc.Octets(*FString::Printf(TEXT("fenetre_%d.png"), Index));
		// The PNG signature (8 bytes) plus a full IHDR chunk (4 length, 4 type, 13 data, 4 CRC)
		// comes to 33 bytes. Width and height are the first two fields of IHDR data, at offsets 16
		// and 20.
		ASSERT_GE(Png.size(), 33u);
		EXPECT_EQ(Png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
		// Reads a big-endian 32-bit value, the byte order PNG uses: bytes 00 00 01 90 give 400.
		const auto Grand = [&Png](std::size_t Position) {
			return (uint32(uint8(Png[Position])) << 24) | (uint32(uint8(Png[Position + 1])) << 16) | (uint32(uint8(Png[Position + 2])) << 8) | uint32(uint8(Png[Position + 3]));
		};
		const TSharedPtr<FJsonObject> Objet = Banc.FenetresJson()[Index]->AsObject();
		EXPECT_EQ(Grand(16), uint32(Objet->GetNumberField(TEXT("px_l"))));
		EXPECT_EQ(Grand(20), uint32(Objet->GetNumberField(TEXT("px_h"))));
	}
	EXPECT_EQ(Banc.Octets(TEXT("fenetre_2.png")), std::string("ancienne capture"));
}

TEST_F(PiloteTest, ClickMovesThenPressesAndReleasesWithItsModifiersAndLogsBothEdges)
{
	// The action type and modifier names match without regard to case. The duplicate "ctrl" counts
	// once, and "meta" sets no modifier (Command stays up, as checked below). The point (10, 20)
	// in window A, whose corner is at (100, 50), is (110, 70) on screen.
	Banc.Commander(TEXT("[{\"t\": \"CLIC\", \"f\": 0, \"x\": 10, \"y\": 20, \"mods\": [\"Ctrl\", \"ctrl\", \"meta\"]}, {\"t\": \"capture\"}]"));

	const TArray<FEvenementRecu> Recus = Banc.Evenements();
	ASSERT_EQ(Recus.Num(), 5);
	EXPECT_EQ(Recus[0].Genre, EGenreEvenement::Deplacement);
	for (const FEvenementRecu& Recu : Recus)
	{
		EXPECT_EQ(Recu.Fenetre, FString(TEXT("Fenêtre A")));
		EXPECT_EQ(Recu.Position, FVector2D(110, 70));
	}
	EXPECT_EQ(Recus[1].Genre, EGenreEvenement::Deplacement);
	EXPECT_EQ(Recus[2].Genre, EGenreEvenement::Enfoncement);
	EXPECT_EQ(Recus[3].Genre, EGenreEvenement::Deplacement);
	EXPECT_EQ(Recus[4].Genre, EGenreEvenement::Relachement);
	// A click is one move, a 0.12 s wait, then move, press, move and release in a single tick,
	// then 0.15 s before the next step.
	AttendreEntre(Recus[1].Instant - Recus[0].Instant, 0.12);
	EXPECT_EQ(Recus[4].Instant, Recus[1].Instant) << "the whole click happens in one tick";
	AttendreEntre(Banc.InstantModification(TEXT("fenetres.json")) - Recus[4].Instant, 0.15);

	// Moves carry no button and no modifier; the button edges carry the left button and Control only.
	EXPECT_EQ(Recus[1].PositionPrecedente, FVector2D(110, 70));
	EXPECT_EQ(Recus[0].Bouton, EKeys::Invalid);
	EXPECT_FALSE(Recus[0].Modificateurs.IsControlDown());
	EXPECT_TRUE(Recus[2].bBoutonGaucheEnfonce);
	EXPECT_FALSE(Recus[4].bBoutonGaucheEnfonce);
	for (int32 Index : {2, 4})
	{
		EXPECT_EQ(Recus[Index].Bouton, EKeys::LeftMouseButton);
		// "Ctrl" becomes the left Control key only; no other modifier rides along with the button
		// edges.
		EXPECT_TRUE(Recus[Index].Modificateurs.IsLeftControlDown());
		EXPECT_FALSE(Recus[Index].Modificateurs.IsRightControlDown());
		EXPECT_FALSE(Recus[Index].Modificateurs.IsShiftDown());
		EXPECT_FALSE(Recus[Index].Modificateurs.IsAltDown());
		EXPECT_FALSE(Recus[Index].Modificateurs.IsCommandDown());
		EXPECT_EQ(Recus[Index].Molette, 0.0f);
	}

	const TArray<FString> Journal = Banc.LignesJournal();
	ASSERT_EQ(Journal.Num(), 2);
	// Both journal lines come from the same tick, so both carry the local time recorded with the
	// press event.
	const FString Heure = Recus[2].Heure;
	EXPECT_EQ(Journal[0], Heure + TEXT(" bas (110, 70) traité=1 -> SEnregistreur / Fenêtre A"));
	EXPECT_EQ(Journal[1], Heure + TEXT(" haut (110, 70) traité=1 -> SEnregistreur / Fenêtre A"));
}

TEST_F(PiloteTest, JournalIsUtf8WithoutByteOrderMarkAndOnlyGrows)
{
	// An existing journal is appended to, not replaced: the old line plus the click's "bas" and
	// "haut" lines make three.
	Banc.EcrireOctets(TEXT("journal.txt"), "ligne d'avant\n");
	Banc.Commander(TEXT("[{\"t\": \"clic\", \"f\": 0, \"x\": 1, \"y\": 1}]"));
	const std::string Octets = Banc.Octets(TEXT("journal.txt"));
	EXPECT_EQ(Octets.rfind("ligne d'avant\n", 0), 0u);
	// The accented letters are checked as raw UTF-8 bytes, so the encoding is tested and not only
	// the decoded text.
	EXPECT_NE(Octets.find(" trait\xC3\xA9=1 -> SEnregistreur / Fen\xC3\xAAtre A\n"), std::string::npos);
	EXPECT_EQ(Banc.LignesJournal().Num(), 3);
}

TEST_F(PiloteTest, DoubleClickIsTwoFullButtonCyclesInOneStepAndNoDoubleClickEvent)
{
	// Window B's corner is at (600, 80.5), so the point (5, 5) in it is (605, 85.5) on screen.
	Banc.Commander(TEXT("[{\"t\": \"double\", \"f\": 1, \"x\": 5, \"y\": 5}, {\"t\": \"capture\"}]"));
	const TArray<FEvenementRecu> Recus = Banc.Evenements();
	TArray<EGenreEvenement> Genres;
	for (const FEvenementRecu& Recu : Recus)
	{
		Genres.Add(Recu.Genre);
		EXPECT_EQ(Recu.Position, FVector2D(605, 85.5));
	}
	using enum EGenreEvenement;
	// One initial move and wait, then two full move/press/move/release cycles; the application
	// gets plain presses, never a double-click event.
	EXPECT_EQ(Genres, (TArray<EGenreEvenement>{Deplacement, Deplacement, Enfoncement, Deplacement, Relachement, Deplacement, Enfoncement, Deplacement, Relachement}));
	ASSERT_EQ(Recus.Num(), 9);
	EXPECT_EQ(Recus[8].Instant, Recus[1].Instant);
	AttendreEntre(Banc.InstantModification(TEXT("fenetres.json")) - Recus[8].Instant, 0.15);

	const TArray<FString> Journal = Banc.LignesJournal();
	ASSERT_EQ(Journal.Num(), 4);
	const TCHAR* Sens[] = {TEXT(" bas "), TEXT(" haut "), TEXT(" bas "), TEXT(" haut ")};
	for (int32 Index = 0; Index < 4; ++Index)
	{
		// The journal writes the point as whole numbers, so 85.5 shows as 86.
		EXPECT_TRUE(Journal[Index].Contains(FString(Sens[Index]) + TEXT("(605, 86) traité=1 -> SEnregistreur / Fenêtre B"))) << Journal[Index].GetStdString();
	}
}

TEST_F(PiloteTest, WindowIndexIsTruncatedTowardsZeroAndAMissingWindowGetsNothingButTheWait)
{
	struct FCas
	{
		const TCHAR* F;
		const TCHAR* Fenetre;
	};
	// The window index is read as a number truncated toward zero: 1.9 gives 1, -0.5 gives 0. A
	// number given as text, "1", reads as 1.
	const FCas Cas[] = {
		{TEXT("1.9"), TEXT("Fenêtre B")},
		{TEXT("-0.5"), TEXT("Fenêtre A")},
		{TEXT("\"1\""), TEXT("Fenêtre B")},
	};
	for (const FCas& Un : Cas)
	{
		Banc.ViderEvenements();
		Banc.Commander(*FString::Printf(TEXT("[{\"t\": \"deplacer\", \"f\": %s, \"x\": 2, \"y\": 3}]"), Un.F));
		const TArray<FEvenementRecu> Recus = Banc.Evenements();
		ASSERT_EQ(Recus.Num(), 1) << Un.F;
		EXPECT_EQ(Recus[0].Fenetre, FString(Un.Fenetre)) << Un.F;
	}

	// There are only three windows (0 to 2), so 3, 99 and -1 name none. 1e20 and -1e20 cannot fit
	// an integer index and must not land on an existing window either.
	for (const TCHAR* Absente : {TEXT("99"), TEXT("3"), TEXT("-1"), TEXT("1e20"), TEXT("-1e20")})
	{
		Banc.ViderEvenements();
		Banc.ViderJournal();
		Banc.Commander(*FString::Printf(
			TEXT("[{\"t\": \"deplacer\", \"f\": 0, \"x\": 1, \"y\": 1}, {\"t\": \"clic\", \"f\": %s, \"x\": 1, \"y\": 1}, ")
				TEXT("{\"t\": \"molette\", \"f\": %s, \"x\": 1, \"y\": 1}, {\"t\": \"deplacer\", \"f\": 0, \"x\": 1, \"y\": 1}]"),
			Absente, Absente));
		const TArray<FEvenementRecu> Recus = Banc.Evenements();
		// Only the two moves to window 0 arrive. The click and wheel on a missing window send
		// nothing and write no journal line, yet they still keep their delays.
		ASSERT_EQ(Recus.Num(), 2) << Absente;
		// move 0.12, (move 0.12, click 0.15), (move 0.12, wheel 0.15), then the last move.
		const double Ecart = Recus[1].Instant - Recus[0].Instant;
		EXPECT_GE(Ecart, 0.12 + 0.12 + 0.15 + 0.12 + 0.15 - 1e-9) << Absente;
		EXPECT_LE(Ecart, 0.66 + 5 * FBancPilote::Periode + FBancPilote::Image) << Absente;
		EXPECT_FALSE(Banc.Fichier(TEXT("journal.txt")).IsSet()) << Absente;
	}
}

TEST_F(PiloteTest, PointOverNoWidgetIsLoggedAsNothingAndNotHandled)
{
	// 500 units right of window A's corner lies between the windows.
	Banc.Commander(TEXT("[{\"t\": \"clic\", \"f\": 0, \"x\": 450, \"y\": 10}]"));
	// No widget lies under (550, 60), so no recorder gets the click. The journal still logs both
	// edges, marked as not handled and aimed at nothing.
	EXPECT_TRUE(Banc.Evenements().IsEmpty());
	const TArray<FString> Journal = Banc.LignesJournal();
	ASSERT_EQ(Journal.Num(), 2);
	EXPECT_TRUE(Journal[0].EndsWith(TEXT(" bas (550, 60) traité=0 -> RIEN"))) << Journal[0].GetStdString();
	EXPECT_TRUE(Journal[1].EndsWith(TEXT(" haut (550, 60) traité=0 -> RIEN"))) << Journal[1].GetStdString();
}

TEST_F(PiloteTest, WheelSendsMinusTheNotchesAtThePointWithoutModifiers)
{
	struct FCas
	{
		const TCHAR* Action;
		float Delta;
	};
	// The delta is minus the notch count n. n defaults to 1, so the delta is -1; n = -3 gives 3; a
	// non-numeric n reads as 0. The "mods" list is not applied to wheel events.
	const FCas Cas[] = {
		{TEXT("{\"t\": \"molette\", \"f\": 1, \"x\": 5, \"y\": 5}"), -1.0f},
		{TEXT("{\"t\": \"molette\", \"f\": 1, \"x\": 5, \"y\": 5, \"n\": -3}"), 3.0f},
		{TEXT("{\"t\": \"Molette\", \"f\": 1, \"x\": 5, \"y\": 5, \"n\": 2, \"mods\": [\"ctrl\", \"shift\"]}"), -2.0f},
		{TEXT("{\"t\": \"molette\", \"f\": 1, \"x\": 5, \"y\": 5, \"n\": \"beaucoup\"}"), 0.0f},
	};
	for (const FCas& Un : Cas)
	{
		Banc.ViderEvenements();
		Banc.Commander(*FString::Printf(TEXT("[%s, {\"t\": \"capture\"}]"), Un.Action));
		const TArray<FEvenementRecu> Recus = Banc.Evenements();
		ASSERT_EQ(Recus.Num(), 2) << Un.Action;
		EXPECT_EQ(Recus[0].Genre, EGenreEvenement::Deplacement);
		EXPECT_EQ(Recus[1].Genre, EGenreEvenement::Molette);
		// The unreadable n produces -0.0f, which compares equal to 0.0f here.
		EXPECT_EQ(Recus[1].Molette, Un.Delta) << Un.Action;
		EXPECT_EQ(Recus[1].Position, FVector2D(605, 85.5));
		EXPECT_EQ(Recus[1].PositionPrecedente, FVector2D(605, 85.5));
		EXPECT_EQ(Recus[1].Bouton, EKeys::MouseWheelAxis);
		EXPECT_FALSE(Recus[1].bBoutonGaucheEnfonce);
		EXPECT_FALSE(Recus[1].Modificateurs.IsControlDown() || Recus[1].Modificateurs.IsShiftDown());
		// A wheel step is a move, 0.12 s, then the wheel event, then 0.15 s before the next step.
		AttendreEntre(Recus[1].Instant - Recus[0].Instant, 0.12);
		AttendreEntre(Banc.InstantModification(TEXT("fenetres.json")) - Recus[1].Instant, 0.15);
	}
	// Wheel steps write nothing to the journal, unlike clicks.
	EXPECT_FALSE(Banc.Fichier(TEXT("journal.txt")).IsSet());
}

TEST_F(PiloteTest, FirstMoveReportsItsDeltaFromTheLastSyntheticPosition)
{
	Banc.Commander(TEXT("[{\"t\": \"deplacer\", \"f\": 0, \"x\": 7, \"y\": 8}, {\"t\": \"molette\", \"f\": 1, \"x\": 1, \"y\": 1}, {\"t\": \"deplacer\", \"f\": 0, \"x\": 9, \"y\": 9}]"));
	const TArray<FEvenementRecu> Recus = Banc.Evenements();
	ASSERT_EQ(Recus.Num(), 4);
	// The wheel's own point does not count as a cursor position.
	EXPECT_EQ(Recus[3].PositionPrecedente, FVector2D(601, 81.5));
	// Recus[1] is the move that comes before the wheel in window B. Its previous position is the
	// first move's point, (7 + 100, 8 + 50).
	EXPECT_EQ(Recus[1].PositionPrecedente, FVector2D(107, 58));
}

TEST_F(PiloteTest, KeyIsPressedThenReleasedWithItsModifiersAndTypesNoCharacter)
{
	// Key and text events go to the focused widget, so focus is set on window A's recorder first.
	Banc.DonnerFocus(0);
	Banc.Commander(TEXT("[{\"t\": \"touche\", \"k\": \"Enter\", \"mods\": [\"SHIFT\", \"alt\"]}, {\"t\": \"capture\"}]"));
	const TArray<FEvenementRecu> Recus = Banc.Evenements();
	ASSERT_EQ(Recus.Num(), 2);
	EXPECT_EQ(Recus[0].Genre, EGenreEvenement::ToucheEnfoncee);
	EXPECT_EQ(Recus[1].Genre, EGenreEvenement::ToucheRelachee);
	for (const FEvenementRecu& Recu : Recus)
	{
		EXPECT_EQ(Recu.Touche, EKeys::Enter);
		EXPECT_TRUE(Recu.Modificateurs.IsLeftShiftDown());
		EXPECT_TRUE(Recu.Modificateurs.IsLeftAltDown());
		EXPECT_FALSE(Recu.Modificateurs.IsControlDown());
		EXPECT_FALSE(Recu.bRepetition);
		EXPECT_EQ(Recu.Fenetre, FString(TEXT("Fenêtre A")));
	}
	// A key press is followed by its release 0.05 s later, then 0.10 s before the next step; it
	// produces no character event.
	AttendreEntre(Recus[1].Instant - Recus[0].Instant, 0.05);
	AttendreEntre(Banc.InstantModification(TEXT("fenetres.json")) - Recus[1].Instant, 0.10);
}

TEST_F(PiloteTest, UnknownOrMissingKeyNameStillTakesBothKeySteps)
{
	Banc.DonnerFocus(1);
	// Focus is on window B, but the moves go to window A. This lets the key steps be measured only
	// by the time between the two moves.
	Banc.Commander(TEXT("[{\"t\": \"deplacer\", \"f\": 0, \"x\": 1, \"y\": 1}, {\"t\": \"touche\", \"k\": \"PasUneTouche\"}, {\"t\": \"touche\"}, {\"t\": \"deplacer\", \"f\": 0, \"x\": 1, \"y\": 1}]"));
	TArray<double> Deplacements;
	for (const FEvenementRecu& Recu : Banc.Evenements())
	{
		if (Recu.Genre == EGenreEvenement::Deplacement)
		{
			Deplacements.Add(Recu.Instant);
		}
		else
		{
			// Whatever the application does with a key it does not know, it is not a real one.
			EXPECT_FALSE(Recu.Touche.IsValid());
		}
	}
	ASSERT_EQ(Deplacements.Num(), 2);
	// Each key step waits 0.05 + 0.10 whether or not its name is known or present: 0.12 + 2 × 0.15
	// = 0.42 at least.
	EXPECT_GE(Deplacements[1] - Deplacements[0], 0.12 + 2 * (0.05 + 0.10) - 1e-9);
	EXPECT_LE(Deplacements[1] - Deplacements[0], 0.42 + 5 * (FBancPilote::Periode + FBancPilote::Image));
}

TEST_F(PiloteTest, TextTypesOneCharacterPerStepToTheFocusedWidget)
{
	Banc.DonnerFocus(1);
	// The three characters include one outside Latin-1. The empty text step types nothing.
	Banc.Commander(TEXT("[{\"t\": \"texte\", \"s\": \"aé日\"}, {\"t\": \"texte\", \"s\": \"\"}, {\"t\": \"capture\"}]"));
	const TArray<FEvenementRecu> Recus = Banc.Evenements();
	ASSERT_EQ(Recus.Num(), 3);
	const TCHAR Attendus[] = {TEXT('a'), TEXT('é'), TEXT('日')};
	for (int32 Index = 0; Index < 3; ++Index)
	{
		EXPECT_EQ(Recus[Index].Genre, EGenreEvenement::Caractere);
		EXPECT_EQ(Recus[Index].Caractere, Attendus[Index]);
		EXPECT_EQ(Recus[Index].Fenetre, FString(TEXT("Fenêtre B")));
		EXPECT_FALSE(Recus[Index].Modificateurs.IsShiftDown());
		if (Index > 0)
		{
			// Text sends one character event per step, 0.03 s apart.
			AttendreEntre(Recus[Index].Instant - Recus[Index - 1].Instant, 0.03);
		}
	}
	AttendreEntre(Banc.InstantModification(TEXT("fenetres.json")) - Recus[2].Instant, 0.03);
}

TEST_F(PiloteTest, WaitDelaysTheNextStepBySecondsRoundedUpToTheTick)
{
	struct FCas
	{
		const TCHAR* Attente;
		double Secondes;
	};
	// A wait is measured in ticks. 0.013 s still takes one full period (0.02). A missing,
	// non-numeric or negative duration counts as 0, but the step still costs a tick.
	const FCas Cas[] = {
		{TEXT("{\"t\": \"attendre\", \"s\": 1.5}"), 1.5},
		{TEXT("{\"t\": \"ATTENDRE\", \"s\": 0.013}"), 0.013},
		{TEXT("{\"t\": \"attendre\"}"), 0.0},
		{TEXT("{\"t\": \"attendre\", \"s\": \"longtemps\"}"), 0.0},
		{TEXT("{\"t\": \"attendre\", \"s\": -4}"), 0.0},
	};
	for (const FCas& Un : Cas)
	{
		Banc.ViderEvenements();
		Banc.Commander(*FString::Printf(TEXT("[{\"t\": \"deplacer\", \"f\": 0, \"x\": 1, \"y\": 1}, %s, {\"t\": \"deplacer\", \"f\": 0, \"x\": 2, \"y\": 2}]"), Un.Attente));
		const TArray<FEvenementRecu> Recus = Banc.Evenements();
		ASSERT_EQ(Recus.Num(), 2) << Un.Attente;
		// move 0.12, then the wait, then at least one tick for the wait step itself.
		const double Ecart = Recus[1].Instant - Recus[0].Instant;
		// For 1.5 s, the gap between the moves must lie between 1.62 and about 1.662.
		EXPECT_GE(Ecart, 0.12 + FMath::Max(Un.Secondes, FBancPilote::Periode) - 1e-9) << Un.Attente;
		EXPECT_LE(Ecart, 0.12 + Un.Secondes + 2 * (FBancPilote::Periode + FBancPilote::Image) + 1e-9) << Un.Attente;
	}
}

TEST_F(PiloteTest, IdsAreComparedAsNumbersAndAcknowledgedWithoutDecimals)
{
	// Leaves room above the bench's own ids. ReserverId then keeps the bench from later handing
	// out any id used in these hand-written commands.
	const int32 Base = Banc.NouvelId() + 10;
	Banc.ReserverId(Base + 10);
	struct FCas
	{
		FString Id;
		FString Fait;
	};
	// Fractional ids are compared as numbers, and the acknowledgement shows the id rounded to the
	// nearest integer. N.4 runs and answers N; N.6 differs from N.4, so it runs again and answers
	// N + 1.
	const FCas Cas[] = {
		{FString::Printf(TEXT("%d.4"), Base), FString::Printf(TEXT("{\"id\": %d}"), Base)},
		{FString::Printf(TEXT("%d.6"), Base), FString::Printf(TEXT("{\"id\": %d}"), Base + 1)},
		{FString::Printf(TEXT("%d"), Base + 5), FString::Printf(TEXT("{\"id\": %d}"), Base + 5)},
	};
	for (const FCas& Un : Cas)
	{
		EXPECT_EQ(Banc.LireCommandeEtAttendreFait(FString::Printf(TEXT("{\"id\": %s, \"actions\": [{\"t\": \"clic\", \"f\": 0, \"x\": 3, \"y\": 3}]}"), *Un.Id), 2.0), Un.Fait) << Un.Id.GetStdString();
	}

	// 3 and 3.0 are the same id: nothing runs again.
	Banc.ViderJournal();
	Banc.EcrireCommande(FString::Printf(TEXT("{\"id\": %d.0, \"actions\": [{\"t\": \"clic\", \"f\": 0, \"x\": 3, \"y\": 3}]}"), Base + 5));
	Banc.OublierModifications();
	Banc.Avancer(1.0);
	EXPECT_FALSE(Banc.Modifie(TEXT("fait.json")));
	EXPECT_FALSE(Banc.Fichier(TEXT("journal.txt")).IsSet());
}

TEST_F(PiloteTest, CommandWithoutActionsIsAcknowledgedOnTheTickAfterItIsRead)
{
	const int32 Id = Banc.NouvelId();
	// "actions" is not an array here, so no step runs. The command is still acknowledged, and no
	// capture is made.
	Banc.EcrireCommande(FString::Printf(TEXT("{\"id\": %d, \"actions\": \"capture\"}"), Id));
	const double Fait = Banc.AvancerJusquAuFait(1.0);
	EXPECT_FALSE(Banc.Modifie(TEXT("fenetres.json")));
	EXPECT_EQ(Banc.Fait().GetValue(), FString::Printf(TEXT("{\"id\": %d}"), Id));
	// Read at most 0.2 s after writing, acknowledged one tick later.
	EXPECT_LE(Fait - Banc.InstantEcriture(), 0.2 + 2 * (FBancPilote::Periode + FBancPilote::Image) + 1e-9);
}

TEST_F(PiloteTest, IdleReadsComeAtMostEveryFifthOfASecond)
{
	Banc.Commander(TEXT("[]"));
	// The read after the acknowledgement saw the same id: the next one is 0.2 s later.
	Banc.Avancer(2 * FBancPilote::Periode + FBancPilote::Image);
	const double Ecrit = Banc.Maintenant();
	Banc.EcrireCommande(Banc.NouvelId(), TEXT("[{\"t\": \"deplacer\", \"f\": 0, \"x\": 1, \"y\": 1}]"));
	Banc.AvancerJusquAuFait(2.0);
	const TArray<FEvenementRecu> Recus = Banc.Evenements();
	ASSERT_EQ(Recus.Num(), 1);
	EXPECT_GE(Recus[0].Instant - Ecrit, 0.2 - 2 * (FBancPilote::Periode + FBancPilote::Image) - 1e-9);
	EXPECT_LE(Recus[0].Instant - Ecrit, 0.2 + 2 * (FBancPilote::Periode + FBancPilote::Image) + 1e-9);
}

TEST_F(PiloteTest, PartlyWrittenCommandIsReadAgainWhenComplete)
{
	const int32 Id = Banc.NouvelId();
	const FString Complet = FString::Printf(TEXT("{\"id\": %d, \"actions\": [{\"t\": \"clic\", \"f\": 0, \"x\": 4, \"y\": 4}]}"), Id);
	// Removing the last 12 characters leaves JSON that does not parse, so nothing runs and nothing
	// is acknowledged.
	Banc.EcrireCommande(Complet.Left(Complet.Len() - 12));
	Banc.Avancer(1.0);
	EXPECT_FALSE(Banc.Modifie(TEXT("fait.json")));
	EXPECT_TRUE(Banc.Evenements().IsEmpty());

	EXPECT_EQ(Banc.LireCommandeEtAttendreFait(Complet, 1.0), FString::Printf(TEXT("{\"id\": %d}"), Id));
	// Once the full text is written, the same id runs exactly once: a single click makes two
	// journal lines.
	EXPECT_EQ(Banc.LignesJournal().Num(), 2);
}

TEST_F(PiloteTest, CommandFileInUtf16IsReadLikeAnyOther)
{
	const int32 Id = Banc.NouvelId();
	// The UTF-16 text is decoded before parsing. The non-ASCII character must come out as the same
	// character.
	Banc.EcrireCommandeUtf16(FString::Printf(TEXT("{\"id\": %d, \"actions\": [{\"t\": \"texte\", \"s\": \"ü\"}]}"), Id));
	Banc.DonnerFocus(0);
	Banc.AvancerJusquAuFait(2.0);
	ASSERT_EQ(Banc.Evenements().Num(), 1);
	EXPECT_EQ(Banc.Evenements()[0].Caractere, TEXT('ü'));
}

TEST_F(PiloteTest, FilesThatAreNoCommandAreIgnoredAndPolledAgain)
{
	// Texts that are not a command: empty, not an object, an id that is missing, null, an object
	// or text, trailing text after the object, and raw bytes that are not JSON.
	const TCHAR* PasCommandes[] = {
		TEXT(""),
		TEXT("[{\"id\": 900}]"),
		TEXT("\"id\""),
		TEXT("{\"actions\": [{\"t\": \"capture\"}]}"),
		TEXT("{\"id\": null, \"actions\": [{\"t\": \"capture\"}]}"),
		TEXT("{\"id\": {\"n\": 3}, \"actions\": [{\"t\": \"capture\"}]}"),
		TEXT("{\"id\": \"neuf\", \"actions\": [{\"t\": \"capture\"}]}"),
		TEXT("{\"id\": 901, \"actions\": [{\"t\": \"capture\"}]} reste"),
		TEXT("\x01\x02\xff"),
	};
	for (const TCHAR* Texte : PasCommandes)
	{
		Banc.EcrireCommande(Texte);
		Banc.OublierModifications();
		// Each text stays for 0.5 s, more than two idle polls, so it is read at least twice
		// without ever being acknowledged.
		Banc.Avancer(0.5);
		EXPECT_FALSE(Banc.Modifie(TEXT("fait.json"))) << Texte;
		EXPECT_FALSE(Banc.Modifie(TEXT("fenetres.json"))) << Texte;
	}
	// Still listening.
	Banc.Commander(TEXT("[]"));
}

TEST_F(PiloteTest, MalformedActionsAreSkippedOrReadAsZeroAndTheRestStillRuns)
{
	// clang-format off
	Banc.DonnerFocus(0);
	// Entries that are not objects, or that have no text type or an unknown one, are skipped. Any
	// field that cannot be read becomes 0, and a "mods" given as a plain string is ignored.
	const TCHAR* Actions =
		TEXT("[3, \"clic\", null, [{\"t\": \"capture\"}], {}, {\"t\": 5}, {\"t\": \"inconnu\", \"f\": 0}, {\"t\": [\"clic\"]},")
		TEXT(" {\"t\": \"deplacer\"},")
		TEXT(" {\"t\": \"deplacer\", \"f\": \"b\", \"x\": \"c\", \"y\": true},")
		TEXT(" {\"t\": \"deplacer\", \"f\": 0, \"x\": 1e300, \"y\": -1e300},")
		TEXT(" {\"t\": \"clic\", \"f\": 1e300, \"x\": 1, \"y\": 1, \"mods\": \"ctrl\"},")
		TEXT(" {\"t\": \"clic\", \"f\": 0, \"x\": 2, \"y\": 2, \"mods\": [1, null, {\"ctrl\": 1}, \"shift\"]},")
		TEXT(" {\"t\": \"texte\"}, {\"t\": \"texte\", \"s\": 42},")
		TEXT(" {\"t\": \"capture\"}]");
	Banc.Commander(Actions);

	const TArray<FEvenementRecu> Recus = Banc.Evenements();
	// Two moves to window A's corner (missing or unreadable numbers are 0), the click cycle at
	// (2, 2), then a number given as the text reads as its digits, as the JSON accessors give it.
	ASSERT_EQ(Recus.Num(), 9);
	EXPECT_EQ(Recus[0].Position, FVector2D(100, 50));
	EXPECT_EQ(Recus[1].Position, FVector2D(100, 51));
	for (int32 Index = 2; Index < 7; ++Index)
	{
		// Indexes 2 to 6 are the one click in window A: move, move, press, move, release. A move
		// with huge coordinates, and a click on window 1e300, add no event here.
		EXPECT_EQ(Recus[Index].Position, FVector2D(102, 52));
	}
	// Recus[4] is the press. In its "mods" list, entries that are not strings are skipped and only
	// "shift" takes effect.
	EXPECT_TRUE(Recus[4].Modificateurs.IsLeftShiftDown());
	EXPECT_FALSE(Recus[4].Modificateurs.IsControlDown());
	EXPECT_EQ(Recus[7].Caractere, TEXT('4'));
	EXPECT_EQ(Recus[8].Caractere, TEXT('2'));
	EXPECT_EQ(Banc.FenetresJson().Num(), 3);
	// Only one click reached a widget, so the journal has its two lines.
	EXPECT_EQ(Banc.LignesJournal().Num(), 2);
	// clang-format on
}

namespace
{
	// Puts the command file's modification time at a Unix second, as a file left there since then.
	void DaterCommande(int64 SecondesUnix)
	{
		// Sets both access and modification time to the given second, with no nanoseconds, so the
		// pilot sees a whole-second time.
		const std::filesystem::path Chemin = FBancPilote::Get().Dossier() / "commande.json";
		const struct timespec Temps[2] = {{static_cast<time_t>(SecondesUnix), 0}, {static_cast<time_t>(SecondesUnix), 0}};
		ASSERT_EQ(::utimensat(AT_FDCWD, Chemin.c_str(), Temps, 0), 0);
	}

	// A command whose text has the same length for every id of the same number of digits.
	FString CommandeVide(int32 Id, int32 Espaces = 0)
	{
		// Spaces added after the empty array make the text longer by exactly that many bytes
		// without changing the command.
		return FString::Printf(TEXT("{\"id\": %d, \"actions\": []%s}"), Id, *FString::ChrN(Espaces, TEXT(' ')));
	}
}

TEST_F(PiloteTest, CommandFileLeftInPlaceIsReadAgainOnlyWhenItsSizeOrTimeChanged)
{
	// One hour back keeps the file's time well away from the second of any read, so only the size
	// and time check decides whether it is read again.
	const int64 Ancienne = FDateTime::UtcNow().ToUnixTimestamp() - 3600;
	const struct
	{
		const char* Cas;
		int32 Espaces;
		int64 Decalage;
		bool bLue;
	} Cas[] = {
		{"same size and time", 0, 0, false},
		{"same size, one second later", 0, 1, true},
		{"one byte longer, same time", 1, 0, true},
	};
	for (const auto& Un : Cas)
	{
		// A command left in place for an hour, read and acknowledged.
		const int32 Premier = Banc.NouvelId();
		Banc.EcrireCommande(CommandeVide(Premier));
		DaterCommande(Ancienne);
		Banc.AvancerJusquAuFait(1.0);
		Banc.Avancer(0.5);

		const int32 Suivant = Banc.NouvelId();
		// The same number of digits keeps the file size equal, so only the time or the added
		// spaces can show the change.
		ASSERT_EQ(FString::Printf(TEXT("%d"), Premier).Len(), FString::Printf(TEXT("%d"), Suivant).Len());
		Banc.EcrireCommande(CommandeVide(Suivant, Un.Espaces));
		DaterCommande(Ancienne + Un.Decalage);
		Banc.OublierModifications();
		Banc.Avancer(1.0);
		EXPECT_EQ(Banc.Modifie(TEXT("fait.json")), Un.bLue) << Un.Cas;
		if (!Un.bLue)
		{
			// Touched: read at the next poll.
			DaterCommande(Ancienne + 5);
			Banc.AvancerJusquAuFait(1.0);
		}
		// Get with an empty default turns a missing acknowledgement into a plain mismatch rather
		// than a failed access.
		EXPECT_EQ(Banc.Fait().Get(FString()), FString::Printf(TEXT("{\"id\": %d}"), Suivant)) << Un.Cas;
	}
}

TEST_F(PiloteTest, RewriteWithinTheSecondOfTheLastReadIsSeenThoughItKeepsSizeAndTime)
{
	// A file system that keeps times to the second gives both writes the same time.
	const int64 Seconde = FDateTime::UtcNow().ToUnixTimestamp();
	const int32 Premier = Banc.NouvelId();
	Banc.EcrireCommande(CommandeVide(Premier));
	DaterCommande(Seconde);
	Banc.AvancerJusquAuFait(1.0);

	const int32 Suivant = Banc.NouvelId();
	Banc.EcrireCommande(CommandeVide(Suivant));
	DaterCommande(Seconde);
	Banc.AvancerJusquAuFait(1.0);
	EXPECT_EQ(Banc.Fait().Get(FString()), FString::Printf(TEXT("{\"id\": %d}"), Suivant));
}

TEST_F(PiloteTest, AnythingButASmallRegularCommandFileIsPolledWithoutBlockingAndTheNextCommandRuns)
{
	const std::filesystem::path Commande = Banc.Dossier() / "commande.json";
	// The padding is sized so the whole file is 1024 × 1024 + 1 bytes: the start, the filler and
	// the closing two characters.
	const std::string Debut = "{\"id\": 990001, \"actions\": [{\"t\": \"capture\"}], \"bourrage\": \"";
	const struct
	{
		const char* Cas;
		std::function<void()> Poser;
		bool bSignale;
	} Cas[] = {
		{"a folder", [&] { std::filesystem::create_directories(Commande / "dedans"); }, false},
		{"a named pipe", [&] { ASSERT_EQ(::mkfifo(Commande.c_str(), 0600), 0); }, false},
		{"a link to an endless device", [&] { std::filesystem::create_symlink("/dev/zero", Commande); }, false},
		{"a command one byte over the limit", [&] { std::ofstream(Commande, std::ios::binary) << Debut << std::string(1024 * 1024 - Debut.size() - 1, 'x') << "\"}"; }, true},
	};
	for (const auto& Un : Cas)
	{
		std::filesystem::remove_all(Commande);
		// A folder, a pipe with no writer and a link to an endless device are not small regular
		// files. A read on them could block or never end, so each must leave the frame loop
		// running.
		Un.Poser();
		const int32 LignesAvant = Banc.Log().Num();
		Banc.OublierModifications();
		Banc.Avancer(3.0);
		EXPECT_FALSE(Banc.Modifie(TEXT("fait.json"))) << Un.Cas;
		EXPECT_FALSE(Banc.Modifie(TEXT("fenetres.json"))) << Un.Cas;
		// Said once, however many polls saw it.
		const int32 Nouvelles = Banc.Log().Num() - LignesAvant;
		// Only the oversized file is reported, with a warning that names commande.json. It is
		// reported once over three seconds of polls; the other kinds are passed over quietly.
		EXPECT_EQ(Nouvelles, Un.bSignale ? 1 : 0) << Un.Cas;
		if (Un.bSignale && Nouvelles == 1)
		{
			EXPECT_EQ(Banc.Log().Last().Verbosite, ELogVerbosity::Warning);
			EXPECT_TRUE(Banc.Log().Last().Message.Contains(TEXT("commande.json"), ESearchCase::CaseSensitive));
		}

		std::filesystem::remove_all(Commande);
		// Once the odd entry is removed, a normal command must run, so the pilot is still polling
		// after each case.
		Banc.Commander(TEXT("[{\"t\": \"capture\"}]"));
	}
}
