#include "Window/SFarlumeFenetre.h"

#include "Core/ActivationUnique.h"
#include "Core/KitCartes.h"
#include "Core/PontPython.h"
#include "Dom/JsonObject.h"
#include "Widgets/Layout/SBox.h"

void SFarlumeFenetre::CocherAcceptation(ECheckBoxState Etat)
{
	DevisAccepte = Etat == ECheckBoxState::Checked;
}

void SFarlumeFenetre::ChoisirNuit(ECheckBoxState Etat)
{
	// The accepted amount changes with the night start, so the acceptance is asked again.
	OptionNuit = Etat == ECheckBoxState::Checked;
	DevisAccepte = false;
	BoiteDevis->SetContent(ConstruireOngletDevis());
}

FReply SFarlumeFenetre::RetourPreparer()
{
	ChangerOnglet(OngletPreparer);
	return FReply::Handled();
}

FReply SFarlumeFenetre::AccepterDevis()
{
	if (!PremiereActivation(ActivationsPayantes, TEXT("AccepterDevis"), FString()))
	{
		return FReply::Handled();
	}
	const ReponsePont Reponse = AppelPython(OptionNuit ? TEXT("accepter(1, 1)") : TEXT("accepter(1)"));
	RafraichirEntete();

	// A refusal (expired quote, balance, an order already running) stays on this page with its
	// reason; tracking would only show the previous order.
	if (ReponseEnErreur(Reponse))
	{
		ReponseAcceptation = Reponse;
		DevisRefuse = ReponseDevis;
		BoiteDevis->SetContent(ConstruireOngletDevis());
		return FReply::Handled();
	}

	ReponseAcceptation.Reset();
	DevisRefuse.Reset();
	ReponseSuivi = Reponse;
	ChangerOnglet(OngletSuivi);
	return FReply::Handled();
}

ECheckBoxState SFarlumeFenetre::EtatAcceptation() const
{
	return DevisAccepte ? ECheckBoxState::Checked : ECheckBoxState::Unchecked;
}

ECheckBoxState SFarlumeFenetre::EtatOptionNuit() const
{
	return OptionNuit ? ECheckBoxState::Checked : ECheckBoxState::Unchecked;
}

bool SFarlumeFenetre::AcceptationPossible(double Prix, double PrixNuit, double Solde) const
{
	const double PrixCompare = OptionNuit && PrixNuit >= 0.0 ? PrixNuit : Prix;
	return DevisAccepte && (Solde < 0.0 || PrixCompare <= Solde);
}
