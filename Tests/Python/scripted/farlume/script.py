"""What the scripted back end answers, and what it was asked.

Meant to be driven from one Python expression at a time, for example:

    farlume.script.repondre('jobs', {"jobs": []})
    farlume.script.repondre_json('estimer', '{"erreur": "x", "code": "benchmark_requis"}')
    farlume.script.repondre_suite('etat_benchmark', [{"en_cours": True}, {"fini": True}])
    farlume.script.repondre_brut('jobs', "not base64")
    farlume.script.lever('jobs', "boom")
    farlume.script.appels()          # ["jobs()", "basculer_job(3)", "choisir_niveau('rush')"]
    farlume.script.langues()         # ["en", "en", ...]
    farlume.script.effacer()

A call text is rebuilt as `name(args)` with the repr of each argument joined
by ", ", which is the plug-in's own call text.
"""

import base64
import json

_reponses = {}
_appels = []
_langues = []


def _base64_json(objet):
    return base64.b64encode(json.dumps(objet, ensure_ascii=False).encode("utf-8")).decode("ascii")


def repondre(nom, objet):
    """Every later call of `nom` answers the Base64 of this JSON value."""
    _reponses[nom] = ("suite", [_base64_json(objet)])


def repondre_json(nom, texte_json):
    """The same from a JSON text (true, false and null as JSON writes them)."""
    repondre(nom, json.loads(texte_json))


def repondre_fichier(nom, chemin):
    """The same from a JSON file, for fixtures kept beside the tests."""
    with open(chemin, encoding="utf-8") as fichier:
        repondre(nom, json.load(fichier))


def repondre_suite(nom, objets):
    """Successive calls of `nom` answer these values in order; the last one stays."""
    if not objets:
        raise ValueError("repondre_suite needs at least one reply")
    _reponses[nom] = ("suite", [_base64_json(objet) for objet in objets])


def repondre_brut(nom, valeur):
    """Every later call of `nom` returns this value as it is (to test bad replies)."""
    _reponses[nom] = ("suite", [valeur])


def lever(nom, message):
    """Every later call of `nom` raises RuntimeError(message)."""
    _reponses[nom] = ("lever", message)


def appels():
    return list(_appels)


def appels_json():
    return json.dumps(_appels, ensure_ascii=False)


def langues():
    return list(_langues)


def langues_json():
    return json.dumps(_langues)


def effacer():
    _reponses.clear()
    del _appels[:]
    del _langues[:]


def noter_langue(code):
    _langues.append(code)


def repondre_appel(nom, arguments):
    _appels.append("%s(%s)" % (nom, ", ".join(repr(a) for a in arguments)))
    genre, valeur = _reponses.get(nom, ("suite", [_base64_json({})]))
    if genre == "lever":
        raise RuntimeError(valeur)
    if len(valeur) > 1:
        return valeur.pop(0)
    return valeur[0]
