"""The service's clock: the editor's own when the service runs inside the stand-in editor, so
that its progress moves with the editor's virtual time; the wall clock elsewhere. Tests replace
`horloge_editeur` (or `maintenant` itself) to move time without sleeping.

Several editors on one project each read their own clock, and one may be behind another. The
service's present is therefore never before the latest instant any editor of the project has
seen (`plancher`, kept in the project's state by the bridge): an editor that is behind counts
and charges from that instant, not from its own."""

import datetime
import time

try:
    import hote_horloge as _editeur
except ImportError:
    _editeur = None


_plancher = None


def horloge_editeur():
    """This editor's own clock, in Unix seconds."""
    if _editeur is not None:
        return _editeur.unix()
    return time.time()


def fixer_plancher(instant):
    """The instant before which the service's present never falls; None for none."""
    global _plancher
    _plancher = instant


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
