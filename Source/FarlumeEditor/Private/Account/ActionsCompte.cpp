#include "Window/SFarlumeFenetre.h"

#include "Account/AdressesService.h"
#include "Account/BlocsCompte.h"
#include "Core/KitCartes.h"
#include "Core/Langue.h"
#include "Core/PontPython.h"
#include "Dom/JsonObject.h"
#include "HAL/PlatformProcess.h"
#include "Widgets/Input/SEditableTextBox.h"

void SFarlumeFenetre::RechargerCartesCompte()
{
	ReponseCourriel = AppelPython(TEXT("courriel()"));
	ReponseCodePromo = AppelPython(TEXT("code_promo()"));
	ReponseScolaire = AppelPython(TEXT("scolaire()"));
	ReponseCreateur = AppelPython(TEXT("createur()"));
	ReponseAchat = AppelPython(TEXT("achat()"));
	ReponseSynchro = AppelPython(TEXT("synchro_etat()"));
}

FReply SFarlumeFenetre::SeConnecter()
{
	const FString Cle = TexteSaisi(ChampCleCompte);
	// The key leaves the screen before anything else happens.
	if (ChampCleCompte.IsValid())
	{
		ChampCleCompte->SetText(FText::GetEmpty());
	}

	const ReponsePont Connexion = AppelPython(FString::Printf(TEXT("se_connecter('%s')"), *EncoderArgument(Cle)));
	ReponseCompte = AppelPython(TEXT("compte()"));

	if (ReponseEnErreur(Connexion))
	{
		ReponseConnexion = Connexion;
	}
	else
	{
		ReponseConnexion.Reset();
		// The sync state loaded while signed out is that of no account: it is reloaded too.
		RechargerCartesCompte();
	}

	RafraichirEntete();
	ReconstruireOngletCompte();
	return FReply::Handled();
}

FReply SFarlumeFenetre::SeDeconnecter()
{
	AppelPython(TEXT("se_deconnecter()"));
	ReponseCompte = AppelPython(TEXT("compte()"));

	// Nothing of this account may reach the next one to sign in on this editor: its cards'
	// results, the address its problem reports were answered at, its consents to send a report
	// (consent is given by whoever sends), its pending purchase.
	ReponseCourriel.Reset();
	ReponseActionCourriel.Reset();
	ReponseCodePromo.Reset();
	ReponseAppliquerCode.Reset();
	ReponseScolaire.Reset();
	ReponseActionScolaire.Reset();
	ReponseCreateur.Reset();
	ReponseAchat.Reset();
	ReponseAchatCredits.Reset();
	ReponseSynchro.Reset();
	ReponseRapport.Reset();
	RapportCourriel.Empty();
	RapportConsentement = false;
	RapportRelanceAutorisee = false;
	DebutAchat = 0.0;

	RafraichirEntete();
	ReconstruireOngletCompte();
	return FReply::Handled();
}

FString AdresseSiteWeb(bool bConnecte)
{
	// Signed out, the site opens on its early-access form.
	return FString::Printf(TEXT("%s/%s/%s"), AdresseSite, CodesLangue[IndexLangue()], bConnecte ? TEXT("") : TEXT("#acces"));
}

FReply SFarlumeFenetre::OuvrirSiteWeb(bool bConnecte)
{
	FPlatformProcess::LaunchURL(*AdresseSiteWeb(bConnecte), nullptr, nullptr);
	return FReply::Handled();
}

FReply SFarlumeFenetre::OuvrirCommunaute()
{
	FPlatformProcess::LaunchURL(AdresseCommunaute, nullptr, nullptr);
	return FReply::Handled();
}
