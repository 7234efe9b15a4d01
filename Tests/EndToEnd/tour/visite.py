"""Drives the stand-in editor in lock-step through the interface test pilot, as a person would:
find a text on screen, click it, type, let editor time pass, take a picture.

The host runs with `--control DIR`: its virtual clock moves only when asked, so that nothing
happens between two steps while the driver looks at the screen, and a benchmark or a render
takes seconds of wall time however long it lasts in editor time. After each request the host
writes the windows' widget trees, from which the driver finds where a text is drawn; clicks and
typing go through the pilot's command files, exactly as an outside test tool would send them.
Standard library only.
"""

import json
import os
import shutil
import subprocess
import sys
import time
from pathlib import Path

ICI = Path(__file__).resolve().parent
sys.path.insert(0, str(ICI.parent))

from hote import preparer_projet  # noqa: E402
from pilote import Pilote  # noqa: E402

# Wall-clock limit of one request to the host (it runs virtual time as fast as it can).
DELAI = 120.0
TITRE_FARLUME = "Farlume"


class VisiteErreur(AssertionError):
    pass


def noeuds(noeud):
    yield noeud
    for enfant in noeud.get("children", ()):
        yield from noeuds(enfant)


def textes(noeud):
    return [n["text"] for n in noeuds(noeud) if n.get("visible") and "text" in n]


class Visite:
    """One running editor with the Farlume window, driven step by step."""

    def __init__(self, dossier, langue="en", scenarios=(), captures=None, hote=None, options=()):
        self.dossier = Path(dossier)
        self.dossier.mkdir(parents=True, exist_ok=True)
        self.projet = preparer_projet(self.dossier / "projet")
        self.controle = self.dossier / "controle"
        self.captures = Path(captures) if captures else None
        self.numero_capture = 0
        self.pilote = Pilote(self.projet)
        self.pilote.activer()
        self.demande = 0
        self.fenetres = []
        self.langue = langue
        arguments = [hote or os.environ.get("FARLUME_HOST") or _hote_par_defaut(),
                     "--project", str(self.projet), "--control", str(self.controle),
                     "--culture", langue, "--log", str(self.dossier / "hote.log"),
                     "--exec", "Farlume.Ouvrir"]
        for nom in scenarios:
            arguments += ["--scenario", nom]
        arguments += list(options)
        self.processus = subprocess.Popen(arguments, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        self._attendre_pret(0)
        # Long enough for the window to take its working size and place.
        self.attendre(1.0)

    # -- lock-step -------------------------------------------------------------------------

    def _attendre_pret(self, numero):
        fin = time.monotonic() + DELAI
        pret = self.controle / "pret"
        while True:
            try:
                if pret.read_text().strip() == str(numero):
                    break
            except (FileNotFoundError, ValueError):
                pass
            code = self.processus.poll()
            if code is not None:
                raise VisiteErreur("the editor ended (code %s): %s" % (code, self.journal()[-2000:]))
            if time.monotonic() > fin:
                raise VisiteErreur("the editor did not answer request %d" % numero)
            time.sleep(0.002)
        self.fenetres = json.loads((self.controle / "fenetres.json").read_text(encoding="utf-8"))

    def attendre(self, secondes):
        """Lets that much editor time pass, frame by frame."""
        self.demande += 1
        temporaire = self.controle / "avancer.tmp"
        temporaire.write_text("%d %r\n" % (self.demande, float(secondes)))
        os.replace(temporaire, self.controle / "avancer")
        self._attendre_pret(self.demande)

    def fermer(self):
        if self.processus.poll() is None:
            (self.controle / "quitter").write_text("1")
            try:
                self.processus.wait(timeout=60)
            except subprocess.TimeoutExpired:
                self.processus.kill()
                self.processus.wait()

    def __enter__(self):
        return self

    def __exit__(self, *erreur):
        self.fermer()

    def journal(self):
        try:
            return (self.dossier / "hote.log").read_text(encoding="utf-8", errors="replace")
        except FileNotFoundError:
            return ""

    # -- what the screen shows -------------------------------------------------------------

    def fenetre(self, titre=TITRE_FARLUME):
        for index, fenetre in enumerate(self.fenetres):
            if fenetre["title"] == titre:
                return index, fenetre
        raise VisiteErreur("no window titled %r among %r" % (titre, [f["title"] for f in self.fenetres]))

    def textes(self, titre=TITRE_FARLUME):
        return textes(self.fenetre(titre)[1]["root"])

    def attendre_montre(self, texte, limite, pas=2.0, partiel=False):
        """Lets editor time pass until the window shows the text; fails past the limit."""
        ecoule = 0.0
        while self.trouver(texte, partiel=partiel) is None:
            if ecoule >= limite:
                raise VisiteErreur("%r not shown after %s editor seconds; shown: %r" % (texte, limite, self.textes()))
            self.attendre(pas)
            ecoule += pas
        return self.trouver(texte, partiel=partiel)

    def trouver(self, texte, titre=TITRE_FARLUME, type=None, partiel=False):
        """The first visible widget of the window that shows this text (or holds it, partiel)."""
        for noeud in noeuds(self.fenetre(titre)[1]["root"]):
            if not noeud.get("visible") or "text" not in noeud:
                continue
            if type is not None and noeud["type"] != type:
                continue
            if noeud["text"] == texte or (partiel and texte in noeud["text"]):
                return noeud
        return None

    def exiger(self, texte, titre=TITRE_FARLUME, partiel=False):
        noeud = self.trouver(texte, titre, partiel=partiel)
        if noeud is None:
            raise VisiteErreur("%r is not shown; shown: %r" % (texte, self.textes(titre)))
        return noeud

    def case(self, libelle, titre=TITRE_FARLUME):
        """The check box whose label is this text."""
        for noeud in noeuds(self.fenetre(titre)[1]["root"]):
            if noeud["type"] == "SCheckBox" and noeud.get("visible") and libelle in textes(noeud):
                return noeud
        raise VisiteErreur("no check box labelled %r" % libelle)

    def champ(self, indice, titre=TITRE_FARLUME):
        """The text box whose hint is this text."""
        for noeud in noeuds(self.fenetre(titre)[1]["root"]):
            if noeud.get("visible") and noeud.get("hint") == indice:
                return noeud
        raise VisiteErreur("no text box with the hint %r" % indice)

    # -- acting through the pilot ----------------------------------------------------------

    def commander(self, actions, secondes=0.5):
        """Sends one pilot command and lets editor time pass until the pilot acknowledges it."""
        numero = self.pilote.ecrire_commande(actions)
        attendu = '{"id": %d}' % numero
        for _ in range(200):
            self.attendre(secondes)
            if self.pilote.fait() == attendu:
                return
        raise VisiteErreur("the pilot never acknowledged command %d" % numero)

    def _point(self, noeud, titre):
        index, fenetre = self.fenetre(titre)
        x = int(noeud["x"] + noeud["w"] / 2 - fenetre["x"])
        y = int(noeud["y"] + noeud["h"] / 2 - fenetre["y"])
        return index, x, y

    def cliquer_noeud(self, noeud, titre=TITRE_FARLUME, secondes=0.5):
        index, x, y = self._point(noeud, titre)
        self.commander([{"t": "clic", "f": index, "x": x, "y": y}], secondes)

    def cliquer(self, texte, titre=TITRE_FARLUME, secondes=0.5, partiel=False):
        """Clicks the middle of a text shown in the window (a button's label clicks the button)."""
        self.cliquer_noeud(self.exiger(texte, titre, partiel), titre, secondes)

    def cocher(self, libelle, titre=TITRE_FARLUME):
        self.cliquer_noeud(self.case(libelle, titre), titre)

    def saisir(self, indice, texte, titre=TITRE_FARLUME, valider=False):
        """Clicks the text box with this hint, then types the text (and Enter when asked)."""
        index, x, y = self._point(self.champ(indice, titre), titre)
        actions = [{"t": "clic", "f": index, "x": x, "y": y}, {"t": "texte", "s": texte}]
        if valider:
            actions.append({"t": "touche", "k": "Enter"})
        self.commander(actions)

    def capture(self, nom, titre=TITRE_FARLUME):
        """A PNG of the window, numbered in the order of the captures and named by the step."""
        index, _ = self.fenetre(titre)
        self.commander([{"t": "capture"}], 0.1)
        self.numero_capture += 1
        if self.captures is None:
            return None
        self.captures.mkdir(parents=True, exist_ok=True)
        cible = self.captures / ("%02d-%s.png" % (self.numero_capture, nom))
        shutil.copyfile(self.pilote.dossier / ("fenetre_%d.png" % index), cible)
        return cible


def _hote_par_defaut():
    return str(ICI.parents[2] / "build" / "release" / "Platform" / "Host" / "farlume-host")
