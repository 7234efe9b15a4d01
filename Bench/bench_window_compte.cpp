// The account page's own work against a back end that answers at once, with 500 movements and
// every card shown: the page switch (its eight loads, the build, layout and paint), the rebuild
// of an action that keeps the scroll offset, and the language choice (a new header, the jobs
// reloaded, the account page again). Beside each, the back end's own time for the same calls.

#include "BancFenetre.h"
#include "Core/Langue.h"
#include "Framework/Application/SlateApplication.h"
#include "Widgets/Layout/SScrollBox.h"

#include <string>

namespace
{
	// Replies under which every card of the account page is shown.
	bool ReglerCompte(int64 NombreMouvements)
	{
		// clang-format off
		return Executer(FString::Printf(TEXT(R"(
import farlume.pont as _pont
_mouvements = [{'date': '2026-%%02d-%%02d 10:%%02d' %% (1 + n %% 12, 1 + n %% 28, n %% 60),
                'libelle': 'Cloud render' if n %% 3 else 'Credit purchase', 'nature': 'rendu',
                'detail': 'C-%%d · SEQ_%%03d, 240 frames, rush' %% (1000 + n, n),
                'montant': ('\u2212US$%%d.%%02d' if n %% 3 else '+US$%%d.%%02d') %% (n %% 90 + 1, n %% 100)}
               for n in range(%lld)]
_pont.repondre('compte', {'connecte': True, 'disponible_cents': 3750, 'reserve_cents': 1250, 'stockage_alerte': True,
                          'stockage_texte': 'Cloud storage: 46.5 GB used of 50.0 GB included.', 'mouvements': _mouvements})
_pont.repondre('achat', {'disponible': True, 'texte': 'Card payment; the credits reach your balance within a minute.',
                         'forfaits_cents': [1000, 2500, 5000, 10000], 'min_cents': 500, 'max_cents': 200000,
                         'achats': ['2026-12-%%02d 10:00 · US$25.00 · credited' %% (1 + n) for n in range(12)]})
_pont.repondre('code_promo', {'texte': 'Promo code active: −10%% on your next render.'})
_pont.repondre('courriel', {'verifiee': False, 'envoi_possible': True, 'adresse': 'alex@example.com'})
_pont.repondre('scolaire', {'statut': 'aucun'})
_pont.repondre('createur', {'createur': True, 'codes': [{'code': 'FARLUMEDEMO', 'actif': True, 'comptes': 12}]})
_pont.repondre('synchro_etat', {'active': True, 'etat': 'a_jour', 'derniere_heure': '10:42'})
)"), static_cast<long long>(NombreMouvements)), EPythonCommandExecutionMode::ExecuteFile);
		// clang-format on
	}

	TSharedPtr<SFarlumeFenetre> PreparerCompte(benchmark::State& State)
	{
		if (!DemarrerEditeur() || !ReglerCompte(State.range(0)))
		{
			State.SkipWithError("the editor did not start");
			return nullptr;
		}
		ReglerJobs(200);
		const TSharedPtr<SFarlumeFenetre> Fenetre = OuvrirFenetre();
		Fenetre->ChangerOnglet(SFarlumeFenetre::OngletCompte);
		FSlateApplication::Get().Tick();
		PrendreAppels();
		return Fenetre;
	}

	// The account page shown: its loads, then the page built, laid out and painted.
	void BM_PageCompte(benchmark::State& State)
	{
		const TSharedPtr<SFarlumeFenetre> Fenetre = PreparerCompte(State);
		if (!Fenetre.IsValid())
		{
			return;
		}
		Mesurer(State, [&Fenetre] {
			Fenetre->ChangerOnglet(SFarlumeFenetre::OngletCompte);
			FSlateApplication::Get().Tick();
		});
		State.SetLabel(std::to_string(State.range(0)) + " movements");
	}

	// The rebuild that ends every action of the page, scrolled half-way down, then one frame.
	void BM_ReconstruireCompte(benchmark::State& State)
	{
		const TSharedPtr<SFarlumeFenetre> Fenetre = PreparerCompte(State);
		if (!Fenetre.IsValid())
		{
			return;
		}
		const float Decalage = 0.5f * Fenetre->DefilementCompte->GetScrollOffsetOfEnd();
		Fenetre->DefilementCompte->SetScrollOffset(Decalage);
		FSlateApplication::Get().Tick();
		Mesurer(State, [&Fenetre] {
			Fenetre->ReconstruireOngletCompte();
			FSlateApplication::Get().Tick();
		});
		if (Decalage <= 0.0f || Fenetre->DefilementCompte->GetScrollOffset() != Decalage)
		{
			State.SkipWithError("the rebuild lost the scroll offset");
		}
		State.SetLabel(std::to_string(State.range(0)) + " movements");
	}

	// A language chosen on the account page: a new header, the jobs reloaded with page 0 rebuilt,
	// the account page loaded and rebuilt, then one frame. It goes between French and English.
	void BM_ChoisirLangue(benchmark::State& State)
	{
		const TSharedPtr<SFarlumeFenetre> Fenetre = PreparerCompte(State);
		if (!Fenetre.IsValid())
		{
			return;
		}
		int32 Choix = 1;
		Mesurer(State, [&Fenetre, &Choix] {
			Fenetre->ChoisirLangue(ECheckBoxState::Checked, Choix);
			FSlateApplication::Get().Tick();
			Choix = Choix == 1 ? 2 : 1;
		});
		ReglageLangue() = 1;
		State.SetLabel(std::to_string(State.range(0)) + " movements, 200 jobs");
	}
}

BENCHMARK(BM_PageCompte)->Arg(500)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReconstruireCompte)->Arg(500)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChoisirLangue)->Arg(500)->UseManualTime()->Unit(benchmark::kMillisecond);
