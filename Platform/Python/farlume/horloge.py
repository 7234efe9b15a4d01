"""The service's clock: the editor's own when the service runs inside the stand-in editor, so
that its progress moves with the editor's virtual time; the wall clock elsewhere. Tests replace
`horloge_editeur` (or `maintenant` itself) to move time without sleeping.

Several editors on one project each read their own clock, and one may be a few seconds behind
another. The service's present is therefore never before the latest instant any editor of the
project has seen (`plancher`, kept in the project's state by the bridge), as long as that
instant is at most DECALAGE_MAX_S ahead of this editor's clock: an editor a little behind counts
from it, not from its own. An instant further ahead comes from a wrong clock (one set ahead, a
run in virtual time) and is not followed, or time would stand still here until this clock
caught up with it."""

import datetime
import math
import time

try:
    import hote_horloge as _editeur
except ImportError:
    _editeur = None


# Clocks kept right differ by seconds; this much ahead, the other clock is taken to be wrong.
DECALAGE_MAX_S = 60.0

_plancher = None


def horloge_editeur():
    """This editor's own clock, in Unix seconds."""
    if _editeur is not None:
        return _editeur.unix()
    return time.time()


def fixer_plancher(instant):
    """The instant before which the service's present never falls; None for none. An instant
    further ahead of this editor's clock than DECALAGE_MAX_S is not followed: False says so."""
    global _plancher
    suivi = instant is None or instant - horloge_editeur() <= DECALAGE_MAX_S
    _plancher = instant if suivi else None
    return suivi


def instant_lu(valeur):
    """An instant read from the state: a finite number, else None."""
    if isinstance(valeur, (int, float)) and not isinstance(valeur, bool) and math.isfinite(valeur):
        return valeur
    return None


def maintenant():
    instant = horloge_editeur()
    return instant if _plancher is None or instant >= _plancher else _plancher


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


def prochaine_heure_creuse(instant, debut=22, fin=6):
    """Start of the next off-peak period, or the instant itself inside one."""
    local = datetime.datetime.fromtimestamp(instant)
    if local.hour >= debut or local.hour < fin:
        return instant
    return local.replace(hour=debut, minute=0, second=0, microsecond=0).timestamp()
