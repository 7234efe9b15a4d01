/*
 * Checks that editor calls with effects outside the process, such as playing a sound, opening a
 * web address or a folder, or showing a file dialog, reach the host effects while an
 * FStandInEffectRecorder exists and are recorded in call order. Without a recorder they do nothing
 * and dialogs report cancel. The recorder also picks what a dialog returns, and recorders nest,
 * each one putting back the previous one when destroyed.
 */
#include "DesktopPlatformModule.h"
#include "Editor.h"
#include "HAL/PlatformProcess.h"
#include "StandIn/Editor.h"
#include "StandIn/HostEffects.h"

#include <gtest/gtest.h>

namespace
{
	TEST(OutsideEffects, SoundsAddressesAndFoldersReachTheHostInOrder)
	{
		FStandInEditor::Start();
		FStandInEffectRecorder Recorder;
		GEditor->PlayEditorSound(TEXT("/Engine/EditorSounds/Notifications/CompileSuccess_Cue.CompileSuccess_Cue"));
		FPlatformProcess::LaunchURL(TEXT("https://farlume.example/fr/#acces"), nullptr, nullptr);
		FWindowsPlatformProcess::ExploreFolder(TEXT("/rendus/plan 1"));

		ASSERT_EQ(Recorder.Effects.Num(), 3);
		EXPECT_EQ(Recorder.Effects[0].Kind, EStandInEffect::Sound);
		EXPECT_EQ(Recorder.Effects[1].Kind, EStandInEffect::Url);
		EXPECT_EQ(Recorder.Effects[2].Kind, EStandInEffect::Folder);
		EXPECT_TRUE(Recorder.Of(EStandInEffect::Url)[0].Equals(TEXT("https://farlume.example/fr/#acces")));
		EXPECT_TRUE(Recorder.Of(EStandInEffect::Folder)[0].Equals(TEXT("/rendus/plan 1")));
		FStandInEditor::Stop();
	}

	TEST(OutsideEffects, WithoutHostEffectsNothingHappensAndDialogsAreCancelled)
	{
		// No recorder is left over from the tests above, since each one's destruction removed it.
		ASSERT_EQ(FStandInHostEffects::Get(), nullptr);
		FPlatformProcess::LaunchURL(TEXT("https://farlume.example"), nullptr, nullptr);
		TArray<FString> Files;
		EXPECT_FALSE(FDesktopPlatformModule::Get()->OpenFileDialog(nullptr, TEXT("Farlume"), TEXT(""), TEXT(""), TEXT("*.png"), 0, Files));
		EXPECT_TRUE(Files.IsEmpty());
	}

	TEST(OutsideEffects, FileDialogGivesTheFileTheTestChoseOrNothingWhenCancelled)
	{
		IDesktopPlatform* Desktop = FDesktopPlatformModule::Get();
		ASSERT_NE(Desktop, nullptr);
		const FString Types = TEXT("Images (*.png;*.jpg)|*.png;*.jpg");
		FStandInEffectRecorder Recorder;

		TArray<FString> Files;
		// With no choice given the dialog counts as cancelled: it returns false and no files.
		EXPECT_FALSE(Desktop->OpenFileDialog(nullptr, TEXT("Farlume"), TEXT(""), TEXT(""), Types, EFileDialogFlags::None, Files));
		EXPECT_TRUE(Files.IsEmpty());

		Recorder.ChooseInDialogs({TEXT("/images/a.png"), TEXT("/images/b.png")});
		EXPECT_TRUE(Desktop->OpenFileDialog(nullptr, TEXT("Farlume"), TEXT(""), TEXT(""), Types, EFileDialogFlags::None, Files));
		// A single-choice dialog takes only the first of the chosen files.
		EXPECT_EQ(Files, TArray<FString>({TEXT("/images/a.png")}));

		Files.Reset();
		EXPECT_TRUE(Desktop->OpenFileDialog(nullptr, TEXT("Farlume"), TEXT(""), TEXT(""), Types, EFileDialogFlags::Multiple, Files));
		EXPECT_EQ(Files.Num(), 2);

		// An empty choice list makes the dialog cancel again.
		Recorder.ChooseInDialogs({});
		Files.Reset();
		EXPECT_FALSE(Desktop->OpenFileDialog(nullptr, TEXT("Farlume"), TEXT(""), TEXT(""), Types, EFileDialogFlags::None, Files));

		// Every call is recorded, cancelled ones included: four dialogs in all.
		ASSERT_EQ(Recorder.DialogRequests.Num(), 4);
		EXPECT_TRUE(Recorder.DialogRequests[0].Title.Equals(TEXT("Farlume")));
		EXPECT_TRUE(Recorder.DialogRequests[0].FileTypes.Equals(Types));
	}

	TEST(OutsideEffects, RecorderPutsThePreviousEffectsBack)
	{
		FStandInEffectRecorder Outer;
		{
			FStandInEffectRecorder Inner;
			FPlatformProcess::ExploreFolder(TEXT("/a"));
			EXPECT_EQ(Inner.Effects.Num(), 1);
		}
		FPlatformProcess::ExploreFolder(TEXT("/b"));
		// Once Inner is gone the outer recorder gets the new effect, and "/a", recorded by Inner,
		// is not in it.
		EXPECT_EQ(Outer.Of(EStandInEffect::Folder), TArray<FString>({TEXT("/b")}));
	}
}
