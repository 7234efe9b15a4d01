/*
 * Handlers of the project page on the window. RechargerProjet fetches the project and sync replies
 * through the Python bridge, resets the form members from the project reply and rebuilds the
 * project box. The checkbox handlers only change those members, and the Etat getters read them
 * back for the widgets. Each action calls the bridge and then reloads, so what the page shows
 * after a click is what the back end reports. EnvoiAvance stays subordinate to Confidentiel and
 * the intentions: a change to either clears it once it is no longer allowed.
 */
#include "Window/SFarlumeFenetre.h"

#include "Core/KitCartes.h"
#include "Core/PontPython.h"
#include "Dom/JsonObject.h"
#include "Project/BlocsProjet.h"
#include "Styling/SlateTypes.h"
#include "Widgets/Layout/SBox.h"

namespace
{
	// Rendering for a campaign counts as rendering: both let the project go up ahead.
	const TCHAR* const IntentionsEnvoiAvance[] = {TEXT("rendu"), TEXT("campagne")};

	// A refused sync choice is shown on the page; an accepted one shows in the reloaded state.
	void GarderRefus(SFarlumeFenetre& Fenetre, const ReponsePont& Reponse)
	{
		if (ReponseEnErreur(Reponse))
		{
			Fenetre.ReponseActionProjet = Reponse;
		}
	}
}

void SFarlumeFenetre::RechargerProjet()
{
	ReponseProjet = AppelPython(TEXT("projet_etat()"));
	ReponsePartage = AppelPython(TEXT("partage_etat()"));

	// Cleared first so a reply without an "intentions" array leaves none ticked, instead of
	// keeping the previous ones.
	Intentions.Reset();
	Rythme = TexteChamp(ReponseProjet, TEXT("rythme"), FString());
	// Each reload unticks the removal confirmation, so every removal needs a fresh tick.
	RetraitCopieConfirme = false;

	const TArray<TSharedPtr<FJsonValue>>* ListeIntentions = nullptr;
	if (ReponseProjet->TryGetArrayField(TEXT("intentions"), ListeIntentions))
	{
		for (const TSharedPtr<FJsonValue>& Intention : *ListeIntentions)
		{
			Intentions.Add(Intention->AsString());
		}
	}

	Confidentiel = BooleenChamp(ReponseProjet, TEXT("confidentiel"), false);
	// Read as stored; EtatEnvoiAvance still shows it unticked whenever EnvoiAvanceAutorise is
	// false.
	EnvoiAvance = BooleenChamp(ReponseProjet, TEXT("envoi_avance"), false);

	BoiteProjet->SetContent(ConstruireOngletProjet());
}

// Confidentiality wins over intentions: with "campagne" ticked this gives true, and ticking
// confidential as well makes it false.
bool SFarlumeFenetre::EnvoiAvanceAutorise() const
{
	if (Confidentiel)
	{
		return false;
	}
	for (const TCHAR* Intention : IntentionsEnvoiAvance)
	{
		if (Intentions.Contains(Intention))
		{
			return true;
		}
	}
	return false;
}

void SFarlumeFenetre::BasculerIntention(ECheckBoxState NouvelEtat, FString Cle)
{
	if (NouvelEtat == ECheckBoxState::Checked)
	{
		Intentions.Add(Cle);
	}
	else if (Intentions.Num() > 0)
	{
		Intentions.Remove(Cle);
	}
	// For example, unticking "rendu" with no "campagne" left clears EnvoiAvance, so a later Save
	// never sends it while it is not allowed.
	if (!EnvoiAvanceAutorise())
	{
		EnvoiAvance = false;
	}
}

void SFarlumeFenetre::ChoisirRythme(ECheckBoxState NouvelEtat, FString Cle)
{
	// A radio is chosen by any click on it, even one that would untick it.
	Rythme = Cle;
}

void SFarlumeFenetre::BasculerConfidentiel(ECheckBoxState NouvelEtat)
{
	Confidentiel = NouvelEtat == ECheckBoxState::Checked;
	if (Confidentiel)
	{
		EnvoiAvance = false;
	}
}

void SFarlumeFenetre::BasculerEnvoiAvance(ECheckBoxState NouvelEtat)
{
	EnvoiAvance = NouvelEtat == ECheckBoxState::Checked;
}

void SFarlumeFenetre::ConfirmerRetraitCopie(ECheckBoxState NouvelEtat)
{
	RetraitCopieConfirme = NouvelEtat == ECheckBoxState::Checked;
}

FReply SFarlumeFenetre::RetirerCopie()
{
	// The button is disabled until the box is ticked; a click that still gets here removes nothing.
	if (!RetraitCopieConfirme)
	{
		return FReply::Handled();
	}

	const ReponsePont Reponse = AppelPython(TEXT("projet_retirer(1)"));
	RechargerProjet();
	ReponseActionProjet = Reponse;
	// RechargerProjet already rebuilt the box, but with the previous result; this second build
	// shows the removal's reply.
	BoiteProjet->SetContent(ConstruireOngletProjet());
	return FReply::Handled();
}

ECheckBoxState SFarlumeFenetre::EtatIntention(FString Cle) const
{
	return Intentions.Contains(Cle) ? ECheckBoxState::Checked : ECheckBoxState::Unchecked;
}

ECheckBoxState SFarlumeFenetre::EtatRythme(FString Cle) const
{
	return Rythme.Equals(Cle, ESearchCase::IgnoreCase) ? ECheckBoxState::Checked : ECheckBoxState::Unchecked;
}

ECheckBoxState SFarlumeFenetre::EtatConfidentiel() const
{
	return Confidentiel ? ECheckBoxState::Checked : ECheckBoxState::Unchecked;
}

ECheckBoxState SFarlumeFenetre::EtatEnvoiAvance() const
{
	return EnvoiAvance && EnvoiAvanceAutorise() ? ECheckBoxState::Checked : ECheckBoxState::Unchecked;
}

ECheckBoxState SFarlumeFenetre::EtatRetraitCopie() const
{
	return RetraitCopieConfirme ? ECheckBoxState::Checked : ECheckBoxState::Unchecked;
}

bool SFarlumeFenetre::RetraitCopieAutorise() const
{
	return RetraitCopieConfirme;
}

FReply SFarlumeFenetre::EnregistrerProjet()
{
	const FString Document = DocumentReglagesProjet(*this);
	// The settings document is encoded before it goes inside the quoted argument. The result is
	// set before the reload, so the rebuilt page shows it.
	ReponseActionProjet = AppelPython(FString::Printf(TEXT("projet_enregistrer('%s')"), *EncoderArgument(Document)));
	RechargerProjet();
	return FReply::Handled();
}

FReply SFarlumeFenetre::GarderFichiers()
{
	GarderRefus(*this, AppelPython(TEXT("choisir_partage('garder')")));
	RechargerProjet();
	return FReply::Handled();
}

FReply SFarlumeFenetre::PrendreFichiers()
{
	GarderRefus(*this, AppelPython(TEXT("choisir_partage('prendre')")));
	RechargerProjet();
	return FReply::Handled();
}

// The new check state is ignored: the bridge toggles the agent, and the reload shows what it then
// reports.
void SFarlumeFenetre::BasculerAgent(ECheckBoxState NouvelEtat)
{
	GarderRefus(*this, AppelPython(TEXT("basculer_agent()")));
	RechargerProjet();
}
