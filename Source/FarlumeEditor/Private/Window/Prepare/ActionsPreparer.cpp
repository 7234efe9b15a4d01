#include "Window/SFarlumeFenetre.h"

#include "Core/PontPython.h"
#include "Widgets/Layout/SBox.h"

FReply SFarlumeFenetre::LancerAnalyse()
{
	// The analysis covers what is ticked now, so the list is read again with it.
	ReponseJobs = AppelPython(TEXT("jobs()"));
	ReponseAnalyse = AppelPython(TEXT("analyser()"));
	BoitePreparer->SetContent(ConstruireOngletPreparer());
	return FReply::Handled();
}

FReply SFarlumeFenetre::DemanderDevis()
{
	// A new quote is never accepted, nor started at night, on the strength of the previous one.
	ReponseDevis = AppelPython(TEXT("estimer()"));
	DevisAccepte = false;
	OptionNuit = false;
	RafraichirEntete();
	ChangerOnglet(OngletDevis);
	return FReply::Handled();
}

FReply SFarlumeFenetre::AjouterSequenceOuverte()
{
	ReponseAjoutSequence = AppelPython(TEXT("ajouter_sequence_ouverte()"));
	RechargerJobs();
	return FReply::Handled();
}

void SFarlumeFenetre::BasculerJob(ECheckBoxState NouvelEtat, int32 Index)
{
	// The back end toggles; the rebuilt list shows what it then reports.
	AppelPython(FString::Printf(TEXT("basculer_job(%d)"), Index));
	ReponseAnalyse.Reset();
	RechargerJobs();
}

void SFarlumeFenetre::BasculerPlan(ECheckBoxState NouvelEtat, int32 Index, FString IdentifiantEncode)
{
	AppelPython(FString::Printf(TEXT("basculer_plan(%d, '%s')"), Index, *IdentifiantEncode));
	ReponseAnalyse.Reset();
	RechargerJobs();
}

void SFarlumeFenetre::ChoisirAccelere(ECheckBoxState NouvelEtat)
{
	OptionAcceleree = NouvelEtat == ECheckBoxState::Checked;
	AppelPython(OptionAcceleree ? TEXT("choisir_accelere(1)") : TEXT("choisir_accelere(0)"));
}

ECheckBoxState SFarlumeFenetre::EtatOptionAcceleree() const
{
	return OptionAcceleree ? ECheckBoxState::Checked : ECheckBoxState::Unchecked;
}
