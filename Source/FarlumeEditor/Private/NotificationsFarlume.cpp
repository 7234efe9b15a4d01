/*
 * Polls the Python back end for pending notifications and shows each one as an editor toast.
 * VerifierNotifications runs on the module's core ticker, calls verifier_notifications() and hands
 * every array element to AfficherNotification. A reply without that array, an error reply
 * included, shows nothing. A notification of type echeance gets a quiet toast that links to the
 * window. Any other type gets a success or failure icon, a sound, a flash of the main window and a
 * folder link when it names a folder; only livre counts as success.
 */
#include "FarlumeEditorModule.h"

#include "Core/Langue.h"
#include "Core/PontPython.h"
#include "Dom/JsonObject.h"
#include "Editor.h"
#include "Framework/Docking/TabManager.h"
#include "Framework/Notifications/NotificationManager.h"
#include "HAL/PlatformProcess.h"
#include "Widgets/Notifications/SNotificationList.h"
#include "Widgets/SWindow.h"

namespace
{
	// Bound into the hyperlink delegate as a payload, so the folder arrives here when the link is
	// clicked.
	void OuvrirDossierNotification(FString Dossier)
	{
		FPlatformProcess::ExploreFolder(*Dossier);
	}

	void AfficherNotification(const TSharedPtr<FJsonObject>& Notification)
	{
		// Missing fields show a dash, except the folder: its empty default means no folder link.
		const FString Type = TexteChamp(Notification, TEXT("type"), TEXT("—"));
		const FString Dossier = TexteChamp(Notification, TEXT("dossier"), FString());
		const FString Titre = TexteChamp(Notification, TEXT("titre"), TEXT("—"));
		const FString Texte = TexteChamp(Notification, TEXT("texte"), TEXT("—"));

		FNotificationInfo Info(FText::FromString(Titre));
		Info.SubText = FText::FromString(Texte);
		// Twenty seconds on screen; bFireAndForget lets the manager fade and remove the toast by
		// itself.
		Info.ExpireDuration = 20.0f;
		Info.bFireAndForget = true;
		Info.bUseSuccessFailIcons = true;

		// A due date only asks the user to come back: a quiet toast with a way into the window.
		if (Type.Equals(TEXT("echeance"), ESearchCase::IgnoreCase))
		{
			Info.bUseSuccessFailIcons = false;
			Info.HyperlinkText = FText::FromString(TexteLangue(
				TEXT("Ouvrir Farlume"), TEXT("Open Farlume"), TEXT("Abrir Farlume"), TEXT("Farlume öffnen"),
				TEXT("Farlume を開く"), TEXT("打开 Farlume"), TEXT("Farlume 열기")));
			Info.Hyperlink = FSimpleDelegate::CreateStatic(&AfficherFenetre);
			FSlateNotificationManager::Get().AddNotification(Info);
			// Returning here means a due date plays no sound and does not flash the window.
			return;
		}

		if (!Dossier.IsEmpty())
		{
			Info.HyperlinkText = FText::FromString(TexteLangue(
				TEXT("Ouvrir le dossier des images"), TEXT("Open the frames folder"), TEXT("Abrir la carpeta de fotogramas"),
				TEXT("Bilderordner öffnen"), TEXT("フレームのフォルダーを開く"), TEXT("打开帧所在文件夹"), TEXT("프레임 폴더 열기")));
			Info.Hyperlink = FSimpleDelegate::CreateStatic(&OuvrirDossierNotification, Dossier);
		}

		// Any other type, including a missing one shown as a dash, takes the failure icon and
		// sound.
		const bool bLivre = Type.Equals(TEXT("livre"), ESearchCase::IgnoreCase);

		const TSharedPtr<SNotificationItem> Element = FSlateNotificationManager::Get().AddNotification(Info);
		if (Element.IsValid())
		{
			// Set on the item that AddNotification returns; the icon it picks shows because
			// bUseSuccessFailIcons is on.
			Element->SetCompletionState(bLivre ? SNotificationItem::CS_Success : SNotificationItem::CS_Fail);
		}

		if (GEditor)
		{
			GEditor->PlayEditorSound(bLivre
					? TEXT("/Engine/EditorSounds/Notifications/CompileSuccess_Cue.CompileSuccess_Cue")
					: TEXT("/Engine/EditorSounds/Notifications/CompileFailed_Cue.CompileFailed_Cue"));
		}

		const TSharedPtr<SWindow> FenetrePrincipale = FGlobalTabmanager::Get()->GetRootWindow();
		if (FenetrePrincipale.IsValid())
		{
			// Draws the user's attention even when the editor is not in front.
			FenetrePrincipale->FlashWindow();
		}
	}
}

bool FFarlumeEditorModule::VerifierNotifications(float DeltaTime)
{
	const ReponsePont Reponse = AppelPython(TEXT("verifier_notifications()"));

	const TArray<TSharedPtr<FJsonValue>>* Notifications = nullptr;
	// A failed call comes back as an object with erreur and no notifications array, so it ends
	// here without a toast; true keeps the ticker running.
	if (!Reponse->TryGetArrayField(TEXT("notifications"), Notifications))
	{
		return true;
	}

	for (const TSharedPtr<FJsonValue>& Valeur : *Notifications)
	{
		// An element that is not an object reads as an empty one: every default applies.
		const TSharedPtr<FJsonObject>* Objet = nullptr;
		const bool bObjet = Valeur.IsValid() && Valeur->TryGetObject(Objet) && Objet != nullptr && Objet->IsValid();
		// ToSharedPtr gives the fresh empty object the pointer type that AfficherNotification
		// takes.
		AfficherNotification(bObjet ? *Objet : MakeShared<FJsonObject>().ToSharedPtr());
	}

	return true;
}
