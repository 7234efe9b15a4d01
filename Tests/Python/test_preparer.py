"""The simulated service's paths of page 0: engine support, the job list, the analysis offline,
the upload ahead of a partly uploaded project, and the faster-render choice."""

import pytest

from conftest import SERVICE, Service

DEMO_OCTETS = 3_400_000_000


def demarrer(monkeypatch, service, *scenarios):
    """The service started by the host with these starting states."""
    monkeypatch.setenv("FARLUME_SCENARIO", ",".join(scenarios))
    return service


def redemarrer(service, charger_farlume):
    """The next editor on the same project: the package imported afresh, the clock where it was."""
    suivant = Service(charger_farlume(SERVICE), service.saved)
    suivant.instant = service.instant
    return suivant


@pytest.mark.parametrize("scenarios, prise_en_charge, jobs", [
    ((), True, 3),
    (("version-non-prise-en-charge",), False, 3),
    (("sans-jobs",), True, 0),
    (("sans-jobs", "version-non-prise-en-charge"), False, 0),
])
def test_starting_states_set_engine_support_and_the_job_list(monkeypatch, service, scenarios, prise_en_charge, jobs):
    demarrer(monkeypatch, service, *scenarios)
    version = service.appeler("version_support()")
    assert version["prise_en_charge"] is prise_en_charge
    assert version["message"]
    assert len(service.appeler("jobs()")["jobs"]) == jobs


def test_with_no_jobs_the_open_sequence_starts_the_list(monkeypatch, service):
    demarrer(monkeypatch, service, "sans-jobs")
    assert "erreur" in service.appeler("analyser()")

    assert "message" in service.appeler("ajouter_sequence_ouverte()")

    liste = service.appeler("jobs()")["jobs"]
    assert [job["nom"] for job in liste] == ["SEQ_Generique"]
    analyse = service.appeler("analyser()")
    assert analyse["compatible"] is True and analyse["plans"] == 1


def test_the_analysis_is_offline_until_the_editors_clock_passes_the_outage(monkeypatch, service):
    demarrer(monkeypatch, service, "analyse-hors-ligne")
    from farlume.scenarios import preparer

    hors_ligne = service.appeler("analyser()")
    assert hors_ligne["hors_ligne"]
    assert hors_ligne["compatible"] is False
    assert hors_ligne["octets_en_cache"] == -1
    assert [v["etat"] for v in hors_ligne["verifs"] if v["titre"] == "Engine version"] == ["av"]
    assert not any(v["titre"] == "Measurement" for v in hors_ligne["verifs"])

    service.avancer(preparer.DUREE_HORS_LIGNE - 1)
    assert "hors_ligne" in service.appeler("analyser()")

    service.avancer(1)
    revenu = service.appeler("analyser()")
    assert "hors_ligne" not in revenu
    assert revenu["compatible"] is True
    assert revenu["octets_en_cache"] == DEMO_OCTETS


def test_a_partly_uploaded_project_uploads_ahead_with_the_editors_clock(monkeypatch, service):
    demarrer(monkeypatch, service, "envoi-partiel")
    from farlume import analyse

    depart = service.appeler("analyser()")["octets_en_cache"]
    assert depart == DEMO_OCTETS * 2 // 5
    assert service.appeler("analyser()")["octets_en_cache"] == depart, "no progress while the clock stands"

    service.avancer(10)
    assert service.appeler("analyser()")["octets_en_cache"] == depart + 10 * analyse.DEBIT_ENVOI_AVANCE
    assert service.appeler("projet_etat()").get("code") != "interne"

    service.avancer(3600)
    assert service.appeler("analyser()")["octets_en_cache"] == DEMO_OCTETS
    service.avancer(3600)
    assert service.appeler("analyser()")["octets_en_cache"] == DEMO_OCTETS, "the upload stops at the whole project"


def test_the_upload_ahead_survives_a_restart_and_goes_on_from_the_clock(monkeypatch, service, charger_farlume):
    demarrer(monkeypatch, service, "envoi-partiel")
    depart = service.appeler("analyser()")["octets_en_cache"]

    suivant = redemarrer(service, charger_farlume)
    suivant.avancer(5)
    from farlume import analyse
    assert suivant.appeler("analyser()")["octets_en_cache"] == depart + 5 * analyse.DEBIT_ENVOI_AVANCE


def test_the_faster_render_choice_lasts_as_long_as_the_editor(service, charger_farlume):
    service.appeler("choisir_accelere(1)")
    service.appeler("jobs()")
    assert service.pont.etat_courant().d["accelere"] is True

    suivant = redemarrer(service, charger_farlume)
    suivant.appeler("jobs()")
    assert suivant.pont.etat_courant().d["accelere"] is False, "a new editor starts without it, as its windows' boxes do"

    suivant.appeler("choisir_accelere(1)")
    suivant.appeler("choisir_accelere(0)")
    suivant.appeler("jobs()")
    assert suivant.pont.etat_courant().d["accelere"] is False
