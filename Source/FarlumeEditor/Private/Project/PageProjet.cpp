#include "Window/SFarlumeFenetre.h"

#include "Core/KitWidgets.h"
#include "Core/Langue.h"
#include "Core/Palette.h"
#include "Core/PontPython.h"
#include "Dom/JsonObject.h"
#include "Project/BlocsProjet.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/Text/STextBlock.h"

namespace
{
	// Rendering for a campaign counts as rendering: both let the project go up ahead.
	const TCHAR* const IntentionsEnvoiAvance[] = {TEXT("rendu"), TEXT("campagne")};

	TSharedRef<SWidget> PageNonConnecte(const ReponsePont& Projet)
	{
		return SNew(SVerticalBox)
			+ SVerticalBox::Slot()
			.AutoHeight()
			[
				CarteErreur(Projet)
			]
			+ SVerticalBox::Slot()
			.AutoHeight()
			[
				BlocTexte(TexteChamp(Projet, TEXT("message"), FString()), 10, CouleurOrange, false)
			];
	}

	TSharedRef<SWidget> LigneDerniereUtilisation(const ReponsePont& Projet)
	{
		const bool bConnue = !TexteChamp(Projet, TEXT("derniere_utilisation"), FString()).IsEmpty();
		return BlocTexte(bConnue ? TexteDerniereUtilisation(Projet) : FString(), 9, CouleurSecondaire, false);
	}
}

void SFarlumeFenetre::RechargerProjet()
{
	ReponseProjet = AppelPython(TEXT("projet_etat()"));
	ReponsePartage = AppelPython(TEXT("partage_etat()"));

	Intentions.Reset();
	Rythme = TexteChamp(ReponseProjet, TEXT("rythme"), FString());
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
	EnvoiAvance = BooleenChamp(ReponseProjet, TEXT("envoi_avance"), false);

	BoiteProjet->SetContent(ConstruireOngletProjet());
}

TSharedRef<SWidget> SFarlumeFenetre::ConstruireOngletProjet()
{
	if (!BooleenChamp(ReponseProjet, TEXT("connecte"), false))
	{
		return PageNonConnecte(ReponseProjet);
	}

	return PageDefilante(
		TitreSection(TitreProjet(ReponseProjet)),
		{
			{ConstruireCarteCompatibilite(ReponseProjet), EspaceSousBloc},
			{ConstruireBlocAutresOrdinateurs(*this), EspaceSousBloc},
			{ConstruireCarteReglagesProjet(*this), EspaceSousBloc},
			{ConstruireGrilleResumeProjet(ReponseProjet), EspaceSousBloc},
			{ConstruireCarteRetraitCopie(*this), FMargin()},
			{LigneDerniereUtilisation(ReponseProjet), FMargin(0.0f, 10.0f, 0.0f, 10.0f)}
		});
}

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

bool BooleenChamp(const ReponsePont& Reponse, const FString& Cle, bool bDefaut)
{
	// Only a JSON boolean counts: a text such as "yes" is not a sign-in.
	const TSharedPtr<FJsonValue> Valeur = Reponse.IsValid() ? Reponse->TryGetField(Cle) : nullptr;
	return Valeur.IsValid() && Valeur->Type == EJson::Boolean ? Valeur->AsBool() : bDefaut;
}

FString TitreProjet(const ReponsePont& Projet)
{
	const FString Nom = TexteChamp(Projet, TEXT("nom"), TEXT("—"));
	return TexteLangueFormat(
		TEXT("Ce projet — %s"),
		TEXT("This project — %s"),
		TEXT("Este proyecto — %s"),
		TEXT("Dieses Projekt — %s"),
		TEXT("このプロジェクト — %s"),
		TEXT("此项目 — %s"),
		TEXT("이 프로젝트 — %s"), *Nom);
}

FString TexteDerniereUtilisation(const ReponsePont& Projet)
{
	const FString Instant = TexteChamp(Projet, TEXT("derniere_utilisation"), TEXT("—"));
	return TexteLangueFormat(
		TEXT("Dernière utilisation : %s"),
		TEXT("Last used: %s"),
		TEXT("Último uso: %s"),
		TEXT("Zuletzt verwendet: %s"),
		TEXT("最終使用：%s"),
		TEXT("上次使用：%s"),
		TEXT("마지막 사용: %s"), *Instant);
}
