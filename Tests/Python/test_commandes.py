"""Orders as page 2 follows them: failing shots, rejected frames, retrieval."""

import importlib

import pytest

from conftest import b64, mesurer

ENVOI, RENDU, TELECHARGEMENT = 20, 120, 10
PLANS = ["SEQ_Intro sh010", "SEQ_Intro sh020", "SEQ_Intro sh030"]
IMAGES = {"SEQ_Intro sh010": 120, "SEQ_Intro sh020": 96, "SEQ_Intro sh030": 144}




def _commande_acceptee(service):
    """Measures, quotes and accepts the demo project's order."""
    mesurer(service)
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
    # The headline and the notice say that frames were rejected, not a clean delivery.
    assert suivi["etat"] == "Delivered, except 3 frames rejected for a wrong checksum: retrieve them again"
    livre = [n["texte"] for n in service.appeler("verifier_notifications()")["notifications"] if "retrieved" in n["texte"]]
    assert livre == (["357 frames retrieved and verified, 3 rejected for a wrong checksum: retrieve them again in tab 3."] if auto else [])
    # The event log says so too.
    assert suivi["evenements"][-1]["texte"] == "Frames retrieved and verified, 3 rejected for a wrong checksum"

    seconde = service.appeler("recuperer()")
    assert (seconde["images"], seconde["attendues"], seconde["empreintes_fausses"]) == ("360", "360", 0)
    suivi = service.appeler("suivi()")
    assert (suivi["etat"], suivi["etat_detail"]) == ("Delivered: frames verified in your output folder", "")
    assert suivi["evenements"][-1]["texte"] == "Frames retrieved and verified"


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


@pytest.mark.parametrize("nom, attente, solde, reserve", [
    ("session_active", 0, 5000, 1017),
    ("session_fin_proche", 540, 5000 - 156, 0),
], ids=["session going on", "session ending before the render"])
def test_a_render_launched_during_a_session_is_included_and_never_cut_off(depart, nom, attente, solde, reserve):
    service = depart(nom)
    mesurer(service)
    service.avancer(attente)
    devis = service.appeler("estimer()")
    assert (devis["prix_cents"], devis.get("nuit_prix_cents", -1)) == (0, -1)
    assert devis["rabais_texte"].startswith("Included in your session of reserved cards")
    assert [ligne["prix_cents"] for ligne in devis["lignes"]] == [0]
    suivi = service.appeler("accepter(1)")
    assert suivi["etat_code"] == "envoi" and suivi["prix_cents"] == 0

    service.avancer(ENVOI + RENDU + TELECHARGEMENT)
    fin = service.appeler("suivi()")
    assert fin["etat_code"] == "termine" and fin["progression"] == {"livres": "3", "total": "3"}
    assert service.appeler("entete()") == {"connecte": True, "solde_cents": solde, "reserve_cents": reserve}
    assert all(m["nature"] != "rendu" or m["detail"] != fin["commande_id"] for m in service.appeler("compte()")["mouvements"])


def test_a_quote_included_in_a_session_is_not_accepted_once_the_session_is_over(depart):
    service = depart("session_active")
    mesurer(service)
    assert service.appeler("estimer()")["prix_cents"] == 0
    service.appeler("fermer_session()")
    assert service.appeler("accepter(1)")["erreur"].startswith("The session of reserved cards this quote was included in is over")
    assert service.appeler("estimer()")["prix_cents"] > 0


def _tous_les_plans_echouent(service):
    service.pont.etat_courant().d["commandes"][-1]["plans_echec"] = PLANS
    service.avancer(ENVOI + RENDU)


@pytest.mark.parametrize("accepter, fin, prix, credit, promo", [
    ("accepter(1, 1)", lambda service: service.appeler("annuler()"), 211, 49, True),
    ("accepter(1)", lambda service: (service.avancer(ENVOI + RENDU / 2), service.appeler("annuler()")), 288 - 33, 33, False),
    ("accepter(1)", _tous_les_plans_echouent, 211, 49, True),
], ids=["cancelled before its night start", "cancelled half-way", "every shot failed"])
def test_an_order_that_ends_short_gives_back_what_it_did_not_use(depart, accepter, fin, prix, credit, promo):
    """A paid benchmark leaves a credit of US$0.49 and the promo code takes 10 %: the first
    quote is US$2.11 where it would be US$2.88."""
    service = depart("benchmark-payant")
    service.appeler("appliquer_code('%s')" % b64("BIENVENUE"))
    assert service.appeler("lancer_benchmark(1)")["en_cours"] is True
    service.avancer(60)
    service.appeler("etat_benchmark()")
    devis = service.appeler("estimer()")
    assert (devis["prix_cents"], devis["credit_banc_cents"]) == (211, 49)
    assert "erreur" not in service.appeler(accepter)

    fin(service)
    suivant = service.appeler("estimer()")
    assert (suivant["prix_cents"], suivant["credit_banc_cents"], bool(suivant["rabais_texte"])) == (prix, credit, promo)
