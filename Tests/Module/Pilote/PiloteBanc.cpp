#include "PiloteBanc.h"

#include "Containers/Ticker.h"
#include "Framework/Application/SlateApplication.h"
#include "HAL/PlatformTime.h"
#include "Misc/DateTime.h"
#include "Misc/DelayedAutoRegister.h"
#include "Misc/FileHelper.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonSerializer.h"
#include "StandIn/Clock.h"
#include "StandIn/Project.h"
#include "Widgets/SLeafWidget.h"
#include "Widgets/SWindow.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <unistd.h>

namespace
{
	// Holds events from both recorders in arrival order. NouveauTest, ViderEvenements and Arreter
	// empty it.
	TArray<FEvenementRecu> Recus;

	// Fills its window and records every event it is given, answering handled.
	class SEnregistreur : public SLeafWidget
	{
	public:
		SLATE_BEGIN_ARGS(SEnregistreur)
			{}
			SLATE_ARGUMENT(FString, Fenetre)
		SLATE_END_ARGS()

		void Construct(const FArguments& InArgs) { Fenetre = InArgs._Fenetre; }
		// Without this, DonnerFocus could not focus the recorder, and key and character events
		// would not reach it.
		bool SupportsKeyboardFocus() const override { return true; }

		FReply OnMouseMove(const FGeometry&, const FPointerEvent& Evenement) override { return Souris(EGenreEvenement::Deplacement, Evenement); }
		FReply OnMouseButtonDown(const FGeometry&, const FPointerEvent& Evenement) override { return Souris(EGenreEvenement::Enfoncement, Evenement); }
		FReply OnMouseButtonUp(const FGeometry&, const FPointerEvent& Evenement) override { return Souris(EGenreEvenement::Relachement, Evenement); }
		FReply OnMouseButtonDoubleClick(const FGeometry&, const FPointerEvent& Evenement) override { return Souris(EGenreEvenement::DoubleClic, Evenement); }
		FReply OnMouseWheel(const FGeometry&, const FPointerEvent& Evenement) override { return Souris(EGenreEvenement::Molette, Evenement); }
		FReply OnKeyDown(const FGeometry&, const FKeyEvent& Evenement) override { return Touche(EGenreEvenement::ToucheEnfoncee, Evenement); }
		FReply OnKeyUp(const FGeometry&, const FKeyEvent& Evenement) override { return Touche(EGenreEvenement::ToucheRelachee, Evenement); }
		FReply OnKeyChar(const FGeometry&, const FCharacterEvent& Evenement) override
		{
			FEvenementRecu& Recu = Nouveau(EGenreEvenement::Caractere, Evenement);
			Recu.Caractere = Evenement.GetCharacter();
			return FReply::Handled();
		}

	protected:
		// A fixed desired size only; the window's size is set by Demarrer.
		FVector2D MeasureContent(double) override { return FVector2D(10.0, 10.0); }

	private:
		// Appends a record stamped with the platform time, an hh:mm:ss wall-clock string, the
		// recorder's window title, the modifier keys and the repeat flag. The returned reference
		// is valid only until the next append grows the array.
		FEvenementRecu& Nouveau(EGenreEvenement Genre, const FInputEvent& Evenement)
		{
			FEvenementRecu& Recu = Recus.Emplace_GetRef();
			Recu.Genre = Genre;
			Recu.Instant = FPlatformTime::Seconds();
			Recu.Heure = FDateTime::Now().ToString(TEXT("%H:%M:%S"));
			Recu.Fenetre = Fenetre;
			Recu.Modificateurs = Evenement.GetModifierKeys();
			Recu.bRepetition = Evenement.IsRepeat();
			return Recu;
		}

		// Positions are in screen space. Since the windows have no border or title bar,
		// subtracting a window's screen position gives the point in its content.
		FReply Souris(EGenreEvenement Genre, const FPointerEvent& Evenement)
		{
			FEvenementRecu& Recu = Nouveau(Genre, Evenement);
			Recu.Position = Evenement.GetScreenSpacePosition();
			Recu.PositionPrecedente = Evenement.GetLastScreenSpacePosition();
			Recu.bBoutonGaucheEnfonce = Evenement.IsMouseButtonDown(EKeys::LeftMouseButton);
			Recu.Bouton = Evenement.GetEffectingButton();
			Recu.Molette = Evenement.GetWheelDelta();
			return FReply::Handled();
		}

		FReply Touche(EGenreEvenement Genre, const FKeyEvent& Evenement)
		{
			Nouveau(Genre, Evenement).Touche = Evenement.GetKey();
			return FReply::Handled();
		}

		FString Fenetre;
	};

	// Files the bench takes away as soon as they appear.
	const TCHAR* const FichiersReleves[] = {TEXT("fait.json"), TEXT("fenetres.json")};

	// Holds what was last collected for one file: its text, its raw bytes, when it was taken, and
	// how often since counts were last cleared. Instant stays 0 for an entry created only by a
	// lookup.
	struct FReleve
	{
		FString Contenu;
		std::string Octets;
		double Instant = 0.0;
		int32 Nombre = 0;
	};

	std::string LireOctets(const std::filesystem::path& Chemin)
	{
		std::ifstream Fichier(Chemin, std::ios::binary);
		return std::string(std::istreambuf_iterator<char>(Fichier), std::istreambuf_iterator<char>());
	}

	// Converts to UTF-8 without a byte order mark.
	std::string Utf8(const FString& Texte)
	{
		return std::string(FTCHARToUTF8(*Texte, Texte.Len()).Get());
	}
}

// One function-static instance, returned by Prive, holds this state apart from the bench object.
struct FBancPilote::FPrive
{
	std::filesystem::path Projet;
	// There are three windows but only the first two hold recorders.
	TSharedPtr<SWindow> Fenetres[3];
	TSharedPtr<SEnregistreur> Enregistreurs[2];
	// Keyed by file name. The operator[] lookups in AvancerJusquAuFait create entries with zero
	// count and zero instant.
	std::map<std::wstring, FReleve> Releves;
};

FBancPilote& FBancPilote::Get()
{
	static FBancPilote Banc;
	return Banc;
}

FBancPilote::FPrive& FBancPilote::Prive() const
{
	static FPrive Etat;
	return Etat;
}

void FBancPilote::Demarrer(bool bMarqueur)
{
	// clang-format off
	FPrive& Etat = Prive();
	// The folder is named by process id, so separate processes don't share it. It is wiped first
	// to drop files left by an earlier run with the same id.
	Etat.Projet = std::filesystem::temp_directory_path() / ("farlume-pilote-" + std::to_string(getpid()));
	std::filesystem::remove_all(Etat.Projet);
	std::filesystem::create_directories(Dossier());
	FStandInProject::SetProjectDir(FString(Etat.Projet.wstring()));
	if (bMarqueur)
	{
		std::ofstream(Dossier() / "ACTIF") << "";
	}

	// The clock restarts from a fixed Unix time with a fixed two-hour local offset, so it starts
	// from the same time on every run.
	FStandInClock::Reset();
	FStandInClock::SetUnixEpochAtStart(1781611200.0);
	FStandInClock::SetLocalOffsetSeconds(2 * 3600.0);
	// The sink captures this, and Arreter clears it again.
	FLogOutput::SetSink([this](const FString& Categorie, ELogVerbosity::Type Verbosite, const FString& Message)
	{
		LignesLog.Add(FLigneLog{Categorie, Verbosite, Message});
	});

	FSlateApplication::Create();
	struct FFenetre
	{
		const TCHAR* Titre;
		FVector2D Position;
		FVector2D Taille;
	};
	// B has a fractional position and size; Vide has zero size and no content.
	const FFenetre Fenetres[] = {
		{TEXT("Fenêtre A"), FVector2D(100, 50), FVector2D(400, 300)},
		{TEXT("Fenêtre B"), FVector2D(600, 80.5), FVector2D(300, 200.25)},
		{TEXT("Vide"), FVector2D(40, 700), FVector2D(0, 0)},
	};
	for (int32 Index = 0; Index < 3; ++Index)
	{
		const FFenetre& Une = Fenetres[Index];
		TSharedRef<SWindow> Fenetre = SNew(SWindow)
			.Title(FText::FromString(Une.Titre))
			.AutoCenter(EAutoCenter::None)
			.SizingRule(ESizingRule::FixedSize)
			// Without a border or title bar: a point in a window is a point in its content.
			.LayoutBorder(FMargin(0))
			.CreateTitleBar(false)
			.ScreenPosition(Une.Position)
			.ClientSize(Une.Taille);
		// Only A and B get recorders, each labelled with its window title.
		if (Index < 2)
		{
			Fenetre->SetContent(SAssignNew(Etat.Enregistreurs[Index], SEnregistreur).Fenetre(Une.Titre));
		}
		Etat.Fenetres[Index] = FSlateApplication::Get().AddWindow(Fenetre);
	}
	// One zero-length tick lays the windows out before any test.
	FSlateApplication::Get().Tick(0.0f);

	// The registrations queued for the end of engine init run only now, after the project folder,
	// marker, clock, log sink and windows exist.
	FDelayedAutoRegisterHelper::RunAndClearDelayedAutoRegisterDelegates(EDelayedRegisterRunPhase::EndOfEngineInit);
	// clang-format on
}

void FBancPilote::Arreter()
{
	FPrive& Etat = Prive();
	// Widgets and windows are released before Slate shuts down. The core ticker is then reset so
	// no ticker from this run survives.
	for (TSharedPtr<SEnregistreur>& Enregistreur : Etat.Enregistreurs)
	{
		Enregistreur.Reset();
	}
	for (TSharedPtr<SWindow>& Fenetre : Etat.Fenetres)
	{
		Fenetre.Reset();
	}
	FSlateApplication::Shutdown();
	FTSTicker::GetCoreTicker().Reset();
	FLogOutput::SetSink(nullptr);
	Recus.Empty();
	std::error_code Erreur;
	// The error_code overload reports a failure instead of throwing during teardown.
	std::filesystem::remove_all(Etat.Projet, Erreur);
}

void FBancPilote::NouveauTest()
{
	FPrive& Etat = Prive();
	// Each window is brought to the front in array order, giving the same stacking at the start of
	// every test.
	for (const TSharedPtr<SWindow>& Fenetre : Etat.Fenetres)
	{
		FSlateApplication::Get().ArrangeWindowToFront(Fenetre.ToSharedRef());
	}
	FSlateApplication::Get().ClearKeyboardFocus();
	// One frame lets anything pending from the previous test run and be collected. Only then are
	// the journal, events and collected files cleared, so none of it leaks into the new test.
	UneImage();
	ViderJournal();
	Recus.Empty();
	Etat.Releves.clear();
}

std::filesystem::path FBancPilote::Dossier() const
{
	return Prive().Projet / "Saved" / "Farlume" / "pilote";
}

double FBancPilote::Maintenant() const
{
	return FPlatformTime::Seconds();
}

void FBancPilote::UneImage()
{
	FStandInClock::Advance(Image);
	FTSTicker::GetCoreTicker().Tick(static_cast<float>(Image));
	FSlateApplication::Get().Tick(static_cast<float>(Image));
	Releve();
}

void FBancPilote::Releve()
{
	for (const TCHAR* Nom : FichiersReleves)
	{
		const std::filesystem::path Chemin = Dossier() / Nom;
		if (!std::filesystem::exists(Chemin))
		{
			continue;
		}
		// Each file is read as bytes and as text, stamped, counted and then deleted, so the
		// pilot's next write shows up as a new file.
		FReleve& Releve = Prive().Releves[Nom];
		Releve.Octets = LireOctets(Chemin);
		FFileHelper::LoadFileToString(Releve.Contenu, Chemin.wstring().c_str());
		Releve.Instant = Maintenant();
		++Releve.Nombre;
		std::filesystem::remove(Chemin);
		if (FString(Nom) == FString(TEXT("fait.json")))
		{
			// Collecting fait.json also flags the command as accepted.
			bCommandeAcceptee = true;
		}
	}
}

void FBancPilote::Avancer(double Secondes)
{
	// The 1e-9 margin absorbs rounding in the summed frame steps. Without it, a duration that is
	// an exact multiple of the step could run one extra frame.
	const double Fin = Maintenant() + Secondes - 1e-9;
	while (Maintenant() < Fin)
	{
		UneImage();
	}
}

double FBancPilote::AvancerJusquAuFait(double Limite)
{
	// Counting collections, rather than looking for the file, detects a new acknowledgement even
	// if an earlier fait.json was already collected in this test.
	const int32 Avant = Prive().Releves[TEXT("fait.json")].Nombre;
	const double Fin = Maintenant() + Limite;
	while (Maintenant() < Fin)
	{
		UneImage();
		if (Prive().Releves[TEXT("fait.json")].Nombre != Avant)
		{
			return Maintenant();
		}
	}
	// On timeout the failure is recorded but the current time is still returned, and the caller
	// carries on.
	ADD_FAILURE() << "no acknowledgement within " << Limite << " s";
	return Maintenant();
}

int32 FBancPilote::NouvelId()
{
	// Pre-increment, so the first id is one above the current counter.
	return ++Id;
}

void FBancPilote::ReserverId(int32 Jusqua)
{
	// After ReserverId(10) the next NouvelId returns at least 11, so ids a test wrote by hand are
	// not reused.
	Id = FMath::Max(Id, Jusqua);
}

void FBancPilote::EcrireCommande(const FString& Texte)
{
	EcrireOctets(TEXT("commande.json"), Utf8(Texte));
}

void FBancPilote::EcrireCommande(int32 IdCommande, const FString& Actions)
{
	// Actions must already be JSON text, because it is inserted verbatim: id 4 with [] gives
	// {"id": 4, "actions": []}.
	EcrireCommande(FString::Printf(TEXT("{\"id\": %d, \"actions\": %s}"), IdCommande, *Actions));
}

void FBancPilote::EcrireCommandeUtf16(const FString& Texte)
{
	// Writes little-endian UTF-16: the FF FE byte order mark, then each character's low byte
	// before its high byte.
	std::string Octets = "\xFF\xFE";
	for (const TCHAR Caractere : Texte)
	{
		Octets += static_cast<char>(Caractere & 0xFF);
		Octets += static_cast<char>((Caractere >> 8) & 0xFF);
	}
	EcrireOctets(TEXT("commande.json"), Octets);
}

void FBancPilote::Commander(const FString& Actions)
{
	const int32 IdCommande = NouvelId();
	EcrireCommande(IdCommande, Actions);
	AvancerJusquAuFait(5.0);
	// The assertion leaves this helper early when no acknowledgement arrived. Otherwise the
	// acknowledgement must be exactly {"id": N} for the id just written.
	ASSERT_TRUE(Fait().IsSet());
	EXPECT_EQ(Fait().GetValue(), FString::Printf(TEXT("{\"id\": %d}"), IdCommande));
}

FString FBancPilote::LireCommandeEtAttendreFait(const FString& Texte, double Limite)
{
	EcrireCommande(Texte);
	AvancerJusquAuFait(Limite);
	// Returns an empty string when no acknowledgement was collected.
	return Fait().Get(FString());
}

TOptional<FString> FBancPilote::Fichier(const TCHAR* Nom) const
{
	// Collected files are answered only from the bench's copy, and only if one was taken since
	// NouveauTest. They are never read from disk, since Releve deletes them.
	for (const TCHAR* Releve : FichiersReleves)
	{
		if (FString(Releve) == FString(Nom))
		{
			const auto Trouve = Prive().Releves.find(Nom);
			return Trouve != Prive().Releves.end() && Trouve->second.Instant > 0.0 ? TOptional<FString>(Trouve->second.Contenu) : TOptional<FString>();
		}
	}
	FString Contenu;
	// Any other file is read from disk, and a missing or unreadable one gives an unset result.
	if (!FFileHelper::LoadFileToString(Contenu, (Dossier() / Nom).wstring().c_str()))
	{
		return TOptional<FString>();
	}
	return Contenu;
}

bool FBancPilote::Modifie(const TCHAR* Nom) const
{
	const auto Trouve = Prive().Releves.find(Nom);
	// True once the file has been collected since the last OublierModifications or NouveauTest.
	return Trouve != Prive().Releves.end() && Trouve->second.Nombre > 0;
}

double FBancPilote::InstantModification(const TCHAR* Nom) const
{
	const auto Trouve = Prive().Releves.find(Nom);
	// Fails the test when the file was never collected, then returns 0.
	EXPECT_TRUE(Trouve != Prive().Releves.end() && Trouve->second.Instant > 0.0) << "never written";
	return Trouve != Prive().Releves.end() ? Trouve->second.Instant : 0.0;
}

void FBancPilote::OublierModifications()
{
	// Only the counts are cleared; content, bytes and instants stay readable.
	for (auto& Releve : Prive().Releves)
	{
		Releve.second.Nombre = 0;
	}
}

std::string FBancPilote::Octets(const TCHAR* Nom) const
{
	const auto Releve = Prive().Releves.find(Nom);
	// Returns the collected bytes when there are any, otherwise the file as it is on disk, which
	// is empty if the file is absent.
	if (Releve != Prive().Releves.end() && Releve->second.Instant > 0.0)
	{
		return Releve->second.Octets;
	}
	return LireOctets(Dossier() / Nom);
}

void FBancPilote::EcrireOctets(const TCHAR* Nom, const std::string& Contenu) const
{
	// Written beside and moved in, so the pilot never sees a half-written file by accident.
	const std::filesystem::path Chemin = Dossier() / Nom;
	// The .tmp suffix is appended to the full name, e.g. commande.json.tmp.
	const std::filesystem::path Temporaire = Chemin.string() + ".tmp";
	std::ofstream(Temporaire, std::ios::binary | std::ios::trunc) << Contenu;
	std::filesystem::rename(Temporaire, Chemin);
	// Stamps DerniereEcriture even though the method is const.
	const_cast<FBancPilote*>(this)->DerniereEcriture = Maintenant();
}

TArray<TSharedPtr<FJsonValue>> FBancPilote::FenetresJson() const
{
	TArray<TSharedPtr<FJsonValue>> Liste;
	const TOptional<FString> Texte = Fichier(TEXT("fenetres.json"));
	EXPECT_TRUE(Texte.IsSet());
	// fenetres.json must hold a JSON array. A missing or malformed file fails the test and yields
	// an empty list.
	EXPECT_TRUE(Texte.IsSet() && FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(Texte.GetValue()), Liste));
	return Liste;
}

TArray<FString> FBancPilote::LignesJournal() const
{
	TArray<FString> Lignes;
	const std::string Octets = this->Octets(TEXT("journal.txt"));
	std::size_t Debut = 0;
	// Splits on line feeds only, so a carriage return stays at the end of its line. Text after the
	// last line feed is not returned and fails the check below.
	for (std::size_t Fin = Octets.find('\n'); Fin != std::string::npos; Fin = Octets.find('\n', Debut))
	{
		Lignes.Add(FString(FUTF8ToTCHAR(Octets.data() + Debut, static_cast<int32>(Fin - Debut)).Get()));
		Debut = Fin + 1;
	}
	EXPECT_EQ(Debut, Octets.size()) << "every journal line ends with a line feed";
	return Lignes;
}

void FBancPilote::ViderJournal()
{
	std::error_code Erreur;
	// A missing journal is not an error.
	std::filesystem::remove(Dossier() / "journal.txt", Erreur);
}

const TArray<FEvenementRecu>& FBancPilote::Evenements() const
{
	return Recus;
}

void FBancPilote::ViderEvenements()
{
	Recus.Empty();
}

void FBancPilote::DonnerFocus(int32 IndexEnregistreur)
{
	// Index 0 focuses the recorder in Fenêtre A, and 1 the one in Fenêtre B.
	FSlateApplication::Get().SetKeyboardFocus(Prive().Enregistreurs[IndexEnregistreur]);
}
