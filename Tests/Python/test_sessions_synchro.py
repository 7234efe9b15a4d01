"""Reserved cards and the background sync of the simulated service, from the demo state and
from the starting states that walk their other paths."""

import importlib

import pytest

RAPPEL = "GPU session ending"


def notifications(service):
    return [n["titre"] for n in service.appeler("verifier_notifications()")["notifications"]]


def test_a_session_reaches_its_reminder_and_its_end_on_the_services_clock(depart):
    service = depart("session_fin_proche")
    session = service.appeler("session()")["session"]
    assert (session["vivante"], session["etat"], session["cartes_texte"]) == (True, "active", "2 × RTX 5090")
    assert session["fin_a"] == pytest.approx(service.instant + 660)
    notifications(service)  # the demo's welcome

    service.avancer(59)
    assert notifications(service) == []
    service.avancer(2)
    assert notifications(service) == ["GPU session ending"]

    service.avancer(600)
    fin = service.appeler("session()")["session"]
    assert (fin["vivante"], fin["etat"]) == (False, "termine")
    assert fin["du_cents"] == 390 * 2 * 720 // 3600
    assert service.appeler("entete()")["reserve_cents"] == 0


def test_a_running_session_can_be_extended_then_ended(depart):
    service = depart("session_active")
    avant = service.appeler("session()")["session"]
    assert avant["etat"] == "active" and avant["fin_a"] == pytest.approx(service.instant + 3600)
    assert "message" in service.appeler("prolonger_session(1)")
    assert service.appeler("session()")["session"]["fin_a"] == pytest.approx(avant["fin_a"] + 1800)
    assert "message" in service.appeler("fermer_session()")
    assert service.appeler("session()")["session"]["vivante"] is False
    assert "erreur" in service.appeler("fermer_session()")


def test_a_failing_session_ends_once_its_cards_should_be_ready_and_charges_nothing(depart):
    service = depart("session_echec")
    solde = service.appeler("entete()")["solde_cents"]
    assert "message" in service.appeler("reserver_session('rtx4090', 4, 120, 1, 1)")
    assert service.appeler("session()")["session"]["vivante"] is True

    service.avancer(31)
    session = service.appeler("session()")["session"]
    assert (session["vivante"], session["etat"], session["du_cents"]) == (False, "echec", 0)
    assert session["etat_texte"]
    assert service.appeler("entete()") == {"connecte": True, "solde_cents": solde, "reserve_cents": 0}


def test_the_last_session_is_shown_after_it_is_over_and_booked_as_a_gpu_session(depart):
    service = depart("session_terminee")
    session = service.appeler("session()")["session"]
    assert (session["vivante"], session["etat"], session["du_cents"]) == (False, "termine", 1000)
    compte = service.appeler("compte()")
    assert (compte["mouvements"][0]["libelle"], compte["mouvements"][0]["cents"]) == ("GPU session", -1000)
    assert compte["disponible_cents"] == sum(m["cents"] for m in compte["mouvements"]) == 4000


@pytest.mark.parametrize("depart_commande, du, rappels", [
    (None, 250, 1),
    (-60, 375, 2),
    (5 * 3600, 250, 1),
], ids=["no order", "an order rendering at the end", "an order waiting for its night start"])
def test_automatic_extension_lasts_only_while_an_order_needs_the_cards(service, depart_commande, du, rappels):
    """One card for one hour with automatic extension, beside an order that starts this long
    after the hour ends."""
    assert "message" in service.appeler("reserver_session('rtx4090', 1, 60, 1, 1)")
    donnees = service.pont.etat_courant().d
    if depart_commande is not None:
        commandes = importlib.import_module("farlume.commandes")
        depart = donnees["session"]["fin_a"] + depart_commande
        donnees["commandes"].append(commandes.nouvelle_commande(
            donnees, [{"nom": "SEQ_Intro", "plans": [{"id": "sh010", "images": 120}]}], 0, service.instant, depart,
            nuit=depart > service.instant))
    notifications(service)  # the demo's welcome

    vus = []
    for _ in range(12 * 6):
        service.avancer(600)
        vus += notifications(service)
    session = service.appeler("session()")["session"]
    assert (session["etat"], session["du_cents"], vus.count(RAPPEL)) == ("termine", du, rappels)
    assert service.appeler("entete()") == {"connecte": True, "solde_cents": 5000 - du, "reserve_cents": 0}


def test_the_demo_state_has_no_session_and_a_sync_round(service):
    assert "session" not in service.appeler("session()")
    assert service.appeler("synchro_etat()") == {"active": True, "etat": "analyse"}
    service.avancer(60)
    envoi = service.appeler("synchro_etat()")
    assert envoi["etat"] == "envoi" and 0 < envoi["fait"] < envoi["total"]
    service.avancer(60)
    a_jour = service.appeler("synchro_etat()")
    assert a_jour["etat"] == "a_jour" and a_jour["derniere_heure"]


@pytest.mark.parametrize("nom, avant, secondes, apres", [
    ("synchro_demarrage", "demarrage", 20, "analyse"),
    ("synchro_reprise_plus_tard", "reprise_plus_tard", 120, "analyse"),
    ("synchro_pas_demarree", "pas_demarree", 3600, "pas_demarree"),
])
def test_a_held_sync_reports_its_state_until_it_lifts(depart, nom, avant, secondes, apres):
    service = depart(nom)
    reponse = service.appeler("synchro_etat()")
    assert (reponse["active"], reponse["etat"]) == (True, avant)
    assert reponse["derniere_heure"]
    service.avancer(secondes - 1)
    assert service.appeler("synchro_etat()")["etat"] == avant
    service.avancer(1)
    assert service.appeler("synchro_etat()")["etat"] == apres


def test_switching_the_sync_off_pauses_it_and_on_again_starts_a_round(depart):
    service = depart("synchro_pas_demarree")
    assert service.appeler("basculer_synchro()") == {"active": False}
    assert service.appeler("synchro_etat()") == {"active": False, "etat": "pause"}
    assert service.appeler("basculer_synchro()") == {"active": True}
    reponse = service.appeler("synchro_etat()")
    assert reponse["etat"] == "analyse" and reponse["derniere_heure"]


def test_an_unreachable_sync_service_answers_only_an_error(depart):
    reponse = depart("synchro_injoignable").appeler("synchro_etat()")
    assert list(reponse) == ["erreur"] and reponse["erreur"]
