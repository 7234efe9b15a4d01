/*
 * Tests how the interface language is chosen: IndexLangue returns an index from 0 to 6 (fr, en,
 * es, de, ja, zh, ko), taken from Saved/Farlume/options.json under the project folder or else from
 * the editor's culture. ReglageLangue() is shared state. ReglageLangueNonLu means the options file
 * has not been read yet. After IndexLangue runs, the setting holds either a fixed index or
 * ReglageLangueEditeur, which follows the culture. The fixture gives each test its own temporary
 * project folder, sets the culture to English and sets the setting back to unread before and after
 * each test.
 */
#include "Core/Langue.h"
#include "Internationalization/Internationalization.h"
#include "Logging/LogMacros.h"
#include "Misc/FileHelper.h"
#include "StandIn/Project.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>

namespace
{
	// A project folder of its own for each case, the setting back to its load state, English editor.
	class LangueTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// The folder is named after the test, so tests never share an options file.
			Projet = std::filesystem::temp_directory_path() / ("farlume-langue-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
			std::filesystem::remove_all(Projet);
			std::filesystem::create_directories(Projet);
			FStandInProject::SetProjectDir(FString(Projet.wstring()));
			FInternationalization::Get().SetCurrentCulture(TEXT("en"));
			// Back to unread, so the next IndexLangue reads the file again.
			ReglageLangue() = ReglageLangueNonLu;
		}

		void TearDown() override
		{
			ReglageLangue() = ReglageLangueNonLu;
			FInternationalization::Get().SetCurrentCulture(TEXT("en"));
			std::filesystem::remove_all(Projet);
		}

		// Writes UTF-8 without a BOM unless told otherwise, so the UTF-16 case can pass
		// ForceUnicode.
		void EcrireOptions(const FString& Contenu, FFileHelper::EEncodingOptions Codage = FFileHelper::EEncodingOptions::ForceUTF8WithoutBOM)
		{
			std::filesystem::create_directories(Projet / "Saved" / "Farlume");
			ASSERT_TRUE(FFileHelper::SaveStringToFile(Contenu, *FString((Projet / "Saved" / "Farlume" / "options.json").wstring()), Codage));
		}

		std::filesystem::path Projet;
	};

	// The culture is matched by its language prefix, ignoring case ("ZH" gives 5); unknown or
	// empty cultures fall back to English (1), and the setting becomes ReglageLangueEditeur.
	TEST_F(LangueTest, WithoutOptionsFileTheEditorsLanguageApplies)
	{
		const struct
		{
			const TCHAR* Culture;
			int32 Index;
		} Cases[] = {
			{TEXT("fr"), 0},
			{TEXT("en-US"), 1},
			{TEXT("es-MX"), 2},
			{TEXT("de"), 3},
			{TEXT("ja-JP"), 4},
			{TEXT("zh-Hans"), 5},
			{TEXT("ZH"), 5},
			{TEXT("ko-KR"), 6},
			{TEXT("pt-BR"), 1},
			{TEXT(""), 1},
		};
		for (const auto& Case : Cases)
		{
			ReglageLangue() = ReglageLangueNonLu;
			FInternationalization::Get().SetCurrentCulture(Case.Culture);
			EXPECT_EQ(IndexLangue(), Case.Index) << TCHAR_TO_UTF8(Case.Culture);
			EXPECT_EQ(ReglageLangue(), ReglageLangueEditeur);
		}
	}

	// A pt-BR editor makes 1 the fallback. The file is matched as a text pattern: the key ignores
	// case, exactly one space must follow the colon and none may precede it, "auto" and unknown
	// codes fall back, and text that is not JSON still matches.
	TEST_F(LangueTest, OptionsFilePatternChoosesTheLanguage)
	{
		const struct
		{
			const TCHAR* Contenu;
			int32 Index;
		} Cases[] = {
			{TEXT("{\"langue\": \"fr\"}"), 0},
			{TEXT("{\n  \"theme\": \"sombre\",\n  \"langue\": \"ja\"\n}"), 4},
			{TEXT("{\"LANGUE\": \"FR\"}"), 0},
			{TEXT("{\"Langue\": \"Zh\"}"), 5},
			{TEXT("{\"langue\":\"fr\"}"), 1},
			{TEXT("{\"langue\":  \"fr\"}"), 1},
			{TEXT("{\"langue\" : \"fr\"}"), 1},
			{TEXT("{\"langue\": \"auto\"}"), 1},
			{TEXT("{\"langue\": \"pt\"}"), 1},
			{TEXT("{\"langue\": \"fr\", \"ancienne\": {\"langue\": \"ko\"}}"), 6},
			{TEXT("{\"langue\": \"ko\", \"ancienne\": {\"langue\": \"fr\"}}"), 6},
			{TEXT("{\"langue\": \"es\", \"langue\": \"de\"}"), 3},
			{TEXT("pas du JSON \"langue\": \"es\" du tout"), 2},
			{TEXT(""), 1},
		};
		for (const auto& Case : Cases)
		{
			ReglageLangue() = ReglageLangueNonLu;
			FInternationalization::Get().SetCurrentCulture(TEXT("pt-BR"));
			EcrireOptions(Case.Contenu);
			EXPECT_EQ(IndexLangue(), Case.Index) << TCHAR_TO_UTF8(Case.Contenu);
		}
	}

	// A UTF-16 file with non-ASCII text before the key is still read: "es" gives 2.
	TEST_F(LangueTest, OptionsFileInUtf16IsReadToo)
	{
		EcrireOptions(TEXT("{\"nom\": \"Éloïse 日本\", \"langue\": \"es\"}"), FFileHelper::EEncodingOptions::ForceUnicode);
		EXPECT_EQ(IndexLangue(), 2);
	}

	// Whatever sits where the options file should be, the editor starts in its own language,
	// without waiting on it or reading it without end; only a file too large is said in the log.
	TEST_F(LangueTest, AnythingButASmallRegularOptionsFileIsIgnored)
	{
		// The size limit is 1024*1024 = 1048576 bytes: Motif, then 1048576 - Motif.size() - 2 x's,
		// then the 2 closing bytes total exactly 1048576, and with -1 instead of -2 the total is
		// 1048577.
		const std::filesystem::path Options = Projet / "Saved" / "Farlume" / "options.json";
		const std::string Motif = "{\"langue\": \"fr\", \"notes\": \"";
		const struct
		{
			const char* Nom;
			std::function<void()> Poser;
			int32 Index;
			bool bSignale;
		} Cases[] = {
			{"a folder", [&] { std::filesystem::create_directories(Options / "dedans"); }, 1, false},
			{"a named pipe", [&] { ASSERT_EQ(::mkfifo(Options.c_str(), 0600), 0); }, 1, false},
			{"a link to an endless device", [&] { std::filesystem::create_symlink("/dev/zero", Options); }, 1, false},
			{"a link to nothing", [&] { std::filesystem::create_symlink(Projet / "absent.json", Options); }, 1, false},
			{"one byte over the limit", [&] { std::ofstream(Options, std::ios::binary) << Motif << std::string(1024 * 1024 - Motif.size() - 1, 'x') << "\"}"; }, 1, true},
			{"exactly the limit", [&] { std::ofstream(Options, std::ios::binary) << Motif << std::string(1024 * 1024 - Motif.size() - 2, 'x') << "\"}"; }, 0, false},
			{"a link to a small file", [&] { std::ofstream(Projet / "vrai.json") << "{\"langue\": \"de\"}"; std::filesystem::create_symlink(Projet / "vrai.json", Options); }, 3, false},
		};
		for (const auto& Case : Cases)
		{
			std::filesystem::remove_all(Projet / "Saved");
			std::filesystem::create_directories(Options.parent_path());
			Case.Poser();
			TArray<FString> Lignes;
			// The sink collects only the log lines written while IndexLangue runs; it is cleared
			// right after.
			FLogOutput::SetSink([&Lignes](const FString&, ELogVerbosity::Type, const FString& Message) { Lignes.Add(Message); });
			ReglageLangue() = ReglageLangueNonLu;
			EXPECT_EQ(IndexLangue(), Case.Index) << Case.Nom;
			FLogOutput::SetSink(nullptr);
			EXPECT_EQ(Lignes.Num(), Case.bSignale ? 1 : 0) << Case.Nom;
			if (Case.bSignale && Lignes.Num() == 1)
			{
				EXPECT_TRUE(Lignes[0].Contains(TEXT("options.json"), ESearchCase::CaseSensitive)) << Case.Nom;
			}
		}
	}

	// The first read fixes the setting at 3; later edits or the removal of the file change
	// nothing, and the file is never created.
	TEST_F(LangueTest, OptionsFileIsReadOnceAndNeverWritten)
	{
		EcrireOptions(TEXT("{\"langue\": \"de\"}"));
		EXPECT_EQ(IndexLangue(), 3);
		EXPECT_EQ(ReglageLangue(), 3);

		EcrireOptions(TEXT("{\"langue\": \"ko\"}"));
		EXPECT_EQ(IndexLangue(), 3);
		std::filesystem::remove(Projet / "Saved" / "Farlume" / "options.json");
		EXPECT_EQ(IndexLangue(), 3);
		EXPECT_FALSE(std::filesystem::exists(Projet / "Saved" / "Farlume" / "options.json"));
	}

	// With ReglageLangueEditeur, each call reads the current culture; a fixed index such as
	// ELangue::Ja ignores it.
	TEST_F(LangueTest, FollowingTheEditorSeesItsChangesAtOnce)
	{
		EcrireOptions(TEXT("{\"langue\": \"ko\"}"));
		EXPECT_EQ(IndexLangue(), 6);

		ReglageLangue() = ReglageLangueEditeur;
		FInternationalization::Get().SetCurrentCulture(TEXT("es"));
		EXPECT_EQ(IndexLangue(), 2);
		FInternationalization::Get().SetCurrentCulture(TEXT("ja"));
		EXPECT_EQ(IndexLangue(), 4);

		ReglageLangue() = ELangue::Ja;
		FInternationalization::Get().SetCurrentCulture(TEXT("fr"));
		EXPECT_EQ(IndexLangue(), 4);
	}

	// TexteLangue returns the argument at the setting's index, in both its TCHAR* and FString
	// forms.
	TEST_F(LangueTest, TexteLanguePicksTheVariantOfTheLanguage)
	{
		const TCHAR* const Variantes[7] = {
			TEXT("Rafraîchir"),
			TEXT("Refresh"),
			TEXT("Actualizar"),
			TEXT("Aktualisieren"),
			TEXT("更新"),
			TEXT("刷新"),
			TEXT("새로 고침"),
		};
		for (int32 Index = 0; Index < 7; ++Index)
		{
			ReglageLangue() = Index;
			const FString Texte = TexteLangue(Variantes[0], Variantes[1], Variantes[2], Variantes[3], Variantes[4], Variantes[5], Variantes[6]);
			EXPECT_TRUE(Texte.Equals(Variantes[Index], ESearchCase::CaseSensitive)) << Index;
			const FString TexteDeChaines = TexteLangue(FString(Variantes[0]), FString(Variantes[1]), FString(Variantes[2]), FString(Variantes[3]),
				FString(Variantes[4]), FString(Variantes[5]), FString(Variantes[6]));
			EXPECT_TRUE(TexteDeChaines.Equals(Variantes[Index], ESearchCase::CaseSensitive)) << Index;
		}
	}

	// CodesChoixLangue is CodesLangue shifted by one, with "auto" at index 0.
	TEST(CodesLangue, TablesInIndexAndChoiceOrder)
	{
		const TCHAR* const Langues[7] = {TEXT("fr"), TEXT("en"), TEXT("es"), TEXT("de"), TEXT("ja"), TEXT("zh"), TEXT("ko")};
		for (int32 Index = 0; Index < 7; ++Index)
		{
			EXPECT_STREQ(CodesLangue[Index], Langues[Index]);
			EXPECT_STREQ(CodesChoixLangue[Index + 1], Langues[Index]);
		}
		EXPECT_STREQ(CodesChoixLangue[0], TEXT("auto"));
	}
}
