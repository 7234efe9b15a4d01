// The module's sources as the engine's build reads them: each include is the module's own
// header, the standard library's, or a public header of an engine module that the module's
// Build.cs lists (a stand-in header belongs to the module whose folder under Platform/Include
// holds it; the stand-in's own StandIn/ headers never belong); and every source holding a byte
// outside ASCII starts with the UTF-8 byte order mark, so that every compiler reads its texts
// as UTF-8 whatever the machine's code page.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
	const fs::path Depot = FARLUME_SOURCE_DIR;
	const fs::path EntetesSubstitut = Depot / "Platform" / "Include";
	const fs::path ModuleFarlume = Depot / "Source" / "FarlumeEditor";
	const fs::path ModuleFautif = fs::path(FARLUME_TEST_DIR) / "Fixtures" / "ModuleFautif";

	std::string Lire(const fs::path& Fichier)
	{
		std::ifstream Flux(Fichier, std::ios::binary);
		return std::string(std::istreambuf_iterator<char>(Flux), std::istreambuf_iterator<char>());
	}

	std::vector<fs::path> SourcesDuModule(const fs::path& Module)
	{
		std::vector<fs::path> Sources;
		for (const fs::directory_entry& Entree : fs::recursive_directory_iterator(Module))
		{
			const fs::path Extension = Entree.path().extension();
			if (Entree.is_regular_file() && (Extension == ".h" || Extension == ".cpp" || Extension == ".cs"))
			{
				Sources.push_back(Entree.path());
			}
		}
		std::sort(Sources.begin(), Sources.end());
		return Sources;
	}

	// The module names of both dependency lists of the module's only Build.cs.
	std::set<std::string> ModulesListes(const fs::path& Module)
	{
		std::set<std::string> Modules;
		for (const fs::path& Source : SourcesDuModule(Module))
		{
			if (Source.extension() != ".cs")
			{
				continue;
			}
			const std::string Texte = Lire(Source);
			const std::regex Liste(R"((Public|Private)DependencyModuleNames\.AddRange\(([^)]*)\))");
			for (std::sregex_iterator Bloc(Texte.begin(), Texte.end(), Liste), Fin; Bloc != Fin; ++Bloc)
			{
				const std::string Noms = (*Bloc)[2];
				const std::regex Nom("\"([A-Za-z0-9_]+)\"");
				for (std::sregex_iterator Trouve(Noms.begin(), Noms.end(), Nom); Trouve != Fin; ++Trouve)
				{
					Modules.insert((*Trouve)[1]);
				}
			}
		}
		return Modules;
	}

	// Each include that is neither the module's own header nor one of a listed engine module.
	std::vector<std::string> InclusionsRefusees(const fs::path& Module)
	{
		const std::set<std::string> Listes = ModulesListes(Module);
		std::vector<std::string> Refusees;
		const std::regex Inclusion(R"re(^(?:\xEF\xBB\xBF)?[ \t]*#[ \t]*include[ \t]*"([^"]+)")re");
		for (const fs::path& Source : SourcesDuModule(Module))
		{
			std::ifstream Flux(Source);
			std::smatch Trouve;
			for (std::string Ligne; std::getline(Flux, Ligne);)
			{
				if (!std::regex_search(Ligne, Trouve, Inclusion))
				{
					continue;
				}
				const std::string Entete = Trouve[1];
				const std::string Ou = fs::relative(Source, Module).generic_string() + ": " + Entete;
				const bool bPropre = Entete.ends_with(".generated.h") || fs::exists(Source.parent_path() / Entete)
					|| fs::exists(Module / "Public" / Entete) || fs::exists(Module / "Private" / Entete);
				if (bPropre)
				{
					continue;
				}
				std::string Proprietaire;
				for (const fs::directory_entry& Dossier : fs::directory_iterator(EntetesSubstitut))
				{
					if (fs::exists(Dossier.path() / Entete))
					{
						Proprietaire = Dossier.path().filename().string();
					}
				}
				if (Proprietaire.empty())
				{
					Refusees.push_back(Ou + " (no module has it)");
				}
				else if (Proprietaire == "StandIn")
				{
					Refusees.push_back(Ou + " (stand-in only)");
				}
				else if (!Listes.contains(Proprietaire))
				{
					Refusees.push_back(Ou + " (" + Proprietaire + ", not in Build.cs)");
				}
			}
		}
		return Refusees;
	}

	// The sources that hold a byte outside ASCII without starting with the UTF-8 byte order mark.
	std::vector<std::string> SourcesNonAsciiSansMarque(const fs::path& Module)
	{
		std::vector<std::string> Fautives;
		for (const fs::path& Source : SourcesDuModule(Module))
		{
			const std::string Texte = Lire(Source);
			const bool bNonAscii = std::any_of(Texte.begin(), Texte.end(), [](char Octet) { return static_cast<unsigned char>(Octet) >= 0x80; });
			if (bNonAscii && !Texte.starts_with("\xEF\xBB\xBF"))
			{
				Fautives.push_back(fs::relative(Source, Module).generic_string());
			}
		}
		return Fautives;
	}
}

TEST(SourcesModule, IncludeOnlyTheirOwnHeadersAndThoseOfTheModulesBuildCsLists)
{
	EXPECT_EQ(InclusionsRefusees(ModuleFarlume), std::vector<std::string>());
}

TEST(SourcesModule, TheIncludeCheckFindsAnUnlistedModuleAStandInHeaderAndAnUnknownOne)
{
	// clang-format off
	EXPECT_EQ(InclusionsRefusees(ModuleFautif), std::vector<std::string>({
		"Private/Fautif.cpp: Dom/JsonObject.h (Json, not in Build.cs)",
		"Private/Fautif.cpp: StandIn/Clock.h (stand-in only)",
		"Private/Fautif.cpp: Inconnu/Entete.h (no module has it)",
	}));
	// clang-format on
}

TEST(SourcesModule, EverySourceWithNonAsciiBytesStartsWithTheUtf8ByteOrderMark)
{
	EXPECT_EQ(SourcesNonAsciiSansMarque(ModuleFarlume), std::vector<std::string>());
	// The check itself: the accented source without its mark is found, the one with it is not.
	EXPECT_EQ(SourcesNonAsciiSansMarque(ModuleFautif), std::vector<std::string>({"Private/Fautif.cpp"}));
}
