/*
 * Opens either the public site, under the current interface language, or the community address in
 * the system's default browser.
 */
#include "Window/SFarlumeFenetre.h"

#include "Account/AdressesService.h"
#include "Account/BlocsCompte.h"
#include "Core/Langue.h"
#include "HAL/PlatformProcess.h"

FString AdresseSiteWeb(bool bConnecte)
{
	// Signed out, the site opens on its early-access form.
	return FString::Printf(TEXT("%s/%s/%s"), AdresseSite, CodesLangue[IndexLangue()], bConnecte ? TEXT("") : TEXT("#acces"));
}

FReply SFarlumeFenetre::OuvrirSiteWeb(bool bConnecte)
{
	// The language is read at click time, while bConnecte is whatever was bound when the button
	// was built.
	FPlatformProcess::LaunchURL(*AdresseSiteWeb(bConnecte), nullptr, nullptr);
	return FReply::Handled();
}

FReply SFarlumeFenetre::OuvrirCommunaute()
{
	FPlatformProcess::LaunchURL(AdresseCommunaute, nullptr, nullptr);
	return FReply::Handled();
}
