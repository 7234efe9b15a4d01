"""Several editors open on one project, each with its own service process: every call works on
the state as the file holds it, and no process destroys what another one is writing."""

import base64
import fcntl
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

import pytest

from conftest import DEBUT, ICI, SERVICE, b64

CARTE = "appliquer_code('%s')" % b64("FL-DEMO-GIFT-2025")


class Editeur:
    """One editor's service, driven line by line (editeur_service.py)."""

    def __init__(self, saved, scenarios=(), utilisateur=None, horloge=DEBUT):
        service, script, compte = SERVICE, ICI / "editeur_service.py", {}
        self.copie = None
        if utilisateur is not None:
            # Another user of the machine, who may not reach this checkout's folder: it runs a
            # copy of the service from a folder every user can read.
            self.copie = tempfile.mkdtemp(prefix="farlume-service-")
            os.chmod(self.copie, 0o755)
            service = os.path.join(self.copie, "Python")
            shutil.copytree(SERVICE, service, ignore=shutil.ignore_patterns("__pycache__"))
            script = shutil.copy(ICI / "editeur_service.py", self.copie)
            compte = {"user": utilisateur, "group": utilisateur, "cwd": self.copie}
        environnement = dict(os.environ, FARLUME_SAVED_DIR=str(saved), PYTHONPATH=str(service), PYTHONDONTWRITEBYTECODE="1",
                             FARLUME_SCENARIO=",".join(scenarios))
        self.processus = subprocess.Popen([sys.executable, str(script)], stdin=subprocess.PIPE,
                                          stdout=subprocess.PIPE, env=environnement, text=True, encoding="utf-8", **compte)
        self.horloge = horloge
        self.ordre({"horloge": horloge})

    def avancer(self, secondes):
        self.horloge += secondes
        self.ordre({"horloge": self.horloge})

    def envoyer(self, commande):
        self.processus.stdin.write(json.dumps(commande) + "\n")
        self.processus.stdin.flush()

    def lire(self):
        ligne = self.processus.stdout.readline()
        assert ligne, "the service process ended"
        return json.loads(ligne)

    def ordre(self, commande):
        self.envoyer(commande)
        return self.lire()

    def appeler(self, texte_appel):
        return self.ordre({"appel": texte_appel})

    def fermer(self):
        self.processus.stdin.close()
        assert self.processus.wait() == 0
        if self.copie:
            shutil.rmtree(self.copie)


@pytest.fixture
def editeurs(tmp_path):
    ouverts = []

    def ouvrir(*scenarios):
        ouverts.append(Editeur(tmp_path / "Saved", scenarios))
        return ouverts[-1]

    yield ouvrir
    for editeur in ouverts:
        editeur.fermer()


def fichier_etat(tmp_path):
    return json.loads((tmp_path / "Saved" / "Farlume" / "service.json").read_text(encoding="utf-8"))


def test_a_gift_card_applied_in_one_editor_survives_a_poll_in_another(editeurs, tmp_path):
    premier, second = editeurs(), editeurs()
    assert second.appeler("entete()")["solde_cents"] == 5000
    assert "US$20.00" in premier.appeler(CARTE)["message"]

    # The second editor's poll works on the file as the first one left it, not on its older copy.
    second.appeler("verifier_notifications()")
    assert second.appeler("compte()")["disponible_cents"] == 7000
    assert editeurs().appeler(CARTE)["erreur"] == "This code was already used on your account."
    assert second.appeler(CARTE)["erreur"] == "This code was already used on your account."
    enregistre = fichier_etat(tmp_path)
    assert (enregistre["compte"]["solde_cents"], enregistre["codes_utilises"]) == (7000, ["FL-DEMO-GIFT-2025"])


def test_wrong_codes_tried_in_several_editors_count_together(editeurs):
    premier, second = editeurs(), editeurs()
    for rang in range(10):
        (premier if rang % 2 else second).appeler("appliquer_code('%s')" % b64("FL-GUES-SING-%04d" % rang))
    assert premier.appeler("appliquer_code('%s')" % b64("BIENVENUE"))["erreur"] == "Too many wrong codes: try again in 60 min."


def test_a_call_holds_the_project_lock_until_its_state_is_written(editeurs, tmp_path):
    ecrivain = editeurs()
    ecrivain.appeler("entete()")
    ecrivain.ordre({"pause": True})
    ecrivain.envoyer({"appel": "choisir_niveau('rush')"})
    assert "pause" in ecrivain.lire()

    verrou = os.open(tmp_path / "Saved" / "Farlume" / "service.json.verrou", os.O_RDWR)
    try:
        with pytest.raises(BlockingIOError):
            fcntl.flock(verrou, fcntl.LOCK_EX | fcntl.LOCK_NB)
        ecrivain.envoyer("suite")
        assert ecrivain.lire()["niveau"] == "rush"
        fcntl.flock(verrou, fcntl.LOCK_EX | fcntl.LOCK_NB)
    finally:
        os.close(verrou)


def test_a_starting_service_leaves_a_live_writers_temporary_file_alone(editeurs, tmp_path):
    ecrivain = editeurs()
    ecrivain.ordre({"pause": True})
    texte = (SERVICE / "farlume" / "demo_projet.json").read_text(encoding="utf-8")
    ecrivain.envoyer({"ecrire": texte})
    temporaire = ecrivain.lire()["pause"]
    assert os.path.exists(temporaire)

    # Another editor starts and loads the state while the first one is still writing.
    assert editeurs().appeler("entete()")["connecte"] is True
    assert os.path.exists(temporaire)
    ecrivain.envoyer("suite")
    assert ecrivain.lire() == {"fait": True}
    assert (tmp_path / "Saved" / "Farlume" / "service.json").read_text(encoding="utf-8") == texte


def horloge(instant, *editeurs):
    """The editors' clocks, which move together."""
    for editeur in editeurs:
        editeur.ordre({"horloge": instant})


# --- What each window was shown ---------------------------------------------------------------

@pytest.mark.parametrize("lecture, bascule, cle", [
    ("partage_etat()", "basculer_agent()", "agent"),
    ("synchro_etat()", "basculer_synchro()", "active"),
    ("options()", "basculer_auto_recup()", "auto_recup"),
], ids=["sync agent", "background sync", "automatic retrieval"])
def test_a_switch_unticked_in_two_editors_ends_off(editeurs, lecture, bascule, cle):
    premier, second = editeurs(), editeurs()
    assert premier.appeler(lecture)[cle] is True and second.appeler(lecture)[cle] is True
    premier.appeler(bascule)
    second.appeler(bascule)
    assert premier.appeler(lecture)[cle] is False and second.appeler(lecture)[cle] is False
    # Ticked again from a window that shows it off, it comes back on.
    second.appeler(bascule)
    assert premier.appeler(lecture)[cle] is True


def document_reglages(montre, **changes):
    """The settings document a window sends: what it was shown, with the user's changes."""
    budget = montre.get("budget_cents", -1)
    document = {"intentions": montre["intentions"], "rythme": montre["rythme"], "budget": "%.2f" % (budget / 100) if budget >= 0 else "",
                "confidentiel": montre["confidentiel"], "envoi_avance": montre["envoi_avance"]}
    document.update(changes)
    return "projet_enregistrer('%s')" % b64(json.dumps(document, ensure_ascii=False))


@pytest.mark.parametrize("change_second, change_premier, attendu", [
    ({"budget": "100"}, {"envoi_avance": True}, {"budget_cents": 10000, "envoi_avance": True}),
    ({"intentions": ["rendu", "campagne"]}, {"intentions": []}, {"intentions": ["campagne"]}),
    ({"confidentiel": True}, {"rythme": "regulier"}, {"confidentiel": True, "rythme": "regulier", "envoi_avance": False}),
    ({"budget": "100"}, {"budget": "50"}, {"budget_cents": 5000}),
], ids=["budget and upload ahead", "intention added and another removed", "confidential and rhythm", "one budget after the other"])
def test_settings_saved_in_two_editors_both_stand(editeurs, change_second, change_premier, attendu):
    premier, second = editeurs(), editeurs()
    montre_premier, montre_second = premier.appeler("projet_etat()"), second.appeler("projet_etat()")
    assert "erreur" not in second.appeler(document_reglages(montre_second, **change_second))
    # The first window was loaded before the second one saved, and sends its whole page.
    assert "erreur" not in premier.appeler(document_reglages(montre_premier, **change_premier))
    projet = second.appeler("projet_etat()")
    assert {cle: projet.get(cle, -1) for cle in attendu} == attendu


def test_a_budget_set_in_another_editor_still_refuses_a_render(editeurs):
    premier, second = editeurs("solde-bas"), editeurs()
    montre_premier, montre_second = premier.appeler("projet_etat()"), second.appeler("projet_etat()")
    second.appeler(document_reglages(montre_second, budget="1"))
    premier.appeler(document_reglages(montre_premier, envoi_avance=True))
    assert premier.appeler("estimer()")["prix_cents"] > 0
    refus = premier.appeler("accepter(1, 1)")
    assert refus["erreur"].startswith("This order would go over the project's budget (US$1.00)")
    assert premier.appeler("entete()") == {"connecte": True, "solde_cents": 250, "reserve_cents": 0}


def codes_postes(tmp_path):
    """Each mailed address with the code of its newest mail, as the user reads them."""
    codes = {}
    for mail in sorted((tmp_path / "Saved" / "Farlume" / "courrier").iterdir()):
        texte = mail.read_text(encoding="utf-8")
        codes[texte.split("\n", 1)[0].removeprefix("To: ")] = re.search(r"\b\d{6}\b", texte).group()
    return codes


@pytest.mark.parametrize("qui, adresse", [("premier", "x@example.com"), ("second", "y@example.com"), ("second", "x@example.com")],
                         ids=["x's code where x was asked", "y's code where y was asked", "x's code in the other editor"])
def test_a_code_confirms_the_address_it_was_mailed_to(editeurs, tmp_path, qui, adresse):
    premier, second = editeurs("courriel_verifie"), editeurs()
    premier.appeler("demander_code('%s')" % b64("x@example.com"))
    second.appeler("demander_code('%s')" % b64("y@example.com"))
    # Until one is confirmed, notices go on to the confirmed address.
    assert "e-mail" in premier.appeler("envoyer_rapport('%s', 1, 0, '', '', '')" % b64("Black frames"))["message"]

    confirmation = {"premier": premier, "second": second}[qui].appeler("confirmer_code('%s')" % codes_postes(tmp_path)[adresse])
    assert confirmation["message"] == "Address confirmed: notices now go to %s." % adresse
    assert premier.appeler("courriel()") == {"verifiee": True, "envoi_possible": True, "adresse": adresse}


@pytest.mark.parametrize("sortant", ["other", "same"])
def test_a_running_session_is_ended_whoever_signed_out_where(editeurs, sortant):
    premier, second = editeurs("session_active"), editeurs()
    assert premier.appeler("session()")["session"]["etat"] == "active"
    horloge(DEBUT + 600, premier, second)
    {"other": second, "same": premier}[sortant].appeler("se_deconnecter()")

    assert premier.appeler("prolonger_session(1)")["erreur"] == "Sign in first (Account tab)."
    # The cards ran 660 s: 4 cards at 250 cents an hour.
    assert premier.appeler("fermer_session()")["message"] == "Session ended: US$1.84 charged."
    second.appeler("se_connecter('%s')" % b64("fl_demo_4Rk8Wm2Qx7Tz5Ln9Hc3V"))
    horloge(DEBUT + 7200, premier, second)
    assert second.appeler("session()")["session"]["du_cents"] == 184
    assert second.appeler("entete()") == {"connecte": True, "solde_cents": 5000 - 184, "reserve_cents": 0}
