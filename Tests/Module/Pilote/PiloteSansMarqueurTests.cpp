// Without its marker at start-up the pilot stays off for the whole process.

#include "PiloteBanc.h"

#include "Containers/Ticker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
	// Sets up the bench once per process with no marker file, so the pilot's start-up decision is
	// made before any test runs; Arreter in TearDown runs after the last test.
	class FEnvironnementSansMarqueur : public ::testing::Environment
	{
	public:
		void SetUp() override { FBancPilote::Get().Demarrer(false); }
		void TearDown() override { FBancPilote::Get().Arreter(); }
	};

	::testing::Environment* const Environnement = ::testing::AddGlobalTestEnvironment(new FEnvironnementSansMarqueur);
}

TEST(PiloteSansMarqueur, ReadsAndWritesNothingAndLogsNothingEvenWhenTheMarkerAppearsLater)
{
	FBancPilote& Banc = FBancPilote::Get();
	Banc.NouveauTest();
	Banc.EcrireCommande(1, TEXT("[{\"t\": \"capture\"}, {\"t\": \"clic\", \"f\": 0, \"x\": 5, \"y\": 5}]"));
	// The marker written only now comes after start-up, so the pilot, which was left off, must
	// still react to nothing.
	Banc.EcrireOctets(TEXT("ACTIF"), "");
	Banc.Avancer(3.0);

	EXPECT_EQ(FTSTicker::GetCoreTicker().Num(), 0);
	EXPECT_TRUE(Banc.Log().IsEmpty());
	EXPECT_TRUE(Banc.Evenements().IsEmpty());
	std::vector<std::string> Fichiers;
	// After three seconds the folder can only hold the two files this test wrote; sorting is
	// needed because directory_iterator gives no set order.
	for (const auto& Entree : std::filesystem::directory_iterator(Banc.Dossier()))
	{
		Fichiers.push_back(Entree.path().filename().string());
	}
	std::sort(Fichiers.begin(), Fichiers.end());
	EXPECT_EQ(Fichiers, (std::vector<std::string>{"ACTIF", "commande.json"}));
}
