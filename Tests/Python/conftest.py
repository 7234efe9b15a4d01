"""Loads one of the two `farlume` packages (the simulated service or the
scripted back end) for a test, with the service's clock in the test's hands."""

import ast
import base64
import importlib
import json
import pathlib
import sys

import pytest

ICI = pathlib.Path(__file__).resolve().parent
SERVICE = ICI.parents[1] / "Platform" / "Python"
SCRIPTE = ICI / "scripted"
DEBUT = 1_750_000_000.0


def _oublier_farlume():
    for nom in [n for n in sys.modules if n == "farlume" or n.startswith("farlume.")]:
        del sys.modules[nom]


@pytest.fixture
def charger_farlume():
    chemins = []

    def charger(dossier):
        _oublier_farlume()
        sys.path.insert(0, str(dossier))
        chemins.append(str(dossier))
        return importlib.import_module("farlume")

    yield charger
    _oublier_farlume()
    for chemin in chemins:
        sys.path.remove(chemin)


def decoder(reponse):
    """A reply as the plug-in reads it: strict Base64, UTF-8, one JSON object."""
    assert isinstance(reponse, str)
    objet = json.loads(base64.b64decode(reponse, validate=True).decode("utf-8"))
    assert isinstance(objet, dict)
    return objet


def b64(texte):
    return base64.b64encode(texte.encode("utf-8")).decode("ascii")


def mesurer(service):
    """Measures the demo project with a free benchmark, run to its end on the service's clock
    (a service of this process or an editor's of its own)."""
    assert service.appeler("lancer_benchmark()")["en_cours"] is True
    service.avancer(60)
    assert service.appeler("etat_benchmark()")["fini"] is True


class Service:
    """The simulated service of one project, called by call text."""

    def __init__(self, farlume, saved):
        self.farlume = farlume
        self.saved = saved
        self.instant = DEBUT
        # The editor's own present, set freely (back too) by the tests.
        importlib.import_module("farlume.horloge").present_propre = lambda: self.instant
        self.pont = importlib.import_module("farlume.pont")
        self.langues = importlib.import_module("farlume.langues")
        self.etat = importlib.import_module("farlume.etat")
        self.langues.fixer("en")

    def avancer(self, secondes):
        self.instant += secondes

    def appeler(self, texte_appel, langue=None):
        """Calls `name(args)` with its literal arguments, as the plug-in's expression does."""
        if langue is not None:
            assert self.langues.fixer(langue) is None
        appel = ast.parse(texte_appel, mode="eval").body
        arguments = [ast.literal_eval(a) for a in appel.args]
        return decoder(getattr(self.pont, appel.func.id)(*arguments))

    def fichier_etat(self):
        return self.saved / "Farlume" / "service.json"


@pytest.fixture
def service(charger_farlume, tmp_path, monkeypatch):
    saved = tmp_path / "Harbour" / "Saved"
    monkeypatch.setenv("FARLUME_SAVED_DIR", str(saved))
    return Service(charger_farlume(SERVICE), saved)


@pytest.fixture
def scripte(charger_farlume):
    farlume = charger_farlume(SCRIPTE)
    farlume.script.effacer()
    return farlume


@pytest.fixture
def depart(service, monkeypatch):
    """The service started in these named states (before its first call)."""
    def demarrer(*noms):
        monkeypatch.setenv("FARLUME_SCENARIO", ",".join(noms))
        return service
    return demarrer
