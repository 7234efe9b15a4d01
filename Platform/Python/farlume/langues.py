"""Language of the reply texts, set by the plug-in before every call."""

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
