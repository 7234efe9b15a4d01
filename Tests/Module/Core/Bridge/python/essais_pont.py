"""What the bridge's tests need beside the scripted back end: replies of any printed
form or any bytes, and the source texts that Python compiles."""

import base64
import sys

from farlume import script


class Imprime:
    """A value whose printed form is exactly the given text."""

    def __init__(self, texte):
        self.texte = texte

    def __repr__(self):
        return self.texte


def imprimer(nom, texte):
    """The call `nom` returns a value printed as `texte`."""
    script.repondre_brut(nom, Imprime(texte))


def repondre_octets(nom, octets):
    """The call `nom` returns the Base64 of these bytes."""
    script.repondre_brut(nom, base64.b64encode(octets).decode("ascii"))


def repondre_imbrique(nom, profondeur):
    """An object nested `profondeur` levels deep."""
    texte = '{"a": ' * profondeur + "1" + "}" * profondeur
    repondre_octets(nom, texte.encode("utf-8"))


def repondre_grand(nom, taille):
    """An object of about `taille` bytes of JSON."""
    script.repondre(nom, {"donnees": "x" * taille})


_sources = None


def _noter_compilation(evenement, arguments):
    if evenement == "compile" and _sources is not None:
        source = arguments[0]
        if isinstance(source, bytes):
            source = source.decode("utf-8", "replace")
        if isinstance(source, str):
            _sources.append(source)


sys.addaudithook(_noter_compilation)


def espionner():
    """From now on, note the source of every command Python compiles."""
    global _sources
    _sources = []


def sources_notees():
    """The bridge's expressions among the sources noted since espionner()."""
    global _sources
    notees = [source for source in (_sources or []) if source.startswith("__import__('farlume.langues'")]
    _sources = None
    return notees
