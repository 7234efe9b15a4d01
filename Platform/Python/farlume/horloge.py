"""The service's clock: the editor's own when the service runs inside the stand-in editor, so
that its progress moves with the editor's virtual time; the wall clock elsewhere. Tests replace
`horloge_editeur` (or `maintenant` itself) to move time without sleeping.

Within one editor the present never goes back: a clock set back (by hand, by the network's time)
adds its jump to this process's offset, and time goes on at the clock's pace from where it was,
so that a render's progress never falls back. How each editor of a project reads the instants
another one stored is the state's business (see etat)."""

import datetime
import math
import time

try:
    import hote_horloge as _editeur
except ImportError:
    _editeur = None


# What this process adds to its editor's clock: the jumps back it has seen, and the lag behind
# the project's time it caught up.
_decalage = 0.0
_dernier = None
# The jumps back seen and not caught up with yet: the time this editor may have lost while its
# clock stood back, which the project's time written by the others can give back.
_recul_en_attente = 0.0


def horloge_editeur():
    """This editor's own clock, in Unix seconds."""
    if _editeur is not None:
        return _editeur.unix()
    return time.time()


def instant_lu(valeur):
    """An instant read from the state: a finite number, else None."""
    if isinstance(valeur, (int, float)) and not isinstance(valeur, bool) and math.isfinite(valeur):
        return valeur
    return None


def maintenant():
    """This editor's present: its clock plus the jumps back seen, so never before the last one."""
    global _decalage, _dernier, _recul_en_attente
    instant = horloge_editeur() + _decalage
    if _dernier is not None and instant < _dernier:
        _decalage += _dernier - instant
        _recul_en_attente += _dernier - instant
        instant = _dernier
    _dernier = instant
    return instant


def recul_en_attente():
    return _recul_en_attente


def rattraper(ecart):
    """Moves this editor's present on by `ecart` seconds: it lagged behind the project's time."""
    global _decalage, _dernier, _recul_en_attente
    _decalage += ecart
    _recul_en_attente = max(0.0, _recul_en_attente - ecart)
    if _dernier is not None:
        _dernier += ecart


def heure(instant):
    """Local time of day of a Unix instant, as the user reads it."""
    return time.strftime("%H:%M", time.localtime(instant))


def heure_secondes(instant):
    return time.strftime("%H:%M:%S", time.localtime(instant))


def date(instant):
    return time.strftime("%Y-%m-%d", time.localtime(instant))


def date_heure(instant):
    return time.strftime("%Y-%m-%d %H:%M", time.localtime(instant))


def jour(instant):
    """The local calendar day, for counters that reset every day."""
    return date(instant)


def debut_du_jour(instant):
    """The instant the local calendar day of this one began."""
    local = datetime.datetime.fromtimestamp(instant)
    return local.replace(hour=0, minute=0, second=0, microsecond=0).timestamp()


def prochaine_heure_creuse(instant, debut=22, fin=6):
    """Start of the next off-peak period, or the instant itself inside one."""
    local = datetime.datetime.fromtimestamp(instant)
    if local.hour >= debut or local.hour < fin:
        return instant
    return local.replace(hour=debut, minute=0, second=0, microsecond=0).timestamp()
