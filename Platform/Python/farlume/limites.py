"""Limits on guessing codes by trying again and again: new confirmation codes per address and
per account, and wrong gift, promo or creator codes per account, each counted over the last
hour of the service's clock. The counts live in the state, so that every editor on the project
counts the same tries and a restart forgets none."""

import math

from . import horloge
from .langues import texte

FENETRE_S = 3600
CODES_PAR_ADRESSE = 5
CODES_PAR_COMPTE = 10
CODES_FAUX_PAR_COMPTE = 10

DEMANDES = "codes_demandes"
CODES_FAUX = "codes_faux"


def _instant(entree):
    return horloge.instant_lu(entree.get("a")) if isinstance(entree, dict) else None


# The entries kept whatever their age: an editor whose clock is ahead counts the others' as
# old, but must not take them from the editors that count them as recent.
ENTREES_GARDEES = max(CODES_PAR_COMPTE, CODES_FAUX_PAR_COMPTE)


def _entrees(etat, nom):
    """The entries kept in the state, oldest first: those of the last hour, and the latest few
    however old; anything the service cannot read there is dropped."""
    limites = etat.d.get("limites")
    if not isinstance(limites, dict):
        limites = etat.d["limites"] = {}
    debut = horloge.maintenant() - FENETRE_S
    entrees = sorted((e for e in limites.get(nom) if _instant(e) is not None), key=_instant) if isinstance(limites.get(nom), list) else []
    limites[nom] = [e for rang, e in enumerate(entrees) if _instant(e) > debut or rang >= len(entrees) - ENTREES_GARDEES]
    return limites[nom]


def _recentes(etat, nom):
    """The entries of the last hour, oldest first. An entry dated ahead stays counted: a clock
    behind must not free the tries that a clock ahead made."""
    debut = horloge.maintenant() - FENETRE_S
    return [e for e in _entrees(etat, nom) if _instant(e) > debut]


def _attente(entrees, maximum):
    """Seconds until one more is allowed; 0 when it is now."""
    if len(entrees) < maximum:
        return 0
    return _instant(entrees[len(entrees) - maximum]) + FENETRE_S - horloge.maintenant()


def _minutes(secondes):
    return max(1, int(math.ceil(secondes / 60.0)))


def refus_demande_code(etat, adresse):
    """None when a new confirmation code may be sent to this address now; else the refusal."""
    demandes = _recentes(etat, DEMANDES)
    adresse = adresse.lower()
    attente = max(_attente(demandes, CODES_PAR_COMPTE),
                  _attente([d for d in demandes if d.get("adresse") == adresse], CODES_PAR_ADRESSE))
    if attente <= 0:
        return None
    return {"erreur": texte(
        "Too many codes asked for: try again in %d min.",
        "Trop de codes demandés : réessayez dans %d min.",
        es="Demasiados códigos solicitados: vuelva a intentarlo en %d min.",
        de="Zu viele Codes angefordert: Versuchen Sie es in %d Min. erneut.",
        ja="コードの送信回数が多すぎます。%d 分後にもう一度お試しください。",
        zh="请求验证码次数过多，请在 %d 分钟后重试。",
        ko="코드 요청이 너무 많습니다. %d분 후에 다시 시도하세요.") % _minutes(attente)}


def noter_demande_code(etat, adresse):
    _entrees(etat, DEMANDES).append({"a": horloge.maintenant(), "adresse": adresse.lower()})


def refus_code_faux(etat):
    """None when the account may try a code now; else the refusal, which holds for every code
    (the right one included) until the oldest wrong try of the hour is old enough."""
    attente = _attente(_recentes(etat, CODES_FAUX), CODES_FAUX_PAR_COMPTE)
    if attente <= 0:
        return None
    return {"erreur": texte(
        "Too many wrong codes: try again in %d min.",
        "Trop de codes erronés : réessayez dans %d min.",
        es="Demasiados códigos incorrectos: vuelva a intentarlo en %d min.",
        de="Zu viele falsche Codes: Versuchen Sie es in %d Min. erneut.",
        ja="誤ったコードが多すぎます。%d 分後にもう一度お試しください。",
        zh="输错代码次数过多，请在 %d 分钟后重试。",
        ko="잘못된 코드가 너무 많습니다. %d분 후에 다시 시도하세요.") % _minutes(attente)}


def noter_code_faux(etat):
    _entrees(etat, CODES_FAUX).append({"a": horloge.maintenant()})
