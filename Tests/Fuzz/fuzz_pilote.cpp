// Fuzz target of the test pilot's command files: any file text must queue steps only when it is
// a command with a new id, never crash, queue no more steps than its text can describe, end
// with the acknowledgement of its id, and be ignored when read again.

#include "../../Source/FarlumeEditor/Private/PiloteTest.h"
#include "CoreMinimal.h"
#include "Dom/JsonObject.h"
#include "Framework/Application/SlateApplication.h"
#include "Misc/FileHelper.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonSerializer.h"
#include "StandIn/Project.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace
{
	void Require(bool bCondition, const char* What)
	{
		if (!bCondition)
		{
			std::fprintf(stderr, "pilot property broken: %s\n", What);
			std::abort();
		}
	}

	// A project folder for the acknowledgements and captures, and a widget application with no
	// window, so that input steps find no target and captures list nothing.
	const std::filesystem::path& Projet()
	{
		static const std::filesystem::path Dossier = [] {
			const std::filesystem::path Nouveau = std::filesystem::temp_directory_path() / ("farlume-fuzz-pilote-" + std::to_string(getpid()));
			std::filesystem::create_directories(Nouveau / "Saved" / "Farlume" / "pilote");
			FStandInProject::SetProjectDir(FString(Nouveau.wstring()));
			FSlateApplication::Create();
			std::atexit([] { std::error_code Erreur; std::filesystem::remove_all(std::filesystem::temp_directory_path() / ("farlume-fuzz-pilote-" + std::to_string(getpid())), Erreur); });
			return Nouveau;
		}();
		return Dossier;
	}

	double DernierIdAccepte = -1.0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	const std::filesystem::path Fait = Projet() / "Saved" / "Farlume" / "pilote" / "fait.json";
	// The text as the pilot's file loader gives it (UTF-8 or UTF-16 by their marks).
	FString Texte;
	FFileHelper::BufferToString(Texte, Data, static_cast<int32>(Size));

	TSharedPtr<FJsonObject> Objet;
	double Id = 0.0;
	const bool bCommande = FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(Texte), Objet) && Objet.IsValid() && Objet->TryGetNumberField(TEXT("id"), Id);

	const bool bAcceptee = AccepterCommandePilote(Texte);
	Require(bAcceptee == (bCommande && Id != DernierIdAccepte), "a command is taken when it has a new id, and only then");
	if (bAcceptee)
	{
		DernierIdAccepte = Id;
	}

	std::error_code Erreur;
	std::filesystem::remove(Fait, Erreur);
	int32 Etapes = 0;
	double Delai = 0.0;
	while (ExecuterEtapePilote(Delai))
	{
		++Etapes;
		// Every character of the text describes at most one step, and the acknowledgement is one more.
		Require(static_cast<size_t>(Etapes) <= Size + 1, "no more steps than the text describes");
	}
	Require((Etapes > 0) == bAcceptee, "steps only for an accepted command");
	if (bAcceptee)
	{
		FString Accuse;
		Require(FFileHelper::LoadFileToString(Accuse, *FString(Fait.wstring())), "the acknowledgement is written last");
		Require(Accuse.Equals(FString::Printf(TEXT("{\"id\": %.0f}"), Id), ESearchCase::CaseSensitive), "the acknowledgement holds the id");
		Require(!AccepterCommandePilote(Texte), "the same command read again is ignored");
	}
	return 0;
}
