#include "Window/SFarlumeFenetre.h"

#include "Core/PontPython.h"
#include "Widgets/Layout/SBox.h"

FReply SFarlumeFenetre::AnnulerCommande()
{
	ReponseSuivi = AppelPython(TEXT("annuler()"));
	ChangerOnglet(OngletSuivi);
	RafraichirEntete();
	return FReply::Handled();
}

FReply SFarlumeFenetre::OuvrirDossier()
{
	AppelPython(TEXT("ouvrir_dossier()"));
	return FReply::Handled();
}

FReply SFarlumeFenetre::RecupererImages()
{
	ReponseRecuperation = AppelPython(TEXT("recuperer()"));
	BoiteSuivi->SetContent(ConstruireOngletSuivi());
	return FReply::Handled();
}

void SFarlumeFenetre::BasculerAutoRecup(ECheckBoxState NouvelEtat)
{
	// The call toggles the back end's setting; the rebuilt box shows what it then reports.
	AppelPython(TEXT("basculer_auto_recup()"));
	BoiteSuivi->SetContent(ConstruireOngletSuivi());
}
