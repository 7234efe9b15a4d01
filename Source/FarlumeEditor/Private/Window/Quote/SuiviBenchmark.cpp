#include "Window/SFarlumeFenetre.h"

#include "Core/ActivationUnique.h"
#include "Core/KitCartes.h"
#include "Core/PontPython.h"
#include "Dom/JsonObject.h"
#include "Widgets/Layout/SBox.h"
#include "Window/Quote/BlocsDevis.h"

namespace
{
	bool Champ(const ReponsePont& Reponse, const TCHAR* Cle)
	{
		bool bValeur = false;
		return Reponse.IsValid() && Reponse->TryGetBoolField(Cle, bValeur) && bValeur;
	}
}

void SFarlumeFenetre::GarderReponseBenchmark(const ReponsePont& Reponse)
{
	ReponseBenchmark = Reponse;

	// The consent was given for one price: a new offer at another price must be agreed to again.
	double Cout = 0.0;
	if (BenchmarkPayantAccepte && OffreBenchmarkPayant(Reponse, Cout) && Cout != CoutBenchmarkAccepte)
	{
		BenchmarkPayantAccepte = false;
	}
}

void SFarlumeFenetre::LancerBenchmark(const TCHAR* Appel)
{
	GarderReponseBenchmark(AppelPython(Appel));

	// A refused launch leaves nothing to follow: the poll would only replace its error.
	if (Champ(ReponseBenchmark, TEXT("en_cours")) || !ReponseEnErreur(ReponseBenchmark))
	{
		RegisterActiveTimer(2.0f, FWidgetActiveTimerDelegate::CreateSP(this, &SFarlumeFenetre::SuivreBenchmark));
	}
	BoiteDevis->SetContent(ConstruireOngletDevis());
}

FReply SFarlumeFenetre::LancerBenchmarkGratuit()
{
	LancerBenchmark(TEXT("lancer_benchmark()"));
	return FReply::Handled();
}

FReply SFarlumeFenetre::LancerBenchmarkPayant()
{
	if (!PremiereActivation(ActivationsPayantes, TEXT("LancerBenchmarkPayant"), FString()))
	{
		return FReply::Handled();
	}
	BenchmarkPayantAccepte = false;
	LancerBenchmark(TEXT("lancer_benchmark(1)"));
	return FReply::Handled();
}

void SFarlumeFenetre::AccepterPaiementBenchmark(ECheckBoxState Etat, double Cout)
{
	BenchmarkPayantAccepte = Etat == ECheckBoxState::Checked;
	CoutBenchmarkAccepte = Cout;
}

EActiveTimerReturnType SFarlumeFenetre::SuivreBenchmark(double InCurrentTime, float InDeltaTime)
{
	GarderReponseBenchmark(AppelPython(TEXT("etat_benchmark()")));
	if (Champ(ReponseBenchmark, TEXT("en_cours")))
	{
		// The bar and the sentence follow the new reply through their bindings.
		return EActiveTimerReturnType::Continue;
	}

	if (Champ(ReponseBenchmark, TEXT("fini")))
	{
		ReponseDevis = AppelPython(TEXT("estimer()"));
		DevisAccepte = false;
		OptionNuit = false;
		RafraichirEntete();
	}
	if (BoiteDevis.IsValid())
	{
		BoiteDevis->SetContent(ConstruireOngletDevis());
	}
	return EActiveTimerReturnType::Stop;
}

TOptional<float> SFarlumeFenetre::ProgressionBenchmark() const
{
	double Part = 0.0;
	if (ReponseBenchmark.IsValid() && ReponseBenchmark->TryGetNumberField(TEXT("pct"), Part))
	{
		// Shown as it comes; only held where a float can hold it.
		return static_cast<float>(FMath::Clamp(Part, -3.0e38, 3.0e38));
	}
	return 0.02f;
}

FText SFarlumeFenetre::TexteEtatBenchmark() const
{
	return FText::FromString(TexteChamp(ReponseBenchmark, TEXT("texte"), FString()));
}

ECheckBoxState SFarlumeFenetre::EtatPaiementBenchmark() const
{
	return BenchmarkPayantAccepte ? ECheckBoxState::Checked : ECheckBoxState::Unchecked;
}

bool SFarlumeFenetre::PaiementBenchmarkAccepte() const
{
	return BenchmarkPayantAccepte;
}
