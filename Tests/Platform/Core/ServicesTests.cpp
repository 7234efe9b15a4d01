/*
 * Checks the core services that editor code relies on, timed by FStandInClock instead of wall
 * time: the ticker's timing and removal, module load and shutdown order, console commands,
 * phase-based delayed registration, paths, text encoding on save and load, file stat and listing,
 * dates and culture names. The file tests share the FileServices fixture, which points the project
 * directory at a new folder for each test and deletes it afterwards, so every path built through
 * FPaths lands inside it.
 */
#include "Containers/Ticker.h"
#include "CoreMinimal.h"
#include "HAL/FileManager.h"
#include "HAL/IConsoleManager.h"
#include "HAL/PlatformTime.h"
#include "Internationalization/Internationalization.h"
#include "Misc/DateTime.h"
#include "Misc/DelayedAutoRegister.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"
#include "StandIn/Clock.h"
#include "StandIn/Project.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdlib.h>
#include <string>
#include <sys/stat.h>

TEST(CoreTicker, RunsOnTheAdvancedClockUntilTheDelegateSaysStop)
{
	FStandInClock::Reset();
	FTSTicker Ticker;
	int32 Calls = 0;
	// The first run is due 20 s after the ticker is added; the lambda returns true while Calls is
	// below 3, so the third run returns false and removes the ticker.
	Ticker.AddTicker(FTickerDelegate::CreateLambda([&Calls](float) { return ++Calls < 3; }), 20.0f);

	Ticker.Tick(0.0f);
	EXPECT_EQ(Calls, 0);
	FStandInClock::Advance(19.9);
	Ticker.Tick(0.0f);
	EXPECT_EQ(Calls, 0);
	FStandInClock::Advance(0.1);
	// The clock now stands at exactly 20 s (19.9 + 0.1), so the first run happens.
	Ticker.Tick(0.0f);
	EXPECT_EQ(Calls, 1);
	// A long pause runs the ticker once, not once per missed period.
	FStandInClock::Advance(100.0);
	Ticker.Tick(0.0f);
	EXPECT_EQ(Calls, 2);
	// Twenty more seconds bring the third call, which returns false because 3 < 3 fails, so the
	// ticker is dropped and Num is 0.
	FStandInClock::Advance(20.0);
	Ticker.Tick(0.0f);
	EXPECT_EQ(Calls, 3);
	EXPECT_EQ(Ticker.Num(), 0);
}

TEST(CoreTicker, RemovedTickerNeverRunsEvenWhenRemovedByAnotherDuringTheSameTick)
{
	FStandInClock::Reset();
	FTSTicker Ticker;
	int32 SecondCalls = 0;
	FTSTicker::FDelegateHandle Second;
	// This ticker runs before Second in the same Tick and removes it before its turn; the lambda
	// reads Second by reference, and Second is only assigned on the next line.
	Ticker.AddTicker(FTickerDelegate::CreateLambda([&](float) { FTSTicker::RemoveTicker(Second); return true; }));
	Second = Ticker.AddTicker(FTickerDelegate::CreateLambda([&](float) { ++SecondCalls; return true; }));
	Ticker.Tick(0.0f);
	EXPECT_EQ(SecondCalls, 0);
	EXPECT_EQ(Ticker.Num(), 1);
}

namespace
{
	// Module whose startup and shutdown append "start <name>" or "stop <name>" to one shared log,
	// so the test can read back the order in which the manager called them.
	struct FRecordingModule : public IModuleInterface
	{
		static inline TArray<FString> Events;
		FString Name;
		explicit FRecordingModule(const TCHAR* InName) : Name(InName) {}
		void StartupModule() override { Events.Add(TEXT("start ") + Name); }
		void ShutdownModule() override { Events.Add(TEXT("stop ") + Name); }
	};
}

TEST(ModuleManager, LooksUpWithoutLoadingAndShutsDownInReverseOrder)
{
	FModuleManager& Manager = FModuleManager::Get();
	Manager.RegisterModule(TEXT("TestFirst"), [] { return new FRecordingModule(TEXT("first")); });
	Manager.RegisterModule(TEXT("TestSecond"), [] { return new FRecordingModule(TEXT("second")); });
	// Cleared so that entries left in the static log by any earlier use in this process don't
	// count.
	FRecordingModule::Events.Reset();

	EXPECT_TRUE(Manager.ModuleExists(TEXT("TestFirst")));
	// GetModulePtr only looks the module up: for a registered module that is not loaded it returns
	// null and starts nothing, as IsModuleLoaded then confirms.
	EXPECT_EQ(FModuleManager::GetModulePtr<FRecordingModule>(TEXT("TestFirst")), nullptr);
	EXPECT_FALSE(Manager.IsModuleLoaded(TEXT("TestFirst")));

	FModuleManager::LoadModuleChecked<FRecordingModule>(TEXT("TestFirst"));
	FModuleManager::LoadModuleChecked<FRecordingModule>(TEXT("TestSecond"));
	// Names match regardless of case, so "testfirst" finds the loaded TestFirst and logs no second
	// "start first".
	FModuleManager::LoadModuleChecked<FRecordingModule>(TEXT("testfirst"));
	EXPECT_TRUE(Manager.IsModuleLoaded(TEXT("TestFirst")));
	EXPECT_EQ(Manager.LoadModule(TEXT("NoSuchModule")), nullptr);

	// Modules stop in reverse load order: loaded first then second, so stopped second then first.
	Manager.UnloadModulesAtShutdown();
	const TArray<FString> Expected = {TEXT("start first"), TEXT("start second"), TEXT("stop second"), TEXT("stop first")};
	EXPECT_EQ(FRecordingModule::Events, Expected);
	Manager.UnregisterModule(TEXT("TestFirst"));
	Manager.UnregisterModule(TEXT("TestSecond"));
}

TEST(ConsoleCommands, RunByNameIgnoringCaseAndGoWithTheirObject)
{
	int32 Runs = 0;
	{
		// The command lives only as long as this object; its destructor removes it from the
		// console manager, which the check after the block relies on.
		FAutoConsoleCommand Command(TEXT("Farlume.Test"), TEXT("Help text / Aide"), FConsoleCommandDelegate::CreateLambda([&Runs] { ++Runs; }));
		ASSERT_NE(IConsoleManager::Get().FindConsoleObject(TEXT("farlume.test")), nullptr);
		EXPECT_EQ(IConsoleManager::Get().FindConsoleObject(TEXT("Farlume.Test"))->GetHelp(), FString(TEXT("Help text / Aide")));
		// Surrounding spaces are trimmed before the name is matched, and true means a command ran.
		EXPECT_TRUE(IConsoleManager::Get().ProcessUserConsoleInput(TEXT("  Farlume.Test  ")));
		EXPECT_EQ(Runs, 1);
	}
	EXPECT_FALSE(IConsoleManager::Get().ProcessUserConsoleInput(TEXT("Farlume.Test")));
	EXPECT_EQ(Runs, 1);
}

TEST(DelayedRegistration, RunsWhenItsPhaseIsReachedOrAtOnceAfterwards)
{
	FDelayedAutoRegisterHelper::ResetForTests();
	TArray<int32> Order;
	FDelayedAutoRegisterHelper Late(EDelayedRegisterRunPhase::EndOfEngineInit, [&Order] { Order.Add(11); });
	FDelayedAutoRegisterHelper Early(EDelayedRegisterRunPhase::FileSystemReady, [&Order] { Order.Add(1); });
	// Reaching ObjectSystemReady runs the FileSystemReady helper but leaves the EndOfEngineInit
	// one pending; a helper that has run is cleared, so Early doesn't run again below.
	FDelayedAutoRegisterHelper::RunAndClearDelayedAutoRegisterDelegates(EDelayedRegisterRunPhase::ObjectSystemReady);
	EXPECT_EQ(Order, TArray<int32>({1}));
	FDelayedAutoRegisterHelper::RunAndClearDelayedAutoRegisterDelegates(static_cast<EDelayedRegisterRunPhase>(11));
	EXPECT_EQ(Order, TArray<int32>({1, 11}));
	// A helper made for a phase that has already been run calls its function at once, from its
	// constructor.
	FDelayedAutoRegisterHelper AfterTheFact(EDelayedRegisterRunPhase::EndOfEngineInit, [&Order] { Order.Add(12); });
	EXPECT_EQ(Order, TArray<int32>({1, 11, 12}));
	FDelayedAutoRegisterHelper::ResetForTests();
}

class FileServices : public ::testing::Test
{
protected:
	void SetUp() override
	{
		// A folder of its own: tests run in parallel processes, where the same fixture address
		// (and so any name made from it) can come up twice.
		std::string Model = (std::filesystem::temp_directory_path() / "farlume-files-XXXXXX").string();
		// mkdtemp replaces the trailing XXXXXX in place and creates the folder; it returns null on
		// failure, which aborts the set-up.
		ASSERT_NE(mkdtemp(Model.data()), nullptr);
		Folder = Model;
		// Every FPaths project path below, and so every file the tests write, is derived from this
		// folder.
		FStandInProject::SetProjectDir(FString(Folder.wstring()));
	}
	void TearDown() override { std::filesystem::remove_all(Folder); }
	std::filesystem::path Folder;
};

TEST_F(FileServices, SavedFolderAndPaths)
{
	EXPECT_TRUE(FPaths::ProjectSavedDir().EndsWith(TEXT("/Saved/")));
	// Combine puts one slash between parts and adds none after the Saved folder's own trailing
	// slash.
	EXPECT_EQ(FPaths::Combine(FPaths::ProjectSavedDir(), TEXT("Farlume"), TEXT("options.json")), FPaths::ProjectDir() + TEXT("Saved/Farlume/options.json"));
	EXPECT_EQ(FPaths::ConvertRelativePathToFull(TEXT("/a/b/../c")), FString(TEXT("/a/c")));
}

TEST_F(FileServices, AutomaticEncodingKeepsSingleByteTextAsBytesAndReadsBack)
{
	struct FCase
	{
		const TCHAR* Text;
		int64 ExpectedSize;
	};
	// Sizes count bytes on disk: the JSON text is 9 ASCII characters, the French sentence is 16
	// characters with ê stored as one byte, and the two CJK characters take a 2-byte mark plus 2
	// bytes each.
	const FCase Cases[] = {
		{TEXT("{\"id\": 3}"), 9}, // ASCII: one byte each
		{TEXT("Ouvre la fenêtre"), 16}, // Latin-1 still fits in single bytes
		{TEXT("日本"), 2 + 2 * 2}, // beyond one byte: UTF-16 with its BOM
	};
	for (const FCase& Case : Cases)
	{
		// The same file is overwritten each round; its folders don't exist yet in the new project
		// folder, so the first save has to create them.
		const FString File = FPaths::ProjectSavedDir() / TEXT("Farlume/out.txt");
		ASSERT_TRUE(FFileHelper::SaveStringToFile(Case.Text, *File));
		EXPECT_EQ(IFileManager::Get().FileSize(*File), Case.ExpectedSize) << Case.Text;
		// Only the ASCII and UTF-16 cases are read back; the Latin-1 case is checked by size
		// alone.
		if (Case.ExpectedSize != 16)
		{
			FString Loaded;
			ASSERT_TRUE(FFileHelper::LoadFileToString(Loaded, *File));
			EXPECT_EQ(Loaded.GetStdString(), std::wstring(Case.Text));
		}
	}
}

TEST_F(FileServices, LoadDetectsUtf8AndUtf16ByTheirMarks)
{
	const FString File = FPaths::ProjectDir() / TEXT("in.txt");
	// é is C3 A9 in UTF-8 and E9 00 in little-endian UTF-16; the first two arrays begin with their
	// byte order marks, and the third has none and must still decode as UTF-8.
	const TArray<uint8> Utf8WithBom = {0xEF, 0xBB, 0xBF, 'e', 0xC3, 0xA9};
	const TArray<uint8> Utf16 = {0xFF, 0xFE, 'e', 0, 0xE9, 0};
	const TArray<uint8> PlainUtf8 = {'e', 0xC3, 0xA9};
	for (const TArray<uint8>* Bytes : {&Utf8WithBom, &Utf16, &PlainUtf8})
	{
		ASSERT_TRUE(FFileHelper::SaveArrayToFile(*Bytes, *File));
		FString Loaded;
		ASSERT_TRUE(FFileHelper::LoadFileToString(Loaded, *File));
		EXPECT_EQ(Loaded.GetStdString(), std::wstring(L"eé"));
	}
	FString Missing;
	EXPECT_FALSE(FFileHelper::LoadFileToString(Missing, *(FPaths::ProjectDir() / TEXT("none.txt"))));
}

TEST_F(FileServices, AppendingWriteAddsToTheEndAndCreatesTheFileAndItsFolder)
{
	const FString File = FPaths::ProjectSavedDir() / TEXT("Farlume/new/journal.txt");
	for (const TCHAR* Line : {TEXT("bas é\n"), TEXT("haut\n")})
	{
		// FILEWRITE_Append adds each line after the current end, and the first call creates the
		// file and its new folder; ForceUTF8WithoutBOM keeps any mark out, so the bytes are just
		// the two lines with é as C3 A9.
		ASSERT_TRUE(FFileHelper::SaveStringToFile(Line, *File, FFileHelper::EEncodingOptions::ForceUTF8WithoutBOM, &IFileManager::Get(), FILEWRITE_Append));
	}
	TArray<uint8> Bytes;
	ASSERT_TRUE(FFileHelper::LoadFileToArray(Bytes, *File));
	EXPECT_EQ(std::string(reinterpret_cast<const char*>(Bytes.GetData()), Bytes.Num()), std::string("bas \xC3\xA9\nhaut\n"));
}

// What a stand-in read meets in place of a file: each fails as a missing file does, at once,
// with nothing thrown, and the path's stat says what is there as the engine's does.
TEST_F(FileServices, ReadsFailCleanlyOnAnythingButARegularFile)
{
	const std::filesystem::path Path = Folder / "entry";
	const struct
	{
		const char* Name;
		std::function<void()> Make;
		bool bStatValid;
		bool bDirectory;
		int64 Size;
	} Cases[] = {
		{"nothing", [] {}, false, false, -1},
		{"a folder", [&] { std::filesystem::create_directories(Path / "inside"); }, true, true, -1},
		{"a named pipe", [&] { ASSERT_EQ(::mkfifo(Path.c_str(), 0600), 0); }, true, false, 0},
		{"a link to an endless device", [&] { std::filesystem::create_symlink("/dev/zero", Path); }, true, false, 0},
		{"a link to nothing", [&] { std::filesystem::create_symlink(Folder / "gone", Path); }, false, false, -1},
	};
	for (const auto& Case : Cases)
	{
		// Clears whatever the previous case left at the path, so each case starts from nothing.
		std::filesystem::remove_all(Path);
		Case.Make();
		const FString Name(Path.wstring());
		FString Text = TEXT("before");
		TArray<uint8> Bytes;
		EXPECT_FALSE(FFileHelper::LoadFileToString(Text, *Name)) << Case.Name;
		// A failed load leaves the output string as it was.
		EXPECT_EQ(Text, FString(TEXT("before"))) << Case.Name;
		EXPECT_FALSE(FFileHelper::LoadFileToArray(Bytes, *Name)) << Case.Name;
		EXPECT_FALSE(IFileManager::Get().FileExists(*Name)) << Case.Name;
		// FileSize gives -1 where nothing or a folder is found, and 0 for the pipe and for the
		// device behind the link.
		EXPECT_EQ(IFileManager::Get().FileSize(*Name), Case.Size) << Case.Name;
		const FFileStatData Stat = IFileManager::Get().GetStatData(*Name);
		// Stat follows the symbolic link: the link to the device is valid and not a folder, while
		// the link whose target is gone is not valid.
		EXPECT_EQ(Stat.bIsValid, Case.bStatValid) << Case.Name;
		EXPECT_EQ(Stat.bIsDirectory, Case.bDirectory) << Case.Name;
		EXPECT_EQ(Stat.FileSize, Case.Size) << Case.Name;
	}
}

TEST_F(FileServices, StatGivesTheSizeAndTheModificationTimeToTheTick)
{
	const std::filesystem::path Path = Folder / "command.json";
	std::ofstream(Path, std::ios::binary) << "{\"id\": 1}";
	// Access and modification get the same time; 123456700 ns is 1234567 FDateTime ticks of 100 ns
	// each.
	const struct timespec Times[2] = {{1781611200, 123456700}, {1781611200, 123456700}};
	ASSERT_EQ(::utimensat(AT_FDCWD, Path.c_str(), Times, 0), 0);
	const FFileStatData Stat = IFileManager::Get().GetStatData(*FString(Path.wstring()));
	ASSERT_TRUE(Stat.bIsValid);
	EXPECT_FALSE(Stat.bIsDirectory);
	EXPECT_EQ(Stat.FileSize, 9);
	// The modification time keeps the sub-second part to the 100-ns tick, while ToUnixTimestamp
	// drops it and gives whole seconds.
	EXPECT_EQ(Stat.ModificationTime.GetTicks(), FDateTime::FromUnixTimestamp(1781611200).GetTicks() + 1234567);
	EXPECT_EQ(Stat.ModificationTime.ToUnixTimestamp(), 1781611200);

	// A folder that vanishes or cannot be listed lists nothing, without throwing.
	TArray<FString> Found = {TEXT("stale")};
	// FindFiles empties Found first, so "stale" is gone even though the folder doesn't exist.
	IFileManager::Get().FindFiles(Found, *FString((Folder / "missing").wstring()), TEXT("json"));
	EXPECT_EQ(Found.Num(), 0);
	IFileManager::Get().FindFiles(Found, *FString(Folder.wstring()), TEXT("json"));
	// The listing gives bare file names, filtered by the "json" extension.
	EXPECT_EQ(Found, TArray<FString>({TEXT("command.json")}));
}

TEST(DateTime, UnixConversionsAndFields)
{
	const FDateTime Instant = FDateTime::FromUnixTimestamp(1781611200); // 2026-06-16 12:00:00 UTC
	EXPECT_EQ(Instant.GetYear(), 2026);
	EXPECT_EQ(Instant.GetMonth(), 6);
	EXPECT_EQ(Instant.GetDay(), 16);
	EXPECT_EQ(Instant.GetHour(), 12);
	EXPECT_EQ(Instant.ToUnixTimestamp(), 1781611200);
	// ToString writes year.month.day-hour.minute.second with two-digit fields after the year.
	EXPECT_EQ(Instant.ToString(), FString(TEXT("2026.06.16-12.00.00")));
	EXPECT_EQ(FDateTime(1970, 1, 1).ToUnixTimestamp(), 0);

	FStandInClock::Reset();
	FStandInClock::SetUnixEpochAtStart(1781611200.0);
	FStandInClock::SetLocalOffsetSeconds(3600.0);
	FStandInClock::Advance(90.0);
	// UtcNow is the epoch set at the start plus the 90 s the clock advanced.
	EXPECT_EQ(FDateTime::UtcNow().ToUnixTimestamp(), 1781611290);
	// Now adds the 3600 s local offset to UTC, so 12:01:30 becomes 13:01:30 and the hour is 13.
	EXPECT_EQ(FDateTime::Now().GetHour(), 13);
	FStandInClock::Reset();
}

TEST(Culture, TwoLetterLanguageOfTheEditorCulture)
{
	FInternationalization::Get().SetCurrentCulture(TEXT("de-DE"));
	EXPECT_EQ(FInternationalization::Get().GetCurrentCulture()->GetTwoLetterISOLanguageName(), FString(TEXT("de")));
	FInternationalization::Get().SetCurrentCulture(TEXT("ZH"));
	// A culture name without a region gives back its own letters with their case kept, "ZH" rather
	// than "zh".
	EXPECT_EQ(FInternationalization::Get().GetCurrentCulture()->GetTwoLetterISOLanguageName().GetStdString(), std::wstring(L"ZH"));
	// Sets "en" afterwards so the culture chosen here doesn't carry into later tests.
	FInternationalization::Get().SetCurrentCulture(TEXT("en"));
}
