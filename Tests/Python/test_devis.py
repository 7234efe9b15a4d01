"""The quote, its benchmark and the faster-render choice of the simulated service."""

import datetime

import pytest

from conftest import mesurer


def test_the_benchmark_progress_moves_with_the_editor_clock_only(service):
    depart = service.appeler("lancer_benchmark()")
    assert depart["en_cours"] is True and depart["pct"] == pytest.approx(0.02)
    assert service.appeler("etat_benchmark()")["pct"] == depart["pct"]
    service.avancer(10)
    assert service.appeler("etat_benchmark()")["pct"] == pytest.approx(0.25)
    service.avancer(29)
    assert service.appeler("etat_benchmark()")["en_cours"] is True
    service.avancer(1)
    fin = service.appeler("etat_benchmark()")
    assert fin["fini"] is True and fin["en_cours"] is False and "erreur" not in fin
    assert "code" not in service.appeler("estimer()")


def test_a_quote_expires_and_starts_at_night_by_the_editor_clock(service):
    mesurer(service)
    devis = service.appeler("estimer()")
    assert "erreur" not in devis and devis["nuit_prix_cents"] >= 0
    service.avancer(7200 + 1)
    refus = service.appeler("accepter(1)")
    assert refus["erreur"].startswith("This quote has expired")
    assert service.appeler("entete()")["reserve_cents"] == 0


def _heure_locale(jour, heure):
    """A local time of the editor, as an instant; a June day has no change of hour."""
    return datetime.datetime.fromisoformat("2025-06-%02d %s" % (jour, heure)).timestamp()


@pytest.mark.parametrize("estime_a, accepte_a, depart_montre, etat_code, detail", [
    # Quoted in off-peak hours, "now"; accepted within its validity after they ended: it starts at once.
    ((16, "05:50"), (16, "06:11"), "", "envoi", ""),
    ((16, "21:30"), (16, "21:45"), "at 22:00", "attente", "Starts at 22:00"),
    ((16, "21:30"), (16, "22:20"), "at 22:00", "envoi", ""),
    ((16, "23:30"), (17, "01:00"), "", "envoi", ""),
], ids=["now, accepted after 06:00", "at 22:00, accepted before", "at 22:00, accepted after", "now, accepted after midnight"])
def test_a_night_start_keeps_the_start_its_quote_showed(service, monkeypatch, estime_a, accepte_a, depart_montre, etat_code, detail):
    monkeypatch.setenv("FARLUME_SCENARIO", "disponibilite-faible")  # measured already
    service.instant = _heure_locale(*estime_a)
    devis = service.appeler("estimer()")
    assert devis["nuit_depart_texte"] == depart_montre
    service.instant = _heure_locale(*accepte_a)
    suivi = service.appeler("accepter(1, 1)")
    assert (suivi["etat_code"], suivi["etat_detail"], suivi["prix_cents"]) == (etat_code, detail, devis["nuit_prix_cents"])
    assert service.appeler("entete()")["reserve_cents"] == devis["nuit_prix_cents"]


@pytest.mark.parametrize("accelere, facteur", [(0, 1.0), (1, 0.6)])
def test_quotes_use_the_faster_render_choice_of_this_editor(service, accelere, facteur):
    mesurer(service)
    service.appeler("choisir_accelere(0)")
    reference = service.appeler("estimer()")["duree_1gpu_s"]
    service.appeler("choisir_accelere(%d)" % accelere)
    devis = service.appeler("estimer()")
    assert devis["duree_1gpu_s"] == round(reference * facteur)
    assert ("acc_psnr_db" in devis) is bool(accelere)


def test_a_failing_benchmark_stops_half_way_and_the_next_one_measures(service, monkeypatch):
    monkeypatch.setenv("FARLUME_SCENARIO", "benchmark-echec")
    assert service.appeler("lancer_benchmark()")["en_cours"] is True
    service.avancer(19)
    assert service.appeler("etat_benchmark()")["en_cours"] is True
    service.avancer(1)
    echec = service.appeler("etat_benchmark()")
    assert echec["en_cours"] is False and echec["fini"] is False and echec["erreur"].startswith("The benchmark stopped on shot ")
    assert service.appeler("estimer()")["code"] == "benchmark_requis"

    assert service.appeler("lancer_benchmark()")["en_cours"] is True
    service.avancer(40)
    assert service.appeler("etat_benchmark()")["fini"] is True
    assert "erreur" not in service.appeler("estimer()")


def test_a_failing_paid_benchmark_is_refunded(service, monkeypatch):
    monkeypatch.setenv("FARLUME_SCENARIO", "benchmark-payant,benchmark-echec")
    offre = service.appeler("lancer_benchmark()")
    assert "en_cours" not in offre and offre["banc_payant"] == {"prix_cents": 49, "lots": 1}
    assert service.appeler("lancer_benchmark(1)")["en_cours"] is True
    assert service.appeler("compte()")["disponible_cents"] == 5000 - 49
    service.avancer(20)
    echec = service.appeler("etat_benchmark()")
    assert echec["erreur"].endswith(" US$0.49 was refunded to your balance.")
    assert service.appeler("compte()")["disponible_cents"] == 5000


@pytest.mark.parametrize("disponibilite", ["faible", "aucune"])
def test_a_starting_availability_holds_for_every_level(service, monkeypatch, disponibilite):
    monkeypatch.setenv("FARLUME_SCENARIO", "disponibilite-" + disponibilite)
    assert "code" not in service.appeler("estimer()")  # measured already
    for niveau in ("normal", "rush", "extra"):
        service.appeler("choisir_niveau('%s')" % niveau)
        assert service.appeler("estimer()")["disponibilite"] == disponibilite


def test_the_demo_state_finds_machines_available(service):
    mesurer(service)
    assert [service.appeler("choisir_niveau('%s')" % n) and service.appeler("estimer()")["disponibilite"]
            for n in ("normal", "rush", "extra")] == ["bonne", "moyenne", "bonne"]


def test_a_low_balance_leaves_the_normal_price_above_it_and_the_night_price_within(service, monkeypatch):
    monkeypatch.setenv("FARLUME_SCENARIO", "solde-bas")
    devis = service.appeler("estimer()")
    assert devis["solde_cents"] == 250
    assert devis["nuit_prix_cents"] <= devis["solde_cents"] < devis["prix_cents"]
    assert service.appeler("accepter(1)")["erreur"].startswith("Insufficient balance")
    assert service.appeler("accepter(1, 1)")["prix_cents"] == devis["nuit_prix_cents"]


def test_a_used_up_day_offers_the_paid_benchmark_and_a_short_balance_refuses_it(service, monkeypatch):
    monkeypatch.setenv("FARLUME_SCENARIO", "benchmark-payant")
    offre = service.appeler("lancer_benchmark()")
    assert offre["erreur"] and offre["banc_payant"] == {"prix_cents": 49, "lots": 1}
    assert service.appeler("etat_benchmark()") == {"en_cours": False, "fini": False}
    service.pont.etat_courant().d["compte"]["solde_cents"] = 20
    refus = service.appeler("lancer_benchmark(1)")
    assert "en_cours" not in refus and refus["erreur"].startswith("Insufficient balance for the paid benchmark")

