"""Records the language code the plug-in gives before every call."""

from . import script


def fixer(code):
    script.noter_langue(code)
    return None
