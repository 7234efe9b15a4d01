/*
 * Builds the two balance tiles of the account page side by side in a one-row uniform grid, with
 * available on the left and reserved on the right. Both amounts come from the account reply's cent
 * fields through FormaterMontant. When signed out, neither field is read.
 */
#include "Account/BlocsCompte.h"

#include "Core/Formatage.h"
#include "Core/KitWidgets.h"
#include "Core/Langue.h"
#include "Widgets/Layout/SUniformGridPanel.h"

TSharedRef<SWidget> ConstruireSoldes(const ReponsePont& Compte, bool bConnecte)
{
	// clang-format off
	const FString LibelleDisponible = TexteLangue(
		TEXT("Solde disponible"), TEXT("Available balance"), TEXT("Saldo disponible"), TEXT("Verfügbares Guthaben"),
		TEXT("利用可能な残高"), TEXT("可用余额"), TEXT("사용 가능한 잔액"));
	const FString LibelleReserve = TexteLangue(
		TEXT("Réservé (commandes en cours)"), TEXT("Reserved (orders in progress)"), TEXT("Reservado (pedidos en curso)"),
		TEXT("Reserviert (laufende Aufträge)"), TEXT("予約済み（進行中の注文）"), TEXT("已预留（进行中的订单）"), TEXT("예약됨(진행 중인 주문)"));
	const FString NonConnecte = TexteLangue(
		TEXT("non connecté"), TEXT("not signed in"), TEXT("sin sesión iniciada"), TEXT("nicht angemeldet"),
		TEXT("未サインイン"), TEXT("未登录"), TEXT("로그인 안 됨"));

	// Signed out, the available tile shows the not-signed-in label instead of an amount.
	const FString Disponible = bConnecte ? FormaterMontant(NombreChamp(Compte, TEXT("disponible_cents"), -1.0)) : NonConnecte;
	// Signed out, the reserve tile shows only a dash, so the not-signed-in label appears only
	// once.
	const FString Reserve = bConnecte ? FormaterMontant(NombreChamp(Compte, TEXT("reserve_cents"), -1.0)) : FString(TEXT("—"));

	return SNew(SUniformGridPanel)
		.SlotPadding(FMargin(0.0f, 0.0f, 10.0f, 0.0f))
		+ SUniformGridPanel::Slot(0, 0)
		[
			CarteValeur(LibelleDisponible, Disponible)
		]
		+ SUniformGridPanel::Slot(1, 0)
		[
			CarteValeur(LibelleReserve, Reserve)
		];
	// clang-format on
}
