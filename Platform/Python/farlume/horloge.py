"""The service's clock: the editor's own when the service runs inside the stand-in editor, so
that its progress moves with the editor's virtual time; the wall clock elsewhere. Tests replace
`horloge_editeur` (or `present_propre`, to set the present back as well) to move time without
sleeping.

Within one editor the present never goes back: a clock set back (by hand, by the network's time)
adds its jump to this process's offset, and time goes on at the clock's pace from where it was,
so that a render's progress never falls back; once the clock reads that present again (put
right), the offset is dropped and the present follows the clock again.

Several editors on one project each have their own clock; the state holds its instants on the
project's time, and each editor knows how far its own present is from it (`fixer_ecart`, see
etat). `maintenant` is the project's present; the times of day shown to the user, and the local
days and off-peak hours, are those of this editor's own clock."""

import datetime
import math
import time

try:
    import hote_horloge as _editeur
except ImportError:
    _editeur = None


# What this process adds to its editor's clock while the clock stands back: the jumps back seen
# since it last read the present, and what was caught up meanwhile.
_decalage = 0.0
_dernier = None
# The jumps back seen and not caught up with yet: the time this editor may have lost while its
# clock stood back, which the project's time written by the others can give back.
_recul_en_attente = 0.0
# How far this editor's present is ahead of the project's time, for the project being called.
_ecart = 0.0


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


def present_propre():
    """This editor's present on its own clock, plus the jumps back seen: never before the last.
    The set-back ends once the clock reads that present again (put right, or run past it): from
    then on the present follows the clock. What it dropped may have been lost here, if the clock
    was never put right: the project's time written by the others can still give it back."""
    global _decalage, _dernier, _recul_en_attente
    propre = horloge_editeur()
    if _decalage and propre >= _dernier:
        _recul_en_attente += _decalage
        _decalage = 0.0
    instant = propre + _decalage
    if _dernier is not None and instant < _dernier:
        _decalage += _dernier - instant
        _recul_en_attente += _dernier - instant
        instant = _dernier
    _dernier = instant
    return instant


def fixer_ecart(ecart):
    """How far this editor's own present is ahead of the project's time (behind when negative)."""
    global _ecart
    _ecart = ecart


def ecart():
    return _ecart


def maintenant():
    """The project's present, as this editor reckons it."""
    return present_propre() - _ecart


def recul_en_attente():
    return _recul_en_attente


def recul_en_cours():
    """What this editor may have lost while its clock stands back now; nothing once the set-back
    has ended, when what it stood back is no longer a lag of this clock's."""
    return _recul_en_attente if _decalage else 0.0


def rattrape(retard):
    """This editor lagged `retard` seconds behind the project's time, and caught up with it: that
    much of the time its clock stood back is found again. While the clock stands back, the
    present itself moves on, so that putting the clock right, which ends the set-back, does not
    give that time back twice; else it is the reckoning against the project's time that moves.
    Returns what the reckoning must take."""
    global _recul_en_attente, _decalage, _dernier
    _recul_en_attente = max(0.0, _recul_en_attente - retard)
    if _decalage:
        _decalage += retard
        _dernier += retard
        return 0.0
    return retard


def _local(instant):
    """The editor's local time of an instant of the project's time."""
    return time.localtime(instant + _ecart)


def heure(instant):
    """Local time of day of a Unix instant, as the user reads it."""
    return time.strftime("%H:%M", _local(instant))


def heure_secondes(instant):
    return time.strftime("%H:%M:%S", _local(instant))


def date(instant):
    return time.strftime("%Y-%m-%d", _local(instant))


def date_heure(instant):
    return time.strftime("%Y-%m-%d %H:%M", _local(instant))


def jour(instant):
    """The local calendar day, for counters that reset every day."""
    return date(instant)


def debut_du_jour(instant):
    """The instant the editor's local calendar day of this one began."""
    local = datetime.datetime.fromtimestamp(instant + _ecart)
    return local.replace(hour=0, minute=0, second=0, microsecond=0).timestamp() - _ecart


def prochaine_heure_creuse(instant, debut=22, fin=6):
    """Start of the next off-peak period of the editor's local time, or the instant itself
    inside one."""
    local = datetime.datetime.fromtimestamp(instant + _ecart)
    if local.hour >= debut or local.hour < fin:
        return instant
    return local.replace(hour=debut, minute=0, second=0, microsecond=0).timestamp() - _ecart
