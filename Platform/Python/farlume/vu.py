"""What this editor's window was last shown, kept in this editor's own Python.

Several editors may share one project's state, each with its own service in its own process.
A change the user makes from what the window showed (a quote accepted, a switch flipped,
settings edited) is weighed against what this editor showed, not against what another editor
has changed since. Keys are per project, so one process may serve several projects."""

import copy

_vus = {}


def retenir(etat, cle, valeur):
    """Remembers a copy of what this editor is shown now; returns the value unchanged."""
    _vus[(etat.chemin, cle)] = copy.deepcopy(valeur)
    return valeur


def vu(etat, cle, defaut=None):
    """A copy of what this editor was last shown under that key, else the default."""
    if (etat.chemin, cle) not in _vus:
        return defaut
    return copy.deepcopy(_vus[(etat.chemin, cle)])


def basculer(etat, cle, actuel):
    """The opposite of what this editor was last shown under that key (else of the current
    value), remembered as shown: the box the user clicked showed that, whatever another editor
    did since."""
    return retenir(etat, cle, not vu(etat, cle, actuel))


def oublier():
    _vus.clear()
