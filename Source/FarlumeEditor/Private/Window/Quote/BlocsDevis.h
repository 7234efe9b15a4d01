#pragma once

#include "Core/PontPython.h"
#include "CoreMinimal.h"

class SFarlumeFenetre;
class SWidget;

// Page "Estimate and accept": its cards and the blocks of the quote. Each builder reads the
// window's kept replies when the page is built; the quote blocks read only the kept quote.

// The quote card: GPUs, remote duration, guarantee, savings, price and validity.
TSharedRef<SWidget> ConstruireCarteDevis(SFarlumeFenetre& Fenetre);

// The card under the quote: balance, availability, cancellation, frames, night start, acceptance.
TSharedRef<SWidget> ConstruireCarteAcceptation(SFarlumeFenetre& Fenetre);

// "Back" and "Accept and launch", with the line of a refused acceptance beside them.
TSharedRef<SWidget> ConstruireBoutonsDevis(SFarlumeFenetre& Fenetre);

// The hero row: GPU count on its panel, remote duration in large type, speed-up badge.
TSharedRef<SWidget> ConstruireBlocMachines(const SFarlumeFenetre& Fenetre);

// The remote duration as the quote's level shows it: guaranteed, approximate, a range or plain.
FString TexteDureeDistante(const SFarlumeFenetre& Fenetre);

// One GPU against the quoted machines, as two bars; nothing without a real speed-up.
TSharedRef<SWidget> ConstruireBarresGpu(const SFarlumeFenetre& Fenetre);

// The extra rush's delivery guarantee; nothing without a guaranteed duration.
TSharedRef<SWidget> ConstruireBlocGarantie(const SFarlumeFenetre& Fenetre);

// The render time on the user's computer and the time saved; nothing when it was not measured.
TSharedRef<SWidget> ConstruireBlocTempsLocal(const SFarlumeFenetre& Fenetre);

// One line per render with its firm price; nothing for a quote of a single render.
TSharedRef<SWidget> ConstruireListeRendus(const SFarlumeFenetre& Fenetre);

// The benchmark panel that stands in for the quote while the project was never measured.
TSharedRef<SWidget> ConstruireBlocBenchmark(SFarlumeFenetre& Fenetre);

// Whether a benchmark reply offers a paid benchmark, and its cost in cents.
bool OffreBenchmarkPayant(const ReponsePont& Reponse, double& OutCout);
