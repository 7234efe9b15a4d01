// Page "Reserved cards" with a live session: its 10-second poll (the "session()" call, the
// page rebuilt, then the frame that lays it out and paints it), and a frame in which only the
// countdown moved. The same run gives the back-end calls' own time beside the window's.

#include "BancFenetre.h"
#include "Framework/Application/SlateApplication.h"
#include "Misc/DateTime.h"
#include "StandIn/Clock.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/Layout/SWidgetSwitcher.h"

namespace
{
	// Page 4 open on a session whose cards run for another hour.
	TSharedPtr<SFarlumeFenetre> OuvrirSessionVivante()
	{
		// clang-format off
		Repondre(TEXT("session"), FString::Printf(
			TEXT(R"({"connecte": true, "offre": {"tarifs_cents_h_carte": {"rtx4090": 250, "rtx5090": 390}},)"
				R"( "regles": "Billed by the hour and by card, for the cards you get.",)"
				R"( "session": {"vivante": true, "etat": "active", "etat_texte": "Your cards are running", "cartes_texte": "4 × RTX 4090",)"
				R"( "fin_a": %lld, "fin_texte": "18:30", "tarif_cents_h_carte": 250, "cartes": 4, "du_cents": 0}})"),
			static_cast<long long>(FDateTime::UtcNow().ToUnixTimestamp() + 3600)));
		const TSharedPtr<SFarlumeFenetre> Fenetre = OuvrirFenetre();
		Fenetre->ChangerOnglet(SFarlumeFenetre::OngletSession);
		FSlateApplication::Get().Tick();
		PrendreAppels();
		return Fenetre;
		// clang-format on
	}

	// The timer's work on page 4 and the next frame: one call, the page rebuilt, laid out, painted.
	void BM_SondageSession(benchmark::State& State)
	{
		if (!DemarrerEditeur())
		{
			State.SkipWithError("the editor did not start");
			return;
		}
		const TSharedPtr<SFarlumeFenetre> Fenetre = OuvrirSessionVivante();
		Mesurer(State, [&Fenetre] {
			Fenetre->TickFenetre(0.0, 10.0f);
			FSlateApplication::Get().Tick();
		});
		if (Fenetre->Onglets->GetActiveWidgetIndex() != SFarlumeFenetre::OngletSession)
		{
			State.SkipWithError("the page was left");
		}
		State.SetLabel("live session");
	}

	// A frame one second later on the wall clock, and nothing else: the countdown's text changes,
	// no timer is due, no call is made.
	void BM_ImageCompteARebours(benchmark::State& State)
	{
		if (!DemarrerEditeur())
		{
			State.SkipWithError("the editor did not start");
			return;
		}
		OuvrirSessionVivante();
		const double Debut = FStandInClock::UnixNow() - FStandInClock::Seconds();
		double Epoque = Debut;
		Mesurer(State, [&Epoque, Debut] {
			// Only the calendar moves, so that the window's timers stay where they are. It goes
			// back before the session's end, so that every frame has a countdown to show, and the
			// texts shaped so far are forgotten then, so that each second's text is a new one.
			Epoque += 1.0;
			if (Epoque >= Debut + 1800.0)
			{
				Epoque = Debut;
				FarlumeRender::FTextLayout::ClearShapeCache();
			}
			FStandInClock::SetUnixEpochAtStart(Epoque);
			FSlateApplication::Get().Tick();
		});
		State.SetLabel("countdown only");
	}

	// The same frame with the page repainted but nothing changed on it: what the frame costs
	// the stand-in's software painting whatever moved, for comparison with the countdown's.
	void BM_ImageRepeinte(benchmark::State& State)
	{
		if (!DemarrerEditeur())
		{
			State.SkipWithError("the editor did not start");
			return;
		}
		const TSharedPtr<SFarlumeFenetre> Fenetre = OuvrirSessionVivante();
		Mesurer(State, [&Fenetre] {
			Fenetre->BoiteSession->Invalidate(EInvalidateWidgetReason::Paint);
			FSlateApplication::Get().Tick();
		});
		State.SetLabel("repaint, nothing changed");
	}
}

BENCHMARK(BM_SondageSession)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ImageCompteARebours)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ImageRepeinte)->UseManualTime()->Unit(benchmark::kMicrosecond);
