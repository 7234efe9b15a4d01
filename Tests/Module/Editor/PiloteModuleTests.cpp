// The module with the interface test pilot switched on at start-up, as the end-to-end tests run it.

#include "EnvironnementModule.h"

#include "Containers/Ticker.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"

#include <fstream>

namespace
{
	// The pilot's marker is in the project before the editor starts.
	const bool MarqueurPose = [] {
		FEnvironnementModule::PreparationProjet() = [](const std::filesystem::path& Projet) {
			std::filesystem::create_directories(Projet / "Saved" / "Farlume" / "pilote");
			std::ofstream(Projet / "Saved" / "Farlume" / "pilote" / "ACTIF") << "";
		};
		return true;
	}();

	std::filesystem::path DossierPilote()
	{
		return std::filesystem::path(TCHAR_TO_UTF8(*FPaths::ProjectSavedDir())) / "Farlume" / "pilote";
	}

	void Commander(const std::string& Commande)
	{
		const std::filesystem::path Temporaire = DossierPilote() / "commande.json.tmp";
		std::ofstream(Temporaire) << Commande;
		std::filesystem::rename(Temporaire, DossierPilote() / "commande.json");
	}

	using PiloteModuleTest = FarlumeModuleTest;

	// The module declares dynamic reloading: once it is unloaded, nothing may call its code.
	TEST_F(PiloteModuleTest, UnloadingTheModuleRemovesThePilotsTickerWithTheNotificationOne)
	{
		ASSERT_TRUE(MarqueurPose);
		const std::filesystem::path Fait = DossierPilote() / "fait.json";
		Commander(R"({"id": 1})");
		Avancer(1.0, 0.02, true);
		ASSERT_TRUE(std::filesystem::exists(Fait)) << "the pilot runs";
		std::filesystem::remove(Fait);

		// Unloaded in the middle of a command.
		Commander(R"({"id": 2, "actions": [{"t": "attendre", "s": 0.5}]})");
		Avancer(0.3, 0.02, true);
		const int32 Tickers = FTSTicker::GetCoreTicker().Num();
		ASSERT_TRUE(FModuleManager::Get().UnloadModule(TEXT("FarlumeEditor")));
		EXPECT_EQ(FTSTicker::GetCoreTicker().Num(), Tickers - 2);

		Commander(R"({"id": 3})");
		Avancer(2.0, 0.02, true);
		EXPECT_FALSE(std::filesystem::exists(Fait));

		ASSERT_NE(FModuleManager::Get().LoadModule(TEXT("FarlumeEditor")), nullptr);
	}
}
