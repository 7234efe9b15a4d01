"""Starts farlume-host for the end-to-end tests.

The host's path comes from the environment variable FARLUME_HOST (ctest sets it). Two ways
to run it:

- `executer(...)` runs it to the end, usually with `--seconds S --virtual-time`, and returns
  its exit code and log;
- `Hote(...)` starts it and leaves it running (for example in real time, or for a long
  virtual time) until `arreter()`, which interrupts it as a user would (SIGTERM): the host
  then writes its screenshots and widget dump and shuts down.

Both give the host a log file (`--log`) in the test's folder unless the arguments name one.
"""

import json
import os
import selectors
import shutil
import signal
import struct
import subprocess
import time
from pathlib import Path

# The project the host copies into a missing or empty --project folder.
PROJET_DEMO = Path(__file__).resolve().parents[2] / "Platform" / "Host" / "DemoProject"


def chemin_hote():
    chemin = os.environ.get("FARLUME_HOST")
    if not chemin:
        raise RuntimeError("FARLUME_HOST must name the farlume-host program (ctest sets it)")
    return chemin


def _avec_journal(arguments, dossier):
    arguments = [str(a) for a in arguments]
    if "--log" in arguments:
        return arguments, arguments[arguments.index("--log") + 1]
    journal = os.path.join(str(dossier), "hote.log")
    return ["--log", journal] + arguments, journal


class Resultat:
    """How a finished host run went."""

    def __init__(self, code, journal, sortie_erreur):
        self.code = code
        self.journal = journal
        self.sortie_erreur = sortie_erreur

    def lignes(self):
        return self.journal.splitlines()

    def effets(self, genre=None):
        """The outside effects logged, as (kind, detail), in order."""
        trouves = []
        for ligne in self.lignes():
            if ligne.startswith("Effect: "):
                genre_ligne, _, detail = ligne[len("Effect: "):].partition(" ")
                if genre is None or genre == genre_ligne:
                    trouves.append((genre_ligne, detail))
        return trouves


def preparer_projet(dossier):
    """A copy of the demo project in a new folder, to add files to before the host starts."""
    shutil.copytree(PROJET_DEMO, dossier)
    (Path(dossier) / "Saved").mkdir(exist_ok=True)
    return Path(dossier)


def executer(arguments, dossier, delai=300):
    """Runs the host to its end (give it --seconds) and returns a Resultat."""
    arguments, journal = _avec_journal(arguments, dossier)
    fini = subprocess.run([chemin_hote()] + arguments, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                          timeout=delai, check=False)
    texte = ""
    if os.path.exists(journal):
        with open(journal, encoding="utf-8") as fichier:
            texte = fichier.read()
    return Resultat(fini.returncode, texte, fini.stderr.decode("utf-8", "replace"))


class Hote:
    """A running host. Use as a context manager, or call arreter() yourself."""

    def __init__(self, arguments, dossier):
        arguments, self.chemin_journal = _avec_journal(arguments, dossier)
        self.processus = subprocess.Popen([chemin_hote()] + arguments, stdout=subprocess.PIPE,
                                          stderr=subprocess.PIPE)
        self.lignes = []
        self._selecteur = selectors.DefaultSelector()
        self._selecteur.register(self.processus.stdout, selectors.EVENT_READ)
        self._reste = b""

    def __enter__(self):
        return self

    def __exit__(self, *erreur):
        if self.processus.poll() is None:
            self.processus.kill()
            self.processus.wait()
        self._selecteur.close()

    def attendre_ligne(self, morceau, delai=120):
        """Reads the host's output until a line holding `morceau`; returns that line."""
        for ligne in self.lignes:
            if morceau in ligne:
                return ligne
        limite = time.monotonic() + delai
        while True:
            reste = limite - time.monotonic()
            if reste <= 0:
                raise TimeoutError("the host did not write %r within %s s" % (morceau, delai))
            if not self._selecteur.select(timeout=reste):
                continue
            morceau_lu = os.read(self.processus.stdout.fileno(), 65536)
            if not morceau_lu:
                raise RuntimeError("the host ended (code %s) before writing %r" % (self.processus.wait(), morceau))
            self._reste += morceau_lu
            *completes, self._reste = self._reste.split(b"\n")
            for brute in completes:
                ligne = brute.decode("utf-8", "replace")
                self.lignes.append(ligne)
                if morceau in ligne:
                    return ligne

    def lire_disponible(self):
        """Reads whatever output the host has written, without waiting, so that its pipe never
        fills up while a test waits on something else."""
        while self._selecteur.select(timeout=0):
            morceau_lu = os.read(self.processus.stdout.fileno(), 65536)
            if not morceau_lu:
                return
            self._reste += morceau_lu
            *completes, self._reste = self._reste.split(b"\n")
            self.lignes.extend(brute.decode("utf-8", "replace") for brute in completes)

    def arreter(self, delai=120):
        """Interrupts the host and waits for its end; returns its exit code."""
        self.processus.send_signal(signal.SIGTERM)
        self.processus.communicate(timeout=delai)
        return self.processus.returncode


def lire_arbres(chemin):
    """The windows of a --dump-widgets file."""
    with open(chemin, encoding="utf-8") as fichier:
        return json.load(fichier)


def noeuds(noeud):
    """Every node of a widget tree, depth first."""
    yield noeud
    for enfant in noeud.get("children", []):
        yield from noeuds(enfant)


def textes(fenetre):
    """The texts of the text blocks shown in a window of a widget dump, depth first."""
    return [n["text"] for n in noeuds(fenetre["root"]) if n["type"] == "STextBlock" and "text" in n and n.get("visible")]


def taille_png(chemin):
    """Width and height of a PNG file, from its header."""
    with open(chemin, "rb") as fichier:
        entete = fichier.read(24)
    if entete[:8] != b"\x89PNG\r\n\x1a\n" or entete[12:16] != b"IHDR":
        raise ValueError("%s is not a PNG file" % chemin)
    return struct.unpack(">II", entete[16:24])
