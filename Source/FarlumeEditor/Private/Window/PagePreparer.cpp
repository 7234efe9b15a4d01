/*
 * Builds the preparation page as an empty box and reads version support.
 */
#include "Window/SFarlumeFenetre.h"

#include "Dom/JsonObject.h"
#include "Widgets/Layout/SBox.h"

TSharedRef<SWidget> SFarlumeFenetre::ConstruireOngletPreparer()
{
	return SNew(SBox);
}

bool SFarlumeFenetre::VersionPriseEnCharge() const
{
	// Starts true, so a missing reply or field counts as supported.
	bool bPriseEnCharge = true;
	if (ReponseVersion.IsValid())
	{
		ReponseVersion->TryGetBoolField(TEXT("prise_en_charge"), bPriseEnCharge);
	}
	return bPriseEnCharge;
}
