#pragma once

// A bench for the test pilot: a project folder, three windows on the desktop (two of them
// filled with a widget that records every event it gets), the pilot switched on at the
// delayed start-up phase, and a frame loop on the stand-in clock advanced by hand.

#include "CoreMinimal.h"
#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "GenericPlatform/GenericApplication.h"
#include "InputCoreTypes.h"
#include "Logging/LogMacros.h"

#include <filesystem>
#include <string>

enum class EGenreEvenement
{
	Deplacement,
	Enfoncement,
	Relachement,
	DoubleClic,
	Molette,
	ToucheEnfoncee,
	ToucheRelachee,
	Caractere,
};

struct FEvenementRecu
{
	EGenreEvenement Genre = EGenreEvenement::Deplacement;
	// Stand-in clock at reception, and the local time the pilot's journal shows at that instant.
	double Instant = 0.0;
	FString Heure;
	// Title of the window of the widget that got the event.
	FString Fenetre;
	FVector2D Position;
	FVector2D PositionPrecedente;
	bool bBoutonGaucheEnfonce = false;
	FKey Bouton;
	float Molette = 0.0f;
	FModifierKeysState Modificateurs;
	FKey Touche;
	TCHAR Caractere = 0;
	bool bRepetition = false;
};

class FBancPilote
{
public:
	// The pilot's ticker period and the bench's frame.
	static constexpr double Periode = 0.02;
	static constexpr double Image = 0.001;

	struct FLigneLog
	{
		FString Categorie;
		ELogVerbosity::Type Verbosite;
		FString Message;
	};

	static FBancPilote& Get();

	// Sets up the project (with or without the marker), Slate and the windows, then announces
	// the end of engine start-up, which is when the pilot decides to run.
	void Demarrer(bool bMarqueur);
	void Arreter();
	// Back to a known state between tests: window order, focus, events, journal.
	void NouveauTest();

	std::filesystem::path Dossier() const;
	double Maintenant() const;
	// Runs frames (clock, core ticker, Slate) for the given stand-in seconds.
	void Avancer(double Secondes);
	// Runs frames until "fait.json" is written; returns that instant. Fails the test on timeout.
	double AvancerJusquAuFait(double Limite);

	int32 NouvelId();
	// Ids up to this one are taken by a test's own command texts.
	void ReserverId(int32 Jusqua);
	int32 DernierId() const { return Id; }
	bool CommandeDejaAcceptee() const { return bCommandeAcceptee; }
	void EcrireCommande(const FString& Texte);
	void EcrireCommande(int32 IdCommande, const FString& Actions);
	void EcrireCommandeUtf16(const FString& Texte);
	double InstantEcriture() const { return DerniereEcriture; }
	// Writes a command with a new id and runs frames until its acknowledgement.
	void Commander(const FString& Actions);
	// Writes this command text and returns the acknowledgement it brings.
	FString LireCommandeEtAttendreFait(const FString& Texte, double Limite);

	// "fait.json" and "fenetres.json" are taken away by the bench as soon as the pilot writes
	// them, so every write is seen with its instant; other files are read where they are.
	TOptional<FString> Fichier(const TCHAR* Nom) const;
	TOptional<FString> Fait() const { return Fichier(TEXT("fait.json")); }
	bool Modifie(const TCHAR* Nom) const;
	double InstantModification(const TCHAR* Nom) const;
	void OublierModifications();
	std::string Octets(const TCHAR* Nom) const;
	void EcrireOctets(const TCHAR* Nom, const std::string& Contenu) const;
	TArray<TSharedPtr<FJsonValue>> FenetresJson() const;
	TArray<FString> LignesJournal() const;
	void ViderJournal();

	const TArray<FEvenementRecu>& Evenements() const;
	void ViderEvenements();
	void DonnerFocus(int32 IndexEnregistreur);
	const TArray<FLigneLog>& Log() const { return LignesLog; }

private:
	struct FPrive;
	FPrive& Prive() const;

	void UneImage();
	void Releve();

	int32 Id = 0;
	bool bCommandeAcceptee = false;
	double DerniereEcriture = 0.0;
	TArray<FLigneLog> LignesLog;
};
