/*
 * Builds the gift-card and promo-code card, shown only while the user is signed in, and applies
 * the code typed into it. AppliquerCode sends the code, then reloads both the offer and the
 * account replies before rebuilding the account tab. The rebuild calls ConstruireBlocCodePromo
 * again, which shows the refreshed offer and the result of the last code.
 */
#include "Account/CartesCompte.h"

#include "Core/ActivationUnique.h"
#include "Core/KitCartes.h"
#include "Core/KitWidgets.h"
#include "Core/Langue.h"
#include "Core/Palette.h"
#include "Dom/JsonObject.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Input/SEditableTextBox.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/Text/STextBlock.h"
#include "Window/SFarlumeFenetre.h"

TSharedRef<SWidget> ConstruireBlocCodePromo(SFarlumeFenetre& Fenetre, bool bConnecte)
{
	// clang-format off
	if (!bConnecte)
	{
		return SNullWidget::NullWidget;
	}

	const FString Titre = TexteLangue(
		TEXT("Carte cadeau ou code promo"), TEXT("Gift card or promo code"), TEXT("Tarjeta regalo o código promocional"),
		TEXT("Geschenkkarte oder Gutscheincode"), TEXT("ギフトカードまたはプロモーションコード"), TEXT("礼品卡或优惠码"),
		TEXT("기프트 카드 또는 프로모션 코드"));
	// Every variant starts with the form of a gift-card code.
	const FString Indication = TexteLangue(
		TEXT("FL-XXXX-XXXX-XXXX ou code créateur"), TEXT("FL-XXXX-XXXX-XXXX or creator code"), TEXT("FL-XXXX-XXXX-XXXX o código de creador"),
		TEXT("FL-XXXX-XXXX-XXXX oder Creator-Code"), TEXT("FL-XXXX-XXXX-XXXX またはクリエイターコード"), TEXT("FL-XXXX-XXXX-XXXX 或创作者代码"),
		TEXT("FL-XXXX-XXXX-XXXX 또는 크리에이터 코드"));
	const FString Appliquer = TexteLangue(
		TEXT("Appliquer"), TEXT("Apply"), TEXT("Aplicar"), TEXT("Einlösen"), TEXT("適用"), TEXT("兑换"), TEXT("적용"));
	const FString Regles = TexteLangue(
		TEXT("Carte cadeau : le montant s'ajoute à votre solde. Code créateur : un par compte, nouveaux comptes uniquement."),
		TEXT("Gift card: the amount is added to your balance. Creator code: one per account, new accounts only."),
		TEXT("Tarjeta regalo: el importe se añade a su saldo. Código de creador: uno por cuenta, solo cuentas nuevas."),
		TEXT("Geschenkkarte: Der Betrag wird Ihrem Guthaben gutgeschrieben. Creator-Code: einer pro Konto, nur für neue Konten."),
		TEXT("ギフトカード：金額が残高に加算されます。クリエイターコード：1 アカウントにつき 1 つ、新規アカウントのみ。"),
		TEXT("礼品卡：金额将计入您的余额。创作者代码：每个账户限用一个，仅限新账户。"),
		TEXT("기프트 카드: 금액이 잔액에 추가됩니다. 크리에이터 코드: 계정당 1개, 신규 계정만 가능."));

	const TSharedRef<SVerticalBox> Contenu = SNew(SVerticalBox)
		+ SVerticalBox::Slot().AutoHeight().Padding(FMargin(0.0f, 0.0f, 0.0f, 6.0f))
		[
			TitreCarte(Titre)
		];

	// The offer line appears only when the code_promo() reply carries non-empty text.
	const FString Offre = TexteChamp(Fenetre.ReponseCodePromo, TEXT("texte"), FString());
	if (!Offre.IsEmpty())
	{
		Contenu->AddSlot().AutoHeight().Padding(FMargin(0.0f, 0.0f, 0.0f, 6.0f))
		[
			BlocTexte(Offre, 10, CouleurVert, false)
		];
	}

	// The text box is re-created on each rebuild and stored in ChampCodePromo, where AppliquerCode
	// reads it.
	Contenu->AddSlot().AutoHeight().Padding(FMargin(0.0f, 0.0f, 0.0f, 6.0f))
	[
		LigneSaisie({
			{SAssignNew(Fenetre.ChampCodePromo, SEditableTextBox).HintText(FText::FromString(Indication)), 1.0f},
			{BoutonAction(Appliquer, FOnClicked::CreateSP(&Fenetre, &SFarlumeFenetre::AppliquerCode))}})
	];

	// The last code's outcome, or the rules until there is one to show.
	const FString Resultat = TexteResultat(Fenetre.ReponseAppliquerCode);
	// When no code has been applied, the rules take the result's place in secondary colour.
	Contenu->AddSlot().AutoHeight()
	[
		BlocTexte(Resultat.IsEmpty() ? Regles : Resultat, 9, CouleurResultat(Fenetre.ReponseAppliquerCode, CouleurSecondaire), false)
	];

	return Carte(Contenu, CouleurCadre);
	// clang-format on
}

FReply SFarlumeFenetre::AppliquerCode()
{
	// A second click would send the box the first one's rebuild emptied.
	const FString Code = ArgumentSaisi(ChampCodePromo);
	// Only a first activation for this code goes on; repeats are acknowledged and do nothing.
	if (!PremiereActivation(ActivationsPayantes, TEXT("AppliquerCode"), Code))
	{
		return FReply::Handled();
	}
	ReponseAppliquerCode = AppelPython(FString::Printf(TEXT("appliquer_code('%s')"), *Code));
	// The offer and account are reloaded after applying a code, so the rebuilt tab reflects what
	// the code changed.
	ReponseCodePromo = AppelPython(TEXT("code_promo()"));
	ReponseCompte = AppelPython(TEXT("compte()"));
	ReconstruireOngletCompte();
	return FReply::Handled();
}
