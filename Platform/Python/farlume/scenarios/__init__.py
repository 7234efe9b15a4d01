"""Named starting states of the simulated service, so that every path of the window can be
walked by hand: `farlume-host --scenario NAME` (repeatable) asks for them through the
environment variable FARLUME_SCENARIO (names separated by commas).

A starting state is a function that changes the service's state once: when the state is
loaded (fresh or from its file) and has not received that name yet. The names a state has
received are kept in it, under "scenarios", where a behaviour asks whether one is on
(Etat.a_recu).
Each area of the service registers its own in a module of this package.
"""

import os

from .. import horloge
from .registre import SCENARIOS
# Each area's starting states register themselves on import.
from . import preparer, devis, suivi, projet, session, compte, cartes  # noqa: F401

VARIABLE = "FARLUME_SCENARIO"


def demandes():
    """The names asked for by the host, in order, without repeats."""
    noms = []
    for nom in os.environ.get(VARIABLE, "").split(","):
        nom = nom.strip()
        if nom and nom not in noms:
            noms.append(nom)
    return noms


def inconnus(noms):
    return [nom for nom in noms if nom not in SCENARIOS]


def appliquer_demandes(etat):
    """Gives the state each starting state asked for that it has not received yet; an unknown
    name changes nothing (the host checks the names before it starts)."""
    appliques = etat.d.setdefault("scenarios", [])
    for nom in demandes():
        if nom in appliques or nom not in SCENARIOS:
            continue
        SCENARIOS[nom][1](etat.d, horloge.maintenant())
        appliques.append(nom)
