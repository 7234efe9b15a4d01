/*
 * Builds the account card's sign-in area in one of two forms. Signed in, it shows a greeting and a
 * sign-out button wired to SeDeconnecter. Signed out, it shows a masked key box stored in
 * ChampCleCompte next to a sign-in button wired to SeConnecter, which reads that box. The box is
 * re-created on each build, so the sign-in handler reads the field that is currently shown.
 */
#include "Account/BlocsCompte.h"

#include "Core/KitCartes.h"
#include "Core/KitWidgets.h"
#include "Core/Langue.h"
#include "Core/Palette.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Input/SEditableTextBox.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/Text/STextBlock.h"
#include "Window/SFarlumeFenetre.h"

TSharedRef<SWidget> ConstruireBlocConnexion(SFarlumeFenetre& Fenetre, bool bConnecte)
{
	// clang-format off
	if (bConnecte)
	{
		const FString Salut = TexteLangue(
			TEXT("Connecté à votre compte Farlume"), TEXT("Signed in to your Farlume account"), TEXT("Sesión iniciada en su cuenta de Farlume"),
			TEXT("Bei Ihrem Farlume-Konto angemeldet"), TEXT("Farlume アカウントにサインイン中"), TEXT("已登录 Farlume 账户"),
			TEXT("Farlume 계정에 로그인됨"));
		const FString SeDeconnecter = TexteLangue(
			TEXT("Se déconnecter"), TEXT("Sign out"), TEXT("Cerrar sesión"), TEXT("Abmelden"),
			TEXT("サインアウト"), TEXT("退出登录"), TEXT("로그아웃"));

		return Carte(
			SNew(SHorizontalBox)
			+ SHorizontalBox::Slot().FillWidth(1.0f).VAlign(VAlign_Center)
			[
				BlocTexte(Salut, 11, CouleurVert, true)
			]
			+ SHorizontalBox::Slot().AutoWidth()
			[
				BoutonAction(SeDeconnecter, FOnClicked::CreateSP(&Fenetre, &SFarlumeFenetre::SeDeconnecter))
			],
			CouleurCadre);
	}

	const FString Indication = TexteLangue(
		TEXT("Clé de compte (site Farlume) — conservée chiffrée par Windows"),
		TEXT("Account key (Farlume website) — kept encrypted by Windows"),
		TEXT("Clave de cuenta (sitio web de Farlume) — Windows la guarda cifrada"),
		TEXT("Kontoschlüssel (Farlume-Website) — von Windows verschlüsselt gespeichert"),
		TEXT("アカウントキー（Farlume ウェブサイト）— Windows が暗号化して保存"),
		TEXT("账户密钥（Farlume 网站）— 由 Windows 加密保存"),
		TEXT("계정 키(Farlume 웹사이트) — Windows가 암호화하여 보관"));
	const FString SeConnecter = TexteLangue(
		TEXT("Se connecter"), TEXT("Sign in"), TEXT("Iniciar sesión"), TEXT("Anmelden"),
		TEXT("サインイン"), TEXT("登录"), TEXT("로그인"));

	return Carte(
		LigneSaisie({
			{SAssignNew(Fenetre.ChampCleCompte, SEditableTextBox).IsPassword(true).HintText(FText::FromString(Indication)), 1.0f},
			{BoutonAction(SeConnecter, FOnClicked::CreateSP(&Fenetre, &SFarlumeFenetre::SeConnecter), EStyleBouton::Principal)}},
			10.0f, 10.0f),
		CouleurCadre);
	// clang-format on
}
