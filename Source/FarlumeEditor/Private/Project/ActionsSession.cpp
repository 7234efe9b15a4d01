/*
 * Handlers of the reserved-cards page. The form members change through the chip and stepper
 * buttons; each change clears the reservation confirmation and rebuilds the session box. Paid
 * actions must pass PremiereActivation under ActivationsPayantes before calling the bridge. Every
 * bridge call ends with RechargerSession, which refetches the session reply, rebuilds the box and
 * refreshes the header.
 */
#include "Window/SFarlumeFenetre.h"

#include "Core/ActivationUnique.h"
#include "Core/PontPython.h"
#include "Widgets/Layout/SBox.h"

void SFarlumeFenetre::RechargerSession()
{
	ReponseSession = AppelPython(TEXT("session()"));
	BoiteSession->SetContent(ConstruireOngletSession());
	RafraichirEntete();
}

FReply SFarlumeFenetre::ChoisirModeleCarte(int32 Index)
{
	ModeleCarte = Index;
	ReservationConfirmee = false;
	BoiteSession->SetContent(ConstruireOngletSession());
	return FReply::Handled();
}

// One handler serves every counter through a member pointer; for example, value 2 with step 4 and
// minimum 1 gives max(-2, 1) = 1.
FReply SFarlumeFenetre::DiminuerCompteur(int32 SFarlumeFenetre::* Valeur, int32 Pas, int32 Minimum)
{
	this->*Valeur = FMath::Max(this->*Valeur - Pas, Minimum);
	ReservationConfirmee = false;
	BoiteSession->SetContent(ConstruireOngletSession());
	return FReply::Handled();
}

// Clamped the same way upward: 30 plus 30 with a maximum of 45 gives 45.
FReply SFarlumeFenetre::AugmenterCompteur(int32 SFarlumeFenetre::* Valeur, int32 Pas, int32 Maximum)
{
	this->*Valeur = FMath::Min(this->*Valeur + Pas, Maximum);
	ReservationConfirmee = false;
	BoiteSession->SetContent(ConstruireOngletSession());
	return FReply::Handled();
}

void SFarlumeFenetre::ChoisirProlongationAuto(ECheckBoxState Etat)
{
	ProlongationAuto = Etat == ECheckBoxState::Checked;
}

void SFarlumeFenetre::ConfirmerReservation(ECheckBoxState Etat)
{
	ReservationConfirmee = Etat == ECheckBoxState::Checked;
}

ECheckBoxState SFarlumeFenetre::EtatProlongationAuto() const
{
	return ProlongationAuto ? ECheckBoxState::Checked : ECheckBoxState::Unchecked;
}

ECheckBoxState SFarlumeFenetre::EtatReservationConfirmee() const
{
	return ReservationConfirmee ? ECheckBoxState::Checked : ECheckBoxState::Unchecked;
}

bool SFarlumeFenetre::ReservationPossible() const
{
	return ReservationConfirmee;
}

FReply SFarlumeFenetre::ReserverSession()
{
	// The button is disabled until the box is ticked; a click that reaches here anyway (a
	// synthetic one, or one racing the box) must not spend the user's credits unconfirmed.
	if (!ReservationConfirmee || !PremiereActivation(ActivationsPayantes, TEXT("ReserverSession"), FString()))
	{
		return FReply::Handled();
	}

	// Passes the model key, the card count, the minutes and the automatic extension as 1 or 0, in
	// this order.
	ReponseActionSession = AppelPython(FString::Printf(TEXT("reserver_session('%s', %d, %d, %d, 1)"),
		*CleModeleCarte(), NombreCartes, DureeSessionMinutes, ProlongationAuto ? 1 : 0));
	// Unticked after the call, so another reservation needs a new confirmation.
	ReservationConfirmee = false;
	RechargerSession();
	return FReply::Handled();
}

FReply SFarlumeFenetre::ProlongerSession()
{
	// Extending has no confirmation box; PremiereActivation is the only check before the call.
	if (!PremiereActivation(ActivationsPayantes, TEXT("ProlongerSession"), FString()))
	{
		return FReply::Handled();
	}
	ReponseActionSession = AppelPython(TEXT("prolonger_session(1)"));
	RechargerSession();
	return FReply::Handled();
}

FReply SFarlumeFenetre::FermerSession()
{
	ReponseActionSession = AppelPython(TEXT("fermer_session()"));
	RechargerSession();
	return FReply::Handled();
}
