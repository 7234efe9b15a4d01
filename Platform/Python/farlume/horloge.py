"""The service's clock: the editor's own when the service runs inside the stand-in editor, so
that its progress moves with the editor's virtual time; the wall clock elsewhere. Tests replace
`maintenant` to move time without sleeping."""

import datetime
import time

try:
    import hote_horloge as _editeur
except ImportError:
    _editeur = None


def maintenant():
    if _editeur is not None:
        return _editeur.unix()
    return time.time()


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
