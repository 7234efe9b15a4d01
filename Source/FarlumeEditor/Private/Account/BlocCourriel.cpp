/*
 * Builds the card for the notification e-mail address and handles its three actions. The card's
 * state comes only from the window's last courriel() reply, read into a small struct. Each action
 * goes through ActionCourriel, which stores the action's own result, reloads courriel() and
 * rebuilds the account tab, so the card always redraws from a fresh state. The code box and the
 * Confirm and Remove buttons are enabled according to that state.
 */
#include "Account/CartesCompte.h"

#include "Account/AdressesExemple.h"
#include "Core/KitCartes.h"
#include "Core/KitWidgets.h"
#include "Core/Langue.h"
#include "Core/Palette.h"
#include "Core/PontPython.h"
#include "Dom/JsonObject.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Input/SEditableTextBox.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/Text/STextBlock.h"
#include "Window/SFarlumeFenetre.h"

namespace
{
	// What the card shows of the address, from the last "courriel()" reply.
	struct FEtatCourriel
	{
		// Empty when the reply is absent or gives no address.
		FString Adresse;
		bool bVerifiee = false;
		// Defaults to true, so a reply without this field still shows the card.
		bool bEnvoiPossible = true;
	};

	// An invalid reply leaves the defaults: no address, unverified, sending possible.
	FEtatCourriel LireEtatCourriel(const ReponsePont& Reponse)
	{
		FEtatCourriel Etat;
		if (Reponse.IsValid())
		{
			Reponse->TryGetBoolField(TEXT("verifiee"), Etat.bVerifiee);
			Reponse->TryGetBoolField(TEXT("envoi_possible"), Etat.bEnvoiPossible);
			Etat.Adresse = TexteChamp(Reponse, TEXT("adresse"), FString());
		}
		return Etat;
	}

	// Chooses one of three lines: no address, a verified address, or an address still waiting for
	// its code.
	TSharedRef<SWidget> LigneEtatCourriel(const FEtatCourriel& Etat)
	{
		// clang-format off
		if (Etat.Adresse.IsEmpty())
		{
			return BlocTexte(TexteLangue(
				TEXT("Aucune adresse : vous êtes prévenu seulement dans Unreal et Windows"),
				TEXT("No address: you are notified only in Unreal and Windows"),
				TEXT("Sin dirección: solo recibe avisos en Unreal y Windows"),
				TEXT("Keine Adresse: Sie werden nur in Unreal und Windows benachrichtigt"),
				TEXT("アドレス未登録：通知は Unreal と Windows にのみ届きます"),
				TEXT("未设置邮箱：仅在 Unreal 和 Windows 中通知您"),
				TEXT("주소 없음: Unreal과 Windows에서만 알림을 받습니다")), 10, CouleurSecondaire, false);
		}
		if (Etat.bVerifiee)
		{
			return BlocTexte(TexteLangueFormat(TEXT("Adresse vérifiée : %s"), TEXT("Verified address: %s"), TEXT("Dirección verificada: %s"),
				TEXT("Bestätigte Adresse: %s"), TEXT("確認済みのアドレス: %s"), TEXT("已验证的邮箱：%s"), TEXT("확인된 주소: %s"), *Etat.Adresse), 10, CouleurVert, false);
		}
		return BlocTexte(TexteLangueFormat(TEXT("Adresse en attente de confirmation : %s — entrez le code reçu"),
			TEXT("Address waiting for confirmation: %s — enter the code you received"),
			TEXT("Dirección pendiente de confirmación: %s — introduzca el código recibido"),
			TEXT("Adresse wartet auf Bestätigung: %s — geben Sie den erhaltenen Code ein"),
			TEXT("確認待ちのアドレス: %s — 受け取ったコードを入力してください"),
			TEXT("邮箱待确认：%s — 请输入收到的验证码"),
			TEXT("확인 대기 중인 주소: %s — 받은 코드를 입력하세요"), *Etat.Adresse), 10, CouleurSecondaire, false);
		// clang-format on
	}
}

TSharedRef<SWidget> ConstruireBlocCourriel(SFarlumeFenetre& Fenetre, bool bConnecte)
{
	// clang-format off
	const FEtatCourriel Etat = LireEtatCourriel(Fenetre.ReponseCourriel);
	// Hidden when signed out or when the reply says codes cannot be sent.
	if (!bConnecte || !Etat.bEnvoiPossible)
	{
		return SNullWidget::NullWidget;
	}

	const FString Titre = TexteLangue(
		TEXT("Courriel pour les notifications (livré, échoué, en retard)"),
		TEXT("Email for notifications (delivered, failed, late)"),
		TEXT("Correo para notificaciones (entregado, fallido, con retraso)"),
		TEXT("E-Mail für Benachrichtigungen (geliefert, fehlgeschlagen, verspätet)"),
		TEXT("通知用メールアドレス（納品・失敗・遅延）"),
		TEXT("通知邮箱（已交付、失败、延迟）"),
		TEXT("알림용 이메일(납품됨, 실패, 지연)"));
	const FString EnvoyerCode = TexteLangue(
		TEXT("Envoyer le code"), TEXT("Send the code"), TEXT("Enviar el código"), TEXT("Code senden"),
		TEXT("コードを送信"), TEXT("发送验证码"), TEXT("코드 보내기"));
	const FString IndiceCode = TexteLangue(
		TEXT("Code à 6 chiffres"), TEXT("6-digit code"), TEXT("Código de 6 dígitos"), TEXT("6-stelliger Code"),
		TEXT("6 桁のコード"), TEXT("6 位验证码"), TEXT("6자리 코드"));
	const FString Confirmer = TexteLangue(
		TEXT("Confirmer"), TEXT("Confirm"), TEXT("Confirmar"), TEXT("Bestätigen"),
		TEXT("確認"), TEXT("确认"), TEXT("확인"));
	const FString Retirer = TexteLangue(
		TEXT("Retirer l'adresse"), TEXT("Remove the address"), TEXT("Quitar la dirección"), TEXT("Adresse entfernen"),
		TEXT("アドレスを削除"), TEXT("移除邮箱"), TEXT("주소 삭제"));

	// Remove is enabled only when there is an address; the code box and Confirm are enabled only
	// while that address is unverified.
	const bool bAdresse = !Etat.Adresse.IsEmpty();
	// Only an address waiting for its code can be confirmed; the card exists only while codes can be sent.
	const bool bAttendCode = bAdresse && !Etat.bVerifiee;

	return Carte(
		SNew(SVerticalBox)
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(0.0f, 0.0f, 0.0f, 6.0f)
		[
			TitreCarte(Titre)
		]
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(0.0f, 0.0f, 0.0f, 8.0f)
		[
			LigneEtatCourriel(Etat)
		]
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(0.0f, 0.0f, 0.0f, 6.0f)
		[
			LigneSaisie({
				{SAssignNew(Fenetre.ChampCourriel, SEditableTextBox).HintText(FText::FromString(ExempleAdresseCourriel())), 1.0f},
				{BoutonAction(EnvoyerCode, FOnClicked::CreateSP(&Fenetre, &SFarlumeFenetre::DemanderCodeCourriel))}})
		]
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(0.0f, 0.0f, 0.0f, 6.0f)
		[
			LigneSaisie({
				{SAssignNew(Fenetre.ChampCodeCourriel, SEditableTextBox).HintText(FText::FromString(IndiceCode)).IsEnabled(bAttendCode), 1.0f},
				{BoutonAction(Confirmer, FOnClicked::CreateSP(&Fenetre, &SFarlumeFenetre::ConfirmerCodeCourriel),
					EStyleBouton::Principal, FMargin(14.0f, 6.0f, 14.0f, 6.0f), bAttendCode)},
				{BoutonAction(Retirer, FOnClicked::CreateSP(&Fenetre, &SFarlumeFenetre::OublierCourriel),
					EStyleBouton::Defaut, FMargin(14.0f, 6.0f, 14.0f, 6.0f), bAdresse)}})
		]
		+ SVerticalBox::Slot()
		.AutoHeight()
		[
			LigneResultat(Fenetre.ReponseActionCourriel, 9, CouleurVert)
		],
		CouleurCadre);
	// clang-format on
}

// Every e-mail action reloads courriel() after the call, so the rebuilt card shows the new state;
// the action's own reply is kept separately for the result line.
void SFarlumeFenetre::ActionCourriel(const FString& Appel)
{
	ReponseActionCourriel = AppelPython(Appel);
	ReponseCourriel = AppelPython(TEXT("courriel()"));
	ReconstruireOngletCompte();
}

FReply SFarlumeFenetre::DemanderCodeCourriel()
{
	// The address is the back end's to judge: an empty box sends an empty argument.
	ActionCourriel(FString::Printf(TEXT("demander_code('%s')"), *ArgumentSaisi(ChampCourriel)));
	return FReply::Handled();
}

FReply SFarlumeFenetre::ConfirmerCodeCourriel()
{
	// The whole text, untrimmed: only its first six digits go, unencoded.
	const FString Saisi = ChampCodeCourriel.IsValid() ? ChampCodeCourriel->GetText().ToString() : FString();
	ActionCourriel(FString::Printf(TEXT("confirmer_code('%s')"), *FiltrerChiffres(Saisi, FString(), LongueurCodeConfirmation)));
	return FReply::Handled();
}

FReply SFarlumeFenetre::OublierCourriel()
{
	// Removing the address takes no argument from the boxes.
	ActionCourriel(TEXT("oublier_courriel()"));
	return FReply::Handled();
}
