#include "Core/ActivationUnique.h"

#include "HAL/PlatformTime.h"

bool PremiereActivation(TMap<FString, double>& Activations, const FString& Action)
{
	const double Maintenant = FPlatformTime::Seconds();
	if (const double* Precedente = Activations.Find(Action))
	{
		// Measured from the activation that ran: a third click later on is a new intent.
		if (Maintenant - *Precedente < DelaiDoubleClic)
		{
			return false;
		}
	}
	Activations.Add(Action, Maintenant);
	return true;
}
