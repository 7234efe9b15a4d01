"""Replies and arguments as they cross the plug-in's bridge.

A reply is the standard Base64 of the UTF-8 bytes of one JSON object. Text
arguments come as Base64 of UTF-8, as fixed words, or as strings the plug-in
filtered; they are decoded or checked as data and never evaluated.
"""

import base64
import binascii
import json
import math
import re

from .langues import texte


class ArgumentInvalide(Exception):
    """An argument the service cannot take; its message is the user's text."""


def _sans_non_finis(valeur):
    """The same data with every NaN or infinite number made null, as a missing value."""
    if isinstance(valeur, float) and not math.isfinite(valeur):
        return None
    if isinstance(valeur, dict):
        return {cle: _sans_non_finis(v) for cle, v in valeur.items()}
    if isinstance(valeur, (list, tuple)):
        return [_sans_non_finis(v) for v in valeur]
    return valeur


# A code point UTF-8 cannot carry: a byte of a path that is not UTF-8 (as Python decodes it), or
# half of a pair read alone from an escaped JSON text.
_DEMI_SEUL = re.compile("[\ud800-\udfff]")


def _echapper_demi(trouve):
    return "\\u%04x" % ord(trouve.group())


def texte_json(valeur, demi_seul=_echapper_demi, **options):
    """JSON text that never holds NaN or Infinity, which no JSON reader has to accept, and that
    UTF-8 can carry: a lone surrogate goes as its escape, which reads back as it was."""
    try:
        texte = json.dumps(valeur, allow_nan=False, **options)
    except ValueError:
        texte = json.dumps(_sans_non_finis(valeur), allow_nan=False, **options)
    return _DEMI_SEUL.sub(demi_seul, texte)


def encoder_reponse(objet):
    # A number that is not finite goes as null: the plug-in reads it as missing. A lone surrogate
    # is shown as the replacement character: it names no character, and the plug-in's reader
    # refuses its escape.
    octets = texte_json(objet, demi_seul="\ufffd", ensure_ascii=False).encode("utf-8")
    return base64.b64encode(octets).decode("ascii")


def _refus():
    return ArgumentInvalide(texte(
        "The request was not understood. Try again; if it keeps happening, update the plugin.",
        "La demande n'a pas été comprise. Réessayez ; si cela continue, mettez le plugin à jour.",
        es="No se ha entendido la solicitud. Inténtelo de nuevo; si continúa, actualice el plugin.",
        de="Die Anfrage wurde nicht verstanden. Versuchen Sie es erneut; wenn es weiter auftritt, aktualisieren Sie das Plugin.",
        ja="リクエストを解釈できませんでした。もう一度お試しください。続く場合はプラグインを更新してください。",
        zh="无法识别该请求。请重试；如果仍然出现，请更新插件。",
        ko="요청을 이해하지 못했습니다. 다시 시도하세요. 계속되면 플러그인을 업데이트하세요."))


def texte_base64(valeur):
    """Decodes a Base64 text argument into text; an empty argument is empty text."""
    if not isinstance(valeur, str):
        raise _refus()
    try:
        octets = base64.b64decode(valeur.encode("ascii"), validate=True)
        return octets.decode("utf-8")
    except (UnicodeError, binascii.Error, ValueError):
        raise _refus() from None


def entier(valeur, minimum=None, maximum=None):
    if isinstance(valeur, bool) or not isinstance(valeur, int):
        raise _refus()
    if (minimum is not None and valeur < minimum) or (maximum is not None and valeur > maximum):
        raise _refus()
    return valeur


def mot(valeur, permis):
    """A fixed word of the protocol (level key, role word, language code...)."""
    if not isinstance(valeur, str) or valeur not in permis:
        raise _refus()
    return valeur


def chiffres(valeur, longueur_max):
    """A string the plug-in filtered to decimal digits."""
    if not isinstance(valeur, str) or len(valeur) > longueur_max or not (valeur == "" or valeur.isascii() and valeur.isdigit()):
        raise _refus()
    return valeur
