/*
 * Builds the session page from the kept session reply and reads the reply's session, card key and
 * price. The page always opens with a heading and a pitch. A signed-out user then sees a sign-in
 * card. A signed-in user sees either the live session's card or the offer card, then any action
 * result and the rules text. ObjetSession and TarifCarteHeure read ReponseSession as it stands, so
 * a caller fetches "session()" first, as the tab switch and the timer do.
 */
#include "Window/SFarlumeFenetre.h"

#include "Core/KitCartes.h"
#include "Core/KitWidgets.h"
#include "Core/Langue.h"
#include "Core/Palette.h"
#include "Core/PontPython.h"
#include "Dom/JsonObject.h"
#include "Project/BlocsSession.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/Layout/SScrollBox.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/Text/STextBlock.h"

#include <cmath>

namespace
{
	// What the page shows to a user who is not signed in, with the failed reply's error if any.
	TSharedRef<SWidget> PorteConnexionSession(const ReponsePont& Reponse)
	{
		// clang-format off
		return SNew(SVerticalBox)
			+ SVerticalBox::Slot()
			.AutoHeight()
			[
				Carte(BlocTexte(TexteLangue(
					TEXT("Connectez-vous d'abord (onglet Compte)."), TEXT("Sign in first (Account tab)."),
					TEXT("Inicie sesión primero (pestaña Cuenta)."), TEXT("Melden Sie sich zuerst an (Registerkarte „Konto“)."),
					TEXT("先にサインインしてください（「アカウント」タブ）。"), TEXT("请先登录（“账户”选项卡）。"),
					TEXT("먼저 로그인하세요(“계정” 탭).")),
					10, CouleurOrange, false), CouleurOrange)
			]
			+ SVerticalBox::Slot()
			.AutoHeight()
			[
				CarteErreur(Reponse)
			];
		// clang-format on
	}

	bool SessionTerminee(const TSharedPtr<FJsonObject>& Session)
	{
		// No session object counts as not finished, so no last-session line is shown.
		if (!Session.IsValid())
		{
			return false;
		}
		const FString Etat = TexteChamp(Session, TEXT("etat"), FString());
		// Both "termine" and "echec" end a session, case ignored, so "Echec" counts and "annule"
		// does not.
		return Etat.Equals(TEXT("termine"), ESearchCase::IgnoreCase) || Etat.Equals(TEXT("echec"), ESearchCase::IgnoreCase);
	}
}

TSharedRef<SWidget> SFarlumeFenetre::ConstruireOngletSession()
{
	// clang-format off
	const TSharedRef<SVerticalBox> Page = SNew(SVerticalBox)
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(FMargin(0.0f, 0.0f, 0.0f, 4.0f))
		[
			BlocTexte(TexteLangue(
				TEXT("Ajoutez des cartes RTX à votre Unreal"), TEXT("Add RTX cards to your Unreal"),
				TEXT("Añada tarjetas RTX a su Unreal"), TEXT("RTX-Karten zu Ihrem Unreal hinzufügen"),
				TEXT("Unreal に RTX カードを追加"), TEXT("为您的 Unreal 添加 RTX 显卡"), TEXT("Unreal에 RTX 카드 추가")),
				16, CouleurTexte, true)
		]
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(FMargin(0.0f, 0.0f, 0.0f, 12.0f))
		[
			BlocTexte(TexteLangue(
				TEXT("Des cartes réservées à vous seul, à l'heure : chaque rendu que vous lancez pendant la session démarre aussitôt, sur vos cartes, sans surcoût."),
				TEXT("Cards reserved for you alone, by the hour: every render you launch during the session starts right away, on your cards, at no extra cost."),
				TEXT("Tarjetas reservadas solo para usted, por horas: cada render que lance durante la sesión empieza al instante, en sus tarjetas, sin coste adicional."),
				TEXT("Karten nur für Sie, stundenweise reserviert: Jedes Rendering, das Sie während der Sitzung starten, beginnt sofort auf Ihren Karten, ohne Aufpreis."),
				TEXT("専用のカードを時間単位で予約できます。セッション中に開始したレンダリングは、追加料金なしですぐに予約したカードで始まります。"),
				TEXT("按小时预留仅供您使用的显卡：会话期间启动的每个渲染都会立即在您的显卡上开始，不额外收费。"),
				TEXT("전용 카드를 시간 단위로 예약합니다. 세션 중에 시작하는 모든 렌더링은 추가 비용 없이 예약한 카드에서 바로 시작됩니다.")),
				10, CouleurSecondaire, false)
		];

	// Starts false, so a null reply or a missing "connecte" leads to the sign-in card.
	bool bConnecte = false;
	if (ReponseSession.IsValid())
	{
		ReponseSession->TryGetBoolField(TEXT("connecte"), bConnecte);
	}

	if (!bConnecte)
	{
		Page->AddSlot()
			.AutoHeight()
			[
				PorteConnexionSession(ReponseSession)
			];
	}
	else
	{
		const TSharedPtr<FJsonObject> Session = ObjetSession();
		// Likewise, a missing session or "vivante" field shows the offer, never the live card.
		// This also means the ToSharedRef calls below run only on a valid session.
		bool bVivante = false;
		if (Session.IsValid())
		{
			Session->TryGetBoolField(TEXT("vivante"), bVivante);
		}

		if (bVivante)
		{
			Page->AddSlot()
				.AutoHeight()
				[
					CarteSessionVivante(*this, Session.ToSharedRef())
				];
		}
		else
		{
			Page->AddSlot()
				.AutoHeight()
				[
					CarteOffreSession(*this)
				];
			if (SessionTerminee(Session))
			{
				Page->AddSlot()
					.AutoHeight()
					.Padding(FMargin(0.0f, 10.0f, 0.0f, 0.0f))
					[
						BlocTexte(TexteDerniereSession(Session.ToSharedRef()), 10, CouleurSecondaire, false)
					];
			}
		}

		// The result card comes after whichever session card was shown, framed in the colour
		// CouleurResultat gives for that reply.
		if (!TexteResultat(ReponseActionSession).IsEmpty())
		{
			Page->AddSlot()
				.AutoHeight()
				.Padding(FMargin(0.0f, 10.0f, 0.0f, 0.0f))
				[
					Carte(LigneResultat(ReponseActionSession, 10, CouleurVert), CouleurResultat(ReponseActionSession, CouleurCadre))
				];
		}

		Page->AddSlot()
			.AutoHeight()
			.Padding(FMargin(0.0f, 14.0f, 0.0f, 0.0f))
			[
				BlocTexte(TexteChamp(ReponseSession, TEXT("regles"), FString()), 9, CouleurSecondaire, false)
			];
	}

	// The whole column sits in one scroll box.
	return SNew(SScrollBox)
		+ SScrollBox::Slot()
		[
			Page
		];
	// clang-format on
}

FString SFarlumeFenetre::CleModeleCarte() const
{
	// Only 1 picks "rtx5090"; 0, 2 or any other value gives "rtx4090".
	return ModeleCarte == 1 ? TEXT("rtx5090") : TEXT("rtx4090");
}

TSharedPtr<FJsonObject> SFarlumeFenetre::ObjetSession() const
{
	const TSharedPtr<FJsonObject>* Session = nullptr;
	// A missing reply and a missing "session" object both give null.
	if (!ReponseSession.IsValid() || !ReponseSession->TryGetObjectField(TEXT("session"), Session))
	{
		return nullptr;
	}
	return *Session;
}

double SFarlumeFenetre::TarifCarteHeure(const FString& Cle) const
{
	const TSharedPtr<FJsonObject>* Offre = nullptr;
	const TSharedPtr<FJsonObject>* Tarifs = nullptr;
	double Tarif = -1.0;
	// Each test runs only if the one before it passed, so Offre and Tarifs are set before they are
	// dereferenced. The price is read under Cle in offre.tarifs_cents_h_carte.
	if (!ReponseSession.IsValid()
		|| !ReponseSession->TryGetObjectField(TEXT("offre"), Offre)
		|| !(*Offre)->TryGetObjectField(TEXT("tarifs_cents_h_carte"), Tarifs)
		|| !(*Tarifs)->TryGetNumberField(Cle, Tarif)
		|| std::isnan(Tarif))
	{
		// -1 marks an unknown price for every failure, NaN included, and TexteProlonger tests for
		// a negative value.
		return -1.0;
	}
	return Tarif;
}
