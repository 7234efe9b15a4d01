"""The tour: walks the window page after page on the simulated service in virtual time and
writes one PNG per step, named by step, in the language given.

    tools/tour [--language CODE] [--out DIR]

Each file etapes_<area>.py lists its steps (ETAPES: (name, function(visite)) pairs); they run
in the order of ORDRE, each starting from where the previous one left the window. A step fails
the tour when what it expects is not shown.
"""

import argparse
import importlib
import sys
import tempfile
from pathlib import Path

ICI = Path(__file__).resolve().parent
sys.path.insert(0, str(ICI))

from visite import Visite  # noqa: E402

ORDRE = ["rendu", "projet", "session", "compte", "cartes", "langue"]


def etapes():
    toutes = []
    for zone in ORDRE:
        try:
            module = importlib.import_module("etapes_" + zone)
        except ModuleNotFoundError as erreur:
            if erreur.name != "etapes_" + zone:
                raise
            continue
        toutes += [(zone, nom, fonction) for nom, fonction in module.ETAPES]
    return toutes


def visiter(dossier, captures, langue="en", hote=None, zones=None):
    """Runs the steps (of the given areas only, when given); returns the captures' paths."""
    faites = []
    with Visite(dossier, langue=langue, captures=captures, hote=hote) as visite:
        faites.append(visite.capture("ouverture"))
        for zone, nom, fonction in etapes():
            if zones is not None and zone not in zones:
                continue
            fonction(visite)
            faites.append(visite.capture(nom))
    return faites


def main():
    lecteur = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    lecteur.add_argument("--language", default="en", help="the interface language (fr, en, es, de, ja, zh, ko)")
    lecteur.add_argument("--out", default=None, help="the folder of the PNGs (default: build/tour/<language>)")
    lecteur.add_argument("--host", default=None, help="the farlume-host program")
    arguments = lecteur.parse_args()
    captures = Path(arguments.out or ICI.parents[2] / "build" / "tour" / arguments.language)
    captures.mkdir(parents=True, exist_ok=True)
    for ancienne in captures.glob("*.png"):
        ancienne.unlink()
    with tempfile.TemporaryDirectory(prefix="farlume-tour-") as dossier:
        for chemin in visiter(dossier, captures, arguments.language, arguments.host):
            print(chemin)


if __name__ == "__main__":
    main()
