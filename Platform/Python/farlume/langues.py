"""Language of the reply texts, set by the plug-in before every call.

Every reply text has its seven variants, worded with the interface glossary
(Source/FarlumeEditor/Private/Core/Glossaire.md): one word for one thing, the
same words as the plug-in's own texts."""

CODES = ("fr", "en", "es", "de", "ja", "zh", "ko")

_code = "en"


def fixer(code):
    """Sets the language of the texts of the next replies.

    Returns None, so that the plug-in's expression goes on to the call itself.
    An unknown code keeps the replies in English.
    """
    global _code
    _code = code if isinstance(code, str) and code in CODES else "en"
    return None


def code():
    return _code


def texte(en, fr, **autres):
    """Picks the variant of the current language; languages without a
    variant of their own read English."""
    if _code == "fr":
        return fr
    return autres.get(_code, en)


def quantite(n, en, fr, **autres):
    """A count with its noun, in the current language: each variant is
    "singular|plural" with %d for the count, or one form for the languages
    without a plural (ja, zh, ko). French keeps 0 in the singular."""
    variante = fr if _code == "fr" else autres.get(_code, en)
    formes = variante.split("|")
    singulier = n <= 1 if _code == "fr" else n == 1
    forme = formes[0] if singulier or len(formes) == 1 else formes[1]
    return forme % n
