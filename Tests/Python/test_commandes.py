"""Orders as page 2 follows them: failing shots, rejected frames, retrieval."""

import importlib

import pytest

ENVOI, RENDU, TELECHARGEMENT = 20, 120, 10
PLANS = ["SEQ_Intro sh010", "SEQ_Intro sh020", "SEQ_Intro sh030"]
IMAGES = {"SEQ_Intro sh010": 120, "SEQ_Intro sh020": 96, "SEQ_Intro sh030": 144}




def _commande_acceptee(service):
    """Measures, quotes and accepts the demo project's order."""
    assert service.appeler("lancer_benchmark()")["en_cours"] is True
    service.avancer(60)
    service.appeler("etat_benchmark()")
    prix = service.appeler("estimer()")["prix_cents"]
    suivi = service.appeler("accepter(1)")
    assert "erreur" not in suivi, suivi
    return prix, suivi["commande_id"]


def test_a_failing_shot_fails_when_the_render_reaches_it_and_the_others_go_on(service, depart):
    depart("plan_en_echec")
    prix, commande = _commande_acceptee(service)

    service.avancer(ENVOI + RENDU * 0.2)
    debut = service.appeler("suivi()")
    assert debut["plans"] == {"SEQ_Intro sh010": "commence", "SEQ_Intro sh020": "attente", "SEQ_Intro sh030": "attente"}

    service.avancer(RENDU * 0.3)  # half the order: the second shot has begun
    milieu = service.appeler("suivi()")
    assert milieu["etat_code"] == "rendu"
    assert milieu["plans"] == {"SEQ_Intro sh010": "livre", "SEQ_Intro sh020": "echec", "SEQ_Intro sh030": "attente"}
    assert any("SEQ_Intro sh020" in e["texte"] and "failed" in e["texte"] for e in milieu["evenements"])

    service.avancer(RENDU * 0.5 + TELECHARGEMENT)
    fin = service.appeler("suivi()")
    assert fin["etat_code"] == "echec" and fin["commande_id"] == commande
    assert fin["plans"] == {"SEQ_Intro sh010": "livre", "SEQ_Intro sh020": "echec", "SEQ_Intro sh030": "livre"}
    assert fin["progression"] == {"livres": "2", "total": "3"}

    livrees = IMAGES["SEQ_Intro sh010"] + IMAGES["SEQ_Intro sh030"]
    facture = -(-prix * livrees // 360)
    assert service.appeler("entete()") == {"connecte": True, "solde_cents": 5000 - facture, "reserve_cents": 0}
    recup = service.appeler("dernier_recup()")
    assert (recup["commande"], recup["images"], recup["attendues"]) == (commande, str(livrees), "360")
    types = [n["type"] for n in service.appeler("verifier_notifications()")["notifications"]]
    assert "echec" in types and "livre" in types


def test_an_order_whose_every_shot_fails_charges_nothing_and_retrieves_nothing(service):
    _, commande = _commande_acceptee(service)
    service.pont.etat_courant().d["commandes"][-1]["plans_echec"] = PLANS
    service.avancer(ENVOI + RENDU + TELECHARGEMENT)
    fin = service.appeler("suivi()")
    assert fin["etat_code"] == "echec" and set(fin["plans"].values()) == {"echec"}
    assert service.appeler("entete()") == {"connecte": True, "solde_cents": 5000, "reserve_cents": 0}
    refus = service.appeler("recuperer()")
    assert refus["commande"] == commande and refus["erreur"]
    assert service.appeler("dernier_recup()") == {}


@pytest.mark.parametrize("auto", [True, False], ids=["automatic", "by hand"])
def test_frames_with_a_wrong_checksum_are_rejected_once_then_fetched_again(service, depart, auto):
    depart("empreintes_fausses")
    if not auto:
        service.appeler("basculer_auto_recup()")
    _, commande = _commande_acceptee(service)
    service.avancer(ENVOI + RENDU + TELECHARGEMENT)

    premiere = service.appeler("dernier_recup()") if auto else service.appeler("recuperer()")
    assert (premiere["commande"], premiere["images"], premiere["empreintes_fausses"]) == (commande, "357", 3)
    suivi = service.appeler("suivi()")
    assert suivi["etat_code"] == "termine" and "again" in suivi["etat_detail"]

    seconde = service.appeler("recuperer()")
    assert (seconde["images"], seconde["attendues"], seconde["empreintes_fausses"]) == ("360", "360", 0)
    assert service.appeler("suivi()")["etat_detail"] == ""


def test_progress_and_delivery_move_only_with_the_editor_clock(service):
    _commande_acceptee(service)
    avant = service.appeler("suivi()")
    assert avant["etat_code"] == "envoi" and avant["progression_pct"] == 0
    assert service.appeler("suivi()") == avant  # no clock step, no progress
    service.avancer(ENVOI + RENDU / 8)
    assert service.appeler("suivi()")["progression_pct"] == pytest.approx(0.125)
    service.avancer(RENDU * 7 / 8)
    assert service.appeler("suivi()")["etat_code"] == "telechargement"
    service.avancer(TELECHARGEMENT)
    assert service.appeler("suivi()")["etat_code"] == "termine"


def test_the_automatic_retrieval_switch_flips_and_decides_the_end(service):
    assert service.appeler("options()") == {"auto_recup": True}
    assert service.appeler("basculer_auto_recup()") == {"auto_recup": False}
    assert service.appeler("options()") == {"auto_recup": False}
    _commande_acceptee(service)
    service.avancer(ENVOI + RENDU + TELECHARGEMENT)
    fin = service.appeler("suivi()")
    assert fin["etat_code"] == "termine" and fin["etat_detail"]  # the frames wait in the cloud
    assert service.appeler("recuperer()")["images"] == "360"
    assert service.appeler("suivi()")["etat_detail"] == ""


@pytest.mark.parametrize("noms", [["commande_en_cours", "plan_en_echec"], ["plan_en_echec", "commande_en_cours"]],
                         ids=["failure asked after", "failure asked before"])
def test_an_order_running_at_start_moves_on_and_takes_the_failure_asked_for(service, depart, noms):
    depart(*noms)
    debut = service.appeler("suivi()")
    assert debut["etat_code"] == "rendu" and debut["progression_pct"] == pytest.approx(0.4)
    assert debut["plans"] == {"SEQ_Intro sh010": "livre", "SEQ_Intro sh020": "echec", "SEQ_Intro sh030": "attente"}
    assert service.appeler("entete()")["reserve_cents"] == 1840
    assert service.appeler("accepter(1)")["erreur"]  # one order at a time
    service.avancer(RENDU * 0.6 + TELECHARGEMENT)
    assert service.appeler("suivi()")["etat_code"] == "echec"


@pytest.mark.parametrize("nom, code, detail", [
    ("rendu_termine", "termine", "Click « Retrieve and verify the frames »."),
    ("depart_de_nuit", "attente", "Starts at "),
])
def test_starting_states_of_an_order_waiting_on_the_user_or_the_night(service, depart, nom, code, detail):
    depart(nom)
    suivi = service.appeler("suivi()")
    assert suivi["etat_code"] == code and suivi["etat_detail"].startswith(detail)
    assert service.appeler("suivi()")["commande_id"] != "C-1001"


def test_without_any_order_tracking_answers_an_error_alone(service, depart):
    depart("aucune_commande")
    suivi = service.appeler("suivi()")
    assert set(suivi) == {"erreur"}
    assert service.appeler("dernier_recup()") == {}
    assert service.appeler("recuperer()")["erreur"]


def test_opening_the_frames_folder_goes_through_the_editor(service, monkeypatch):
    ouverts = []
    monkeypatch.setattr(importlib.import_module("farlume.commandes"), "_effets", type("Effets", (), {"ouvrir_dossier": staticmethod(ouverts.append)}))
    reponse = service.appeler("ouvrir_dossier()")
    assert ouverts == [reponse["dossier"]] and reponse["dossier"].startswith(str(service.saved))
