/*
 * Builds the credit-purchase card from the window's last achat() reply and carries out its
 * payments. Preset buttons and the typed-amount box both lead to AcheterCredits. It checks the
 * amount, calls the Python back end, records when a purchase began and rebuilds the account tab.
 * That rebuild calls ConstruireBlocAchat again, which reads the updated replies and re-creates the
 * amount box. PremiereActivation gates each paying click, so a repeated click does not buy twice.
 */
#include "Account/BlocsCompte.h"
#include "Account/CartesCompte.h"

#include "Core/ActivationUnique.h"
#include "Core/Formatage.h"
#include "Core/KitCartes.h"
#include "Core/KitWidgets.h"
#include "Core/Langue.h"
#include "Core/Palette.h"
#include "Dom/JsonObject.h"
#include "HAL/PlatformTime.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Input/SEditableTextBox.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/Text/STextBlock.h"
#include "Window/SFarlumeFenetre.h"

namespace
{
	FString TexteMontantIllisible()
	{
		return TexteLangue(
			TEXT("Écrivez un montant en dollars, par exemple 25, 25,50 ou 1 000."),
			TEXT("Write an amount in dollars, such as 25, 25.50 or 1000."),
			TEXT("Escriba un importe en dólares, por ejemplo 25, 25.50 o 1000."),
			TEXT("Geben Sie einen Betrag in Dollar ein, etwa 25, 25.50 oder 1000."),
			TEXT("金額はドルで入力してください（例：25、25.50、1000）。"),
			TEXT("请以美元填写金额，例如 25、25.50 或 1000。"),
			TEXT("금액을 달러로 입력하세요(예: 25, 25.50, 1000)."));
	}

	// Makes one button for each usable entry in forfaits_cents, followed by a free-amount box and
	// a Pay button.
	TSharedRef<SWidget> RangeeAchat(SFarlumeFenetre& Fenetre, const ReponsePont& Achat)
	{
		// clang-format off
		const FString Payer = TexteLangue(TEXT("Payer"), TEXT("Pay"), TEXT("Pagar"), TEXT("Bezahlen"), TEXT("支払う"), TEXT("支付"), TEXT("결제"));

		const TSharedRef<SHorizontalBox> Rangee = SNew(SHorizontalBox);

		const TArray<TSharedPtr<FJsonValue>>* Forfaits = nullptr;
		if (Achat->TryGetArrayField(TEXT("forfaits_cents"), Forfaits))
		{
			for (const TSharedPtr<FJsonValue>& Forfait : *Forfaits)
			{
				double Cents = 0.0;
				// Entries that are missing or not numbers are skipped, not shown as zero.
				if (!Forfait.IsValid() || !Forfait->TryGetNumber(Cents))
				{
					continue;
				}
				// The service reads dollars with a point, whatever the interface language.
				const FString Montant = FString::Printf(TEXT("%.2f"), Cents / 100.0);
				Rangee->AddSlot().AutoWidth().Padding(FMargin(0.0f, 0.0f, 8.0f, 0.0f))
				[
					BoutonAction(FormaterMontant(Cents), FOnClicked::CreateSP(&Fenetre, &SFarlumeFenetre::AcheterForfait, Montant), EStyleBouton::Principal)
				];
			}
		}

		// ChampMontant is reassigned on every build, so PayerMontant always reads the box that is
		// currently shown.
		Rangee->AddSlot().FillWidth(1.0f).VAlign(VAlign_Center).Padding(FMargin(8.0f, 0.0f, 8.0f, 0.0f))
		[
			SAssignNew(Fenetre.ChampMontant, SEditableTextBox)
			.HintText(FText::FromString(TexteAutreMontant(Fenetre)))
		];
		Rangee->AddSlot().AutoWidth()
		[
			BoutonAction(Payer, FOnClicked::CreateSP(&Fenetre, &SFarlumeFenetre::PayerMontant))
		];
		return Rangee;
		// clang-format on
	}
}

TSharedRef<SWidget> ConstruireBlocAchat(SFarlumeFenetre& Fenetre, bool bConnecte)
{
	// clang-format off
	const ReponsePont& Achat = Fenetre.ReponseAchat;
	// Signed out, or with no purchase reply yet, the card is absent.
	if (!bConnecte || !Achat.IsValid())
	{
		return SNullWidget::NullWidget;
	}

	const FString Titre = TexteLangue(
		TEXT("Acheter des crédits"), TEXT("Buy credits"), TEXT("Comprar créditos"), TEXT("Credits kaufen"),
		TEXT("クレジットを購入"), TEXT("购买点数"), TEXT("크레딧 구매"));
	const FString TitreAchats = TexteLangue(
		TEXT("Vos achats"), TEXT("Your purchases"), TEXT("Sus compras"), TEXT("Ihre Käufe"),
		TEXT("購入履歴"), TEXT("您的购买记录"), TEXT("구매 내역"));

	bool bDisponible = false;
	// A missing "disponible" field counts as false: no buy buttons appear, and the text is shown
	// in orange.
	Achat->TryGetBoolField(TEXT("disponible"), bDisponible);

	const TSharedRef<SVerticalBox> Contenu = SNew(SVerticalBox)
		+ SVerticalBox::Slot().AutoHeight().Padding(FMargin(0.0f, 0.0f, 0.0f, 6.0f))
		[
			TitreCarte(Titre)
		]
		+ SVerticalBox::Slot().AutoHeight().Padding(FMargin(0.0f, 0.0f, 0.0f, 8.0f))
		[
			BlocTexte(TexteChamp(Achat, TEXT("texte"), FString()), 9, bDisponible ? CouleurSecondaire : CouleurOrange, false)
		];

	if (bDisponible)
	{
		Contenu->AddSlot().AutoHeight().Padding(FMargin(0.0f, 0.0f, 0.0f, 6.0f))
		[
			RangeeAchat(Fenetre, Achat)
		];
	}

	// The outcome of the last purchase attempt, which is either a back-end reply or the local
	// error built by AcheterCredits.
	if (Fenetre.ReponseAchatCredits.IsValid())
	{
		Contenu->AddSlot().AutoHeight().Padding(FMargin(0.0f, 2.0f, 0.0f, 6.0f))
		[
			LigneResultat(Fenetre.ReponseAchatCredits, 10, CouleurVert)
		];
	}

	const TArray<TSharedPtr<FJsonValue>>* Achats = nullptr;
	if (Achat->TryGetArrayField(TEXT("achats"), Achats) && Achats->Num() > 0)
	{
		Contenu->AddSlot().AutoHeight().Padding(FMargin(0.0f, 4.0f, 0.0f, 2.0f))
		[
			BlocTexte(TitreAchats, 9, CouleurTexte, true)
		];
		for (const TSharedPtr<FJsonValue>& Ligne : *Achats)
		{
			FString Texte;
			// Invalid history entries still take a line, showing empty text.
			if (Ligne.IsValid())
			{
				Ligne->TryGetString(Texte);
			}
			Contenu->AddSlot().AutoHeight()
			[
				BlocTexte(Texte, 9, CouleurSecondaire, false)
			];
		}
	}

	return Carte(Contenu, CouleurCadre);
	// clang-format on
}

FString TexteAutreMontant(const SFarlumeFenetre& Fenetre)
{
	// A missing bound falls back to -1 cents before formatting.
	const FString Minimum = FormaterMontant(NombreChamp(Fenetre.ReponseAchat, TEXT("min_cents"), -1.0));
	const FString Maximum = FormaterMontant(NombreChamp(Fenetre.ReponseAchat, TEXT("max_cents"), -1.0));
	return TexteLangueFormat(TEXT("Autre montant (%s à %s)"), TEXT("Other amount (%s to %s)"), TEXT("Otro importe (%s a %s)"), TEXT("Anderer Betrag (%s bis %s)"),
		TEXT("その他の金額（%s〜%s）"), TEXT("其他金额（%s 至 %s）"), TEXT("다른 금액(%s~%s)"), *Minimum, *Maximum);
}

void SFarlumeFenetre::AcheterCredits(const FString& TexteMontant)
{
	// Dollars, with a decimal comma or point: the amount goes between the quotes as it is.
	// Anything else would buy some other amount than the one typed, so it buys nothing.
	FString Montant;
	// An unreadable amount never reaches the back end; a local reply carrying an "erreur" field is
	// stored instead, so the card has a result to show.
	if (!LireMontantTape(TexteMontant, Montant))
	{
		ReponseAchatCredits = MakeShared<FJsonObject>();
		ReponseAchatCredits->SetStringField(TEXT("erreur"), TexteMontantIllisible());
		ReconstruireOngletCompte();
		return;
	}
	ReponseAchatCredits = AppelPython(FString::Printf(TEXT("acheter_credits('%s')"), *Montant));
	if (!ReponseEnErreur(ReponseAchatCredits))
	{
		// The start time is recorded only when the call did not fail; signing out resets it to 0.
		DebutAchat = FPlatformTime::Seconds();
	}
	ReconstruireOngletCompte();
}

FReply SFarlumeFenetre::AcheterForfait(FString TexteMontant)
{
	// The purchase goes ahead only if PremiereActivation accepts this action name and amount in
	// ActivationsPayantes.
	if (PremiereActivation(ActivationsPayantes, TEXT("AcheterForfait"), TexteMontant))
	{
		AcheterCredits(TexteMontant);
	}
	return FReply::Handled();
}

FReply SFarlumeFenetre::PayerMontant()
{
	// A second click would find the box the first one's rebuild emptied.
	const FString Montant = TexteSaisi(StaticCastSharedPtr<SEditableTextBox>(ChampMontant));
	if (PremiereActivation(ActivationsPayantes, TEXT("PayerMontant"), Montant))
	{
		AcheterCredits(Montant);
	}
	return FReply::Handled();
}
