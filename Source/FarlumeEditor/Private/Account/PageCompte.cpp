/*
 * Builds the account tab as one scroll box that holds a vertical stack. The stack has the title,
 * error cards for the account and sign-in replies, every account block in page order, the
 * movements and the footer. The sign-in state is read once from the account reply and passed to
 * each block that takes it. The whole tab must therefore be rebuilt for a change of state to show.
 */
#include "Window/SFarlumeFenetre.h"

#include "Account/BlocsCompte.h"
#include "Account/CartesCompte.h"
#include "Core/KitWidgets.h"
#include "Core/Langue.h"
#include "Dom/JsonObject.h"
#include "Project/CartesProjet.h"
#include "Widgets/Layout/SScrollBox.h"
#include "Widgets/SBoxPanel.h"

namespace
{
	// Every account card keeps its slot, hidden or not, so the page's spacing does not jump.
	const FMargin EspaceSousCarte(0.0f, 0.0f, 0.0f, 12.0f);
}

// The language block and the footer get no sign-in state. The balances, storage note and movements
// are given the account reply itself, not the window.
TSharedRef<SWidget> SFarlumeFenetre::ConstruireOngletCompte()
{
	// clang-format off
	bool bConnecte = false;
	// Signed out is assumed when there is no account reply or the reply has no connecte field.
	if (ReponseCompte.IsValid())
	{
		ReponseCompte->TryGetBoolField(TEXT("connecte"), bConnecte);
	}

	const FString Titre = TexteLangue(
		TEXT("Compte — crédits et historique"), TEXT("Account — credits and history"), TEXT("Cuenta — créditos e historial"),
		TEXT("Konto — Credits und Verlauf"), TEXT("アカウント — クレジットと履歴"), TEXT("账户 — 点数与记录"), TEXT("계정 — 크레딧 및 내역"));

	// The scroll box is kept in DefilementCompte, and each build replaces the previous one. The
	// error cards have no spacing of their own, and each block after them has 12 units below it.
	// The exception is the movements card, which meets the footer's margin of 10 above and 10
	// below.
	return SAssignNew(DefilementCompte, SScrollBox)
		+ SScrollBox::Slot()
		[
			SNew(SVerticalBox)
			+ SVerticalBox::Slot().AutoHeight().Padding(FMargin(0.0f, 0.0f, 0.0f, 10.0f))
			[
				TitreSection(Titre)
			]
			+ SVerticalBox::Slot().AutoHeight()
			[
				CarteErreur(ReponseCompte)
			]
			+ SVerticalBox::Slot().AutoHeight()
			[
				CarteErreur(ReponseConnexion)
			]
			+ SVerticalBox::Slot().AutoHeight().Padding(EspaceSousCarte)
			[
				ConstruireBlocConnexion(*this, bConnecte)
			]
			+ SVerticalBox::Slot().AutoHeight().Padding(EspaceSousCarte)
			[
				ConstruireLigneSite(*this, bConnecte)
			]
			+ SVerticalBox::Slot().AutoHeight().Padding(EspaceSousCarte)
			[
				ConstruireBlocCourriel(*this, bConnecte)
			]
			+ SVerticalBox::Slot().AutoHeight().Padding(EspaceSousCarte)
			[
				ConstruireBlocSynchro(*this, bConnecte)
			]
			+ SVerticalBox::Slot().AutoHeight().Padding(EspaceSousCarte)
			[
				ConstruireBlocCreateur(*this, bConnecte)
			]
			+ SVerticalBox::Slot().AutoHeight().Padding(EspaceSousCarte)
			[
				ConstruireBlocCodePromo(*this, bConnecte)
			]
			+ SVerticalBox::Slot().AutoHeight().Padding(EspaceSousCarte)
			[
				ConstruireBlocScolaire(*this, bConnecte)
			]
			+ SVerticalBox::Slot().AutoHeight().Padding(EspaceSousCarte)
			[
				ConstruireBlocLangue(*this)
			]
			+ SVerticalBox::Slot().AutoHeight().Padding(EspaceSousCarte)
			[
				ConstruireBlocRapport(*this, bConnecte)
			]
			+ SVerticalBox::Slot().AutoHeight().Padding(EspaceSousCarte)
			[
				ConstruireSoldes(ReponseCompte, bConnecte)
			]
			+ SVerticalBox::Slot().AutoHeight().Padding(EspaceSousCarte)
			[
				ConstruireNoteStockage(ReponseCompte, bConnecte)
			]
			+ SVerticalBox::Slot().AutoHeight().Padding(EspaceSousCarte)
			[
				ConstruireBlocAchat(*this, bConnecte)
			]
			+ SVerticalBox::Slot().AutoHeight()
			[
				ConstruireMouvements(ReponseCompte, bConnecte)
			]
			+ SVerticalBox::Slot().AutoHeight().Padding(FMargin(0.0f, 10.0f, 0.0f, 10.0f))
			[
				ConstruirePiedCompte()
			]
		];
	// clang-format on
}
