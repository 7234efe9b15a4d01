/*
 * Builds the creator card of the account tab from the window's last creator reply,
 * `Fenetre.ReponseCreateur`. The card appears only when the user is connected and the reply's
 * `createur` field is true; otherwise the function returns a null widget. `ConstruireBlocCreateur`
 * adds a title, hands each element of the reply's `codes` array to `AjouterBlocCode`, and ends
 * with a footer. `AjouterBlocCode` appends that code's rows to the shared vertical box in a fixed
 * order, calling `TuilesCode` for its grid of five figures. The whole box is wrapped in a
 * dark-blue card.
 */
#include "Account/CartesCompte.h"

#include "Core/Formatage.h"
#include "Core/KitCartes.h"
#include "Core/KitWidgets.h"
#include "Core/Langue.h"
#include "Core/Palette.h"
#include "Core/PontPython.h"
#include "Dom/JsonObject.h"
#include "Widgets/Layout/SUniformGridPanel.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/Text/STextBlock.h"
#include "Window/SFarlumeFenetre.h"

namespace
{
	// One code's figures, each on its own tile; nothing is summed across codes.
	TSharedRef<SWidget> TuilesCode(const ReponsePont& Code)
	{
		// clang-format off
		const FString Libelles[] = {
			TexteLangue(TEXT("Abonnés amenés"), TEXT("Subscribers brought in"), TEXT("Suscriptores captados"), TEXT("Geworbene Abonnenten"),
				TEXT("紹介した登録者"), TEXT("通过您的代码注册的用户"), TEXT("유치한 가입자")),
			TexteLangue(TEXT("Achats de vos abonnés"), TEXT("Your subscribers' purchases"), TEXT("Compras de sus suscriptores"), TEXT("Käufe Ihrer Abonnenten"),
				TEXT("登録者の購入額"), TEXT("用户的消费"), TEXT("가입자 구매액")),
			TexteLangue(TEXT("À vous verser"), TEXT("Owed to you"), TEXT("A su favor"), TEXT("An Sie auszuzahlen"),
				TEXT("支払い予定額"), TEXT("待支付给您的佣金"), TEXT("지급 예정액")),
			TexteLangue(TEXT("En attente (30 jours)"), TEXT("Pending (30 days)"), TEXT("Pendiente (30 días)"), TEXT("Ausstehend (30 Tage)"),
				TEXT("保留中（30 日）"), TEXT("待结算（30 天）"), TEXT("보류 중(30일)")),
			TexteLangue(TEXT("Déjà versé"), TEXT("Already paid"), TEXT("Ya pagado"), TEXT("Bereits ausgezahlt"),
				TEXT("支払い済み"), TEXT("已支付"), TEXT("지급 완료")),
		};
		// `Valeurs` is paired with `Libelles` by index, so a new tile needs its label and its
		// value at the same position. `comptes` is read as text. The four amounts are read in
		// cents and passed to `FormaterMontant`, with -1.0 as the fallback for a missing field.
		const FString Valeurs[] = {
			TexteChamp(Code, TEXT("comptes"), TEXT("—")),
			FormaterMontant(NombreChamp(Code, TEXT("achats_cents"), -1.0)),
			FormaterMontant(NombreChamp(Code, TEXT("a_payer_cents"), -1.0)),
			FormaterMontant(NombreChamp(Code, TEXT("commission_en_attente_cents"), -1.0)),
			FormaterMontant(NombreChamp(Code, TEXT("commission_payee_cents"), -1.0)),
		};

		// A uniform grid gives every tile the same width. The 8-unit right padding on each slot
		// spaces the tiles apart.
		const TSharedRef<SUniformGridPanel> Grille = SNew(SUniformGridPanel).SlotPadding(FMargin(0.0f, 0.0f, 8.0f, 0.0f));
		// The bound comes from `Libelles`, so `Valeurs` must be at least as long. With five labels
		// the tiles fill columns 0 to 4 of row 0.
		for (int32 Colonne = 0; Colonne < static_cast<int32>(UE_ARRAY_COUNT(Libelles)); ++Colonne)
		{
			Grille->AddSlot(Colonne, 0)
			[
				CarteValeur(Libelles[Colonne], Valeurs[Colonne])
			];
		}
		return Grille;
		// clang-format on
	}

	// One code's block: its row, its five tiles, its conditions, its payments, then a spacer.
	void AjouterBlocCode(const TSharedRef<SVerticalBox>& Contenu, const ReponsePont& Code, const FString& TitrePaiements)
	{
		// clang-format off
		bool bActif = false;
		// `bActif` stays false when `actif` is missing or not a boolean, so such a code shows its
		// state text in orange rather than green.
		Code->TryGetBoolField(TEXT("actif"), bActif);

		// The header row shows the code in bold at size 15 on the left, with a 14-unit gap. The
		// state text fills the rest of the row.
		Contenu->AddSlot()
		.AutoHeight()
		.Padding(0.0f, 4.0f, 0.0f, 4.0f)
		[
			SNew(SHorizontalBox)
			+ SHorizontalBox::Slot()
			.AutoWidth()
			.VAlign(VAlign_Center)
			.Padding(0.0f, 0.0f, 14.0f, 0.0f)
			[
				BlocTexte(TexteChamp(Code, TEXT("code"), TEXT("—")), 15, CouleurTitre, true)
			]
			+ SHorizontalBox::Slot()
			.FillWidth(1.0f)
			.VAlign(VAlign_Center)
			[
				BlocTexte(TexteChamp(Code, TEXT("texte_etat"), TEXT("—")), 10, bActif ? CouleurVert : CouleurOrange, false)
			]
		];

		Contenu->AddSlot()
		.AutoHeight()
		.Padding(0.0f, 0.0f, 0.0f, 6.0f)
		[
			TuilesCode(Code)
		];

		// The conditions line is always added. When `texte_conditions` is missing, it holds an
		// empty string.
		Contenu->AddSlot()
		.AutoHeight()
		.Padding(0.0f, 0.0f, 0.0f, 4.0f)
		[
			BlocTexte(TexteChamp(Code, TEXT("texte_conditions"), FString()), 9, CouleurSecondaire, false)
		];

		const TArray<TSharedPtr<FJsonValue>>* Paiements = nullptr;
		// The payments heading and its lines appear only when `paiements_texte` is an array with
		// at least one entry. A missing field or an empty array adds neither.
		if (Code->TryGetArrayField(TEXT("paiements_texte"), Paiements) && Paiements->Num() > 0)
		{
			Contenu->AddSlot()
			.AutoHeight()
			.Padding(0.0f, 4.0f, 0.0f, 2.0f)
			[
				BlocTexte(TitrePaiements, 9, CouleurTexte, true)
			];
			for (const TSharedPtr<FJsonValue>& Paiement : *Paiements)
			{
				// A payment that is not a text shows as an empty line.
				FString Ligne;
				// A null entry or a non-string entry keeps `Ligne` empty but still takes a row.
				if (Paiement.IsValid() && Paiement->Type == EJson::String)
				{
					Paiement->TryGetString(Ligne);
				}
				Contenu->AddSlot()
				.AutoHeight()
				[
					BlocTexte(Ligne, 9, CouleurSecondaire, false)
				];
			}
		}

		// This empty slot only contributes its 8-unit bottom padding, which separates one code's
		// block from the next.
		Contenu->AddSlot()
		.AutoHeight()
		.Padding(0.0f, 0.0f, 0.0f, 8.0f)
		[
			SNullWidget::NullWidget
		];
		// clang-format on
	}
}

TSharedRef<SWidget> ConstruireBlocCreateur(SFarlumeFenetre& Fenetre, bool bConnecte)
{
	// clang-format off
	const ReponsePont& Reponse = Fenetre.ReponseCreateur;
	bool bCreateur = false;
	// The checks run left to right: the reply's validity is tested before it is dereferenced. A
	// missing `createur` field, a non-boolean one or a false one all hide the whole card.
	if (!bConnecte || !Reponse.IsValid() || !Reponse->TryGetBoolField(TEXT("createur"), bCreateur) || !bCreateur)
	{
		return SNullWidget::NullWidget;
	}

	const FString Titre = TexteLangue(
		TEXT("Espace créateur — vos codes et vos commissions"), TEXT("Creator space — your codes and commissions"),
		TEXT("Espacio de creador — sus códigos y comisiones"), TEXT("Creator-Bereich — Ihre Codes und Provisionen"),
		TEXT("クリエイタースペース — コードとコミッション"), TEXT("创作者空间 — 您的代码与佣金"), TEXT("크리에이터 공간 — 코드와 커미션"));
	const FString TitrePaiements = TexteLangue(
		TEXT("Versements reçus"), TEXT("Payments received"), TEXT("Pagos recibidos"), TEXT("Erhaltene Zahlungen"),
		TEXT("受け取った支払い"), TEXT("已收款项"), TEXT("받은 지급액"));
	const FString PiedDePage = TexteLangue(
		TEXT("Chaque commission devient payable 30 jours après l'achat (délai des remboursements). Seuls les achats payés comptent, jamais les crédits offerts. L'identité de vos abonnés n'est jamais montrée."),
		TEXT("Each commission becomes payable 30 days after the purchase (refund period). Only paid purchases count, never free credits. Your subscribers' identities are never shown."),
		TEXT("Cada comisión se puede cobrar 30 días después de la compra (plazo de reembolso). Solo cuentan las compras de pago, nunca los créditos gratuitos. La identidad de sus suscriptores nunca se muestra."),
		TEXT("Jede Provision wird 30 Tage nach dem Kauf fällig (Rückerstattungsfrist). Es zählen nur bezahlte Käufe, nie geschenkte Credits. Die Identität Ihrer Abonnenten wird nie angezeigt."),
		TEXT("各コミッションは購入の 30 日後（返金期間の終了後）に支払い対象になります。対象は有料の購入のみで、無料クレジットは含みません。登録者の身元が表示されることはありません。"),
		TEXT("每笔佣金在购买 30 天后（退款期结束）方可支付。仅计入付费购买，不含赠送点数。绝不显示用户的身份。"),
		TEXT("각 커미션은 구매 30일 후(환불 기간 이후)에 지급 대상이 됩니다. 유료 구매만 포함되며 무료 크레딧은 제외됩니다. 가입자의 신원은 표시되지 않습니다."));

	const TSharedRef<SVerticalBox> Contenu = SNew(SVerticalBox)
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(0.0f, 0.0f, 0.0f, 8.0f)
		[
			TitreCarte(Titre)
		];

	// Without a `codes` array, the card holds only the title and the footer.
	const TArray<TSharedPtr<FJsonValue>>* Codes = nullptr;
	if (Reponse->TryGetArrayField(TEXT("codes"), Codes))
	{
		for (const TSharedPtr<FJsonValue>& Element : *Codes)
		{
			// An element that is not an object shows as a code whose every figure is missing.
			const TSharedPtr<FJsonObject>* Objet = nullptr;
			// Each element starts from a new empty object. A non-object element therefore still
			// gets a block, built entirely from field defaults, and no two elements share an
			// object.
			ReponsePont Code = MakeShared<FJsonObject>();
			if (Element.IsValid() && Element->TryGetObject(Objet) && Objet->IsValid())
			{
				Code = *Objet;
			}
			AjouterBlocCode(Contenu, Code, TitrePaiements);
		}
	}

	Contenu->AddSlot()
	.AutoHeight()
	[
		BlocTexte(PiedDePage, 9, CouleurSecondaire, false)
	];

	// The dark-blue frame sets this card apart from the account tab's other cards, which use
	// `CouleurCadre`.
	return Carte(Contenu, CouleurBleuFonce);
	// clang-format on
}
