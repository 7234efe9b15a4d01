#pragma once

#include "Core/PontPython.h"
#include "CoreMinimal.h"

class SFarlumeFenetre;
class SWidget;

// The blocks of page 0, "Prepare and analyze", one builder each, laid out by
// SFarlumeFenetre::ConstruireOngletPreparer. Each reads the window's kept replies when it is
// built; only the faster-render offer calls the back end ("accelere()"). The level chooser of
// this page is ConstruireChoixNiveau (Window/ChoixNiveau.h).

// The orange card of an unsupported engine version, with the "version_support()" message.
TSharedRef<SWidget> ConstruireAvertissementVersion(const ReponsePont& Version);

// The render jobs of "jobs()" with their shots, each a check box that toggles it in the back
// end; the hint to add a sequence when there is no job (or no list).
TSharedRef<SWidget> ConstruireListeJobs(SFarlumeFenetre& Fenetre);

// "Add the open sequence" and the result of its last click.
TSharedRef<SWidget> ConstruireAjoutSequence(SFarlumeFenetre& Fenetre);

// The note that local rendering needs no account.
TSharedRef<SWidget> ConstruireNoteRenduLocal();

// The three figures of a successful analysis: the local GPU (of the jobs reply), the frames
// and shots, the data to upload.
TSharedRef<SWidget> ConstruireChiffresAnalyse(const ReponsePont& Jobs, const ReponsePont& Analyse);

// The analysis' checks in a card, in a scroll box.
TSharedRef<SWidget> ConstruireVerifications(const ReponsePont& Analyse);

// The orange line of an analysis made while the service was unreachable, or nothing.
TSharedRef<SWidget> ConstruireLigneHorsLigne(const ReponsePont& Analyse);

// In place of the figures: the analysis' error card, or the hint to analyse when there is none.
TSharedRef<SWidget> ConstruireSansAnalyse(const ReponsePont& Analyse);

// The faster-render box when "accelere()" offers it, or nothing.
TSharedRef<SWidget> ConstruireOffreAcceleree(SFarlumeFenetre& Fenetre);

// "Analyze" and "Estimate the cloud render", enabled as the version and the analysis allow.
TSharedRef<SWidget> ConstruireBoutonsPreparer(SFarlumeFenetre& Fenetre);

// A shot's line: its id and its frame count.
FString TextePlanImages(const FString& Identifiant, const TSharedPtr<FJsonObject>& Plan);

// The third figure: the total size, and how much of it the service already holds.
FString TexteDonneesAEnvoyer(const ReponsePont& Analyse);
