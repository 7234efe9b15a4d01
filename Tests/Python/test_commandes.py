"""Orders as page 2 follows them: failing shots, rejected frames, retrieval."""

import errno
import importlib
import os
import re

import pytest

from conftest import b64, mesurer
from test_service import APPELS

CODES_LANGUE = ("fr", "en", "es", "de", "ja", "zh", "ko")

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


def _fichier_a_la_place(chemin):
    def casser(service, monkeypatch):
        chemin(service).parent.mkdir(parents=True, exist_ok=True)
        chemin(service).write_text("not a folder")

    def reparer(service, monkeypatch):
        chemin(service).unlink()
    return casser, reparer


def _lien_vers_un_disque_absent(service, monkeypatch):
    sortie = service.saved / "MovieRenders"
    sortie.parent.mkdir(parents=True, exist_ok=True)
    sortie.symlink_to(service.saved.parent / "disque_absent" / "MovieRenders")


def _brancher_le_disque(service, monkeypatch):
    (service.saved.parent / "disque_absent" / "MovieRenders").mkdir(parents=True)


MAKEDIRS = os.makedirs


def _disque_en_lecture_seule(service, monkeypatch):
    # What a read-only mount answers, whoever runs the test (root writes through permissions).
    def refuser(chemin, *arguments, **options):
        if "MovieRenders" in str(chemin):
            raise OSError(errno.EROFS, os.strerror(errno.EROFS), str(chemin))
        return MAKEDIRS(chemin, *arguments, **options)
    monkeypatch.setattr(os, "makedirs", refuser)


def _disque_en_ecriture(service, monkeypatch):
    monkeypatch.setattr(os, "makedirs", MAKEDIRS)


DOSSIERS_IMPOSSIBLES = {
    "the output folder is a file": _fichier_a_la_place(lambda service: service.saved / "MovieRenders"),
    "the job's folder is a file": _fichier_a_la_place(lambda service: service.saved / "MovieRenders" / "SEQ_Intro"),
    "the output folder links to a drive that is not there": (_lien_vers_un_disque_absent, _brancher_le_disque),
    "the output folder is on a read-only drive": (_disque_en_lecture_seule, _disque_en_ecriture),
}


@pytest.mark.parametrize("casser, reparer", DOSSIERS_IMPOSSIBLES.values(), ids=DOSSIERS_IMPOSSIBLES.keys())
def test_a_frames_folder_that_cannot_be_made_fails_the_retrieval_alone_and_it_is_tried_again(service, monkeypatch, capsys, casser, reparer):
    _, commande = _commande_acceptee(service)
    dossier = str(service.saved / "MovieRenders" / "SEQ_Intro")
    casser(service, monkeypatch)
    service.avancer(ENVOI + RENDU + TELECHARGEMENT)

    # Every call answers as usual; the retrieval says which folder, in every language.
    for appel in APPELS:
        if not appel.startswith(("se_", "recuperer", "ouvrir_dossier")):
            assert service.appeler(appel).get("code") != "interne", appel
    assert service.appeler("suivi()")["etat_code"] == "telechargement"
    for langue in CODES_LANGUE:
        echec = service.appeler("dernier_recup()", langue)
        assert set(echec) == {"commande", "dossier", "erreur"} and echec["commande"] == commande
        assert dossier in echec["erreur"] and (langue == "en") == ("every minute" in echec["erreur"])
    service.langues.fixer("en")
    assert service.appeler("recuperer()")["erreur"].endswith("then retrieve again.")
    assert dossier in service.appeler("ouvrir_dossier()")["erreur"]
    # Said once in the log, though it is tried again every minute.
    service.avancer(60)
    service.appeler("suivi()")
    service.avancer(60)
    service.appeler("suivi()")
    journal = capsys.readouterr().err
    assert journal.count("cannot be retrieved") == 1 and dossier in journal and "Traceback" not in journal

    reparer(service, monkeypatch)
    service.avancer(60)
    recup = service.appeler("dernier_recup()")
    assert (recup["commande"], recup["images"], recup["dossier"]) == (commande, "360", dossier)
    assert service.appeler("suivi()")["etat_code"] == "termine"
    assert os.path.isdir(dossier)


def test_an_unexpected_problem_writes_its_traceback_to_the_log(service, monkeypatch, capsys):
    def en_panne(etat):
        raise KeyError("solde")
    monkeypatch.setattr(importlib.import_module("farlume.compte"), "entete", en_panne)
    assert service.appeler("entete()")["code"] == "interne"
    journal = capsys.readouterr().err
    assert "entete()" in journal and "Traceback (most recent call last)" in journal and "KeyError: 'solde'" in journal


NOMS_DE_JOB = {
    "parent folders": lambda ailleurs: "../../../" + ailleurs.name,
    "an absolute path": lambda ailleurs: str(ailleurs),
    "a separator inside": lambda ailleurs: "SEQ/../../" + ailleurs.name,
    "a NUL": lambda ailleurs: "SEQ\x00Intro",
    "the parent itself": lambda ailleurs: "..",
    "300 characters": lambda ailleurs: "S" * 300,
    "300 characters of two bytes": lambda ailleurs: "é" * 300,
    "nothing": lambda ailleurs: "",
}


@pytest.mark.parametrize("nommer", NOMS_DE_JOB.values(), ids=NOMS_DE_JOB.keys())
def test_the_frames_of_any_job_name_land_in_one_folder_inside_the_output_folder(service, tmp_path, monkeypatch, nommer):
    ailleurs = tmp_path / "ailleurs"
    nom = nommer(ailleurs)
    ouverts = []
    monkeypatch.setattr(importlib.import_module("farlume.commandes"), "_effets", type("Effets", (), {"ouvrir_dossier": staticmethod(ouverts.append)}))
    service.appeler("jobs()")
    service.pont.etat_courant().d["jobs"][0]["nom"] = nom
    sortie = service.saved / "MovieRenders"
    _, commande = _commande_acceptee(service)
    service.avancer(ENVOI + RENDU + TELECHARGEMENT)

    recup = service.appeler("dernier_recup()")
    assert recup["commande"] == commande and recup["images"] == "360", recup
    dossier = recup["dossier"]
    assert os.path.dirname(dossier) == str(sortie) and os.path.isdir(dossier)
    assert len(os.path.basename(dossier).encode("utf-8")) <= 255
    assert service.appeler("jobs()")["jobs"][0]["dossier_sortie"] == dossier
    assert service.appeler("ouvrir_dossier()")["dossier"] == dossier and ouverts == [dossier]
    assert service.appeler("recuperer()")["dossier"] == dossier
    # Nothing was made beside the project or above the output folder.
    assert not ailleurs.exists() and sorted(os.listdir(tmp_path)) == ["Harbour"]
    assert sorted(os.listdir(sortie)) == [os.path.basename(dossier)]
    assert sorted(os.listdir(service.saved)) == ["Farlume", "MovieRenders"]



# What Windows takes for a device, whatever extension follows: the part before the first dot,
# without the blanks that end it, in any letter case.
APPAREILS = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"} | {p + c for p in ("COM", "LPT") for c in "0123456789¹²³"}

# Each case: the project's jobs in their list's order, and whether each keeps its name as its
# folder's (True) or takes the changed form, ending in a digest (False).
DOSSIERS_DE_JOBS = {
    "device names in any case": (["CON", "prn", "Aux", "nUL", "COM0", "com9", "LPT0", "lPt9", "COM¹", "LPT²", "lpt³",
                                  "CONIN$", "conout$"], [False] * 13),
    "device names with an extension": (["nul.txt", "LPT9.exr", "AUX.tar.gz", "CON .txt", "com1  .exr", "Prn.v2.png"], [False] * 6),
    "names that only look like one": (["SEQ_Intro", "CONSOLE", "COM10", "LPT", "a.CON", "NULL.txt", "AUX_1", "プロローグ"], [True] * 8),
    "names equal but for letter case": (["SEQ_Intro", "seq_intro", "SEQ_Foret", "SEQ_INTRO", "seq_foret"], [True, False, True, False, False]),
}


@pytest.mark.parametrize("noms, gardes", DOSSIERS_DE_JOBS.values(), ids=DOSSIERS_DE_JOBS.keys())
def test_each_job_of_a_project_has_a_frames_folder_that_windows_can_make_and_tells_apart(service, noms, gardes):
    modele = service.pont.etat_courant().d["jobs"][0]
    sortie = service.saved / "MovieRenders"
    dossiers = []
    # A job added to the list moves none of the folders of the jobs before it.
    for nombre in range(1, len(noms) + 1):
        service.pont.etat_courant().d["jobs"] = [dict(modele, nom=nom) for nom in noms[:nombre]]
        avant, dossiers = dossiers, [j["dossier_sortie"] for j in service.appeler("jobs()")["jobs"]]
        assert dossiers[:-1] == avant and os.path.dirname(dossiers[-1]) == str(sortie)
    for nom, garde, dossier in zip(noms, gardes, map(os.path.basename, dossiers)):
        if garde:
            assert dossier == nom
        else:
            assert re.fullmatch(r".+~[0-9a-f]{8}", dossier), (nom, dossier)
            assert dossier.split(".", 1)[0].rstrip(" ").upper() not in APPAREILS, (nom, dossier)
    assert len({d.upper().casefold() for d in dossiers}) == len(dossiers), dossiers


def test_two_jobs_whose_names_differ_only_in_letter_case_retrieve_into_two_folders(service):
    service.pont.etat_courant().d["jobs"][1]["nom"] = "seq_intro"
    _commande_acceptee(service)
    service.avancer(ENVOI + RENDU + TELECHARGEMENT)
    premier = service.appeler("dernier_recup()")["dossier"]
    service.appeler("basculer_job(0)")
    service.appeler("basculer_job(1)")
    _, commande = _commande_acceptee(service)
    service.avancer(3600)
    recup = service.appeler("dernier_recup()")
    assert recup["commande"] == commande and recup["images"] == "252", recup
    second = recup["dossier"]
    assert os.path.basename(premier) == "SEQ_Intro"
    assert os.path.basename(second).casefold() != "seq_intro"
    assert sorted(os.listdir(service.saved / "MovieRenders")) == sorted(map(os.path.basename, (premier, second)))
