/*
 * Tests the module's periodic notification check: every 20 seconds it calls verifier_notifications
 * on the scripted back end. Each notification in the reply becomes a toast with a completion
 * state, texts and possibly a link, and may also play a sound and flash the editor window.
 * PasseDeNotifications advances time in 0.5-second steps until that call has been made once.
 * Passes counts those calls, Toasts reads the notification manager's list, and Effets records the
 * sounds, flashes and folder openings.
 */
#include "EnvironnementModule.h"

#include "Framework/Notifications/NotificationManager.h"
#include "StandIn/Editor.h"
#include "StandIn/HostEffects.h"
#include "StandIn/WidgetDump.h"
#include "Widgets/Notifications/SNotificationList.h"

namespace
{
	const TCHAR* const SonReussite = TEXT("/Engine/EditorSounds/Notifications/CompileSuccess_Cue.CompileSuccess_Cue");
	const TCHAR* const SonEchec = TEXT("/Engine/EditorSounds/Notifications/CompileFailed_Cue.CompileFailed_Cue");
	// The call text exactly as the back end records it.
	const TCHAR* const Appel = TEXT("verifier_notifications()");

	class NotificationsTest : public FarlumeModuleTest
	{
	protected:
		// Lets the editor run until the module's 20-second ticker made its next pass.
		void PasseDeNotifications()
		{
			// Clearing the recorded calls makes Passes count only the pass waited for here.
			FBackEndScripte::OublierAppels();
			// At most 42 steps of 0.5 s, 21 s in all, so a full 20-second period always fits
			// whatever its phase.
			for (double Ecoule = 0.0; Ecoule <= 20.5; Ecoule += 0.5)
			{
				Avancer(0.5, 0.5, true);
				if (FBackEndScripte::Appels().Contains(Appel))
				{
					break;
				}
			}
			// Breaking as soon as the call shows up leaves exactly one pass.
			EXPECT_EQ(Passes(), 1);
		}

		int32 Passes() const
		{
			// Counts only exact, case-sensitive matches of the call text.
			return FBackEndScripte::Appels().FilterByPredicate([](const FString& Un) { return Un.Equals(Appel, ESearchCase::CaseSensitive); }).Num();
		}

		static TArray<TSharedRef<SNotificationItem>> Toasts()
		{
			return FSlateNotificationManager::Get().GetStandInNotifications();
		}

		TArray<FString> TextesDe(const TSharedRef<SNotificationItem>& Toast) const
		{
			return TextesAffiches(Arbre(Toast));
		}

		// Records effects for the whole test.
		FStandInEffectRecorder Effets;
	};

	// "LIVRE" in capitals still counts as delivered; the displayed texts come in order: the mark,
	// the title, the text, then the link label.
	TEST_F(NotificationsTest, ADeliveredRenderShowsASuccessToastWithItsFolderLinkPlaysTheSuccessSoundAndFlashesTheEditor)
	{
		FBackEndScripte::Repondre(TEXT("verifier_notifications"), TEXT(R"({"notifications": [
			{"type": "LIVRE", "titre": "Render FL-1 delivered", "texte": "240 frames retrieved and verified.", "dossier": "/tmp/Frames/FL-1"}]})"));

		PasseDeNotifications();

		const TArray<TSharedRef<SNotificationItem>> Affiches = Toasts();
		ASSERT_EQ(Affiches.Num(), 1);
		EXPECT_EQ(Affiches[0]->GetCompletionState(), SNotificationItem::CS_Success);
		EXPECT_EQ(Liste(TextesDe(Affiches[0])), "✔; Render FL-1 delivered; 240 frames retrieved and verified.; Open the frames folder; ");
		EXPECT_EQ(Effets.Of(EStandInEffect::Sound), TArray<FString>({SonReussite}));
		// The flash targets the window titled "Unreal Editor".
		EXPECT_EQ(Effets.Of(EStandInEffect::WindowFlash), TArray<FString>({TEXT("Unreal Editor")}));

		ASSERT_TRUE(Cliquer(TEXT("Open the frames folder")));
		EXPECT_EQ(Effets.Of(EStandInEffect::Folder), TArray<FString>({TEXT("/tmp/Frames/FL-1")}));
	}

	// "echeance" gives a toast with no completion state, no sound and no flash; its "dossier" is
	// ignored and its link opens the window.
	TEST_F(NotificationsTest, ADueDateShowsAQuietToastWhoseLinkOpensTheWindow)
	{
		FBackEndScripte::Repondre(TEXT("verifier_notifications"), TEXT(R"({"notifications": [
			{"type": "echeance", "titre": "Quote expiring soon", "texte": "Your quote is valid until 18:00.", "dossier": "/tmp/ignored"}]})"));

		PasseDeNotifications();

		const TArray<TSharedRef<SNotificationItem>> Affiches = Toasts();
		ASSERT_EQ(Affiches.Num(), 1);
		EXPECT_EQ(Affiches[0]->GetCompletionState(), SNotificationItem::CS_None);
		// No success or failure mark on a due date.
		EXPECT_EQ(Liste(TextesDe(Affiches[0])), "Quote expiring soon; Your quote is valid until 18:00.; Open Farlume; ");
		EXPECT_TRUE(Effets.Effects.IsEmpty());

		ASSERT_TRUE(Cliquer(TEXT("Open Farlume")));
		EXPECT_TRUE(FenetreOuverte().IsValid());
	}

	// One row of the table: the notification JSON, the expected state, the joined texts and the
	// sound.
	struct FCasNotification
	{
		const TCHAR* Nom;
		const TCHAR* Element;
		SNotificationItem::ECompletionState Etat;
		const char* TextesAttendus;
		const TCHAR* Son;
	};

	// Any type other than livre or echeance, a missing type included, counts as a failure; a
	// missing title or text shows "—", an empty "dossier" drops the folder link, and an element
	// that is not an object still gives a failure toast.
	TEST_F(NotificationsTest, EveryOtherKindIsAFailureAndMissingFieldsShowADash)
	{
		const FCasNotification Cas[] = {
			{TEXT("failed render"), TEXT(R"({"type": "echec", "titre": "Render FL-2 failed", "texte": "Credits refunded.", "dossier": "/tmp/Frames/FL-2"})"),
				SNotificationItem::CS_Fail, "✖; Render FL-2 failed; Credits refunded.; Open the frames folder; ", SonEchec},
			{TEXT("no type"), TEXT(R"({"titre": "Something happened", "texte": "Details"})"),
				SNotificationItem::CS_Fail, "✖; Something happened; Details; ", SonEchec},
			{TEXT("delivered without folder"), TEXT(R"({"type": "livre", "titre": "Done", "texte": "Frames in the cloud", "dossier": ""})"),
				SNotificationItem::CS_Success, "✔; Done; Frames in the cloud; ", SonReussite},
			{TEXT("no texts"), TEXT(R"({"type": "livre"})"),
				SNotificationItem::CS_Success, "✔; —; —; ", SonReussite},
			{TEXT("not an object"), TEXT("3"),
				SNotificationItem::CS_Fail, "✖; —; —; ", SonEchec},
		};

		for (const FCasNotification& Un : Cas)
		{
			// A recorder for this case alone, so effects from earlier cases are not counted.
			FStandInEffectRecorder EffetsDuCas;
			FBackEndScripte::Repondre(TEXT("verifier_notifications"), FString::Printf(TEXT(R"({"notifications": [%s]})"), Un.Element));

			PasseDeNotifications();

			const TArray<TSharedRef<SNotificationItem>> Affiches = Toasts();
			ASSERT_EQ(Affiches.Num(), 1) << TCHAR_TO_UTF8(Un.Nom);
			EXPECT_EQ(Affiches[0]->GetCompletionState(), Un.Etat) << TCHAR_TO_UTF8(Un.Nom);
			EXPECT_EQ(Liste(TextesDe(Affiches[0])), Un.TextesAttendus) << TCHAR_TO_UTF8(Un.Nom);
			EXPECT_EQ(EffetsDuCas.Of(EStandInEffect::Sound), TArray<FString>({Un.Son})) << TCHAR_TO_UTF8(Un.Nom);
			EXPECT_EQ(EffetsDuCas.Of(EStandInEffect::WindowFlash).Num(), 1) << TCHAR_TO_UTF8(Un.Nom);
			// Clears the toasts, so the next case again expects exactly one.
			FSlateNotificationManager::Get().StandInReset();
		}
	}

	// The due-date toast makes no sound and no flash, so three toasts come with two sounds, in
	// reply order, and two flashes.
	TEST_F(NotificationsTest, TwoNotificationsInOneReplyMakeTwoToastsSoundsAndFlashes)
	{
		FBackEndScripte::Repondre(TEXT("verifier_notifications"), TEXT(R"({"notifications": [
			{"type": "livre", "titre": "A", "texte": "a"},
			{"type": "echec", "titre": "B", "texte": "b"},
			{"type": "echeance", "titre": "C", "texte": "c"}]})"));

		PasseDeNotifications();

		EXPECT_EQ(Toasts().Num(), 3);
		EXPECT_EQ(Effets.Of(EStandInEffect::Sound), TArray<FString>({SonReussite, SonEchec}));
		EXPECT_EQ(Effets.Of(EStandInEffect::WindowFlash).Num(), 2);
	}

	TEST_F(NotificationsTest, NothingShowsForAnEmptyListOrAFailedCallAndTheCheckGoesOnEveryTwentySeconds)
	{
		// An empty list, an error reply and a "notifications" field that is not a list all show
		// nothing.
		const TCHAR* const Reponses[] = {TEXT(R"({"notifications": []})"), TEXT(R"({"erreur": "Service unreachable"})"), TEXT(R"({"notifications": "x"})")};
		for (const TCHAR* Reponse : Reponses)
		{
			FBackEndScripte::Repondre(TEXT("verifier_notifications"), Reponse);
			PasseDeNotifications();
			EXPECT_TRUE(Toasts().IsEmpty()) << TCHAR_TO_UTF8(Reponse);
		}
		// The next call fails with "boom"; that too shows nothing and causes no effect.
		FBackEndScripte::Lever(TEXT("verifier_notifications"), TEXT("boom"));
		PasseDeNotifications();
		EXPECT_TRUE(Toasts().IsEmpty());
		EXPECT_TRUE(Effets.Effects.IsEmpty());

		// One pass every 20 seconds, window open or not.
		FBackEndScripte::Effacer();
		// Right after a pass, 50 s holds the passes at 20 s and 40 s, so the count is 2.
		Avancer(50.0, 0.5, true);
		EXPECT_EQ(Passes(), 2);
	}

	TEST_F(NotificationsTest, WithoutTheEditorObjectThereIsNoSoundButTheToastAndTheFlashStillHappen)
	{
		FBackEndScripte::Repondre(TEXT("verifier_notifications"), TEXT(R"({"notifications": [{"type": "livre", "titre": "Done", "texte": "ok"}]})"));
		// With the editor object stopped for the pass, only the sound is lost.
		FStandInEditor::Stop();
		PasseDeNotifications();
		FStandInEditor::Start();

		EXPECT_EQ(Toasts().Num(), 1);
		EXPECT_TRUE(Effets.Of(EStandInEffect::Sound).IsEmpty());
		EXPECT_EQ(Effets.Of(EStandInEffect::WindowFlash).Num(), 1);
	}

	// The toast is still there after 15 s and gone by 25 s; the empty reply keeps later passes in
	// that time from adding another toast.
	TEST_F(NotificationsTest, AToastGoesAwayByItselfAfterTwentySeconds)
	{
		FBackEndScripte::Repondre(TEXT("verifier_notifications"), TEXT(R"({"notifications": [{"type": "livre", "titre": "Done", "texte": "ok"}]})"));
		PasseDeNotifications();
		FBackEndScripte::Repondre(TEXT("verifier_notifications"), TEXT(R"({"notifications": []})"));
		ASSERT_EQ(Toasts().Num(), 1);

		Avancer(15.0, 0.5);
		EXPECT_EQ(Toasts().Num(), 1);
		Avancer(10.0, 0.5);
		EXPECT_TRUE(Toasts().IsEmpty());
	}
}
