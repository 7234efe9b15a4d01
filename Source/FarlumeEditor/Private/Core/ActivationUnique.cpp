#include "Core/ActivationUnique.h"

#include "HAL/PlatformTime.h"

namespace
{
	// Measured from the activation that ran: a third click later on is a new intent.
	bool Recente(const TMap<FString, double>& Activations, const FString& Cle, double Maintenant)
	{
		const double* Precedente = Activations.Find(Cle);
		return Precedente != nullptr && Maintenant - *Precedente < DelaiDoubleClic;
	}
}

bool PremiereActivation(TMap<FString, double>& Activations, const FString& Action, const FString& Objet)
{
	const double Maintenant = FPlatformTime::Seconds();
	// The action alone keys its last activation whatever it paid; the action with its object,
	// that payment. A line feed never appears in an action's name.
	const FString Paiement = Action + TEXT("\n") + Objet;
	if (Recente(Activations, Objet.IsEmpty() ? Action : Paiement, Maintenant))
	{
		return false;
	}
	Activations.Add(Action, Maintenant);
	Activations.Add(Paiement, Maintenant);
	return true;
}
