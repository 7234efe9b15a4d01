"""Several editors open on one project, each with its own service process: every call works on
the state as the file holds it, and no process destroys what another one is writing."""

import base64
import fcntl
import json
import os
import subprocess
import sys

import pytest

from conftest import DEBUT, ICI, SERVICE, b64

CARTE = "appliquer_code('%s')" % b64("FL-DEMO-GIFT-2025")


class Editeur:
    """One editor's service, driven line by line (editeur_service.py)."""

    def __init__(self, saved, scenarios=(), utilisateur=None, horloge=DEBUT):
        environnement = dict(os.environ, FARLUME_SAVED_DIR=str(saved), PYTHONPATH=str(SERVICE), PYTHONDONTWRITEBYTECODE="1",
                             FARLUME_SCENARIO=",".join(scenarios))
        # Another user of the machine, when the test gives one.
        compte = {} if utilisateur is None else {"user": utilisateur, "group": utilisateur}
        self.processus = subprocess.Popen([sys.executable, str(ICI / "editeur_service.py")], stdin=subprocess.PIPE,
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


@pytest.fixture
def editeurs(tmp_path):
    ouverts = []

    def ouvrir():
        ouverts.append(Editeur(tmp_path / "Saved"))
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
