#include "Window/SFarlumeFenetre.h"

#include "Core/PontPython.h"
#include "Core/SaisieClavier.h"
#include "Dom/JsonObject.h"
#include "Framework/Application/SlateApplication.h"
#include "Framework/Docking/TabManager.h"
#include "HAL/PlatformTime.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/Layout/SWidgetSwitcher.h"
#include "Widgets/SWindow.h"

namespace
{
	// How long the account page watches the balance after a purchase was started.
	constexpr double DureeSurveillanceAchat = 900.0;

	bool ListeJobsVide(const ReponsePont& Reponse)
	{
		const TArray<TSharedPtr<FJsonValue>>* Jobs = nullptr;
		return !Reponse.IsValid() || !Reponse->TryGetArrayField(TEXT("jobs"), Jobs) || Jobs->Num() == 0;
	}
}

EActiveTimerReturnType SFarlumeFenetre::TickFenetre(double InCurrentTime, float InDeltaTime)
{
	if (Onglets->GetActiveWidgetIndex() == OngletSession)
	{
		ReponseSession = AppelPython(TEXT("session()"));
		BoiteSession->SetContent(ConstruireOngletSession());
	}

	if (Onglets->GetActiveWidgetIndex() == OngletPreparer)
	{
		if (ListeJobsVide(ReponseJobs))
		{
			RechargerJobs();
		}
		else
		{
			// An unchanged list keeps the page's widgets, so typing and scrolling are not disturbed.
			const ReponsePont Jobs = AppelPython(TEXT("jobs()"));
			if (!TexteJobsGarde().Equals(JsonVersTexte(Jobs), ESearchCase::IgnoreCase))
			{
				ReponseJobs = Jobs;
				ReponseAnalyse.Reset();
				BoitePreparer->SetContent(ConstruireOngletPreparer());
			}
		}
	}

	if (Onglets->GetActiveWidgetIndex() == OngletSuivi)
	{
		ReponseSuivi = AppelPython(TEXT("suivi()"));
		RafraichirEntete();
		const ReponsePont Recuperation = AppelPython(TEXT("dernier_recup()"));
		if (Recuperation->Values.Num() > 0)
		{
			ReponseRecuperation = Recuperation;
		}
		BoiteSuivi->SetContent(ConstruireOngletSuivi());
	}

	if (Onglets->GetActiveWidgetIndex() == OngletCompte
		&& DebutAchat > 0.0
		&& FPlatformTime::Seconds() - DebutAchat < DureeSurveillanceAchat)
	{
		// The user is typing in a box of the page (an amount, a code, an address...): wait,
		// rather than rebuild the box under their fingers.
		const bool bSaisieMontant = ChampMontant.IsValid() && ChampMontant->HasKeyboardFocus();
		if (!bSaisieMontant && !SaisieEnCours(BoiteCompte))
		{
			const double DisponibleAvant = NombreChamp(ReponseCompte, TEXT("disponible_cents"), -1.0);
			ReponseCompte = AppelPython(TEXT("compte()"));
			RafraichirEntete();
			const double DisponibleApres = NombreChamp(ReponseCompte, TEXT("disponible_cents"), -1.0);

			if (DisponibleApres != DisponibleAvant)
			{
				DebutAchat = 0.0;
				ReponseAchat = AppelPython(TEXT("achat()"));
				ReponseAchatCredits.Reset();
			}
			ReconstruireOngletCompte();
		}
	}

	return EActiveTimerReturnType::Continue;
}

const FString& SFarlumeFenetre::TexteJobsGarde()
{
	// Replies are replaced, never changed, so the text holds while the same reply is kept.
	if (JobsDuTexteGarde.Pin() != ReponseJobs)
	{
		TexteJobsGardeCache = JsonVersTexte(ReponseJobs);
		JobsDuTexteGarde = ReponseJobs;
	}
	return TexteJobsGardeCache;
}

EActiveTimerReturnType SFarlumeFenetre::AjusterTailleFenetre(double InCurrentTime, float InDeltaTime)
{
	const TSharedPtr<SWindow> Fenetre = FSlateApplication::Get().FindWidgetWindow(AsShared());
	if (!Fenetre.IsValid())
	{
		// The tab is not placed yet.
		return EActiveTimerReturnType::Continue;
	}

	// Docked in the editor's main window: its size is the user's.
	if (Fenetre != FGlobalTabmanager::Get()->GetRootWindow())
	{
		FDisplayMetrics Metriques;
		FSlateApplication::Get().GetCachedDisplayMetrics(Metriques);
		const FPlatformRect& Zone = Metriques.PrimaryDisplayWorkAreaRect;

		const FVector2D Taille = Fenetre->GetSizeInScreen();
		const double Largeur = FMath::Min(FMath::Max(Taille.X, 1500.0), 0.95 * (Zone.Right - Zone.Left));
		const double Hauteur = FMath::Min(FMath::Max(Taille.Y, 880.0), 0.92 * (Zone.Bottom - Zone.Top));

		if (Largeur > Taille.X + 1.0 || Hauteur > Taille.Y + 1.0)
		{
			// Growing one side must not shrink the other, when the window is already wider or
			// taller than the share of the work area it would be given.
			const FVector2D NouvelleTaille(FMath::Max(Largeur, Taille.X), FMath::Max(Hauteur, Taille.Y));

			// These are the whole window's sizes, border and title bar included, which Resize
			// would take as the content's: the window is reshaped whole, inside the work area.
			const FVector2D Position = Fenetre->GetPositionInScreen();
			const double X = FMath::Max(FMath::Min(Position.X, Zone.Right - NouvelleTaille.X), static_cast<double>(Zone.Left));
			const double Y = FMath::Max(FMath::Min(Position.Y, Zone.Bottom - NouvelleTaille.Y), static_cast<double>(Zone.Top));
			Fenetre->ReshapeWindow(FVector2D(X, Y), NouvelleTaille);
		}
	}

	return EActiveTimerReturnType::Stop;
}
