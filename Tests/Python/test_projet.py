"""The project page's side of the simulated service: its starting states and the paths they open."""

import json

import pytest

from conftest import b64


def demarrer(service, monkeypatch, *noms):
    monkeypatch.setenv("FARLUME_SCENARIO", ",".join(noms))
    return service


def reglages(**changes):
    document = {"intentions": ["rendu"], "rythme": "ponctuel", "budget": "", "confidentiel": False, "envoi_avance": False}
    document.update(changes)
    return "projet_enregistrer('%s')" % b64(json.dumps(document, ensure_ascii=False))


@pytest.mark.parametrize("noms, etat", [
    ((), "pret"),
    (("projet_compat_partielle",), "partiel"),
    (("projet_compat_pas_encore",), "pas_encore"),
])
def test_the_compatibility_has_its_three_states(service, monkeypatch, noms, etat):
    projet = demarrer(service, monkeypatch, *noms).appeler("projet_etat()")
    assert projet["compat_etat"] == etat and projet["compat_texte"]


def test_a_copy_beyond_what_is_included_has_a_monthly_cost_that_ends_with_its_removal(service, monkeypatch):
    demarrer(service, monkeypatch, "projet_stockage_payant")
    projet = service.appeler("projet_etat()")
    assert (projet["octets_stockes"], projet["cout_stockage_mois_cents"]) == (62_000_000_000, 24)
    assert service.appeler("projet_retirer(1)")["consequences"]
    projet = service.appeler("projet_etat()")
    assert (projet["copie"], projet["octets_stockes"], projet["cout_stockage_mois_cents"]) == ("retiree", 0, 0)
    assert "erreur" in service.appeler("projet_retirer(1)")


def test_the_demo_copy_is_within_what_is_included(service):
    projet = service.appeler("projet_etat()")
    assert projet["octets_stockes"] > 0 and projet["cout_stockage_mois_cents"] == 0


def test_a_budget_below_what_was_spent_says_so_on_saving(service, monkeypatch):
    demarrer(service, monkeypatch, "projet_budget_depasse")
    assert service.appeler("projet_etat()")["budget_reste_cents"] == -500
    reponse = service.appeler(reglages(budget="8"))
    assert any("US$10.00" in ligne for ligne in reponse["consequences"])
    assert service.appeler("projet_etat()")["budget_reste_cents"] == -200
    reponse = service.appeler(reglages(budget="25"))
    assert not any("US$10.00" in ligne for ligne in reponse["consequences"])
    assert service.appeler("projet_etat()")["budget_reste_cents"] == 1500


def test_a_settled_conflict_comes_back_after_two_minutes_of_editor_time(service, monkeypatch):
    demarrer(service, monkeypatch, "projet_conflit_revient")
    assert service.appeler("choisir_partage('prendre')") == {"message": "Conflict settled."}
    partage = service.appeler("partage_etat()")
    assert (partage["conflit"], partage["couleur"]) == (False, "ok") and "recu" in partage
    service.avancer(119)
    assert service.appeler("partage_etat()")["conflit"] is False
    service.avancer(1)
    partage = service.appeler("partage_etat()")
    assert (partage["conflit"], partage["couleur"]) == (True, "av")
    assert partage["fichiers"] and partage["garder"] and partage["prendre"] and "recu" not in partage
    assert "message" in service.appeler("choisir_partage('garder')")
    assert "detail" in service.appeler("partage_etat()")


def test_in_the_demo_a_settled_conflict_stays_settled(service):
    assert "message" in service.appeler("choisir_partage('garder')")
    service.avancer(30 * 86400)
    assert service.appeler("partage_etat()")["conflit"] is False
    assert "erreur" in service.appeler("choisir_partage('garder')")


@pytest.mark.parametrize("nom, couleur, conflit", [
    ("projet_autre_version", "ko", False),
    ("projet_autre_eteint", "info", False),
])
def test_the_other_computer_can_stop_the_sync_or_be_away(service, monkeypatch, nom, couleur, conflit):
    partage = demarrer(service, monkeypatch, nom).appeler("partage_etat()")
    assert (partage["couleur"], partage["conflit"]) == (couleur, conflit) and partage["texte"]
    assert "garder" not in partage and "fichiers" not in partage


def test_no_conflict_can_be_settled_between_two_engine_versions(service, monkeypatch):
    demarrer(service, monkeypatch, "projet_autre_version")
    assert "erreur" in service.appeler("choisir_partage('garder')")


def test_a_long_conflict_lists_all_its_files_and_receiving_them_counts_them(service, monkeypatch):
    demarrer(service, monkeypatch, "projet_conflit_long")
    assert len(service.appeler("partage_etat()")["fichiers"]) == 200
    service.appeler("choisir_partage('prendre')")
    assert "200" in service.appeler("partage_etat()")["recu"]


def test_an_unavailable_sync_service_fails_only_the_sharing_reply(service, monkeypatch):
    demarrer(service, monkeypatch, "projet_partage_indisponible")
    assert "erreur" in service.appeler("partage_etat()")
    assert service.appeler("projet_etat()")["connecte"] is True


def test_the_agent_switch_shows_in_the_sharing_reply(service):
    assert service.appeler("partage_etat()")["agent"] is True
    assert service.appeler("basculer_agent()") == {"agent": False}
    partage = service.appeler("partage_etat()")
    assert partage["agent"] is False and partage["detail"]


@pytest.mark.parametrize("deja, envoyees, refuse, gardees", [
    ([], ["rendu", "İ" * 40], True, ["rendu"]),
    ([], ["rendu", "I" * 40], False, ["rendu", "i" * 40]),
    (["i\u0307" * 40], ["rendu", "i\u0307" * 40], False, ["rendu", "i\u0307" * 40]),
], ids=["longer once lowercased", "as long once lowercased", "stored before, sent back as received"])
def test_intention_lengths_are_checked_as_stored_and_never_lock_the_settings(service, deja, envoyees, refuse, gardees):
    service.pont.etat_courant().d["projet"]["intentions"] += deja
    service.appeler("projet_etat()")
    assert ("erreur" in service.appeler(reglages(intentions=envoyees, budget="25"))) is refuse
    projet = service.appeler("projet_etat()")
    assert projet["intentions"] == gardees
    # Whatever was stored, the window's next save of what it was shown goes through.
    assert "erreur" not in service.appeler(reglages(intentions=projet["intentions"], budget="30"))
    assert service.appeler("projet_etat()")["budget_cents"] == 3000
